#pragma once

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace kv::test {

/// The two profile drawings of `make_profile_drawings.py` (see its top for what they hold), made by
/// ezdxf in `folder`: "longitudinal_profile.dxf" and "cross_profiles.dxf". Answers the script's
/// description of both: {"longitudinal": [window...], "cross": [profile...]} with the world
/// position of every picket, scale text and ground vertex.
inline QJsonObject makeProfileDrawings(const QString& folder)
{
    // CTest names the source folder; a test program run by hand finds the script beside this file.
    const QString sources = qEnvironmentVariable("KV_TEST_SOURCE_DIR");
    const QString script =
        sources.isEmpty()
            ? QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/make_profile_drawings.py")
            : sources + QStringLiteral("/tests/support/make_profile_drawings.py");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {script, folder, QStringLiteral("--describe")});
    const bool finished = python.waitForFinished(120000);
    const QByteArray output = python.readAllStandardOutput();
    EXPECT_TRUE(finished && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0)
        << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(output).object();
}

inline QString longitudinalProfileDrawing(const QString& folder)
{
    return folder + QStringLiteral("/longitudinal_profile.dxf");
}

inline QString crossProfileDrawing(const QString& folder)
{
    return folder + QStringLiteral("/cross_profiles.dxf");
}

} // namespace kv::test
