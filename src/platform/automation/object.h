#pragma once

#include "base/mobject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

class ComVariant;

/// The status of an automation call: negative is a failure, 0 and 1 are successes. The numbers
/// are those that callers, logs and messages show.
using AutomationStatus = std::int32_t;

namespace status {
inline constexpr AutomationStatus kOk = 0;
inline constexpr AutomationStatus kFalse = 1;
inline constexpr AutomationStatus kNotImplemented = std::int32_t(0x80004001u);
inline constexpr AutomationStatus kFail = std::int32_t(0x80004005u);
inline constexpr AutomationStatus kInvalidArgument = std::int32_t(0x80070057u);
inline constexpr AutomationStatus kTypeMismatch = std::int32_t(0x80020005u);
inline constexpr AutomationStatus kUnknownName = std::int32_t(0x80020006u);
inline constexpr AutomationStatus kException = std::int32_t(0x80020009u);
inline constexpr AutomationStatus kBadIndex = std::int32_t(0x8002000Bu);
inline constexpr AutomationStatus kBadArgumentCount = std::int32_t(0x8002000Eu);
inline constexpr AutomationStatus kServerUnavailable = std::int32_t(0x800401E3u);
inline constexpr AutomationStatus kClassNotRegistered = std::int32_t(0x80040154u);
} // namespace status

/// The three ways a member of an automation object is called. The numbers are fixed.
enum class CallKind : int {
    Method = 1,
    PropertyGet = 2,
    PropertyPut = 4,
};

/// An object of the automation layer: the CAD application, a drawing, a collection, an entity.
/// Callers reach its members by name at run time, never through a declared interface.
///
/// Member names compare without regard to ASCII case. Arguments come in the member's parameter
/// order; a by-reference argument (`VariantType::DoubleRef`, `ValueRef`) is written through.
class AutomationObject : public MObject
{
public:
    /// Calls the member `name` as `kind`. On success `result` holds what the member answers (an
    /// empty value when it answers nothing). On failure the status says why and, for
    /// `status::kException`, `errorText` (when given) receives the object's description of its
    /// error. Never throws.
    virtual AutomationStatus invoke(CallKind kind, const std::wstring& name,
                                    std::vector<ComVariant>& arguments, ComVariant& result,
                                    std::wstring* errorText) = 0;
};

} // namespace kv
