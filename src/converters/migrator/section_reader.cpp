#include "constants/old_format.h"
#include "converters/common/old_storage.h"
#include "converters/common/record_reader.h"
#include "converters/migrator/drawing_storages.h"
#include "converters/migrator/section_line_record.h"
#include "converters/migrator/section_readers.h"
#include "platform/text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kv {

// The section storage: section lines with their parameters, reliefs entered by hand and the CAD
// layers of the section without and with the terrain model; then the terrain model and the two
// profiles.

namespace {

constexpr std::size_t kIntSize = 4;
/// The mode that a project without its mode stream has: the oldest section lines.
constexpr std::int32_t kDefaultSectionMode = 2;
constexpr std::int32_t kDefaultLayerVersion = 100;
constexpr std::int32_t kLayerVersionWithGraph = 101;

// End marks of the oldest layouts.
const std::string kEndOfLineNames = "222";
constexpr std::int32_t kEndOfLinePoints = 111;
const std::string kEndOfReliefs = "777";
const std::string kEndOfReliefSteps = "111";

void skipInts(RecordReader& reader, int count)
{
    for (int i = 0; i < count; ++i)
        reader.readInt32();
}

// ---- Section lines ----

enum class LineLayout {
    None,
    NameList,       // names and points up to end marks
    SectionRecords, // counted section records
    WithParameters, // counted lines, each followed by its parameters
};

/// One storage of section lines: which layout each record version has, and in which stream.
struct LineSource
{
    const std::wstring& storage;
    bool terrain; // the maps of the section with the terrain model
    LineLayout version100;
    LineLayout version101;
    LineLayout otherVersions;
    const std::wstring& recordStream;    // the two older layouts
    const std::wstring& parameterStream; // the layout with parameters
};

const LineSource kPlainLines{kOldSectionAddData,
                             false,
                             LineLayout::SectionRecords,
                             LineLayout::SectionRecords,
                             LineLayout::WithParameters,
                             kRecordDataName,
                             kOldDataDraw};
const LineSource kTerrainLines{kOldSectionAddData,
                               true,
                               LineLayout::SectionRecords,
                               LineLayout::SectionRecords,
                               LineLayout::WithParameters,
                               kRecordDataName,
                               kOldDataDigital};
const LineSource kOldestLines{
    kOldSectionAddData, false,           LineLayout::NameList, LineLayout::SectionRecords,
    LineLayout::None,   kRecordDataName, kRecordDataName};
const LineSource kBothPlainLines{kOldSectionAddData,
                                 false,
                                 LineLayout::SectionRecords,
                                 LineLayout::SectionRecords,
                                 LineLayout::WithParameters,
                                 kRecordDataName,
                                 kRecordDataName};
const LineSource kBothTerrainLines{kOldTerrainSectionAddData,
                                   true,
                                   LineLayout::SectionRecords,
                                   LineLayout::SectionRecords,
                                   LineLayout::WithParameters,
                                   kOldDataDigital,
                                   kOldDataDigital};

/// The storages that the storage mode reads, in order; none for a mode outside 0 to 3.
std::vector<const LineSource*> lineSourcesOf(std::int32_t mode)
{
    switch (mode) {
    case 0:
        return {&kPlainLines};
    case 1:
        return {&kTerrainLines};
    case 2:
        return {&kOldestLines};
    case 3:
        return {&kBothPlainLines, &kBothTerrainLines};
    default:
        return {};
    }
}

class LineReader
{
public:
    LineReader(RecordReader& reader, bool terrain, DBProjectProxy& project)
        : reader_(reader), terrain_(terrain), project_(project)
    {}

    void read(LineLayout layout)
    {
        switch (layout) {
        case LineLayout::NameList:
            readNameList();
            break;
        case LineLayout::SectionRecords:
            readSectionRecords();
            break;
        case LineLayout::WithParameters:
            readLinesWithParameters();
            break;
        case LineLayout::None:
            break;
        }
    }

private:
    void readNameList()
    {
        for (std::string name = reader_.readCountedText(); name != kEndOfLineNames;
             name = reader_.readCountedText()) {
            SectionPoints points;
            for (std::int32_t tag = reader_.readInt32(); tag != kEndOfLinePoints; tag = reader_.readInt32()) {
                std::wstring point = fromNarrowString(reader_.readCountedText());
                skipInts(reader_, 4);
                points.push_back({std::move(point), tag});
            }
            addLine(name, points);
        }
    }

    void readSectionRecords()
    {
        for (std::size_t lines = reader_.readCount(kIntSize + 1); lines > 0; --lines) {
            const OldSectionLine line = readSectionLineRecord(reader_);
            addLine(line.name, line.points);
        }
    }

    void readLinesWithParameters()
    {
        constexpr std::size_t kPointSize = 9 * kIntSize + 1;
        constexpr std::size_t kLineSize = 5 * kIntSize + 2 * sizeof(double) + 3;
        reader_.readInt32();
        for (std::size_t lines = reader_.readCount(kLineSize); lines > 0; --lines) {
            reader_.readInt32();
            const std::size_t count = reader_.readCount(kPointSize);
            const std::string name = reader_.readLine();
            SectionPoints points(count);
            for (SectionPointRef& point : points) {
                skipInts(reader_, 8);
                point.position = reader_.readInt32();
                point.excavation = fromNarrowString(reader_.readLine());
            }
            reader_.readInt32();
            SectionLineParams params;
            params.startDistance = reader_.readInt32();
            params.startElevation = static_cast<float>(reader_.readDouble());
            params.endDistance = reader_.readInt32();
            params.endElevation = static_cast<float>(reader_.readDouble());
            params.startName = fromNarrowString(reader_.readLine());
            params.endName = fromNarrowString(reader_.readLine());
            const std::wstring lineName = fromNarrowString(name);
            if (terrain_)
                project_.addTerrainSectionLineParams(lineName, params);
            else
                project_.addSectionLineParams(lineName, params);
            addLine(name, points);
        }
    }

    void addLine(const std::string& name, const SectionPoints& points)
    {
        addLine(fromNarrowString(name), points);
    }
    void addLine(const std::wstring& name, const SectionPoints& points)
    {
        if (terrain_)
            project_.addTerrainSectionLine(name, points);
        else
            project_.addSectionLine(name, points);
    }

    RecordReader& reader_;
    bool terrain_;
    DBProjectProxy& project_;
};

/// What the storages of section lines gave: the storage and the stream of the lines read, or the
/// storage alone (a null stream) where its record version was told as left out.
using LinesAccounted = std::vector<std::pair<const std::wstring*, const std::wstring*>>;

/// Reads the lines of `source`, and adds to `accounted` what it read or told.
void readLineSource(const CompoundStorage& section, const LineSource& source, DBProjectProxy& project,
                    LinesAccounted& accounted)
{
    const auto storage = openOldStorage(section, source.storage);
    if (!storage)
        return;
    const auto version = readFirstInt32(*storage, kRecordVersionName);
    const LineLayout layout = !version          ? LineLayout::None
                              : *version == 100 ? source.version100
                              : *version == 101 ? source.version101
                                                : source.otherVersions;
    if (layout == LineLayout::None) {
        reportNotConverted(source.storage, version);
        accounted.emplace_back(&source.storage, nullptr);
        return;
    }
    const std::wstring& stream =
        layout == LineLayout::WithParameters ? source.parameterStream : source.recordStream;
    auto data = readNestedStream(*storage, stream);
    if (!data)
        return;
    RecordReader reader(std::move(*data));
    LineReader(reader, source.terrain, project).read(layout);
    reader.expectEnd();
    accounted.emplace_back(&source.storage, &stream);
}

/// A stream of section lines that some storage mode and record version reads.
struct LineStream
{
    const std::wstring& storage;
    const std::wstring& stream;
};

const LineStream kLineStreams[] = {{kOldSectionAddData, kRecordDataName},
                                   {kOldSectionAddData, kOldDataDraw},
                                   {kOldSectionAddData, kOldDataDigital},
                                   {kOldTerrainSectionAddData, kOldDataDigital}};

/// Names the streams of section lines that hold data and that `mode` and the record versions left
/// unread: a mode or a version changed by damage reads another stream, or none, and the lines
/// would be lost unseen.
void reportLinesLeftUnread(const CompoundStorage& section, std::int32_t mode, const LinesAccounted& accounted)
{
    for (const LineStream& candidate : kLineStreams) {
        const auto isAccounted = [&](const auto& entry) {
            return entry.first == &candidate.storage && (!entry.second || entry.second == &candidate.stream);
        };
        if (std::any_of(accounted.begin(), accounted.end(), isAccounted))
            continue;
        // Its names were checked when the mode's own storages were opened.
        const auto storage = openOldStorage(section, candidate.storage, ElementNames::NotRead);
        if (!storage)
            continue;
        if (const auto data = readNestedStream(*storage, candidate.stream); data && !data->empty())
            reportModeNotConverted(candidate.storage + L"/" + candidate.stream, mode);
    }
}

void readSectionLines(const CompoundStorage& section, DBProjectProxy& project)
{
    const auto modeStorage = openOldStorage(section, kOldSectionMode);
    const auto modeRead = modeStorage ? readFirstInt32(*modeStorage, kOldSectionMode) : std::nullopt;
    const std::int32_t mode = modeRead.value_or(kDefaultSectionMode);
    const auto sources = lineSourcesOf(mode);
    // A mode changed by damage reads as one that selects nothing: the lines are lost unless told.
    if (sources.empty()) {
        reportModeNotConverted(kOldSectionMode, mode);
        return;
    }
    LinesAccounted accounted;
    for (const LineSource* source : sources)
        readLineSource(section, *source, project, accounted);
    reportLinesLeftUnread(section, mode, accounted);
}

// ---- Reliefs ----

std::string trimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TextPair wideKey(const std::string& first, const std::string& second)
{
    return {fromNarrowString(first), fromNarrowString(second)};
}

/// The counted layouts: the two codes, then the steps, each an increment, a relative mark and an
/// unused int32, in the raw encoding (the oldest version) or as lines; the latest layout puts the
/// int32 first.
struct ReliefLayout
{
    std::string (RecordReader::*readText)();
    bool unusedFirst;
};

void readCountedReliefs(RecordReader& reader, const ReliefLayout& layout, DBProjectProxy& project)
{
    constexpr std::size_t kReliefSize = kIntSize + 2; // two empty lines and no steps
    constexpr std::size_t kStepSize = kIntSize + 2;
    for (std::size_t reliefs = reader.readCount(kReliefSize); reliefs > 0; --reliefs) {
        const std::string first = (reader.*layout.readText)();
        const std::string second = (reader.*layout.readText)();
        ReliefSteps steps(reader.readCount(kStepSize));
        for (ReliefStep& step : steps) {
            if (layout.unusedFirst)
                reader.readInt32();
            step.increment = fromNarrowString((reader.*layout.readText)());
            step.relativeMark = fromNarrowString((reader.*layout.readText)());
            if (!layout.unusedFirst)
                reader.readInt32();
        }
        project.addSectionRelief(wideKey(first, second), steps);
    }
}

/// The layout with end marks; a step holds the relative mark before the increment.
void readMarkedReliefs(RecordReader& reader, DBProjectProxy& project)
{
    for (std::string first = reader.readCountedText(); first != kEndOfReliefs;
         first = reader.readCountedText()) {
        const std::string second = reader.readCountedText();
        ReliefSteps steps;
        for (std::string mark = reader.readCountedText(); mark != kEndOfReliefSteps;
             mark = reader.readCountedText()) {
            const std::string increment = reader.readCountedText();
            reader.readInt32();
            steps.push_back({fromNarrowString(trimBlanks(increment)), fromNarrowString(trimBlanks(mark))});
        }
        project.addSectionRelief(wideKey(first, second), steps);
    }
}

void readReliefs(const CompoundStorage& section, DBProjectProxy& project)
{
    auto records = openVersionedRecords(section, kOldReliefData);
    if (!records)
        return;
    RecordReader& reader = records->reader;
    switch (records->version) {
    case 100:
        readCountedReliefs(reader, {&RecordReader::readRawText, false}, project);
        break;
    case 101:
        readMarkedReliefs(reader, project);
        break;
    case 102:
        readCountedReliefs(reader, {&RecordReader::readLine, false}, project);
        break;
    default:
        readCountedReliefs(reader, {&RecordReader::readLine, true}, project);
        break;
    }
    reader.expectEnd();
}

// ---- CAD layers ----

void readLayers(const CompoundStorage& section, const std::wstring& name, bool withGraph,
                SectionLayers& layers)
{
    auto data = readNestedStream(section, name);
    if (!data)
        return;
    RecordReader reader(std::move(*data));
    const auto replace = [&](std::wstring& layer) {
        // An empty name keeps the layer a new project has.
        if (std::string text = reader.readLine(); !text.empty())
            layer = fromNarrowString(text);
    };
    replace(layers.lines);
    replace(layers.hatch);
    replace(layers.text);
    if (withGraph)
        replace(layers.graph);
}

void readSectionLayers(const CompoundStorage& section, DBProjectProxy& project)
{
    const std::int32_t version =
        readFirstInt32(section, kOldSectionAddLayerVersion).value_or(kDefaultLayerVersion);
    if (version != kDefaultLayerVersion && version != kLayerVersionWithGraph) {
        reportNotConverted(kOldSectionAddLayerVersion, version);
        return;
    }
    const bool withGraph = version == kLayerVersionWithGraph;
    readLayers(section, kOldSectionLayerData, withGraph, project.sectionLayers);
    readLayers(section, kOldSectionTerrainLayerData, withGraph, project.terrainSectionLayers);
}

} // namespace

OldSectionLine readSectionLineRecord(RecordReader& reader)
{
    constexpr std::size_t kPointSize = 7 * kIntSize + 1;
    OldSectionLine line;
    line.points.resize(reader.readCount(kPointSize));
    for (SectionPointRef& point : line.points) {
        skipInts(reader, 6);
        point.excavation = fromNarrowString(reader.readLine());
        point.position = reader.readInt32();
    }
    line.name = fromNarrowString(reader.readLine());
    return line;
}

std::optional<std::int32_t> readFirstInt32(const CompoundStorage& parent, const std::wstring& name)
{
    auto stream = readNestedStream(parent, name);
    if (!stream)
        return std::nullopt;
    return RecordReader(std::move(*stream)).readInt32();
}

void readSections(const CompoundStorage& section, DBProjectProxy& project, int version)
{
    readSectionLines(section, project);
    readReliefs(section, project);
    readTerrainModel(section, project, version);
    readSectionLayers(section, project);
    readLongitudinalProfile(section, project);
    readCrossProfile(section, project);
}

} // namespace kv
