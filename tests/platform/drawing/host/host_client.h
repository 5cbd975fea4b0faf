#pragma once

#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::test {

// Drives the CAD host as its clients do: by member names, with automation values.

struct Answer
{
    AutomationStatus status = status::kFail;
    ComVariant result;
    std::wstring error;
};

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

/// Runs a script of the system's own Python with ezdxf, the independent reader of drawings, and
/// gives what it prints as JSON. `arguments` reach the script as sys.argv[1:].
inline QJsonObject runEzdxf(const QString& script, const QStringList& arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    const bool finished = python.waitForFinished(60000);
    const QByteArray output = python.readAllStandardOutput();
    EXPECT_TRUE(finished && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0)
        << python.readAllStandardError().toStdString();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(output, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << output.toStdString();
    return document.object();
}

} // namespace kv::test
