/*
 * Wraps calls by member name on automation objects so that a test needs one line per call. The
 * calls all go through invokeMember, which keeps the status and the error text. On top of it,
 * call, get and put check the status with an expectation that does not stop the test, and
 * getObject and callForObject turn the result into a held reference.
 */
#pragma once

#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::test {

// Drives the CAD host as its clients do: by member names, with automation values.

struct Answer
{
    // Starts as a failure, so an answer that was not filled in does not pass for a success.
    AutomationStatus status = status::kFail;
    ComVariant result;
    std::wstring error;
};

// Checks nothing itself, so a test that expects a refusal can use it directly and look at the
// status and the error.
inline Answer invokeMember(AutomationObject* object, CallKind kind, const std::wstring& name,
                           std::vector<ComVariant> arguments = {})
{
    Answer answer;
    answer.status = object->invoke(kind, name, arguments, answer.result, &answer.error);
    return answer;
}

/// A call that must succeed; its answer.
inline ComVariant call(AutomationObject* object, const std::wstring& name,
                       std::vector<ComVariant> arguments = {})
{
    Answer answer = invokeMember(object, CallKind::Method, name, std::move(arguments));
    EXPECT_EQ(answer.status, status::kOk) << QString::fromStdWString(name).toStdString() << ": "
                                          << QString::fromStdWString(answer.error).toStdString();
    return answer.result;
}

inline ComVariant get(AutomationObject* object, const std::wstring& name)
{
    Answer answer = invokeMember(object, CallKind::PropertyGet, name);
    EXPECT_EQ(answer.status, status::kOk) << QString::fromStdWString(name).toStdString();
    return answer.result;
}

inline void put(AutomationObject* object, const std::wstring& name, const ComVariant& value)
{
    Answer answer = invokeMember(object, CallKind::PropertyPut, name, {value});
    EXPECT_EQ(answer.status, status::kOk) << QString::fromStdWString(name).toStdString() << ": "
                                          << QString::fromStdWString(answer.error).toStdString();
}

// The value may be a temporary, as in getObject, where it dies with the return statement; the
// reference returned here has to keep the object beyond that.
inline Ref<AutomationObject> held(const ComVariant& value)
{
    return Ref<AutomationObject>::share(value.object());
}

inline Ref<AutomationObject> getObject(AutomationObject* object, const std::wstring& name)
{
    return held(get(object, name));
}

inline Ref<AutomationObject> callForObject(AutomationObject* object, const std::wstring& name,
                                           std::vector<ComVariant> arguments = {})
{
    return held(call(object, name, std::move(arguments)));
}

inline ComVariant point(double x, double y, double z = 0)
{
    return ComVariant::fromPointCoords(x, y, z);
}

} // namespace kv::test
