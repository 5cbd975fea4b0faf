/*
 * Places boreholes on longitudinal and cross profiles and computes their column cells, the ground
 * lines between them and the layer bodies that fill the gaps. A point's picket is looked up in the
 * project, and the records turn it into a position and a vertical factor; points without a place
 * are left out. Longitudinal entries are grouped by window and cross entries by picket into
 * pieces, whose ground lines go to the project before each piece is calculated. A plain list of
 * points takes a shorter path that yields columns only. Every calculation first clears the earlier
 * results, so they hold the latest run alone.
 */
#include "geology/section/profile_calculation.h"

#include "constants/profile_texts.h"
#include "geology/section/column_pairs.h"
#include "model/entities/gl_polyline.h"
#include "model/profiles/inform_record_reader.h"
#include "model/project/idb_project.h"
#include "platform/numbers.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace kv {

namespace {

/// A profile's results have no ruler: every position comes from the records.
const RulerMarks kNoRulerMarks;

/// Where the project puts a point on the profiles: its picket key and offsets, and which profiles
/// it belongs to.
struct PicketPlace
{
    std::wstring key; // empty without a picket number
    float leftOffset = 0;
    float rightOffset = 0;
    ProfileKind profileKind = ProfileKind::None;
};

/// The picket key is the picket number up to its first "." with "+" and the plus ("12+35.40").
PicketPlace picketPlaceOf(const IDBProject& project, const std::wstring& point)
{
    const PointTable& points = project.getPoints();
    auto it = points.find(point);
    // An unknown point gets the default place, whose empty key placeOnProfile turns into "no
    // place".
    if (it == points.end() || it->second.records.empty())
        return {};
    const PointRecord& record = it->second.records.front();
    // Without a "." find returns npos and substr keeps the whole text, so "12.5" and "12" both
    // give "12".
    const std::wstring number = record.picketNumber.substr(0, record.picketNumber.find(L'.'));
    // A point without a picket number has no place on a profile, though "+" alone reads as 0+00.
    return {number.empty() ? std::wstring{} : number + L"+" + record.picketPlus,
            readFloatOr(record.leftOffset, 0), readFloatOr(record.rightOffset, 0), record.profileKind};
}

// Any mode but CrossProfile counts as longitudinal, and a point of kind None stands on neither
// sort of profile.
bool onProfilesOfMode(ProfileKind kind, KV_Modes mode)
{
    if (kind == ProfileKind::Both)
        return true;
    return kind == (mode == KV_Modes::CrossProfile ? ProfileKind::Cross : ProfileKind::Longitudinal);
}

/// The point's place when it stands on the mode's profiles: it belongs to them, and a record holds
/// its picket.
std::optional<PicketPlace> placeOnProfile(const IDBProject& project, const ProfileRecords& records,
                                          KV_Modes mode, const std::wstring& point)
{
    PicketPlace place = picketPlaceOf(project, point);
    // The empty key is tested first, so the records are never asked about a point without a
    // picket.
    if (place.key.empty() || !onProfilesOfMode(place.profileKind, mode) || !records.holdsPicket(place.key))
        return std::nullopt;
    return place;
}

/// The columns as the item builders take them, each with its own vertical factor.
struct LaidOutColumns
{
    std::vector<ColumnEntry> entries;
    ColumnLayout layout;
};

LaidOutColumns layOut(const std::vector<ProfileCalculation::PlacedColumn>& columns)
{
    LaidOutColumns laidOut;
    ColumnFactors factors;
    for (const ProfileCalculation::PlacedColumn& column : columns) {
        laidOut.entries.push_back(column.entry);
        // The factors are keyed by column, so a column listed twice would keep only its last
        // factor. The callers drop repeated columns before they get here.
        factors[column.entry.column] = column.verticalFactor;
    }
    laidOut.layout = profileColumnLayout(std::move(factors));
    return laidOut;
}

/// The ground line from left to right by x, as flat points, however it was drawn.
std::vector<SpacePoint> leftToRight(std::vector<SpacePoint> ground)
{
    for (SpacePoint& p : ground)
        p.z = 0;
    // Sorting alone would not do, because a stable sort keeps points of equal x in drawn order.
    // For a line drawn leftwards through (10,5), (5,8), (5,2), (0,1) it would run the step at x 5
    // from 8 to 2; reversed first, it runs from 2 to 8 as the line does.
    if (!ground.empty() && ground.front().x > ground.back().x)
        std::reverse(ground.begin(), ground.end());
    std::stable_sort(ground.begin(), ground.end(),
                     [](const SpacePoint& a, const SpacePoint& b) { return a.x < b.x; });
    return ground;
}

bool lessX(const SpacePoint& p, float x)
{
    return p.x < x;
}

/// The ground at a column's x; the column's mouth where the ground line does not reach it.
SpacePoint groundAtColumn(const std::vector<SpacePoint>& ground, const ColumnEntry& column)
{
    // Also guards the search below: within this range lower_bound cannot return the end.
    if (ground.empty() || column.x < ground.front().x || column.x > ground.back().x)
        return {column.x, column.y, 0};
    auto next = std::lower_bound(ground.begin(), ground.end(), column.x, lessX);
    // Happens only when the column stands exactly at the first point, which has no predecessor to
    // interpolate from.
    if (next == ground.begin())
        return *next;
    const SpacePoint& a = *std::prev(next);
    const SpacePoint& b = *next;
    // The divisor cannot be zero: lower_bound leaves a strictly left of the column and b at or
    // right of it. With a at (0,10), b at (20,14) and the column at x 5, t is 0.25 and y is 11.
    const float t = (column.x - a.x) / (b.x - a.x);
    return {column.x, a.y + (b.y - a.y) * t, 0};
}

/// The ground line between every two neighbouring columns: its points at the two columns' x and
/// the vertices between them, from left to right. `ground` runs from left to right.
void addGroundLines(ProfileReliefTable& table, const std::vector<ProfileCalculation::PlacedColumn>& columns,
                    const std::vector<SpacePoint>& ground)
{
    if (ground.empty())
        return;
    // Starts at the second column, so none or one gives no line.
    for (std::size_t i = 1; i < columns.size(); ++i) {
        const ColumnEntry& left = columns[i - 1].entry;
        const ColumnEntry& right = columns[i].entry;
        const SpacePoint start = groundAtColumn(ground, left);
        const SpacePoint end = groundAtColumn(ground, right);
        std::vector<SpacePoint> line{start};
        // Columns at one x, or listed from right to left, get just their two end points, since no
        // vertices can lie between them.
        if (start.x < end.x) {
            // Vertices exactly at either column are left out, as start and end already stand for
            // them. With vertices at x 0, 5, 10 and 20 and columns at 5 and 20, only the one at 10
            // is copied.
            auto first = std::upper_bound(ground.begin(), ground.end(), start.x,
                                          [](float x, const SpacePoint& p) { return x < p.x; });
            auto last = std::lower_bound(first, ground.end(), end.x, lessX);
            line.insert(line.end(), first, last);
        }
        line.push_back(end);
        // emplace keeps the line already stored when the same two columns come up again.
        table.emplace(
            ProfileReliefKey{left.column.name, left.column.kind, right.column.name, right.column.kind},
            std::move(line));
    }
}

template <class Entry>
std::vector<SectionPointRef> numberInOrder(const std::vector<Entry>& entries)
{
    std::vector<SectionPointRef> refs;
    refs.reserve(entries.size());
    // Numbers run from 1 in list order. Repeated points are kept, each with its own number.
    for (const Entry& entry : entries)
        refs.push_back({entry.point, int(refs.size()) + 1});
    return refs;
}

std::wstring windowKey(int window)
{
    return kFaultPrefix + std::to_wstring(window);
}

// A missing polyline becomes an empty ground, which addGroundLines and placeWindow handle as "no
// ground".
std::vector<SpacePoint> pointsOf(const GLPolyLineDB* line)
{
    return line ? line->getPoints() : std::vector<SpacePoint>{};
}

/// The records of a mode through the project's reader.
class ReaderProfileRecords : public ProfileRecords
{
public:
    // Holds the project and the reader by reference, so both must outlive this object.
    ReaderProfileRecords(KV_Modes mode, IDBProject& project, const InformRecordReader& reader)
        : mode_(mode), project_(project), reader_(reader)
    {}

    bool holdsPicket(const std::wstring& key) const override
    {
        return reader_.hasRecordForPicket(mode_, key);
    }
    float pointX(const std::wstring& key, float leftOffset, float rightOffset) const override
    {
        return reader_.getStartValue(mode_, key, leftOffset, rightOffset);
    }
    float pointY(const std::wstring& key, const std::wstring& elevationText) const override
    {
        return reader_.getValueByKey(mode_, key, elevationText);
    }
    float verticalFactor(const std::wstring& key) const override
    {
        return reader_.getVerticalScale(mode_, key);
    }

    int windowCount() const override { return reader_.countCurrentObjects(); }
    std::vector<SpacePoint> windowGround(int window) const override
    {
        return pointsOf(reader_.getCurrentObject(window));
    }
    // The reader has one bottom for all windows, unlike cross profiles, which have one each.
    float windowBottom() const override { return reader_.getCurrentNumber(); }

    std::vector<std::wstring> crossProfiles() const override
    {
        std::vector<std::wstring> pickets;
        // The pickets keep the project's order, which becomes the order in which cross profiles
        // are calculated.
        for (const Ref<InformRecord>& record : project_.getCrossProfileInforms())
            pickets.push_back(reader_.getRecordText(*record));
        return pickets;
    }
    std::vector<SpacePoint> crossGround(const std::wstring& picket) const override
    {
        return pointsOf(reader_.getObjectsByName(mode_, picket));
    }
    float crossBottom(const std::wstring& picket) const override
    {
        return reader_.getNumberByName(mode_, picket);
    }

private:
    KV_Modes mode_;
    IDBProject& project_;
    const InformRecordReader& reader_;
};

} // namespace

std::unique_ptr<ProfileRecords> makeReaderProfileRecords(KV_Modes mode, IDBProject& project,
                                                         const InformRecordReader& reader)
{
    return std::make_unique<ReaderProfileRecords>(mode, project, reader);
}

std::vector<SectionPointRef> makeBoreholeRefs(const std::vector<CrossProfileBoreholeEntry>& entries)
{
    return numberInOrder(entries);
}

std::vector<SectionPointRef> makeBoreholeRefsFromList(const std::vector<ProfileBoreholeEntry>& entries)
{
    return numberInOrder(entries);
}

// records_ is bound to the object that ownRecords_ holds. Members are initialised in declaration
// order, so ownRecords_ must stay declared before records_.
ProfileCalculation::ProfileCalculation(KV_Modes mode, const BoreholeLogs& logs, IDBProject& project,
                                       const InformRecordReader& reader, SectionSource source,
                                       const LayerCaseDispatcher& dispatcher)
    : mode_(mode), logs_(logs), project_(project),
      ownRecords_(makeReaderProfileRecords(mode, project, reader)), records_(*ownRecords_),
      source_(std::move(source)), dispatcher_(dispatcher)
{}

// Here the caller owns the records and must keep them alive as long as this object.
ProfileCalculation::ProfileCalculation(KV_Modes mode, const BoreholeLogs& logs, IDBProject& project,
                                       const ProfileRecords& records, SectionSource source,
                                       const LayerCaseDispatcher& dispatcher)
    : mode_(mode), logs_(logs), project_(project), records_(records), source_(std::move(source)),
      dispatcher_(dispatcher)
{}

ProfileCalculation::~ProfileCalculation() = default;

LayerCaseContext ProfileCalculation::layerCaseContext() const
{
    // Without two ruler marks verticalFactorOf has nothing to measure, so loggedBottomOf sets no
    // lower limit for the layers judged on a profile.
    return makeLayerCaseContext(source_, logs_, kNoRulerMarks);
}

ProfileWells ProfileCalculation::calcProfileSections(const std::vector<std::wstring>& points)
{
    results_.reset();
    std::vector<PlacedColumn> columns;
    std::set<std::wstring> seen;
    // A repeated point is taken once, at its first position in the list. One without a place on
    // this mode's profiles is dropped silently.
    for (const std::wstring& point : points)
        if (seen.insert(point).second)
            if (std::optional<PlacedColumn> column = placeAtPicket({point, int(logs_.excavationKind(point))}))
                columns.push_back(std::move(*column));

    const auto [entries, layout] = layOut(columns);
    SectionCalcResult result;
    result.columns = buildColumnCells(entries, logs_, layout);
    result.positions = toPositions(entries);
    // Without a consistency source the cells stay empty, and the wells get no fills.
    if (source_.consistency)
        result.consistencyCells = buildConsistencyCells(entries, *source_.consistency, layout);

    ProfileWells wells;
    // The wells are keyed by name alone, without the excavation kind. That loses nothing here,
    // since each point name was let through only once.
    for (const auto& [column, cells] : result.columns)
        for (const LayerCell& c : cells)
            wells.layers[column.name].push_back(
                {c.depthToText, c.topEdge[0], c.topEdge[1], c.bottomEdge[0], c.bottomEdge[1]});
    for (const auto& [column, cells] : result.consistencyCells)
        for (const ConsistencyCell& c : cells)
            wells.fills[column.name].push_back(
                {WellFill(c.code), c.topEdge[0], c.topEdge[1], c.bottomEdge[0], c.bottomEdge[1]});
    // Must follow the loops above, which still read the cells that are moved away here. There is
    // no window or picket to name the result after, so it goes in under a default key.
    results_.insert({}, std::move(result));
    return wells;
}

/// A window or cross profile: its columns in order and the ground lines between them.
struct ProfileCalculation::Piece
{
    std::wstring name;
    // Tells a piece nobody listed entries for from one whose entries found no place: the second
    // still gets a result, though without columns.
    bool hasEntries = false;
    std::vector<PlacedColumn> columns;
    ProfileReliefTable grounds;
    float bottom = 0;
};

void ProfileCalculation::calcLongitudinalProfile(const std::vector<ProfileBoreholeEntry>& entries)
{
    profileEntries_ = entries;
    results_.reset();
    // Worked out on the whole list before it is grouped, because a closing and an opening entry
    // belong to different windows and are recognised only as neighbours.
    const std::vector<WindowEnd> ends = windowEndsOf(entries);
    std::map<int, std::vector<WindowEntry>> byWindow;
    // The groups keep pointers into `entries`, which must not change until the windows are placed.
    // Order within a window follows the list.
    for (std::size_t i = 0; i < entries.size(); ++i)
        byWindow[entries[i].segment].push_back({&entries[i], ends[i]});
    std::vector<Piece> windows;
    const float bottom = records_.windowBottom();
    // The records decide which windows exist. An entry whose segment is outside 0 to count - 1 is
    // grouped but never placed.
    for (int window = 0, count = records_.windowCount(); window < count; ++window) {
        const std::vector<SpacePoint> ground = leftToRight(records_.windowGround(window));
        Piece& piece = windows.emplace_back();
        piece.name = windowKey(window);
        if (auto it = byWindow.find(window); it != byWindow.end()) {
            piece.hasEntries = true;
            piece.columns = placeWindow(it->second, ground);
        }
        addGroundLines(piece.grounds, piece.columns, ground);
        piece.bottom = bottom;
    }
    calculatePieces(windows);
}

void ProfileCalculation::calcCrossProfile(const std::vector<CrossProfileBoreholeEntry>& entries)
{
    results_.reset();
    // Holds pointers to the caller's entries, in list order for each picket.
    std::map<std::wstring, std::vector<const CrossProfileBoreholeEntry*>> byPicket;
    for (const CrossProfileBoreholeEntry& entry : entries)
        byPicket[entry.picket].push_back(&entry);
    std::vector<Piece> profiles;
    // Only pickets known to the records are visited, so entries that name another one have no
    // effect.
    for (const std::wstring& picket : records_.crossProfiles()) {
        Piece& piece = profiles.emplace_back();
        piece.name = picket;
        if (auto it = byPicket.find(picket); it != byPicket.end()) {
            piece.hasEntries = true;
            piece.columns = placeCrossProfile(it->second);
        }
        addGroundLines(piece.grounds, piece.columns, leftToRight(records_.crossGround(picket)));
        piece.bottom = records_.crossBottom(picket);
    }
    calculatePieces(profiles);
}

void ProfileCalculation::calculatePieces(const std::vector<Piece>& pieces)
{
    ProfileReliefTable grounds;
    // When two pieces hold a line for the same two columns, insert keeps the one from the earlier
    // piece.
    for (const Piece& piece : pieces)
        grounds.insert(piece.grounds.begin(), piece.grounds.end());
    // Done even when there are no lines to store, so that none from an earlier calculation stay in
    // the project.
    project_.clearProfileReliefs();
    project_.setProfileReliefs(grounds);
    for (const Piece& piece : pieces)
        if (piece.hasEntries)
            results_.insert(piece.name, calculate(piece));
}

std::vector<ProfileCalculation::WindowEnd>
ProfileCalculation::windowEndsOf(const std::vector<ProfileBoreholeEntry>& entries)
{
    std::vector<WindowEnd> ends(entries.size(), WindowEnd::None);
    // Written as i + 1 < size because size - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        const ProfileBoreholeEntry& closing = entries[i];
        const ProfileBoreholeEntry& opening = entries[i + 1];
        // A virtual point P in segment 0 followed directly by virtual P in segment 1 marks the
        // border between the two windows: the first entry closes window 0, the second opens window
        // 1.
        if (closing.kind == ExcavationKind::Virtual && opening.kind == ExcavationKind::Virtual &&
            closing.point == opening.point && opening.segment == closing.segment + 1) {
            ends[i] = WindowEnd::Closes;
            // The extra step moves past the opening entry, so it cannot also close the next
            // window. With P in segments 0, 1 and 2 in a row, the third entry stays None.
            ends[++i] = WindowEnd::Opens;
        }
    }
    return ends;
}

std::vector<ProfileCalculation::PlacedColumn>
ProfileCalculation::placeWindow(const std::vector<WindowEntry>& entries,
                                const std::vector<SpacePoint>& ground) const
{
    std::vector<PlacedColumn> columns;
    std::set<BoreholeRef, BoreholeRefLess> seen;
    for (const auto& [entry, end] : entries) {
        std::optional<PlacedColumn> column;
        // An ordinary entry takes its position from its picket. Only the window's closing and
        // opening entries are moved to the ground line, and they are left out when there is none.
        if (end == WindowEnd::None) {
            column = placeAtPicket({entry->point, int(entry->kind)});
        } else if (const auto place = placeOnProfile(project_, records_, mode_, entry->point);
                   place && !ground.empty()) {
            // The window's ends are the ends of its ground line.
            const SpacePoint& at = end == WindowEnd::Opens ? ground.front() : ground.back();
            const BoreholeRef edge{entry->point, int(ExcavationKind::Virtual), true};
            // Only the vertical factor comes from the picket here. x and y are those of the
            // ground's end point, so the column meets the line exactly.
            column = PlacedColumn{{edge, at.x, at.y}, records_.verticalFactor(place->key)};
        }
        // The column is recorded as seen only once it has been placed, and the first one placed is
        // kept.
        if (column && seen.insert(column->entry.column).second)
            columns.push_back(std::move(*column));
    }
    return columns;
}

std::vector<ProfileCalculation::PlacedColumn>
ProfileCalculation::placeCrossProfile(const std::vector<const CrossProfileBoreholeEntry*>& entries) const
{
    // The entries list a cross profile by its neighbouring pairs (A, B, B, C): each column once.
    std::vector<PlacedColumn> columns;
    std::set<BoreholeRef, BoreholeRefLess> seen;
    for (const CrossProfileBoreholeEntry* entry : entries) {
        const BoreholeRef ref{entry->point, int(entry->kind)};
        // For A, B, B, C the second B is skipped, so calculate later couples A with B and B with
        // C, and never B with itself.
        if (!seen.insert(ref).second)
            continue;
        if (std::optional<PlacedColumn> column = placeAtPicket(ref))
            columns.push_back(std::move(*column));
    }
    return columns;
}

std::optional<ProfileCalculation::PlacedColumn>
ProfileCalculation::placeAtPicket(const BoreholeRef& column) const
{
    const std::optional<PicketPlace> place = placeOnProfile(project_, records_, mode_, column.name);
    if (!place)
        return std::nullopt;
    // The offsets affect only x. y comes from the picket together with the elevation text of the
    // borehole's log.
    return PlacedColumn{{column, records_.pointX(place->key, place->leftOffset, place->rightOffset),
                         records_.pointY(place->key, logs_.zText(column.name))},
                        records_.verticalFactor(place->key)};
}

SectionCalcResult ProfileCalculation::calculate(const Piece& piece) const
{
    const auto [entries, layout] = layOut(piece.columns);
    SectionCalcResult result;
    result.ruler.bottom = piece.bottom;
    result.columns = buildColumnCells(entries, logs_, layout);
    result.positions = toPositions(entries);
    // Runs before the skeleton test, so skeleton profiles get these items as well.
    buildColumnItems(result, entries, source_, logs_, layout);
    // A skeleton profile shows the columns alone: no bodies and no boundary labels.
    if (source_.skeletonSection)
        return result;
    std::vector<ColumnCouple> couples;
    // Couples are neighbours in placed order: columns A, B, C give A-B and B-C, and fewer than two
    // columns give none.
    for (std::size_t i = 1; i < entries.size(); ++i)
        couples.push_back({entries[i - 1].column, entries[i].column});
    // The bodies take the ground lines of their own piece, as stored in the project.
    LayerCaseContext context = layerCaseContext();
    // Points into the piece, which must stay unchanged while the bodies are built.
    context.relief.profile = &piece.grounds;
    // buildColumnPairs reads the cells and positions stored in the result above, so both must be
    // filled by now.
    result.layerCases = buildCoupleCases(
        dispatcher_, context, buildColumnPairs(couples, {logs_, result.columns, result.positions}));
    return result;
}

} // namespace kv
