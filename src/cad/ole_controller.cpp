/*
 * Funnels property reads, property puts and method calls on automation objects through the private
 * `call`, which asks the gate, invokes the member and writes the log entry. The public methods
 * differ in the gate, starting status and entry form they pass to it, and in how they convert the
 * Outcome they get back. Conversion happens only when Outcome::answered holds, so a refused call,
 * a failed call and an empty answer all end in the same default. The log stream and the settings
 * are borrowed, not owned.
 */
#include "cad/ole_controller.h"

#include "model/host/isettings.h"
#include "platform/binary.h"
#include "platform/text.h"

namespace kv {

namespace {

const std::wstring kEntryEnd = L"\r\n";

/// The error text of a call: the failure's description, a blank, its source (which this layer does
/// not learn, so empty), a blank and the argument when it is a single text.
std::wstring composeErrorText(const std::wstring& description, const Arguments& arguments)
{
    // Two blanks, because the empty source would stand between them: description "Fail" with the
    // single text argument "A" gives "Fail  A". With no argument, several, or one that is not a
    // text, the result ends in the two blanks.
    std::wstring text = description + L"  ";
    if (arguments.size() == 1 && arguments.front().type() == VariantType::String)
        text += arguments.front().stringValue();
    return text;
}

Ref<AutomationObject> objectOf(const ComVariant& value)
{
    return Ref<AutomationObject>::share(value.object());
}

} // namespace

std::vector<Ref<AutomationObject>> objectsOfArray(const ComVariant& array)
{
    // Both readings of the array are gone through without asking which kind it is. Nulls are
    // dropped, so the result can be shorter than the array and an index here need not be the index
    // there.
    std::vector<Ref<AutomationObject>> objects;
    const auto keep = [&](AutomationObject* object) {
        if (object)
            objects.push_back(Ref<AutomationObject>::share(object));
    };
    for (AutomationObject* object : array.objects())
        keep(object);
    for (const ComVariant& element : array.elements())
        keep(element.object());
    return objects;
}

std::wstring statusText(AutomationStatus status)
{
    // Widening through the signed type repeats the sign bit, so a failure fills all sixteen digits
    // with a leading run of f, while a success stays short.
    return uint64ToHexString(static_cast<std::uint64_t>(static_cast<std::int64_t>(status)));
}

OleController::OleController(std::ostream* logStream, ISettings* settings)
    : logStream_(logStream), settings_(settings)
{}

// Overriding this changes every gated call at once. An override that asks the CAD program itself
// must do so through the ungated getNamedObject and getBoolProperty; a gated call would come back
// here and recurse without end.
bool OleController::isQuiescent()
{
    return true;
}

bool OleController::isLogging() const
{
    // The pointers are tested before the setting is read, so either may be null. The setting is
    // read afresh each time, so switching the log on or off takes effect with the next call.
    return settings_ && logStream_ && settings_->get(kIsLog);
}

void OleController::writeEntry(const std::wstring& text)
{
    if (isLogging())
        writeSizedString(*logStream_, text);
}

OleController::Outcome OleController::call(CallKind kind, AutomationObject* object,
                                           const std::wstring& member, Arguments& arguments, Gate gate,
                                           AutomationStatus initialStatus, Entry entry)
{
    Outcome outcome;
    // This is the status a refused call reports. It may well be a success value, for instance when
    // a caller hands in 0, which is why Outcome::answered also tests `called`.
    outcome.status = initialStatus;
    // An ungated call does not even ask isQuiescent, thanks to the order of the two tests.
    if (gate == Gate::Ungated || isQuiescent()) {
        outcome.called = true;
        if (!object) {
            // A null object counts as a call that was made and failed, not as a refused one.
            // Chained lookups can therefore pass on a null result: reading "Count" from it logs
            // "Count ffffffff80004005" and yields 0.
            outcome.status = status::kFail;
        } else {
            outcome.status = object->invoke(kind, member, arguments, outcome.result, &outcome.description);
        }
    }
    // Leaves before any entry text is put together. With the log on, refused calls are written
    // too, under their starting status.
    if (!isLogging())
        return outcome;
    switch (entry) {
    case Entry::None:
        break;
    case Entry::Standard:
        writeEntry(member + L" " + statusText(outcome.status) + kEntryEnd);
        break;
    case Entry::Extended:
        writeEntry(member + L" " + statusText(outcome.status) + L" " +
                   composeErrorText(outcome.description, arguments) + kEntryEnd);
        break;
    case Entry::ExtendedWithBlank:
        // With empty description and no text argument, status 0 is followed by four blanks before
        // the line end: one separator, two from composeErrorText and the closing one. Extended
        // writes three.
        writeEntry(member + L" " + statusText(outcome.status) + L" " +
                   composeErrorText(outcome.description, arguments) + L" " + kEntryEnd);
        break;
    }
    return outcome;
}

OleController::Outcome OleController::get(AutomationObject* object, const std::wstring& name)
{
    // A named variable is needed because `call` takes the arguments by non-const reference, which
    // a temporary cannot bind to.
    Arguments none;
    return call(CallKind::PropertyGet, object, name, none, Gate::Gated, status::kFalse, Entry::Standard);
}

AutomationStatus OleController::callMethod(AutomationObject* object, const std::wstring& member,
                                           Arguments arguments)
{
    // Starting from a failure lets the caller notice a refusal by testing the status alone.
    return call(CallKind::Method, object, member, arguments, Gate::Gated, status::kFail, Entry::Standard)
        .status;
}

void OleController::callWithArguments(AutomationObject* object, const std::wstring& member,
                                      Arguments arguments)
{
    // The vector is this method's own copy, so only what a by-reference argument points at
    // outlives the call.
    call(CallKind::Method, object, member, arguments, Gate::Gated, status::kFalse, Entry::Standard);
}

Ref<AutomationObject> OleController::callForObject(AutomationObject* object, const std::wstring& member,
                                                   Arguments arguments)
{
    const Outcome outcome =
        call(CallKind::Method, object, member, arguments, Gate::Gated, status::kFalse, Entry::Standard);
    return outcome.answered() ? objectOf(outcome.result) : nullptr;
}

Ref<AutomationObject> OleController::callForObjectWithStatus(AutomationObject* object,
                                                             const std::wstring& member,
                                                             AutomationStatus& status, Arguments arguments,
                                                             std::wstring* failure)
{
    const Outcome outcome =
        call(CallKind::Method, object, member, arguments, Gate::Gated, status, Entry::ExtendedWithBlank);
    // Both outputs are written back whatever happened. After a refusal `status` gets its own value
    // again, but `failure` is overwritten with an empty text.
    status = outcome.status;
    if (failure)
        *failure = outcome.description;
    return outcome.answered() ? objectOf(outcome.result) : nullptr;
}

SpacePoint OleController::callForPoint(AutomationObject* object, const std::wstring& member,
                                       Arguments arguments)
{
    const Outcome outcome =
        call(CallKind::Method, object, member, arguments, Gate::Gated, status::kFalse, Entry::Standard);
    return outcome.answered() ? outcome.result.toPoint() : SpacePoint{};
}

ComVariant OleController::callForVariant(AutomationObject* object, const std::wstring& member,
                                         Arguments arguments)
{
    // Not const, unlike in the neighbouring methods, so that the answer can be moved out instead
    // of copied.
    Outcome outcome =
        call(CallKind::Method, object, member, arguments, Gate::Gated, status::kFalse, Entry::Standard);
    return outcome.answered() ? std::move(outcome.result) : ComVariant{};
}

Ref<AutomationObject> OleController::getNamedObject(AutomationObject* object, const std::wstring& member)
{
    Arguments none;
    const Outcome outcome =
        call(CallKind::Method, object, member, none, Gate::Ungated, status::kFalse, Entry::Standard);
    return outcome.answered() ? objectOf(outcome.result) : nullptr;
}

Ref<AutomationObject> OleController::getObjectProperty(AutomationObject* object, const std::wstring& name)
{
    const Outcome outcome = get(object, name);
    return outcome.answered() ? objectOf(outcome.result) : nullptr;
}

Ref<AutomationObject> OleController::getObjectPropertyWithStatus(AutomationObject* object,
                                                                 const std::wstring& name,
                                                                 AutomationStatus& status)
{
    Arguments none;
    const Outcome outcome =
        call(CallKind::PropertyGet, object, name, none, Gate::Gated, status, Entry::Standard);
    status = outcome.status;
    return outcome.answered() ? objectOf(outcome.result) : nullptr;
}

Ref<AutomationObject> OleController::getObjectPropertyWithError(AutomationObject* object,
                                                                const std::wstring& name,
                                                                AutomationStatus& status,
                                                                std::wstring& errorText)
{
    Arguments none;
    const Outcome outcome =
        call(CallKind::PropertyGet, object, name, none, Gate::Gated, status, Entry::Standard);
    status = outcome.status;
    // Any call that was made overwrites the text, even a successful one. As there are no
    // arguments, it is the description plus two blanks and so never empty; judge success by
    // `status`, not by this text.
    if (outcome.called)
        errorText = composeErrorText(outcome.description, none);
    return outcome.answered() ? objectOf(outcome.result) : nullptr;
}

std::uint32_t OleController::getHandleProperty(AutomationObject* object, const std::wstring& name)
{
    Arguments none;
    const Outcome outcome =
        call(CallKind::PropertyGet, object, name, none, Gate::Gated, status::kFalse, Entry::None);
    // The cast keeps the bits of a negative integer: an answer of -2 becomes 4294967294.
    return outcome.answered() ? static_cast<std::uint32_t>(outcome.result.intValue()) : 0;
}

bool OleController::getBoolProperty(AutomationObject* object, const std::wstring& name)
{
    Arguments none;
    const Outcome outcome =
        call(CallKind::PropertyGet, object, name, none, Gate::Ungated, status::kFalse, Entry::Extended);
    // `answered` comes first so that an empty or failed answer is not converted. False can thus
    // mean "no" as well as "not known".
    return outcome.answered() && outcome.result.boolValue();
}

bool OleController::getGatedBoolProperty(AutomationObject* object, const std::wstring& name)
{
    const Outcome outcome = get(object, name);
    return outcome.answered() && outcome.result.boolValue();
}

double OleController::getFloatProperty(AutomationObject* object, const std::wstring& name)
{
    const Outcome outcome = get(object, name);
    return outcome.answered() ? outcome.result.doubleValue() : 0.0;
}

std::int32_t OleController::getIntProperty(AutomationObject* object, const std::wstring& name)
{
    const Outcome outcome = get(object, name);
    // A true 0 and a failed read look alike here; a caller that must tell them apart needs
    // getVariantProperty, whose empty value marks the failure.
    return outcome.answered() ? outcome.result.intValue() : 0;
}

std::vector<float> OleController::getFloatListProperty(AutomationObject* object, const std::wstring& name)
{
    const Outcome outcome = get(object, name);
    return outcome.answered() ? outcome.result.toFloats() : std::vector<float>{};
}

std::wstring OleController::getStringProperty(AutomationObject* object, const std::wstring& name)
{
    const Outcome outcome = get(object, name);
    return outcome.answered() ? outcome.result.stringValue() : std::wstring{};
}

SpacePoint OleController::getPointProperty(AutomationObject* object, const std::wstring& name)
{
    const Outcome outcome = get(object, name);
    return outcome.answered() ? outcome.result.toPoint() : SpacePoint{};
}

std::vector<SpacePoint> OleController::getPointList2DProperty(AutomationObject* object,
                                                              const std::wstring& name)
{
    const Outcome outcome = get(object, name);
    // The caller has to know the layout of the property: six numbers are three points here but two
    // points in getPointListProperty.
    return outcome.answered() ? outcome.result.toPointList2D() : std::vector<SpacePoint>{};
}

std::vector<SpacePoint> OleController::getPointListProperty(AutomationObject* object,
                                                            const std::wstring& name)
{
    const Outcome outcome = get(object, name);
    return outcome.answered() ? outcome.result.toPointList() : std::vector<SpacePoint>{};
}

ComVariant OleController::getVariantProperty(AutomationObject* object, const std::wstring& name)
{
    Outcome outcome = get(object, name);
    return outcome.answered() ? std::move(outcome.result) : ComVariant{};
}

AutomationStatus OleController::putProperty(AutomationObject* object, const std::wstring& name,
                                            Arguments arguments)
{
    // Since nothing is logged, the returned status is the only trace of a put that failed or was
    // refused.
    return call(CallKind::PropertyPut, object, name, arguments, Gate::Gated, status::kFail, Entry::None)
        .status;
}

} // namespace kv
