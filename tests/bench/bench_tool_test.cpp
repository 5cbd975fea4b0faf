#include "platform/files.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(BenchTool, ASubcommandThatFailsEndsWithItsMessageAndExitCodeOne)
{
    QTemporaryDir home;
    const QString damaged = home.filePath(QStringLiteral("damaged.KVR"));
    saveFile(damaged, std::string("KelvoraData\0\x68\0\0\0", 16) + std::string(40, '\xFF'));
    const struct
    {
        const char* what;
        QStringList arguments;
    } cases[] = {
        {"resave of a damaged project",
         {QStringLiteral("resave"), damaged, home.filePath(QStringLiteral("out.KVR"))}},
        {"canvas-drawing of a missing file",
         {QStringLiteral("canvas-drawing"), home.filePath(QStringLiteral("missing.dxf")),
          home.filePath(QStringLiteral("out.png"))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess bench;
        bench.start(QStringLiteral(KV_BENCH), c.arguments);
        ASSERT_TRUE(bench.waitForFinished(120000));
        const QString errors = QString::fromUtf8(bench.readAllStandardError());
        EXPECT_EQ(bench.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(bench.exitCode(), 1) << errors.toStdString();
        EXPECT_TRUE(errors.contains(c.arguments.front() + QStringLiteral(": "))) << errors.toStdString();
        EXPECT_FALSE(errors.contains(QStringLiteral("terminate"))) << errors.toStdString();
    }
}

} // namespace
} // namespace kv
