#pragma once

#include "drawing_storage_builder.h"
#include "old_drawings.h"
#include "old_laboratory_builder.h"
#include "old_section.h"
#include "old_streams.h"

#include "support/compound_file_builder.h"
#include "support/old_record_builder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv::test {

// Older project files as the tests build them: the version stream, and the section storages in
// "STORAGE_PRJ"/"PRJ_DATA", each holding data storages of a record version and a data stream.

inline std::string projectVersionStream(std::int32_t version, std::int32_t objectType = 1)
{
    OldRecordBuilder stream;
    stream.int32(version).int32(0).int32(0);
    if (version == 102 || version == 103)
        stream.int32(objectType);
    return stream.data();
}

/// An older project file of `version` holding `sections` in "PRJ_DATA".
inline std::string oldProjectFile(std::int32_t version, std::vector<CompoundEntry> sections,
                                  std::int32_t objectType = 1)
{
    return buildCompoundFile(
        {compoundStream(L"VERSION_PROJECT", projectVersionStream(version, objectType)),
         compoundStorage(L"STORAGE_PRJ", {compoundStorage(L"PRJ_DATA", std::move(sections))})});
}

/// A section storage holding one data storage.
inline CompoundEntry oldSection(const std::wstring& section, const std::wstring& data,
                                std::optional<std::int32_t> version, std::string records)
{
    return compoundStorage(section, {oldDataStorage(data, version, std::move(records))});
}

/// The chemistry of point "1" at depth 2.0 with the values "0.1".."3.0", in the later layout.
inline CompoundEntry chemistrySection(std::int32_t count = 1)
{
    OldRecordBuilder data;
    data.int32(count).int32(0).int32(0).line("1").line("\xD6 2.0");
    for (int i = 1; i <= 30; ++i)
        data.line(std::to_string(i / 10) + "." + std::to_string(i % 10));
    return oldSection(L"STORAGE_CHEMISTRY", L"STORAGE_CHEMISTRY_DATA", 102, data.data());
}

/// The column "ИГК:1" drawn for excavation "1", in the first layout.
inline CompoundEntry igkSection()
{
    OldRecordBuilder data;
    data.countedText("\xC8\xC3\xCA:1")
        .int32(1)
        .countedText("1")
        .int32(0)
        .int32(0)
        .int32(0)
        .int32(0)
        .int32(777);
    data.countedText("888");
    return oldSection(L"STORAGE_IGK", L"STORAGE_IGK_ADD_DATA", 100, data.data());
}

/// What of the drawings a rich project holds: the storage mode of its section lines, and whether
/// its terrain model and profiles lie inline in their data streams or in embedded archives.
struct RichDrawings
{
    std::int32_t sectionMode = 3;
    bool archived = false;
};

/// The section lines of a storage mode, in the storages and layouts that mode reads.
inline std::vector<CompoundEntry> sectionLinesOfMode(std::int32_t mode)
{
    const std::vector<OldSectionLine> lines{{L"Разрез 1-1", {{L"11", 1}, {L"22", 2}}},
                                            {L"Разрез 2-2", {{L"33", 1}}}};
    std::vector<CompoundEntry> storages{modeStorage(mode)};
    switch (mode) {
    case 0:
        storages.push_back(
            lineStorage(kOldSectionAddData, 102, {compoundPair(kOldDataDraw, linesWithParameters(lines))}));
        break;
    case 1:
        storages.push_back(lineStorage(kOldSectionAddData, 102,
                                       {compoundPair(kOldDataDigital, linesWithParameters(lines))}));
        break;
    case 2:
        storages.push_back(
            lineStorage(kOldSectionAddData, 100, {compoundPair(kRecordDataName, nameList(lines))}));
        break;
    default:
        storages.push_back(
            lineStorage(kOldSectionAddData, 101, {compoundPair(kRecordDataName, sectionRecords(lines))}));
        storages.push_back(lineStorage(kOldTerrainSectionAddData, 102,
                                       {compoundPair(kOldDataDigital, linesWithParameters(lines))}));
        break;
    }
    return storages;
}

/// The section storage with every storage its readers read: section lines, a relief, the layers,
/// the terrain model and both profiles.
inline CompoundEntry richSectionStorage(const RichDrawings& drawings)
{
    std::vector<CompoundEntry> storages = sectionLinesOfMode(drawings.sectionMode);
    OldModelBuilder relief;
    relief.int32(1)
        .line("11")
        .line("22")
        .int32(2)
        .line("1.5")
        .line("0.5")
        .int32(0)
        .line("3")
        .line("-1")
        .int32(0);
    storages.push_back(lineStorage(kOldReliefData, 102, {compoundPair(kRecordDataName, relief.data())}));
    storages.push_back(compoundPair(kOldSectionAddLayerVersion, int32Bytes({101})));
    for (const std::wstring& layers : {kOldSectionLayerData, kOldSectionTerrainLayerData})
        storages.push_back(
            compoundPair(layers, OldModelBuilder().line("L").line("H").line("T").line("G").data()));
    // Inline, or the terrain model and the cross profile in RAR archives, the longitudinal profile
    // in a ZIP archive.
    storages.push_back(terrainStorage(103, drawings.archived, 103));
    std::string longitudinal;
    std::string cross;
    if (drawings.archived) {
        longitudinal = longitudinalRecord(202, 0) + embeddedZip(kOldProfileModelFile, longitudinalModel());
        cross = crossRecord(1) + embeddedArchive(buildStoredRar4({{"profile_cross.dat", crossModel()}}));
    } else {
        longitudinal = longitudinalRecord(200, 0) + longitudinalModel();
        cross = crossRecord(0) + crossModel();
    }
    for (CompoundEntry& storage : longitudinalStorages(2, drawings.archived ? 202 : 200, longitudinal))
        storages.push_back(std::move(storage));
    storages.push_back(crossStorage(101, cross, 2));
    return compoundStorage(L"STORAGE_SECTION", std::move(storages));
}

/// The laboratory section: tests of samples of points "11" and "22" in the sample register.
inline CompoundEntry laboratorySection()
{
    const std::vector<Entry> tests{{1, "11", "1.11", -1, 101, {{7, {"x"}, 1}, {3, {kCyrillicBytes}, 0}}},
                                   {2, "22", "1.22", 21, 102, {}, {}, {{2, {"a", "b", "c"}}}}};
    return compoundStorage(L"STORAGE_LAB_PROBY", {registerStorage(103, tests)});
}

/// The sections of a project with something in each table that the readers fill: streams in the
/// small-sector area and, for the lithology, in whole sectors, and the drawings of `drawings`.
inline std::vector<CompoundEntry> richOldSections(const RichDrawings& drawings = {})
{
    std::vector<OldPoint> points;
    std::vector<OldIntervalPoint> layers, samples, levels, consistency;
    // The names and depths are doubled ("33", "7.7"), so that no changed bit gives two entries the
    // same key, which a table keeps once.
    for (int i = 1; i <= 6; ++i) {
        const std::string name(2, static_cast<char>('0' + i));
        points.push_back({name, 1, std::to_string(10 + i), std::to_string(20 + i), "101.5", "1"});
        OldIntervalPoint point{name, {}};
        for (int depth = 1; depth <= 40; ++depth) {
            const std::string text = std::to_string(depth) + "." + std::to_string(depth);
            point.entries.push_back({text, std::to_string(depth % 4 + 1), "\xC8\xC3\xDD"});
        }
        layers.push_back(point);
        samples.push_back({name, {{"1." + name, "57348"}}});
        levels.push_back({name, {{"3." + name, "01.05.2019", "( У )", "1"}}});
        consistency.push_back({name, {{"0." + name, "197"}}});
    }
    const std::vector<OldIge> iges{{"1", 1, 0, 3, 4, "Q", "", 12, 3, 255, 21, "H"}, {"2", 2}};
    const std::vector<Sounding> soundings{
        {"11", "I", "\xD1-1", "01.05.2019", {{"1.0", "2.5", "30", "a", "b"}, {"2.0", "3.5", "40", "c", "d"}}},
        {"33", "II", "\xD1-1", "02.05.2019", {{"1.5", "1.5", "20", "", ""}}}};
    const CompoundEntry probing = compoundStorage(
        L"STORAGE_STAT_ZOND", {oldDataStorage(kOldSoundingsData, 103, soundingData(103, soundings))});
    return {oldSection(L"STORAGE_VED_KOORD", kOldCoordinatesData, 101,
                       pointStream(101, kOldLinearObject, points)),
            oldSection(L"STORAGE_LITOLOGY", kOldLithologyData, 103, intervalStream(103, layers)),
            oldSection(L"STORAGE_PROBY", kOldSamplesData, 103, intervalStream(103, samples)),
            oldSection(L"STORAGE_WATER_LEVEL", kOldGroundWaterData, 103, intervalStream(103, levels)),
            oldSection(L"STORAGE_CONSISTENT", kOldConsistencyData, 103, intervalStream(103, consistency)),
            probing,
            laboratorySection(),
            richSectionStorage(drawings),
            igkSection(),
            chemistrySection(),
            oldSection(L"STORAGE_STRATIGRAFIC", kOldStratigraphicIgeData, 103, classifierStream(103, iges))};
}

/// The project of the rich sections.
inline std::string richOldProject(const RichDrawings& drawings = {})
{
    return oldProjectFile(103, richOldSections(drawings), kOldLinearObject);
}

} // namespace kv::test
