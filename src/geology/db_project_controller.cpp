/*
 * Reads one point's data out of the project's tables and removes it table by table. Tables keyed
 * by point name and a second text are searched by the name alone through the range helpers, while
 * coordinate and sounding queries go through two private finders that turn a missing project,
 * point or entry into null. Changes are made on a copy of a table and stored back through its
 * setter. Pointers from the finders lead into the project's tables and hold only while the entry
 * stays there.
 */
#include "geology/db_project_controller.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

/// The rows of one point in a table keyed by (point name, depth), without visiting other points.
template <class Table>
auto rowsOf(const Table& table, const std::wstring& pointName)
{
    // The range spans all depths of the point. Its iterators lead into `table` itself, which must
    // outlive them.
    return table.equal_range(PointRows{pointName});
}

template <class Table>
bool hasRowsOf(const Table& table, const std::wstring& pointName)
{
    const auto [first, last] = rowsOf(table, pointName);
    return first != last;
}

/// Stores one of the project's tables without the point's rows; a table without them is left alone.
template <class Table>
void removeRowsOf(IDBProject& project, const std::wstring& pointName, const Table& (IDBProject::*get)() const,
                  void (IDBProject::*set)(const Table&))
{
    // Testing the project's own table first spares copying and storing one in which nothing would
    // change.
    if (!hasRowsOf((project.*get)(), pointName))
        return;
    Table copy = (project.*get)();
    // The range is looked up again in the copy, because erase accepts only iterators of the
    // container it works on.
    const auto [first, last] = copy.equal_range(PointRows{pointName});
    copy.erase(first, last);
    (project.*set)(copy);
}

float readOrZero(const std::wstring& text)
{
    return readFloatOr(text, 0.f);
}

} // namespace

// ---- Points ----

const PointRecord* DBProjectController::findFirstRecord(const std::wstring& pointName) const
{
    if (!project_)
        return nullptr;
    const PointTable& points = project_->getPoints();
    const auto found = points.find(pointName);
    // A point may be in the table without coordinate rows, and front() on an empty list is
    // undefined, so both cases give null.
    if (found == points.end() || found->second.records.empty())
        return nullptr;
    return &found->second.records.front();
}

float DBProjectController::getPointZ(const std::wstring& pointName) const
{
    const PointRecord* record = findFirstRecord(pointName);
    return record ? readOrZero(record->z) : 0.f;
}

float DBProjectController::getPointX(const std::wstring& pointName) const
{
    const PointRecord* record = findFirstRecord(pointName);
    return record ? readOrZero(record->x) : 0.f;
}

float DBProjectController::getPointY(const std::wstring& pointName) const
{
    const PointRecord* record = findFirstRecord(pointName);
    return record ? readOrZero(record->y) : 0.f;
}

ExcavationKind DBProjectController::getExcavationKind(const std::wstring& pointName) const
{
    if (!project_)
        return ExcavationKind::Borehole;
    const PointTable& points = project_->getPoints();
    const auto found = points.find(pointName);
    // The kind belongs to the point's entry, not to a coordinate row, so a point without rows
    // still answers with its own kind.
    return found == points.end() ? ExcavationKind::Borehole : found->second.kind;
}

ProfileKind DBProjectController::getPointTypeFlag(const std::wstring& pointName) const
{
    const PointRecord* record = findFirstRecord(pointName);
    return record ? record->profileKind : ProfileKind::None;
}

// ---- Lithology ----

float DBProjectController::getLithologyValue(const std::wstring& pointName) const
{
    if (!project_)
        return 0.f;
    // Depths that are no number sort after the others, so the greatest is not simply the last row.
    std::optional<float> greatest;
    const auto [first, last] = rowsOf(project_->getLithology(), pointName);
    // The optional tells "no depth found yet" from a depth of 0. Rows reading 1.5, 12 and "x" give
    // 12, the last being skipped; with no readable row the answer is 0.
    for (auto row = first; row != last; ++row)
        if (const std::optional<float> depth = readFloat(row->first.second))
            greatest = std::max(greatest.value_or(*depth), *depth);
    return greatest.value_or(0.f);
}

float DBProjectController::getLithologyFirstValue(const std::wstring& pointName) const
{
    if (!project_)
        return 0.f;
    const auto [first, last] = rowsOf(project_->getLithology(), pointName);
    // Only the first row in table order is read; when its depth is no number the answer is 0,
    // without a search for a later readable row.
    return first == last ? 0.f : readOrZero(first->first.second);
}

std::wstring DBProjectController::findLithologyAtDepth(const std::wstring& pointName,
                                                       const std::wstring& depthText) const
{
    const std::optional<float> depth = readFloat(depthText);
    if (!project_ || !depth)
        return {};
    const auto [first, last] = rowsOf(project_->getLithology(), pointName);
    for (auto row = first; row != last; ++row) {
        const std::optional<float> rowDepth = readFloat(row->first.second);
        // Comparing numbers lets "2.5" find a row typed as "2.50". The first match in table order
        // wins when several rows lie within the tolerance.
        if (rowDepth && std::fabs(*rowDepth - *depth) < kGeometryTolerance)
            return row->second.first;
    }
    return {};
}

// ---- Whether a point has data ----

bool DBProjectController::hasLithology(const std::wstring& pointName) const
{
    return project_ && hasRowsOf(project_->getLithology(), pointName);
}

bool DBProjectController::hasSamples(const std::wstring& pointName) const
{
    return project_ && hasRowsOf(project_->getSamples(), pointName);
}

bool DBProjectController::hasWaterLevels(const std::wstring& pointName) const
{
    return project_ && hasRowsOf(project_->getWaterLevels(), pointName);
}

bool DBProjectController::hasConsistency(const std::wstring& pointName) const
{
    return project_ && hasRowsOf(project_->getConsistency(), pointName);
}

bool DBProjectController::hasSubsidence(const std::wstring& pointName) const
{
    // Subsidence holds one list per point, so a plain key test is enough. A point whose list is
    // empty still counts as having an entry.
    return project_ && project_->getSubsidence().contains(pointName);
}

bool DBProjectController::hasChemistry(const std::wstring& pointName) const
{
    return project_ && hasRowsOf(project_->getChemistry(), pointName);
}

// ---- Laboratory ----

const LabSampleData* DBProjectController::findLabData(const TextPair& sampleKey) const
{
    if (!project_)
        return nullptr;
    const LabSampleTable& samples = project_->getLabSamples();
    const auto found = samples.find(sampleKey);
    return found == samples.end() ? nullptr : &found->second;
}

// ---- Static probing ----

const SoundingReadings* DBProjectController::findSounding(const std::wstring& pointName,
                                                          std::optional<int> kind) const
{
    if (!project_)
        return nullptr;
    // The table holds one sounding per point and finds it by the point name alone.
    const SoundingTable& soundings = project_->getSoundings();
    const auto found = soundings.find(TripleTextEntry{pointName, 0, {}, {}});
    if (found == soundings.end())
        return nullptr;
    // The lookup has not compared the kind, so it is done here: a sounding of kind 2 gives null
    // when kind 1 is asked for, and its readings when no kind is given.
    if (kind && found->first.kind != *kind)
        return nullptr;
    return &found->second;
}

bool DBProjectController::hasProbeEntry(const std::wstring& pointName) const
{
    return findSounding(pointName, std::nullopt) != nullptr;
}

bool DBProjectController::hasProbeEntryOfRig(const std::wstring& rigName) const
{
    if (!project_)
        return false;
    const SoundingTable& soundings = project_->getSoundings();
    // The rig text takes no part in the table's lookup, so the soundings are scanned until the
    // first match.
    return std::any_of(soundings.begin(), soundings.end(),
                       [&](const auto& sounding) { return sounding.first.text == rigName; });
}

bool DBProjectController::hasProbeEntryOfKind(const TripleTextEntry& key) const
{
    return findSounding(key.pointName, key.kind) != nullptr;
}

float DBProjectController::getLastProbeValue(const std::wstring& pointName, int soundingKind) const
{
    const SoundingReadings* readings = findSounding(pointName, soundingKind);
    if (!readings || readings->empty())
        return 0.f;
    // This is the reading stored last, not the greatest depth found by comparing; its first text
    // is the depth.
    return readOrZero(readings->back().texts[0]);
}

// ---- Subsidence ----

void DBProjectController::setSubsidenceValue(const std::wstring& pointName, const SubsidenceValue& value)
{
    if (!project_)
        return;
    SubsidenceTable subsidence = project_->getSubsidence();
    const auto found = subsidence.find(pointName);
    if (found == subsidence.end()) {
        // A new entry takes the value even when its text is empty; the test for an empty text
        // applies only to a point that already has a list.
        subsidence.emplace(pointName, std::vector<SubsidenceValue>{value});
    } else {
        // Erasing by kind before appending keeps at most one value of this kind and moves a
        // changed value to the end: kinds 1, 2 become 2, 1 after kind 1 is set. The point's entry
        // stays even when its list becomes empty.
        std::erase_if(found->second, [&](const SubsidenceValue& old) { return old.kind == value.kind; });
        if (!value.text.empty())
            found->second.push_back(value);
    }
    project_->setSubsidence(subsidence);
}

// ---- Removals ----

void DBProjectController::removeSamplesOf(const std::wstring& pointName)
{
    if (project_)
        removeRowsOf(*project_, pointName, &IDBProject::getSamples, &IDBProject::setSamples);
}

void DBProjectController::removeWaterLevelsOf(const std::wstring& pointName)
{
    if (project_)
        removeRowsOf(*project_, pointName, &IDBProject::getWaterLevels, &IDBProject::setWaterLevels);
}

void DBProjectController::removeConsistencyOf(const std::wstring& pointName)
{
    if (project_)
        removeRowsOf(*project_, pointName, &IDBProject::getConsistency, &IDBProject::setConsistency);
}

void DBProjectController::removeLabSamplesOf(const std::wstring& pointName)
{
    if (project_)
        removeRowsOf(*project_, pointName, &IDBProject::getLabSamples, &IDBProject::setLabSamples);
}

void DBProjectController::removeSoundingOf(const std::wstring& pointName)
{
    // findSounding also gives null without a project, so project_ can be used below with no test
    // of its own.
    if (!findSounding(pointName, std::nullopt))
        return;
    SoundingTable soundings = project_->getSoundings();
    soundings.erase(TripleTextEntry{pointName, 0, {}, {}});
    project_->setSoundings(soundings);
}

void DBProjectController::removeSectionLineOf(const std::wstring& name)
{
    if (!project_ || !project_->getSectionLines().contains(name))
        return;
    SectionLineTable lines = project_->getSectionLines();
    lines.erase(name);
    project_->setSectionLines(lines);
}

void DBProjectController::removeSectionLineParamsOf(const std::wstring& name)
{
    if (!project_ || !project_->getSectionLineParams().contains(name))
        return;
    SectionLineParamsTable params = project_->getSectionLineParams();
    params.erase(name);
    project_->setSectionLineParams(params);
}

void DBProjectController::removeSectionReliefOf(const std::wstring& pointName)
{
    if (!project_)
        return;
    SectionReliefTable reliefs = project_->getSectionReliefs();
    // A relief is keyed by two points, so a search by the first name alone would miss the point at
    // the second end. One call removes one relief; DeletePointCommand repeats the call for a point
    // with several.
    const auto found = std::find_if(reliefs.begin(), reliefs.end(), [&](const auto& relief) {
        return relief.first.first == pointName || relief.first.second == pointName;
    });
    if (found == reliefs.end())
        return;
    reliefs.erase(found);
    project_->setSectionReliefs(reliefs);
}

void DBProjectController::removeIgkColumnOf(const std::wstring& pointName)
{
    if (!project_)
        return;
    IgkColumnTable columns = project_->getIgkColumns();
    // Columns are keyed by their own name and hold the point as value, so the values are searched.
    // Here too one call removes one match.
    const auto found = std::find_if(columns.begin(), columns.end(),
                                    [&](const auto& column) { return column.second == pointName; });
    if (found == columns.end())
        return;
    columns.erase(found);
    project_->setIgkColumns(columns);
}

void DBProjectController::removeSubsidenceOf(const std::wstring& pointName)
{
    if (!project_ || project_->getSubsidence().empty())
        return;
    SubsidenceTable subsidence = project_->getSubsidence();
    subsidence.erase(pointName);
    project_->setSubsidence(subsidence);
}

void DBProjectController::removeChemistryOf(const std::wstring& pointName)
{
    if (project_)
        removeRowsOf(*project_, pointName, &IDBProject::getChemistry, &IDBProject::setChemistry);
}

} // namespace kv
