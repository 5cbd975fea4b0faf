#include "converters/migrator/old_project_file.h"

#include "constants/old_format.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "platform/files.h"

#include "app/session/session_fixture.h"
#include "converters/migrator/old_project_builder.h"
#include "support/converter_process.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>

namespace kv {
namespace {

using test::compoundStorage;
using test::compoundStream;

std::string oldProject(std::int32_t chemistryCount = 1)
{
    return test::oldProjectFile(103, {test::igkSection(), test::chemistrySection(chemistryCount)}, 2);
}

/// Storages nested `depth` deep, under a section that no reader opens.
std::string deeplyNestedProject(int depth)
{
    test::CompoundEntry nested = compoundStream(L"X", "x");
    for (int i = 0; i < depth; ++i)
        nested = compoundStorage(L"N" + std::to_wstring(i), {std::move(nested)});
    return test::oldProjectFile(101,
                                {compoundStorage(L"STORAGE_SLUMP", {std::move(nested)}), test::igkSection()});
}

class MigratorProgram : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(home_.isValid()); }

    /// Puts `bytes` at `name` in the home and runs the program on it without a display.
    int convert(const std::string& bytes, const QString& name = QStringLiteral("Участок.KVR"))
    {
        path_ = home_.filePath(name);
        saveFile(path_, bytes);
        const test::ConverterExit exit = test::runConverterProgram(QStringLiteral(KV_MIGRATOR), path_);
        errors_ = exit.errors;
        return exit.code;
    }

    QStringList filesInHome() const { return QDir(home_.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir home_;
    QString path_;
    QString errors_;
};

TEST_F(MigratorProgram, ConvertsAnOlderProjectInPlaceForTheProgramsOwnReader)
{
    // An independent reader finds the older file as the converter is to read it.
    const QString older = home_.filePath(QStringLiteral("older.KVR"));
    saveFile(older, oldProject());
    EXPECT_TRUE(test::listWithOlefile(older).contains(QStringLiteral(
        "stream STORAGE_PRJ/PRJ_DATA/STORAGE_IGK/STORAGE_IGK_ADD_DATA/STORAGE_DATA/STORAGE_DATA")));
    QFile::remove(older);

    ASSERT_EQ(convert(oldProject()), 1) << errors_.toStdString();
    EXPECT_TRUE(errors_.isEmpty()) << errors_.toStdString();
    EXPECT_EQ(filesInHome(), QStringList{QStringLiteral("Участок.KVR")}) << "no copy and no other file";
    const Ref<DBProject> project = makeRef<DBFromFilev104Factory>(path_, readFile(path_))->create();
    EXPECT_EQ(project->getFileName(), L"Участок.KVR");
    EXPECT_EQ(project->getTypeObject(), 2);
    ASSERT_EQ(project->getChemistry().size(), 1u);
    const auto& [key, analysis] = *project->getChemistry().begin();
    EXPECT_EQ(key, (TextPair{L"1", L"2.0"}));
    EXPECT_EQ(analysis.values.front(), L"0.1");
    EXPECT_EQ(analysis.values.back(), L"3.0");
    ASSERT_EQ(project->getIgkColumns().size(), 1u);
    EXPECT_EQ(project->getIgkColumns().begin()->first, L"ИГК:1");
    EXPECT_EQ(project->getIgkColumns().begin()->second, L"1");
}

TEST_F(MigratorProgram, StoragesNestedDeeplyWhereNoReaderLooksDoNotStopTheConversion)
{
    ASSERT_EQ(convert(deeplyNestedProject(2000)), 1) << errors_.toStdString();
    EXPECT_EQ(makeRef<DBFromFilev104Factory>(path_, readFile(path_))->create()->getIgkColumns().size(), 1u);
}

TEST_F(MigratorProgram, HostileFilesEndWithZeroAMessageAndNothingChanged)
{
    const struct
    {
        const char* what;
        std::string bytes;
        std::wstring message;
        QString name = QStringLiteral("Участок.KVR");
    } cases[] = {
        {"a current project", std::string("KelvoraData\0\x68\0\0\0", 16), kOldProjectOldFormatError},
        {"another extension", oldProject(), kOldProjectReadError, QStringLiteral("Участок.KVR.old")},
        {"a cut file", oldProject().substr(0, oldProject().size() / 2), kOldProjectOldFormatError},
        {"a huge count", oldProject(INT_MAX), kOldProjectDamagedError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(convert(c.bytes, c.name), 0);
        EXPECT_TRUE(errors_.contains(QString::fromStdWString(c.message))) << errors_.toStdString();
        EXPECT_TRUE(readFile(path_) == c.bytes) << "the file unchanged";
        EXPECT_EQ(filesInHome(), QStringList{c.name});
        QFile::remove(path_);
    }
}

TEST_F(MigratorProgram, AProjectThatIsASymbolicLinkIsConvertedInTheFileItNames)
{
    const QString archive = home_.filePath(QStringLiteral("Архив"));
    ASSERT_TRUE(QDir().mkpath(archive));
    const QString target = archive + QStringLiteral("/Участок.KVR");
    saveFile(target, oldProject());
    path_ = home_.filePath(QStringLiteral("Участок.KVR"));
    ASSERT_TRUE(QFile::link(target, path_));

    const test::ConverterExit exit = test::runConverterProgram(QStringLiteral(KV_MIGRATOR), path_);
    ASSERT_EQ(exit.code, 1) << exit.errors.toStdString();
    EXPECT_EQ(QFileInfo(path_).symLinkTarget(), target) << "the link stays";
    EXPECT_EQ(makeRef<DBFromFilev104Factory>(target, readFile(target))->create()->getIgkColumns().size(), 1u);
    EXPECT_EQ(QDir(archive).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Участок.KVR")});
    EXPECT_EQ(filesInHome(), QStringList{QStringLiteral("Участок.KVR")});
}

TEST(MigratorRun, AFileCutAtAnyLengthIsLeftAsItWas)
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("obj.KVR"));
    const std::string argument = "-" + QFile::encodeName(path).toStdString();
    const char* arguments[] = {"migrator19", argument.c_str()};
    const std::string whole = test::oldProjectFile(101, {test::igkSection()});
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const std::string cut = whole.substr(0, length);
        saveFile(path, cut);
        std::vector<std::wstring> messages;
        ASSERT_EQ(runConverter(2, arguments, projectConverterTexts(), oldProjectFileReader(),
                               [&](const std::wstring& message) { messages.push_back(message); }),
                  0)
            << length;
        ASSERT_FALSE(messages.empty()) << length;
        EXPECT_EQ(messages.back(), kOldProjectReadError) << length;
        ASSERT_EQ(readFile(path), cut) << length;
        ASSERT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("obj.KVR")});
    }
}

class MainProgramOpening : public testing::Test, protected test::SessionFixture
{};

TEST_F(MainProgramOpening, AnOlderProjectIsConvertedAndItsCopyKept)
{
    const QString path = inProjects(QStringLiteral("Мост.KVR"));
    const std::string old = oldProject();
    saveFile(path, old);
    session.setConverterPath(QStringLiteral(KV_MIGRATOR));
    session.setProjectFilePath(path.toStdWString());
    ASSERT_TRUE(session.openProject());
    EXPECT_TRUE(prompts.warnings.empty());
    EXPECT_EQ(session.getProject()->getChemistry().size(), 1u);
    EXPECT_EQ(session.getProject()->getIgkColumns().size(), 1u);
    EXPECT_EQ(readFile(inProjects(QStringLiteral("Мост.old"))), old);
}

} // namespace
} // namespace kv
