#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace kv::test {

/// How a converter program ended: its exit code (-1 after a crash) and its standard error.
struct ConverterExit
{
    int code = -1;
    QString errors;
};

/// Runs the converter `program` on `path` as its callers do ("-<path>"), without a display, so that
/// its messages go to standard error alone.
inline ConverterExit runConverterProgram(const QString& program, const QString& path)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(program, {QStringLiteral("-") + path});
    const bool finished = process.waitForFinished(120000);
    ConverterExit exit;
    exit.errors = QString::fromUtf8(process.readAllStandardError());
    if (finished && process.exitStatus() == QProcess::NormalExit)
        exit.code = process.exitCode();
    return exit;
}

} // namespace kv::test
