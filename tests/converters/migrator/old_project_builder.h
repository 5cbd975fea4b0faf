#pragma once

#include "drawing_storage_builder.h"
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

/// A project with something in each table that the borehole, column, chemistry and classifier
/// readers fill: streams in the small-sector area and, for the lithology, in whole sectors.
inline std::string richOldProject()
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
    const CompoundEntry sectionLines = compoundStorage(
        L"STORAGE_SECTION",
        {lineStorage(kOldSectionAddData, 101,
                     {compoundPair(kRecordDataName, sectionRecords({{L"Разрез 1-1", {{L"11", 1}, {L"22", 2}}},
                                                                    {L"Разрез 2-2", {{L"33", 1}}}}))})});
    return oldProjectFile(
        103,
        {oldSection(L"STORAGE_VED_KOORD", kOldCoordinatesData, 101,
                    pointStream(101, kOldLinearObject, points)),
         oldSection(L"STORAGE_LITOLOGY", kOldLithologyData, 103, intervalStream(103, layers)),
         oldSection(L"STORAGE_PROBY", kOldSamplesData, 103, intervalStream(103, samples)),
         oldSection(L"STORAGE_WATER_LEVEL", kOldGroundWaterData, 103, intervalStream(103, levels)),
         oldSection(L"STORAGE_CONSISTENT", kOldConsistencyData, 103, intervalStream(103, consistency)),
         probing, sectionLines, igkSection(), chemistrySection(),
         oldSection(L"STORAGE_STRATIGRAFIC", kOldStratigraphicIgeData, 103, classifierStream(103, iges))},
        kOldLinearObject);
}

} // namespace kv::test
