#include "constants/old_format.h"
#include "converters/common/converter_entry.h"
#include "converters/migrator/old_project_file.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "platform/files.h"

#include "converters/migrator/old_project_builder.h"
#include "converters/migrator/old_section.h"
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
        return endOf(damaged, label, false) == "refused";
    }

    /// How the conversion of `damaged` ended: "whole", "refused", and for a change of a value
    /// inside a record (`inRecord`), which the format has no checksum to show, also "values" when
    /// every table kept its number of entries, or "told" when the user was told which storage was
    /// left out for its record version (a changed version reads as one no reader knows). Anything
    /// else fails the test.
    std::string endOf(const std::string& damaged, const std::string& label, bool inRecord)
    {
        saveFile(path_, damaged);
        const ConverterRun run = convertInProcess(path_);
        if (run.code == 1) {
            const std::string converted = readFile(path_);
            if (converted == converted_ && run.messages.empty())
                return "whole";
            const bool told =
                run.messages.size() == 1 && run.messages.front().starts_with(kOldDataNotConvertedNote);
            if (inRecord && told)
                return "told";
            EXPECT_TRUE(inRecord && run.messages.empty()) << label << ": converted with a loss";
            EXPECT_EQ(tableSizes(converted), tableSizes(converted_)) << label << ": converted with a loss";
            return "values";
        }
        const std::wstring first = run.messages.empty() ? std::wstring() : run.messages.front();
        // A changed version outside those of the older files is told as for any such file.
        const bool toldAsDamaged =
            first == kOldProjectDamagedError || (inRecord && first == kOldProjectReadError);
        EXPECT_TRUE(toldAsDamaged) << label << ": " << QString::fromStdWString(first).toStdString();
        EXPECT_TRUE(readFile(path_) == damaged) << label << ": the refused file changed";
        return "refused";
    }

    /// The number of entries of every table of a converted project file.
    std::vector<std::size_t> tableSizes(const std::string& file) const
    {
        const Ref<DBProject> project = makeRef<DBFromFilev104Factory>(path_, file)->create();
        const auto sizes = [](const auto&... tables) { return std::vector<std::size_t>{tables.size()...}; };
        return sizes(project->getPoints(), project->getLithology(), project->getSamples(),
                     project->getWaterLevels(), project->getConsistency(), project->getLabSamples(),
                     project->getSoundings(), project->getSectionLines(), project->getTerrainSectionLines(),
                     project->getSectionReliefs(), project->getTerrainModelEntities(),
                     project->getProfileEntities(), project->getIgkColumns(), project->getChemistry(),
                     project->getStratigraphicIges());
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
    EXPECT_EQ(project->getSoundings().size(), 2u);
    EXPECT_EQ(project->getSectionLines().size(), 2u);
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
    // Read through a start moved into free sectors, the version is any bytes: damage, not a file
    // of another version.
    for (const std::uint32_t moved : {4u, 8u}) {
        std::string damaged = whole_;
        const std::size_t start = test::directoryEntryOffset(damaged, L"VERSION_PROJECT") + 116;
        damaged[start] = static_cast<char>(damaged[start] ^ moved);
        EXPECT_TRUE(convertsWholeOrRefuses(damaged, "a moved version stream")) << moved;
    }
}

TEST_F(DamagedDirectory, ADirectoryThatLostSectorsIsDamageNeverAProjectWithoutSections)
{
    // The entries after the lost sectors move up: "PRJ_DATA" then lists a storage of another
    // section's data, whose own elements lie beyond the directory, in place of the sections.
    for (const auto& [from, to] : {std::pair(1, 6), std::pair(1, 3), std::pair(4, 9)}) {
        std::string damaged = whole_;
        test::skipDirectorySectors(damaged, from, to);
        EXPECT_TRUE(convertsWholeOrRefuses(damaged, "sectors lost")) << from << " to " << to;
    }
}

TEST_F(DamagedDirectory, SeededBitFlipsAnywhereAfterTheHeaderConvertWholeOrAreRefused)
{
    const std::vector<bool> inRecord = test::streamContent(whole_);
    test::flipSeeded(whole_, test::positionsAfterHeader(whole_), "KV_PROJECT_FLIPS", 150,
                     [&](const std::string& damaged, const test::BitFlip& flip, const std::string& label) {
                         return endOf(damaged, label, inRecord[flip.position]);
                     });
}

TEST_F(DamagedDirectory, AChangedNameIsDamageNeverAMissingTable)
{
    const struct
    {
        const char* what;
        std::wstring entry;
        std::wstring renamed;
        int occurrence = 0;
    } cases[] = {
        {"a section, one bit of a letter", L"STORAGE_LITOLOGY", L"STORAGE_LITOLOGX"},
        {"a section, a letter that sorts elsewhere", L"STORAGE_VED_KOORD", L"ATORAGE_VED_KOORD"},
        {"a data storage", L"STORAGE_PROBY_DATA", L"STORAGE_PROBY_DATQ"},
        {"a version storage", L"STORAGE_VER", L"STORAGE_VEQ"},
        {"a version stream", L"STORAGE_VER", L"STORAGE_VEQ", 1},
        {"a data stream", L"STORAGE_DATA", L"STORAGE_DAT@", 3},
        {"the version of the project", L"VERSION_PROJECT", L"VERSION_PROJECU"},
        {"the project storage", L"STORAGE_PRJ", L"STORAGE_PRK"},
        {"the storage of the sections", L"PRJ_DATA", L"PRJ_DATB"},
        {"a character outside the older names", L"STORAGE_LITOLOGY", L"STORAGE-LITOLOGY"},
        {"a letter beyond Latin", L"STORAGE_CONSISTENT", L"STORAGE_CONSISTENТ"},
        {"a name cut by its length", L"STORAGE_WATER_LEVEL", L"STORAGE_WATER_LEVE"},
        {"a first letter turned into the mark of the format's own names", L"STORAGE_VER", L"\x13TORAGE_VER",
         4},
    };
    for (const auto& c : cases) {
        std::string damaged = whole_;
        test::renameEntry(damaged, c.entry, c.renamed, c.occurrence);
        EXPECT_TRUE(convertsWholeOrRefuses(damaged, c.what)) << c.what << ": not refused";
    }
    // Only the length field changed: the name then runs past its closing zero, or stops before it.
    for (const std::uint32_t length : {32u, 36u}) {
        std::string damaged = whole_;
        test::damageEntry(damaged, L"STORAGE_LITOLOGY", EntryField::NameLength, length);
        EXPECT_TRUE(convertsWholeOrRefuses(damaged, "a name length field")) << length;
    }
}

TEST_F(DamagedDirectory, ANameInAnotherCaseIsTheSameName)
{
    std::string renamed = whole_;
    test::renameEntry(renamed, L"STORAGE_LITOLOGY", L"storage_Litology");
    test::renameEntry(renamed, L"STORAGE_VER", L"storage_ver", 2);
    EXPECT_FALSE(convertsWholeOrRefuses(renamed, "names in another case"));
}

TEST(DamagedNames, AnOptionalStorageAbsentOrAnUnknownOneBesideTheExpectedOnesConverts)
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("Участок.KVR"));
    const auto convert = [&](const std::string& file, std::vector<std::wstring>* messages = nullptr) {
        saveFile(path, file);
        std::string errors;
        ConverterRun run;
        errors = test::standardErrorOf([&] { run = convertInProcess(path); });
        if (messages)
            *messages = run.messages;
        EXPECT_EQ(run.code, 1);
        return std::pair(makeRef<DBFromFilev104Factory>(path, readFile(path))->create(), errors);
    };
    const std::vector<test::OldIntervalPoint> layers{{"1", {{"2.5", "1", ""}}}};
    // No section but the lithology: every other one is optional, and nothing unknown stands beside.
    const auto lithologyOnly =
        test::oldSection(L"STORAGE_LITOLOGY", kOldLithologyData, 103, test::intervalStream(103, layers));
    auto [project, errors] = convert(test::oldProjectFile(103, {lithologyOnly}));
    EXPECT_EQ(project->getLithology().size(), 1u);
    EXPECT_EQ(errors, "");
    // An element of a name no reader knows beside all that the readers look for there.
    auto extra = lithologyOnly;
    extra.children.front().children.push_back(test::compoundStream(L"STORAGE_NOTES", "notes"));
    extra.children.push_back(test::compoundStorage(L"STORAGE_LITOLOGY_VIEW", {}));
    std::tie(project, errors) = convert(test::oldProjectFile(103, {extra}));
    EXPECT_EQ(project->getLithology().size(), 1u);
    EXPECT_EQ(errors, "STORAGE_LITOLOGY_VIEW: unknown element, not converted\n"
                      "STORAGE_NOTES: unknown element, not converted\n");
}

TEST(DamagedNames, DataLeftOutForItsRecordVersionIsToldToTheUserAfterTheConversion)
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("Участок.KVR"));
    const std::vector<test::OldIntervalPoint> layers{{"1", {{"2.5", "1", ""}}}};
    // Samples without a record version, and section lines of a version no reader knows (as a
    // changed bit of 101 gives).
    const auto lines = test::compoundStorage(
        L"STORAGE_SECTION", {test::lineStorage(kOldSectionAddData, 101 | 0x40000000,
                                               {test::compoundPair(kRecordDataName, "lines")})});
    saveFile(path,
             test::oldProjectFile(
                 103, {test::oldSection(L"STORAGE_LITOLOGY", kOldLithologyData, 103,
                                        test::intervalStream(103, layers)),
                       test::oldSection(L"STORAGE_PROBY", kOldSamplesData, std::nullopt, "data"), lines}));
    ConverterRun run;
    test::standardErrorOf([&] { run = convertInProcess(path); });
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.messages,
              std::vector<std::wstring>{kOldDataNotConvertedNote + L"\n" + kOldSamplesData + L": " +
                                        kOldNoRecordVersionNote + L"\n" + kOldSectionAddData + L": " +
                                        kOldRecordVersionNote + L" 1073741925"});
    // A later run in the same process starts with nothing to tell.
    saveFile(path, test::oldProjectFile(103, {test::oldSection(L"STORAGE_LITOLOGY", kOldLithologyData, 103,
                                                               test::intervalStream(103, layers))}));
    EXPECT_TRUE(convertInProcess(path).messages.empty());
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
