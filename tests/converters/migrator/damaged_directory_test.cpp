#include "constants/old_format.h"
#include "converters/common/converter_entry.h"
#include "converters/migrator/old_project_file.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "platform/files.h"

#include "converters/migrator/old_project_builder.h"
#include "support/bit_flips.h"
#include "support/converter_process.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv {
namespace {

using test::EntryField;

/// The converter's run in this process on the file at `path`, with the messages it gave.
struct ConverterRun
{
    int code = 0;
    std::vector<std::wstring> messages;
};

ConverterRun convertInProcess(const QString& path)
{
    const std::string argument = "-" + QFile::encodeName(path).toStdString();
    const char* arguments[] = {"migrator19", argument.c_str()};
    ConverterRun run;
    run.code = runConverter(2, arguments, projectConverterTexts(), oldProjectFileReader(),
                            [&](const std::wstring& message) { run.messages.push_back(message); });
    return run;
}

class DamagedDirectory : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        path_ = home_.filePath(QStringLiteral("Участок.KVR"));
        saveFile(path_, whole_);
        ASSERT_EQ(convertInProcess(path_).code, 1);
        converted_ = readFile(path_);
    }

    /// Converts `damaged` and checks that it either gave the very file the undamaged project
    /// gives or was refused as damaged and left byte for byte; true for a refusal.
    bool convertsWholeOrRefuses(const std::string& damaged, const std::string& label)
    {
        saveFile(path_, damaged);
        const ConverterRun run = convertInProcess(path_);
        if (run.code == 1) {
            EXPECT_TRUE(readFile(path_) == converted_) << label << ": converted with a loss";
            return false;
        }
        const std::wstring first = run.messages.empty() ? std::wstring() : run.messages.front();
        EXPECT_EQ(QString::fromStdWString(first).toStdString(),
                  QString::fromStdWString(kOldProjectDamagedError).toStdString())
            << label;
        EXPECT_TRUE(readFile(path_) == damaged) << label << ": the refused file changed";
        return true;
    }

    const std::string whole_ = test::richOldProject();
    QTemporaryDir home_;
    QString path_;
    std::string converted_;
};

TEST_F(DamagedDirectory, TheRichProjectFillsEveryTableItHolds)
{
    const Ref<DBProject> project = makeRef<DBFromFilev104Factory>(path_, converted_)->create();
    EXPECT_EQ(project->getPoints().size(), 6u);
    EXPECT_EQ(project->getLithology().size(), 240u);
    EXPECT_FALSE(project->getSamples().empty());
    EXPECT_FALSE(project->getWaterLevels().empty());
    EXPECT_FALSE(project->getConsistency().empty());
    EXPECT_FALSE(project->getChemistry().empty());
    EXPECT_FALSE(project->getIgkColumns().empty());
    EXPECT_FALSE(project->getStratigraphicIges().empty());
}

TEST_F(DamagedDirectory, AnInvalidEntryOfTheLithologyIsDamageInEveryWay)
{
    const struct
    {
        const char* what;
        std::wstring entry;
        EntryField field;
        std::uint32_t value;
        int occurrence = 0;
    } cases[] = {
        {"a section of type 7", L"STORAGE_LITOLOGY", EntryField::Type, 7},
        {"a stream of type 0", L"STORAGE_DATA", EntryField::Type, 0, 3},
        {"a size past the file", L"STORAGE_DATA", EntryField::Size, 0xFFFFFFF0, 3},
        {"a chain that leaves the file", L"STORAGE_DATA", EntryField::Start, 0x00FFFFF0, 3},
        {"a sibling link that comes back", L"STORAGE_LITOLOGY", EntryField::Left, 0},
        {"a sibling link into another storage's elements", L"STORAGE_PRJ", EntryField::Right, 17},
        {"a child beyond the directory", L"STORAGE_LITOLOGY_DATA", EntryField::Child, 0x7FFFFFFF},
        {"a name longer than its field", L"STORAGE_LITOLOGY", EntryField::NameLength, 66},
        {"a colour out of range", L"STORAGE_LITOLOGY", EntryField::Colour, 2},
    };
    for (const auto& c : cases) {
        std::string damaged = whole_;
        test::damageEntry(damaged, c.entry, c.field, c.value, c.occurrence);
        EXPECT_TRUE(convertsWholeOrRefuses(damaged, c.what)) << c.what << ": not refused";
    }
}

TEST_F(DamagedDirectory, SeededBitFlipsInTheStructureConvertWholeOrAreRefused)
{
    test::flipStructureSeeded(whole_, test::structurePositions(whole_), "KV_PROJECT_FLIPS", 150,
                              [this](const std::string& damaged, const std::string& label) {
                                  return convertsWholeOrRefuses(damaged, label);
                              });
}

TEST(DamagedDirectoryProgram, TheConverterRefusesAStorageOfAnInvalidTypeAndKeepsTheFile)
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("Участок.KVR"));
    std::string damaged = test::richOldProject();
    test::damageEntry(damaged, L"STORAGE_LITOLOGY", EntryField::Type, 7);
    saveFile(path, damaged);
    const test::ConverterExit exit = test::runConverterProgram(QStringLiteral(KV_MIGRATOR), path);
    EXPECT_EQ(exit.code, 0);
    EXPECT_TRUE(exit.errors.contains(QString::fromStdWString(kOldProjectDamagedError)))
        << exit.errors.toStdString();
    EXPECT_TRUE(readFile(path) == damaged);
}

} // namespace
} // namespace kv
