/*
 * Checks where the program looks for its data, its projects and its installed files. The tests of
 * user folders run in a temporary home set up by the fixture, so the real home of whoever runs
 * them has no influence.
 */
#include "platform/paths.h"
#include "support/temporary_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace kv {
namespace {

/// A temporary home, with the variables that locate the user's folders pointed into it.
class UserFolders : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        test::pointHomeAt(home_);
        // A value inherited from the environment would override the temporary home.
        unsetenv("XDG_DATA_HOME");
    }

    QTemporaryDir home_;
};

TEST_F(UserFolders, DataHomeFollowsXdgDataHome)
{
    struct Case
    {
        const char* variable; // null: unset
        QString expected;
    };
    // An empty or a relative value counts as unset and falls back to the home folder. An absolute
    // one is used, without doubling its closing slash.
    const Case cases[] = {
        {nullptr, home_.path() + QStringLiteral("/.local/share/kelvora")},
        {"", home_.path() + QStringLiteral("/.local/share/kelvora")},
        {"relative/data", home_.path() + QStringLiteral("/.local/share/kelvora")},
        {"/srv/данные/", QStringLiteral("/srv/данные/kelvora")},
    };
    for (const auto& c : cases) {
        if (c.variable)
            setenv("XDG_DATA_HOME", c.variable, 1);
        else
            unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(dataHome(), c.expected) << (c.variable ? c.variable : "(unset)");
    }
}

TEST_F(UserFolders, ProjectsDefaultToKelvoraInTheDocumentsFolder)
{
    // A Russian desktop names the documents folder in its own language.
    ASSERT_TRUE(QDir(home_.path()).mkpath(QStringLiteral(".config")));
    ASSERT_TRUE(QDir(home_.path()).mkpath(QStringLiteral("Документы")));
    QFile dirs(home_.filePath(QStringLiteral(".config/user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n");
    // Closing writes the buffered line to disk before defaultProjectPath looks up the folder.
    dirs.close();
    EXPECT_EQ(defaultProjectPath(), home_.path() + QStringLiteral("/Документы/Kelvora"));
}

TEST(InstalledData, IsTheFolderOfTheRunningProgram)
{
    const QString folder = installedDataFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isAbsolute());
    // Holds while the test program is called test_platform; renaming it breaks this check.
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/test_platform")));
}

} // namespace
} // namespace kv
