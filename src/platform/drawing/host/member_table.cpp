/*
 * Connects automation calls, which arrive as loosely typed values, with handlers written in plain
 * C++ types. The hash and comparison let a member table find a name in any ASCII case. The handler
 * found runs inside guardCall and reads its arguments through CallArguments, which throws a
 * CallFailure by way of fail when one is missing or of the wrong kind. guardCall turns that
 * exception into the status the caller gets, so handlers need no error returns of their own. The
 * result helpers at the end wrap objects for the way back.
 */
#include "platform/drawing/host/member_table.h"

#include "base/mexception.h"

#include <algorithm>

namespace kv::cadhost {

void fail(AutomationStatus status, std::wstring text)
{
    throw CallFailure{status, std::move(text)};
}

namespace {

wchar_t foldMemberCharacter(wchar_t c)
{
    // Only A to Z are folded, so the outcome does not depend on the locale; letters such as "Ä"
    // must match exactly.
    return c >= L'A' && c <= L'Z' ? wchar_t(c - L'A' + L'a') : c;
}

} // namespace

std::size_t MemberNameHash::operator()(std::wstring_view name) const
{
    // Hash and equality must fold characters in the same way, or names that compare equal could
    // land in different buckets and not be found.
    std::size_t hash = 14695981039346656037ull; // FNV-1a over the folded characters
    for (wchar_t c : name)
        hash = (hash ^ static_cast<std::size_t>(foldMemberCharacter(c))) * 1099511628211ull;
    return hash;
}

bool MemberNameEqual::operator()(std::wstring_view a, std::wstring_view b) const
{
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return foldMemberCharacter(x) == foldMemberCharacter(y);
           });
}

AutomationStatus guardCall(const std::function<ComVariant()>& call, ComVariant& result,
                           std::wstring* errorText)
{
    // The result is assigned only when the call returns normally; after a failure it keeps its
    // former value.
    try {
        result = call();
        return status::kOk;
    } catch (const CallFailure& failure) {
        // The text is passed on for kException alone; for other statuses the caller's errorText
        // stays untouched.
        if (errorText && failure.status == status::kException)
            *errorText = failure.text;
        return failure.status;
    } catch (const MException& error) {
        if (errorText)
            *errorText = error.getMessage();
        return status::kException;
    } catch (const std::exception&) {
        return status::kFail;
    }
}

void CallArguments::expectCount(std::size_t least, std::size_t most) const
{
    if (values_.size() < least || values_.size() > most)
        fail(status::kBadArgumentCount);
}

const ComVariant& CallArguments::at(std::size_t index) const
{
    if (index >= values_.size())
        fail(status::kBadArgumentCount);
    return values_[index];
}

namespace {

/// The value a by-reference value argument points to, or the argument itself.
const ComVariant& dereferenced(const ComVariant& value)
{
    // One level of reference is followed. A null reference is returned as it is and then fails the
    // type checks of the readers.
    if (value.type() == VariantType::ValueRef && value.variantRef())
        return *value.variantRef();
    return value;
}

bool isNumber(VariantType type)
{
    return type == VariantType::Long || type == VariantType::Int || type == VariantType::Float ||
           type == VariantType::Double || type == VariantType::Bool;
}

} // namespace

double CallArguments::number(std::size_t index) const
{
    const ComVariant& value = dereferenced(at(index));
    if (value.type() == VariantType::DoubleRef && value.doubleRef())
        return *value.doubleRef();
    // A null DoubleRef also ends here, since it is not in the list of number types. Past this
    // check the default case below can only be a Double.
    if (!isNumber(value.type()))
        fail(status::kTypeMismatch);
    switch (value.type()) {
    case VariantType::Long:
    case VariantType::Int:
        return value.intValue();
    case VariantType::Float:
        return value.floatValue();
    case VariantType::Bool:
        // Automation represents true as -1, not 1, so a Bool read as a number keeps that value.
        return value.boolValue() ? -1 : 0;
    default:
        return value.doubleValue();
    }
}

std::int32_t CallArguments::integer(std::size_t index) const
{
    const double value = number(index);
    // The test is written as a negated range so that NaN, for which every comparison is false, is
    // refused too. The cast below is then defined; it cuts off the fraction, so 2.9 gives 2 and
    // -2.9 gives -2.
    if (!(value >= -2147483648.0 && value <= 2147483647.0))
        fail(status::kTypeMismatch);
    return std::int32_t(value);
}

bool CallArguments::boolean(std::size_t index) const
{
    const ComVariant& value = dereferenced(at(index));
    if (value.type() == VariantType::Bool)
        return value.boolValue();
    // Other numeric types count as true when they are not zero; a text fails in number with a type
    // mismatch.
    return number(index) != 0;
}

std::wstring CallArguments::text(std::size_t index) const
{
    const ComVariant& value = dereferenced(at(index));
    if (value.type() != VariantType::String)
        fail(status::kTypeMismatch);
    return value.stringValue();
}

std::vector<double> CallArguments::doubles(std::size_t index) const
{
    const ComVariant& value = dereferenced(at(index));
    if (value.type() == VariantType::DoubleArray)
        return value.doubles();
    if (value.type() != VariantType::ValueArray)
        fail(status::kTypeMismatch);
    std::vector<double> numbers;
    for (const ComVariant& element : value.elements()) {
        // The element is put in a list of its own so that it follows the same conversion rules as
        // a direct argument. The list needs a name because CallArguments keeps a reference to it.
        std::vector<ComVariant> one{element};
        numbers.push_back(CallArguments(one).number(0));
    }
    return numbers;
}

Vec3 CallArguments::point(std::size_t index) const
{
    const std::vector<double> coordinates = doubles(index);
    // An array of the wrong length has the right type but a bad value, hence kInvalidArgument and
    // not kTypeMismatch.
    if (coordinates.size() != 2 && coordinates.size() != 3)
        fail(status::kInvalidArgument);
    return {coordinates[0], coordinates[1], coordinates.size() == 3 ? coordinates[2] : 0.0};
}

AutomationObject* CallArguments::object(std::size_t index) const
{
    const ComVariant& value = dereferenced(at(index));
    if (value.type() != VariantType::Object)
        fail(status::kTypeMismatch);
    return value.object();
}

std::vector<AutomationObject*> CallArguments::objects(std::size_t index) const
{
    const ComVariant& value = dereferenced(at(index));
    if (value.type() == VariantType::ObjectArray)
        return value.objects();
    if (value.type() == VariantType::Object)
        return {value.object()};
    if (value.type() != VariantType::ValueArray)
        fail(status::kTypeMismatch);
    std::vector<AutomationObject*> found;
    for (const ComVariant& element : value.elements()) {
        // One element of another kind fails the whole call, so a handler does not work on part of
        // a list.
        if (element.type() != VariantType::Object)
            fail(status::kTypeMismatch);
        found.push_back(element.object());
    }
    return found;
}

std::vector<std::wstring> CallArguments::texts(std::size_t index) const
{
    const ComVariant& value = dereferenced(at(index));
    if (value.type() == VariantType::String)
        return {value.stringValue()};
    if (value.type() != VariantType::ValueArray)
        fail(status::kTypeMismatch);
    std::vector<std::wstring> found;
    for (const ComVariant& element : value.elements()) {
        if (element.type() != VariantType::String)
            fail(status::kTypeMismatch);
        found.push_back(element.stringValue());
    }
    return found;
}

std::vector<std::int32_t> CallArguments::integers(std::size_t index) const
{
    const ComVariant& value = dereferenced(at(index));
    // A lone number goes through integer and becomes a list of one.
    if (value.type() != VariantType::ValueArray && value.type() != VariantType::DoubleArray)
        return {integer(index)};
    std::vector<std::int32_t> found;
    for (double number : doubles(index))
        found.push_back(std::int32_t(number));
    return found;
}

void CallArguments::writeNumber(std::size_t index, double value) const
{
    // The raw argument is needed here, not the dereferenced one, because the write goes to the
    // caller's variable behind the reference. An argument passed by value has no such place and
    // fails.
    const ComVariant& target = at(index);
    if (target.type() == VariantType::DoubleRef && target.doubleRef())
        *target.doubleRef() = value;
    else if (target.type() == VariantType::ValueRef && target.variantRef())
        *target.variantRef() = ComVariant::fromDouble(value);
    else
        fail(status::kTypeMismatch);
}

void CallArguments::writeValue(std::size_t index, const ComVariant& value) const
{
    const ComVariant& target = at(index);
    if (target.type() != VariantType::ValueRef || !target.variantRef())
        fail(status::kTypeMismatch);
    *target.variantRef() = value;
}

ComVariant noResult()
{
    return {};
}

ComVariant objectResult(const Ref<AutomationObject>& object)
{
    return ComVariant::fromDispatch(object.get(), true);
}

ComVariant objectValuesResult(const std::vector<Ref<AutomationObject>>& objects)
{
    std::vector<ComVariant> values;
    values.reserve(objects.size());
    for (const auto& object : objects)
        values.push_back(objectResult(object));
    return ComVariant::fromValueList(std::move(values));
}

} // namespace kv::cadhost
