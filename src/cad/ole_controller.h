#pragma once

#include "base/geometry.h"
#include "base/mobject.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace kv {

class ISettings;

/// The status as messages and the OLE log show it: widened with its sign to 64 bits, lower-case
/// hexadecimal without prefix ("0", "1", "ffffffff80004005").
std::wstring statusText(AutomationStatus status);

using Arguments = std::vector<ComVariant>;

/// The objects of an array answer such as that of "Explode", in order: the elements of an object
/// array, or the objects held by the elements of a value array. Nulls are passed over.
std::vector<Ref<AutomationObject>> objectsOfArray(const ComVariant& array);

/// Calls members of automation objects by name and converts what they answer. A gated call is
/// made only while `isQuiescent` answers true; a refused or failed call gives the operation's
/// default. With the settings' "isLog" on and a log stream, every call but the handle read and the
/// property puts writes one entry: the member, a blank, the status and CR LF, as a sized record.
class OleController
{
public:
    /// Both may be null: then nothing is logged.
    OleController(std::ostream* logStream, ISettings* settings);
    virtual ~OleController() = default;
    OleController(const OleController&) = delete;
    OleController& operator=(const OleController&) = delete;

    /// Whether the CAD program is idle enough to be called; always true here.
    virtual bool isQuiescent();

    /// The call's status; E_FAIL when refused.
    AutomationStatus callMethod(AutomationObject* object, const std::wstring& member,
                                Arguments arguments = {});
    /// A method whose answer is not wanted; by-reference arguments are written through.
    void callWithArguments(AutomationObject* object, const std::wstring& member, Arguments arguments);
    Ref<AutomationObject> callForObject(AutomationObject* object, const std::wstring& member,
                                        Arguments arguments = {});
    /// `status` receives the call's status and keeps its value when the call is refused; the log
    /// entry also carries the error text and one more blank. `failure`, when given, receives the
    /// object's description of a failed call.
    Ref<AutomationObject> callForObjectWithStatus(AutomationObject* object, const std::wstring& member,
                                                  AutomationStatus& status, Arguments arguments,
                                                  std::wstring* failure = nullptr);
    /// x and y of a double-array answer, z 0; the zero point otherwise.
    SpacePoint callForPoint(AutomationObject* object, const std::wstring& member, Arguments arguments);
    /// The raw answer of a method, such as the array of parts that "Explode" gives; an empty value
    /// when refused or failed.
    ComVariant callForVariant(AutomationObject* object, const std::wstring& member, Arguments arguments = {});
    /// A method without arguments, not gated: it fetches the object the gate asks.
    Ref<AutomationObject> getNamedObject(AutomationObject* object, const std::wstring& member);

    Ref<AutomationObject> getObjectProperty(AutomationObject* object, const std::wstring& name);
    Ref<AutomationObject> getObjectPropertyWithStatus(AutomationObject* object, const std::wstring& name,
                                                      AutomationStatus& status);
    /// `errorText` receives the description of a failure and is untouched when the call is refused.
    Ref<AutomationObject> getObjectPropertyWithError(AutomationObject* object, const std::wstring& name,
                                                     AutomationStatus& status, std::wstring& errorText);
    /// A window handle; 0 when refused or failed. Not logged.
    std::uint32_t getHandleProperty(AutomationObject* object, const std::wstring& name);
    /// Not gated (the gate itself asks through it); logged with the error text.
    bool getBoolProperty(AutomationObject* object, const std::wstring& name);
    bool getGatedBoolProperty(AutomationObject* object, const std::wstring& name);
    double getFloatProperty(AutomationObject* object, const std::wstring& name);
    /// An integer property such as "Count".
    std::int32_t getIntProperty(AutomationObject* object, const std::wstring& name);
    std::vector<float> getFloatListProperty(AutomationObject* object, const std::wstring& name);
    std::wstring getStringProperty(AutomationObject* object, const std::wstring& name);
    SpacePoint getPointProperty(AutomationObject* object, const std::wstring& name);
    /// Two numbers a point, z 0.
    std::vector<SpacePoint> getPointList2DProperty(AutomationObject* object, const std::wstring& name);
    /// Three numbers a point.
    std::vector<SpacePoint> getPointListProperty(AutomationObject* object, const std::wstring& name);
    /// The raw answer; an empty value when refused or failed.
    ComVariant getVariantProperty(AutomationObject* object, const std::wstring& name);
    /// The put's status; E_FAIL when refused. Not logged.
    AutomationStatus putProperty(AutomationObject* object, const std::wstring& name, Arguments arguments);

protected:
    ISettings* settings() const { return settings_; }
    std::ostream* logStream() const { return logStream_; }
    /// True when calls are written to the log now.
    bool isLogging() const;

private:
    enum class Gate {
        Gated,
        Ungated
    };
    enum class Entry {
        None,
        Standard,
        Extended,
        ExtendedWithBlank
    };

    struct Outcome
    {
        bool called = false;
        AutomationStatus status = status::kFalse;
        ComVariant result;
        /// What the object said of its failure.
        std::wstring description;
        /// The call was made and succeeded with a value.
        bool answered() const { return called && status >= 0 && result.type() != VariantType::Empty; }
    };

    /// One call: the gate, the call itself and its log entry. `status` starts the outcome's status.
    Outcome call(CallKind kind, AutomationObject* object, const std::wstring& member, Arguments& arguments,
                 Gate gate, AutomationStatus initialStatus, Entry entry);
    Outcome get(AutomationObject* object, const std::wstring& name);
    void writeEntry(const std::wstring& text);

    std::ostream* logStream_;
    ISettings* settings_;
};

} // namespace kv
