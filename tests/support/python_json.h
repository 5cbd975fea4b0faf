#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace kv::test {

/// Runs `script` with the system's own Python, which holds the independent readers of what the
/// program writes, and gives what it prints as JSON. `arguments` reach the script as sys.argv[1:];
/// a script that fails or prints no JSON fails the test.
inline QJsonObject runPythonForJson(const QString& script, const QStringList& arguments, int timeoutMs)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    const bool finished = python.waitForFinished(timeoutMs);
    const QByteArray output = python.readAllStandardOutput();
    EXPECT_TRUE(finished && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0)
        << python.readAllStandardError().toStdString();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(output, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << output.toStdString();
    return document.object();
}

} // namespace kv::test
