#pragma once

#include "base/geometry.h"
#include "base/lab_records.h"
#include "base/mobject.h"
#include "constants/codes.h"
#include "model/entities/gl_object.h"
#include "model/entities/gl_plane.h"
#include "model/layer_records.h"
#include "model/point_order.h"
#include "model/records.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The records and tables of a project. Numbers typed by the user stay texts; values whose meaning
// the project does not know are kept as their 32 bits, so that they survive saving unchanged.

// ---- Boreholes ----

/// A complex point: its excavation kind and its coordinate rows (the first row is the point's own).
struct PointEntry
{
    ExcavationKind kind = ExcavationKind::Borehole;
    std::vector<PointRecord> records;

    friend bool operator==(const PointEntry&, const PointEntry&) = default;
};

/// A ground-water observation. The year is kept as given: older projects hold 15 for 2015.
struct WaterLevelValue
{
    int year = 0;
    int month = 0;
    int day = 0;
    WaterLevelKind levelKind = WaterLevelKind::Appeared;
    int horizon = 0; // 0 to 10

    friend bool operator==(const WaterLevelValue&, const WaterLevelValue&) = default;
};

/// The consistency of a layer, 0 to 7, as the consistency table codes it.
using ConsistencyCode = int;

/// The dates an interval table shows for its rows; kept while the program runs, never saved.
struct DateFilter
{
    int researchYear = 2018;
    int researchMonth = 1;
    int researchDay = 1;
    int databaseYear = 2018;
    int databaseMonth = 1;
    int databaseDay = 1;
    int databaseHour = 10;
    int databaseMinute = 10;
    int databaseSecond = 0;

    friend bool operator==(const DateFilter&, const DateFilter&) = default;
};

// ---- Laboratory ----

/// One set of test values of a sample. The four flags are small numbers, not booleans.
struct LabTestSet
{
    std::vector<LabCodeTriple> triples;
    std::array<int, 4> flags{};
    std::array<float, 4> values{};

    friend bool operator==(const LabTestSet&, const LabTestSet&) = default;
};

/// The laboratory record of one sample.
struct LabSampleData
{
    int number = 0; // the laboratory number, 0 when none was given
    std::wstring text;
    std::vector<LabCodeValue> values;
    int kind = 0;
    std::wstring kindText;
    std::map<int, std::wstring> texts;
    std::map<int, std::vector<LabCodeText>> textLists;
    std::map<int, LabTestSet> testSets;
    std::vector<LabCodeRow> rows;
    std::vector<LabTableRow> tableRows;

    friend bool operator==(const LabSampleData&, const LabSampleData&) = default;
};

/// The three laboratory numbers of a project.
struct LabNumbers
{
    float first = 2.5f;
    float second = 2.5f;
    float third = 0;

    friend bool operator==(const LabNumbers&, const LabNumbers&) = default;
};

// ---- Static probing ----

/// One reading of a sounding: the depth and four values, as typed.
struct SoundingReading
{
    std::array<std::wstring, 5> texts; // texts[0] is the depth

    friend bool operator==(const SoundingReading&, const SoundingReading&) = default;
};

using SoundingReadings = std::vector<SoundingReading>;

/// One static-probing rig. The project gives the texts no meaning.
struct ProbeCalibration
{
    std::wstring readingInterval;
    std::wstring kq;
    std::wstring kf;
    std::wstring ks;
    std::wstring zq;
    std::wstring zf;
    std::wstring rigName;
    std::wstring date;

    friend bool operator==(const ProbeCalibration&, const ProbeCalibration&) = default;
};

/// Three coefficients of static probing, kept as their bits.
struct SoundingCoefficients
{
    std::array<std::uint32_t, 3> bits{};

    friend bool operator==(const SoundingCoefficients&, const SoundingCoefficients&) = default;
};

// ---- Sections and profiles ----

/// One excavation of a section line and its position along the line, from 1.
struct SectionPointRef
{
    std::wstring excavation;
    int position = 0;

    friend bool operator==(const SectionPointRef&, const SectionPointRef&) = default;
};

using SectionPoints = std::vector<SectionPointRef>;

/// The ends of a section line: their excavations, distances in metres and elevations.
struct SectionLineParams
{
    std::wstring startName;
    std::wstring endName;
    int startDistance = 0;
    int endDistance = 0;
    float startElevation = 0;
    float endElevation = 0;

    friend bool operator==(const SectionLineParams&, const SectionLineParams&) = default;
};

/// One step of a relief entered by hand between two excavations, in metres as typed.
struct ReliefStep
{
    std::wstring increment;
    std::wstring relativeMark;

    friend bool operator==(const ReliefStep&, const ReliefStep&) = default;
};

using ReliefSteps = std::vector<ReliefStep>;

/// The two neighbouring columns of a profile between which a ground line runs.
struct ProfileReliefKey
{
    std::wstring firstName;
    int firstKind = 0;
    std::wstring secondName;
    int secondKind = 0;

    friend bool operator==(const ProfileReliefKey&, const ProfileReliefKey&) = default;
};

/// The state of a plan view: zoom step, pan offset and visible rectangle.
struct DrawingView
{
    int zoom = 0;
    PlanePoint offset;
    PlaneRect rect;

    friend bool operator==(const DrawingView&, const DrawingView&) = default;
};

/// The CAD layers a section or profile is drawn on.
struct SectionLayers
{
    std::wstring lines;
    std::wstring hatch;
    std::wstring text;
    std::wstring graph; // the cross profile has none

    friend bool operator==(const SectionLayers&, const SectionLayers&) = default;
};

/// The CAD layers of a new project: the section (also the terrain-model section), the longitudinal
/// and the cross profile.
extern const SectionLayers kSectionLayers;
extern const SectionLayers kProfileLayers;
extern const SectionLayers kCrossProfileLayers;

class InformRecord;
using InformRecordList = std::vector<Ref<InformRecord>>; // model/profiles/inform_record.h

/// The triangles of a terrain model.
using TerrainPlaneList = std::vector<Ref<GLPlaneDB>>;

// ---- Chemistry, subsidence ----

/// The 30 values of one chemical analysis.
struct ChemistryAnalysis
{
    std::array<std::wstring, 30> values;

    friend bool operator==(const ChemistryAnalysis&, const ChemistryAnalysis&) = default;
};

/// One subsidence value of a point.
struct SubsidenceValue
{
    int kind = 0;
    std::wstring text;

    friend bool operator==(const SubsidenceValue&, const SubsidenceValue&) = default;
};

// ---- Key orders ----

/// Search key for all rows of one point in a table keyed by (point name, depth): with `equal_range`
/// it gives the point's rows without visiting other points.
struct PointRows
{
    std::wstring_view name;
};

/// The per-depth order: point by point in point name order, then by depth as a number.
struct PerDepthLess
{
    using is_transparent = void;
    bool operator()(const TextPair& a, const TextPair& b) const { return a < b; }
    bool operator()(const TextPair& a, PointRows b) const { return pointNameLess(a.first, b.name); }
    bool operator()(PointRows a, const TextPair& b) const { return pointNameLess(a.name, b.first); }
};

/// Both texts compared as texts, first then second: any two names stay two keys.
struct TextPairTextLess
{
    using is_transparent = void;
    bool operator()(const TextPair& a, const TextPair& b) const;
    bool operator()(const TextPair& a, PointRows b) const { return a.first < b.name; }
    bool operator()(PointRows a, const TextPair& b) const { return a.name < b.first; }
};

/// Section names by their number (the digits after the first ":" and before the next "-"), then by
/// text, so that section 10 follows section 9 and two names are one key only when equal.
struct SectionNameLess
{
    bool operator()(std::wstring_view a, std::wstring_view b) const;
};

/// Column names by the point order of the text after the first ":", then by text.
struct IgkColumnNameLess
{
    bool operator()(std::wstring_view a, std::wstring_view b) const;
};

/// Profile ground lines by the first name read as an integer (0 when it is none).
struct ProfileReliefKeyLess
{
    bool operator()(const ProfileReliefKey& a, const ProfileReliefKey& b) const;
};

// ---- Tables ----

using PointTable = std::map<std::wstring, PointEntry, PointNameLess>;
using LithologyTable = std::map<TextPair, TextPair, PerDepthLess>; // -> (IGE name, second text)
using SampleTable = std::map<TextPair, SampleKind, PerDepthLess>;
using WaterLevelTable = std::map<TextPair, WaterLevelValue, PerDepthLess>;
using ConsistencyTable = std::map<TextPair, ConsistencyCode, PerDepthLess>;
using LabSampleTable = std::map<TextPair, LabSampleData, PerDepthLess>;

using SoundingTable = std::map<TripleTextEntry, SoundingReadings>; // one sounding per point
using SoundingSoilTypeTable = std::map<std::wstring, int>;         // IGE name -> soil type 0 to 4
using SoundingCoefficientTable = std::map<int, SoundingCoefficients>;
using SoundingGraphOptions = std::array<int, 4>;

using SectionLineTable = std::map<std::wstring, SectionPoints, SectionNameLess>;
using SectionLineParamsTable = std::map<std::wstring, SectionLineParams, SectionNameLess>;
// Keyed by (excavation, other excavation); (A, B) and (B, A) are two reliefs, each with its direction.
using SectionReliefTable = std::map<TextPair, ReliefSteps, TextPairTextLess>;
using TerrainReliefTable = std::map<TextPair, std::vector<SpacePoint>, TextPairTextLess>;
using ProfileReliefTable = std::multimap<ProfileReliefKey, std::vector<SpacePoint>, ProfileReliefKeyLess>;
using TerrainLevelTable = std::map<int, std::vector<std::wstring>>; // 0 all layers, 1 the chosen ones

using IgkColumnTable = std::map<std::wstring, std::wstring, IgkColumnNameLess>; // -> excavation name
using SubsidenceTable = std::map<std::wstring, std::vector<SubsidenceValue>, PointNameLess>;
using ChemistryTable = std::map<TextPair, ChemistryAnalysis, TextPairTextLess>; // (point, depth)
using StratigraphicIgeTable = std::map<std::wstring, StratigraphicParam>;       // plain text order

/// The elevation of the first row of the point `name`, as it is typed; empty for no such point or row.
std::wstring firstElevationText(const PointTable& points, const std::wstring& name);

/// The ends a section line is stored with when it is added: its first and last excavations, no
/// metres beyond them, and the elevations of their points' first rows (0 for one without a row or
/// whose elevation is no number). A line without excavations has empty ends.
SectionLineParams sectionEndsOf(const SectionPoints& line, const PointTable& points);

} // namespace kv
