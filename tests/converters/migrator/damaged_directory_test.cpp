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

#include <algorithm>
#include <functional>
#include <map>
#include <regex>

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

/// A converted project file with each drawing entity's id, new on every conversion, replaced by
/// one that holds the number of its first place, so that two conversions of one project compare
/// equal.
std::string withIdsInOrder(const std::string& file)
{
    static const std::regex id("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    std::map<std::string, std::size_t> numbers;
    std::string result;
    auto last = file.cbegin();
    for (std::sregex_iterator match(file.begin(), file.end(), id), end; match != end; ++match) {
        result.append(last, (*match)[0].first);
        const std::string number =
            std::to_string(numbers.try_emplace(match->str(), numbers.size()).first->second);
        result += "00000000-0000-0000-0000-" + std::string(12 - number.size(), '0') + number;
        last = (*match)[0].second;
    }
    return result.append(last, file.cend());
}

class DamagedDirectory : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        path_ = home_.filePath(QStringLiteral("Участок.KVR"));
        useProject(whole_);
    }

    /// Converts `damaged` and checks that it either gave the very file the undamaged project
    /// gives or was refused as damaged and left byte for byte; true for a refusal.
    bool convertsWholeOrRefuses(const std::string& damaged, const std::string& label)
    {
        return endOf(damaged, label, false) == "refused";
    }

    /// How the conversion of `damaged` ended: "whole", "refused", and for a change of a value
    /// inside a record (`inRecord`), which the format has no checksum to show, also "values" when
    /// no table lost an entry, or "told" when the user was told which storage was
    /// left out for its record version (a changed version reads as one no reader knows). Anything
    /// else fails the test.
    std::string endOf(const std::string& damaged, const std::string& label, bool inRecord)
    {
        saveFile(path_, damaged);
        const ConverterRun run = convertInProcess(path_);
        if (run.code == 1) {
            const std::string file = readFile(path_);
            const std::string converted = withIdsInOrder(file);
            if (converted == converted_ && run.messages.empty())
                return "whole";
            const bool told =
                run.messages.size() == 1 && run.messages.front().starts_with(kOldDataNotConvertedNote);
            if (inRecord && told)
                return "told";
            EXPECT_TRUE(inRecord && run.messages.empty())
                << label << ": converted with a loss"
                << (run.messages.empty()
                        ? ""
                        : ", told " + QString::fromStdWString(run.messages.front()).toStdString());
            // A changed name may part a drawing's group from another of the same name: an entry
            // more, none lost.
            const std::vector<std::size_t> sizes = tableSizes(converted);
            const std::vector<std::size_t> wholeSizes = tableSizes(converted_);
            EXPECT_TRUE(std::ranges::equal(sizes, wholeSizes, std::greater_equal<>()))
                << label << ": converted with a loss";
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

    /// The number of entries of every table of a converted project file; of the drawings, their
    /// entities and the blocks' members at every depth.
    std::vector<std::size_t> tableSizes(const std::string& file) const
    {
        const Ref<DBProject> project = makeRef<DBFromFilev104Factory>(path_, file)->create();
        const auto sizes = [](const auto&... tables) { return std::vector<std::size_t>{tables.size()...}; };
        std::vector<std::size_t> counted = sizes(
            project->getPoints(), project->getLithology(), project->getSamples(), project->getWaterLevels(),
            project->getConsistency(), project->getLabSamples(), project->getSoundings(),
            project->getSectionLines(), project->getSectionLineParams(), project->getTerrainSectionLines(),
            project->getTerrainSectionLineParams(), project->getSectionReliefs(),
            project->getTerrainModelPlanes(), project->getTerrainModelLevels(), project->getIgkColumns(),
            project->getChemistry(), project->getStratigraphicIges());
        for (const GLObjectList* drawing :
             {&project->getTerrainModelEntities(), &project->getProfileEntities(),
              &project->getCrossProfileEntities()})
            counted.push_back(test::entitiesAtEveryDepth(*drawing));
        return counted;
    }

    /// Makes `whole` the project the test damages, and converts it once whole.
    void useProject(std::string whole)
    {
        whole_ = std::move(whole);
        saveFile(path_, whole_);
        const ConverterRun run = convertInProcess(path_);
        ASSERT_EQ(run.code, 1);
        for (const std::wstring& message : run.messages)
            ADD_FAILURE() << "the whole project told: " << QString::fromStdWString(message).toStdString();
        converted_ = withIdsInOrder(readFile(path_));
    }

    std::string whole_ = test::richOldProject();
    QTemporaryDir home_;
    QString path_;
    std::string converted_;
};

/// The rich project of each storage mode of its section lines, its drawings inline and archived.
const test::RichDrawings kEveryDrawingLayout[] = {{0, true}, {1, false}, {2, true}, {3, false}};

TEST_F(DamagedDirectory, TheRichProjectFillsEveryTableItHolds)
{
    for (const test::RichDrawings& drawings : kEveryDrawingLayout) {
        useProject(test::richOldProject(drawings));
        const Ref<DBProject> project = makeRef<DBFromFilev104Factory>(path_, converted_)->create();
        SCOPED_TRACE(drawings.sectionMode);
        EXPECT_EQ(project->getPoints().size(), 6u);
        EXPECT_EQ(project->getLithology().size(), 240u);
        EXPECT_FALSE(project->getSamples().empty());
        EXPECT_FALSE(project->getWaterLevels().empty());
        EXPECT_FALSE(project->getConsistency().empty());
        EXPECT_FALSE(project->getChemistry().empty());
        EXPECT_FALSE(project->getIgkColumns().empty());
        EXPECT_EQ(project->getSoundings().size(), 2u);
        EXPECT_FALSE(project->getStratigraphicIges().empty());
        // Mode 1 holds the lines of the section with the terrain model only, mode 3 both kinds.
        const bool plain = drawings.sectionMode != 1;
        const bool terrain = drawings.sectionMode == 1 || drawings.sectionMode == 3;
        EXPECT_EQ(project->getSectionLines().size(), plain ? 2u : 0u);
        EXPECT_EQ(project->getTerrainSectionLines().size(), terrain ? 2u : 0u);
        EXPECT_EQ(project->getSectionReliefs().size(), 1u);
        EXPECT_EQ(project->getSectionLinesLayer(), L"L");
        EXPECT_EQ(project->getTerrainModelEntities().size(), 7u); // five, the group's arc, the listed text
        EXPECT_EQ(project->getTerrainModelPlanes().size(), 1u);
        EXPECT_EQ(project->getTerrainModelLevels().size(), 2u);
        EXPECT_EQ(project->getProfileEntities().size(), 2u);
        EXPECT_EQ(project->getCrossProfileEntities().size(), 2u);
    }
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
    // KV_PROJECT_FLIPS flips of each layout of the drawings.
    for (const test::RichDrawings& drawings : kEveryDrawingLayout) {
        useProject(test::richOldProject(drawings));
        const std::vector<bool> inRecord = test::streamContent(whole_);
        test::flipSeeded(
            whole_, test::positionsAfterHeader(whole_), "KV_PROJECT_FLIPS", 100,
            [&](const std::string& damaged, const test::BitFlip& flip, const std::string& label) {
                return endOf(damaged, label + ", mode " + std::to_string(drawings.sectionMode),
                             inRecord[flip.position]);
            });
    }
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

TEST_F(DamagedDirectory, SoundVariantsWithUnknownStoragesBesideMissingOptionalOnesConvertWhole)
{
    const auto project = [](std::vector<test::CompoundEntry> sections) {
        return test::oldProjectFile(103, std::move(sections), test::kOldLinearObject);
    };
    const auto without = [](std::vector<test::CompoundEntry> entries,
                            const std::vector<std::wstring>& names) {
        std::erase_if(entries, [&](const test::CompoundEntry& entry) {
            return std::find(names.begin(), names.end(), entry.name) != names.end();
        });
        return entries;
    };
    const auto notes = [](const std::wstring& name) {
        return test::compoundStorage(name, {test::compoundPair(name, "notes")});
    };
    const auto withSection = [](std::vector<test::CompoundEntry> sections, auto change) {
        for (test::CompoundEntry& section : sections)
            if (section.name == L"STORAGE_SECTION")
                section.children = change(std::move(section.children));
        return sections;
    };
    const auto sections = test::richOldSections();
    // The sections of outside modules that no reader converts, one of them holding data.
    auto allThirteen = sections;
    allThirteen.push_back(
        test::compoundStorage(L"STORAGE_IGE", {test::oldDataStorage(L"STORAGE_IGE_DATA", 100, "x")}));
    allThirteen.push_back(test::compoundStorage(L"STORAGE_SLUMP", {}));
    const struct
    {
        const char* what;
        std::vector<test::CompoundEntry> sound;
        std::vector<test::CompoundEntry> unknownBeside;
        const char* unknown;
    } cases[] = {
        {"a section of another module, without the elements and subsidence", sections,
         [&] {
             auto more = sections;
             more.push_back(notes(L"STORAGE_EXTRA_NOTES"));
             return more;
         }(),
         "STORAGE_EXTRA_NOTES"},
        {"all thirteen sections but the chemistry", without(allThirteen, {L"STORAGE_CHEMISTRY"}),
         [&] {
             auto more = without(allThirteen, {L"STORAGE_CHEMISTRY"});
             more.push_back(notes(L"STORAGE_EXTRA_NOTES"));
             return more;
         }(),
         "STORAGE_EXTRA_NOTES"},
        {"a data storage of another module in the sections' storage, beside missing ones",
         withSection(sections,
                     [&](auto children) {
                         return without(children, {kOldReliefData, kOldSectionTerrainLayerData});
                     }),
         withSection(sections,
                     [&](auto children) {
                         children = without(children, {kOldReliefData, kOldSectionTerrainLayerData});
                         children.push_back(notes(L"STORAGE_SEC_NOTES"));
                         return children;
                     }),
         "STORAGE_SEC_NOTES"},
    };
    for (const auto& c : cases) {
        saveFile(path_, project(c.sound));
        ASSERT_EQ(convertInProcess(path_).code, 1) << c.what;
        const std::string expected = withIdsInOrder(readFile(path_));
        saveFile(path_, project(c.unknownBeside));
        ConverterRun run;
        const std::string errors = test::standardErrorOf([&] { run = convertInProcess(path_); });
        ASSERT_EQ(run.code, 1) << c.what;
        EXPECT_TRUE(run.messages.empty()) << c.what;
        EXPECT_TRUE(withIdsInOrder(readFile(path_)) == expected) << c.what;
        EXPECT_NE(errors.find(std::string(c.unknown) + ": unknown element, not converted"), std::string::npos)
            << c.what << ": " << errors;
    }
    // Beside the sound variants, each table the rich project holds is there, the chemistry where
    // it is kept.
    saveFile(path_, project(without(allThirteen, {L"STORAGE_CHEMISTRY"})));
    convertInProcess(path_);
    std::vector<std::size_t> expected = tableSizes(converted_);
    expected.at(15) = 0; // the chemistry
    EXPECT_EQ(tableSizes(readFile(path_)), expected);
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

TEST(DamagedNames, ASectionStorageModeNoReaderKnowsIsToldAfterTheConversion)
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("Участок.KVR"));
    // Mode 0 with one bit changed: the lines of every mode are there, and none is read.
    auto storages = test::sectionLinesOfMode(3);
    storages.front() = test::modeStorage(8);
    saveFile(path, test::oldProjectFile(103, {test::compoundStorage(L"STORAGE_SECTION", storages)}));
    ConverterRun run;
    const std::string errors = test::standardErrorOf([&] { run = convertInProcess(path); });
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.messages, std::vector<std::wstring>{kOldDataNotConvertedNote + L"\n" + kOldSectionMode +
                                                      L": " + kOldStorageModeNote + L" 8"});
    EXPECT_NE(errors.find("STORAGE_SEC_MODE: storage mode 8, not converted"), std::string::npos) << errors;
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
