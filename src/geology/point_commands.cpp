/*
 * Carries a point's new name, or its deletion, through the project's tables as commands that can
 * be undone. The rename command checks and searches in its constructor, which only reads the
 * project: it records key moves for tables keyed by the name and slots for places that mention it
 * in their values. Its redo and undo replay these records through one function in opposite
 * directions. The delete command copies the point's entries in its constructor, erases them in
 * redo and adds the copies back in undo. Both count on redo meeting the project as it was at
 * construction.
 */
#include "geology/point_commands.h"

#include "base/mexception.h"
#include "geology/db_project_controller.h"
#include "model/profiles/inform_record.h"

#include <algorithm>
#include <optional>

namespace kv {
namespace {

// Compared with column names character for character, the trailing space included; a column that
// differs is taken for one with a name of its own.
const std::wstring kIgkColumnPrefix = L"Колонка: ";

// Reached only while a rename command is being constructed, so the exception leaves the project
// unchanged.
[[noreturn]] void refuseTakenName(const std::wstring& name)
{
    throw MException(L"Комплексная точка (" + name + L") уже есть в списке!");
}

/// The entries of `table` that `renamed` gives a new key, with that key. Refuses when a new key is
/// already held by an entry that does not move itself.
template <class Table, class Rename>
auto findMoves(const Table& table, const std::wstring& newName, Rename renamed)
{
    using Key = typename Table::key_type;
    RenamePointCommand::KeyMoves<Key> moves;
    for (const auto& [key, value] : table)
        if (std::optional<Key> target = renamed(key))
            moves.emplace_back(key, *target);
    // The moves are complete before any is checked, since the check asks which entries leave their
    // keys. Renaming A to B with samples (A, 2.5) and (B, 2.5) is refused, while (B, 3.0) would
    // not stand in the way.
    for (const auto& move : moves) {
        const auto held = table.find(move.second);
        const bool heldMoves =
            held != table.end() &&
            std::any_of(moves.begin(), moves.end(), [&](const auto& m) { return m.first == held->first; });
        if (held != table.end() && !heldMoves)
            refuseTakenName(newName);
    }
    return moves;
}

/// The per-point tables keyed by (point name, second text).
auto pairMover(const std::wstring& oldName, const std::wstring& newName)
{
    // The returned function refers to both strings instead of copying them, so they must outlive
    // it; findKeyMoves passes the command's own members.
    return [&](const TextPair& key) -> std::optional<TextPair> {
        if (key.first != oldName)
            return std::nullopt;
        return TextPair{newName, key.second};
    };
}

/// All entries are taken out before any goes back, so keys that trade places never collide.
template <class Table, class Key>
void moveKeys(Table& table, const RenamePointCommand::KeyMoves<Key>& moves, bool forward)
{
    // Node handles let a key change without copying the value stored under it.
    std::vector<typename Table::node_type> nodes;
    for (const auto& [from, to] : moves) {
        // Going back swaps the roles of the pair. A key that is not in the table gives an empty
        // node and is skipped; a pair of equal keys takes the entry out and returns it as it was.
        auto node = table.extract(forward ? from : to);
        if (node) {
            node.key() = forward ? to : from;
            nodes.push_back(std::move(node));
        }
    }
    for (auto& node : nodes)
        table.insert(std::move(node));
}

/// Copies the project's table, moves the keys in the copy and stores it; untouched when nothing moves.
/// Moves the keys of one of the project's tables, leaving a table without moves untouched.
template <class Table, class Key>
void moveInProject(IDBProject& project, const RenamePointCommand::KeyMoves<Key>& moves, bool forward,
                   const Table& (IDBProject::*get)() const, void (IDBProject::*set)(const Table&))
{
    if (moves.empty())
        return;
    Table table = (project.*get)();
    moveKeys(table, moves, forward);
    (project.*set)(table);
}

std::vector<RenamePointCommand::SectionSlot> findSectionSlots(const SectionLineTable& lines,
                                                              const std::wstring& name)
{
    // Slots record places, not just the name. In a line A, B, A, renaming A to B makes all three
    // equal, and undo can restore A, B, A only because places 0 and 2 were kept.
    std::vector<RenamePointCommand::SectionSlot> slots;
    for (const auto& [section, points] : lines)
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i].excavation == name)
                slots.push_back({section, i});
    return slots;
}

std::vector<RenamePointCommand::ParamsSlot> findParamsSlots(const SectionLineParamsTable& params,
                                                            const std::wstring& name)
{
    std::vector<RenamePointCommand::ParamsSlot> slots;
    for (const auto& [section, ends] : params) {
        // The two tests are independent, since a section that starts and ends at the point needs a
        // slot for each end; true marks the start.
        if (ends.startName == name)
            slots.push_back({section, true});
        if (ends.endName == name)
            slots.push_back({section, false});
    }
    return slots;
}

// Takes the table by value, so the changes land in a copy that is returned for the setter. A slot
// whose section is gone or whose index is past the end is passed over.
SectionLineTable renamedInLines(SectionLineTable lines,
                                const std::vector<RenamePointCommand::SectionSlot>& slots,
                                const std::wstring& name)
{
    for (const auto& slot : slots) {
        const auto found = lines.find(slot.section);
        if (found != lines.end() && slot.index < found->second.size())
            found->second[slot.index].excavation = name;
    }
    return lines;
}

SectionLineParamsTable renamedInParams(SectionLineParamsTable params,
                                       const std::vector<RenamePointCommand::ParamsSlot>& slots,
                                       const std::wstring& name)
{
    for (const auto& slot : slots) {
        const auto found = params.find(slot.section);
        // The conditional yields a reference to one of the two names, so the assignment writes
        // straight into the entry.
        if (found != params.end())
            (slot.start ? found->second.startName : found->second.endName) = name;
    }
    return params;
}

/// The borehole texts equal to `name` of the record's row of assigned boreholes, and of its breaks'.
void findLinkedTexts(const InformRecord& record, const std::wstring& name,
                     std::vector<RenamePointCommand::LinkedTextSlot>& slots)
{
    // The slot keeps the row itself and the index of the text, so apply can write to the row
    // without searching the records again.
    if (PropertyGridItem* row = record.findLinkedRow(ProfileRole::FaultBoreholes)) {
        const std::vector<std::wstring>& texts = row->getLinkedRecords();
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i] == name)
                slots.push_back({Ref<PropertyGridItem>::share(row), i});
    }
    // Recursion reaches breaks nested at any depth, and their slots join the same list.
    for (const Ref<InformRecord>& object : record.getObjects())
        findLinkedTexts(*object, name, slots);
}

} // namespace

// ---- Rename ----

RenamePointCommand::RenamePointCommand(IDBProject& project, std::wstring oldName, std::wstring newName)
    : project_(project), oldName_(std::move(oldName)), newName_(std::move(newName))
{
    if (newName_.empty())
        throw MException(L"Имя комплексной точки не может быть пустым!");
    // With nothing to rename every list stays empty, and redo and undo then change nothing.
    if (oldName_.empty() || oldName_ == newName_)
        return;
    // Asked directly, because findMoves looks only at the targets of entries that move: with the
    // old name missing from the points table it would not notice the new one there.
    if (project_.getPoints().contains(newName_))
        refuseTakenName(newName_);
    findKeyMoves();
    findIgkColumnMoves();
    findSlots();
}

void RenamePointCommand::findKeyMoves()
{
    // Serves the tables keyed by the name alone. An empty result means that the entry stays where
    // it is.
    const auto byName = [this](const std::wstring& key) -> std::optional<std::wstring> {
        if (key != oldName_)
            return std::nullopt;
        return newName_;
    };
    const auto byPair = pairMover(oldName_, newName_);
    points_ = findMoves(project_.getPoints(), newName_, byName);
    lithology_ = findMoves(project_.getLithology(), newName_, byPair);
    samples_ = findMoves(project_.getSamples(), newName_, byPair);
    consistency_ = findMoves(project_.getConsistency(), newName_, byPair);
    waterLevels_ = findMoves(project_.getWaterLevels(), newName_, byPair);
    labSamples_ = findMoves(project_.getLabSamples(), newName_, byPair);
    chemistry_ = findMoves(project_.getChemistry(), newName_, byPair);
    subsidence_ = findMoves(project_.getSubsidence(), newName_, byName);
    // Copying the key carries the kind, the rig and the date over. As the table finds a sounding
    // by its point alone, one under the new name is a clash whatever its kind.
    soundings_ = findMoves(project_.getSoundings(), newName_,
                           [this](const TripleTextEntry& key) -> std::optional<TripleTextEntry> {
                               if (key.pointName != oldName_)
                                   return std::nullopt;
                               TripleTextEntry renamed = key;
                               renamed.pointName = newName_;
                               return renamed;
                           });
    // Either end of a relief may carry the name: with A renamed to B, (A, C) becomes (B, C) and
    // (C, A) becomes (C, B).
    reliefs_ = findMoves(project_.getSectionReliefs(), newName_,
                         [this](const TextPair& key) -> std::optional<TextPair> {
                             if (key.first != oldName_ && key.second != oldName_)
                                 return std::nullopt;
                             return TextPair{key.first == oldName_ ? newName_ : key.first,
                                             key.second == oldName_ ? newName_ : key.second};
                         });
}

// A column named after the point follows the name; any other keeps its own.
void RenamePointCommand::findIgkColumnMoves()
{
    // Every column of the point is recorded, because its value must change even when its key does
    // not. With A renamed to B, "Колонка: A" becomes "Колонка: B", while a column called "Main" is
    // paired with itself.
    for (const auto& [column, excavation] : project_.getIgkColumns())
        if (excavation == oldName_)
            igkColumns_.emplace_back(
                column, column == kIgkColumnPrefix + oldName_ ? kIgkColumnPrefix + newName_ : column);
    // Pairs of equal names are left out, since such a column would find itself in the table and be
    // refused.
    for (const auto& [from, to] : igkColumns_)
        if (from != to && project_.getIgkColumns().contains(to))
            refuseTakenName(newName_);
}

// Collects the places that hold the name in a value rather than a key. No key changes there, so
// nothing can clash and no check is needed.
void RenamePointCommand::findSlots()
{
    sectionLines_ = findSectionSlots(project_.getSectionLines(), oldName_);
    sectionParams_ = findParamsSlots(project_.getSectionLineParams(), oldName_);
    terrainLines_ = findSectionSlots(project_.getTerrainSectionLines(), oldName_);
    terrainParams_ = findParamsSlots(project_.getTerrainSectionLineParams(), oldName_);
    for (const InformRecordList* informs :
         {&project_.getProfileInforms(), &project_.getCrossProfileInforms()})
        for (const Ref<InformRecord>& record : *informs)
            findLinkedTexts(*record, oldName_, linkedTexts_);
}

void RenamePointCommand::redo()
{
    apply(true);
}

void RenamePointCommand::undo()
{
    apply(false);
}

// Runs the same steps both ways: `forward` decides which key of a pair is looked for and which
// name is written. Tables without a recorded move or slot are not stored.
void RenamePointCommand::apply(bool forward)
{
    IDBProject& p = project_;
    const std::wstring& name = forward ? newName_ : oldName_;

    moveInProject(p, points_, forward, &IDBProject::getPoints, &IDBProject::setPoints);
    moveInProject(p, lithology_, forward, &IDBProject::getLithology, &IDBProject::setLithology);
    moveInProject(p, samples_, forward, &IDBProject::getSamples, &IDBProject::setSamples);
    moveInProject(p, consistency_, forward, &IDBProject::getConsistency, &IDBProject::setConsistency);
    moveInProject(p, waterLevels_, forward, &IDBProject::getWaterLevels, &IDBProject::setWaterLevels);
    moveInProject(p, labSamples_, forward, &IDBProject::getLabSamples, &IDBProject::setLabSamples);
    moveInProject(p, soundings_, forward, &IDBProject::getSoundings, &IDBProject::setSoundings);
    moveInProject(p, chemistry_, forward, &IDBProject::getChemistry, &IDBProject::setChemistry);
    moveInProject(p, subsidence_, forward, &IDBProject::getSubsidence, &IDBProject::setSubsidence);
    moveInProject(p, reliefs_, forward, &IDBProject::getSectionReliefs, &IDBProject::setSectionReliefs);

    if (!igkColumns_.empty()) {
        IgkColumnTable columns = p.getIgkColumns();
        // Keys move first, so each value is then looked up under the key its column has after the
        // move: `to` going forward, `from` going back.
        moveKeys(columns, igkColumns_, forward);
        for (const auto& [from, to] : igkColumns_)
            if (const auto found = columns.find(forward ? to : from); found != columns.end())
                found->second = name;
        p.setIgkColumns(columns);
    }

    if (!sectionLines_.empty())
        p.setSectionLines(renamedInLines(p.getSectionLines(), sectionLines_, name));
    if (!sectionParams_.empty())
        p.setSectionLineParams(renamedInParams(p.getSectionLineParams(), sectionParams_, name));
    if (!terrainLines_.empty())
        p.setTerrainSectionLines(renamedInLines(p.getTerrainSectionLines(), terrainLines_, name));
    if (!terrainParams_.empty())
        p.setTerrainSectionLineParams(renamedInParams(p.getTerrainSectionLineParams(), terrainParams_, name));

    // Linked texts live in the rows themselves, so no project table is stored. The list is copied,
    // changed in one place and set whole; an index past the end of a list that has become shorter
    // is skipped.
    for (const LinkedTextSlot& slot : linkedTexts_) {
        std::vector<std::wstring> texts = slot.row->getLinkedRecords();
        if (slot.index < texts.size()) {
            texts[slot.index] = name;
            slot.row->setLinkedRecords(texts);
        }
    }
}

// ---- Delete ----

namespace {

// Scans the whole table and compares the first half of each key. The result holds copies, so it
// stays intact when redo erases the originals.
template <class Table>
Table rowsOf(const Table& table, const std::wstring& pointName)
{
    Table rows;
    for (const auto& entry : table)
        if (entry.first.first == pointName)
            rows.insert(entry);
    return rows;
}

// Gives a table of one entry or none, so undo can loop over it like the others.
template <class Table>
Table entryOf(const Table& table, const std::wstring& key)
{
    Table entry;
    if (const auto found = table.find(key); found != table.end())
        entry.insert(*found);
    return entry;
}

} // namespace

// Everything must be saved before redo erases it, because undo has no other source. The number of
// saved soundings, reliefs and columns also sets how often redo repeats its single removals.
DeletePointCommand::DeletePointCommand(IDBProject& project, std::wstring pointName)
    : project_(project), pointName_(std::move(pointName))
{
    const std::wstring& name = pointName_;
    points_ = entryOf(project_.getPoints(), name);
    lithology_ = rowsOf(project_.getLithology(), name);
    samples_ = rowsOf(project_.getSamples(), name);
    waterLevels_ = rowsOf(project_.getWaterLevels(), name);
    consistency_ = rowsOf(project_.getConsistency(), name);
    labSamples_ = rowsOf(project_.getLabSamples(), name);
    // The sounding key keeps the name in `pointName`, so rowsOf, which reads `first`, does not
    // fit.
    for (const auto& entry : project_.getSoundings())
        if (entry.first.pointName == name)
            soundings_.insert(entry);
    // Looked up by key, so this is the line stored under the point's name. Lines that merely have
    // the point among their excavations are neither saved nor removed.
    sectionLines_ = entryOf(project_.getSectionLines(), name);
    sectionParams_ = entryOf(project_.getSectionLineParams(), name);
    for (const auto& entry : project_.getSectionReliefs())
        if (entry.first.first == name || entry.first.second == name)
            reliefs_.insert(entry);
    for (const auto& entry : project_.getIgkColumns())
        if (entry.second == name)
            igkColumns_.insert(entry);
    subsidence_ = entryOf(project_.getSubsidence(), name);
    chemistry_ = rowsOf(project_.getChemistry(), name);
}

void DeletePointCommand::redo()
{
    // A point that was not in the table at construction has no saved entry, and the table is then
    // not stored.
    if (!points_.empty()) {
        PointTable points = project_.getPoints();
        points.erase(pointName_);
        project_.setPoints(points);
    }
    project_.removeLithologyOf(pointName_);

    // A short-lived controller over the same project lends its removals, each of which stores its
    // table at once.
    DBProjectController tables(&project_);
    tables.removeSamplesOf(pointName_);
    tables.removeWaterLevelsOf(pointName_);
    tables.removeConsistencyOf(pointName_);
    tables.removeLabSamplesOf(pointName_);
    // Each of these removes one entry of the point; the saved entries say how many there are.
    for (std::size_t i = 0; i < soundings_.size(); ++i)
        tables.removeSoundingOf(pointName_);
    tables.removeSectionLineOf(pointName_);
    tables.removeSectionLineParamsOf(pointName_);
    // For point A with reliefs (A, B) and (C, A) two entries were saved, so two calls clear both.
    for (std::size_t i = 0; i < reliefs_.size(); ++i)
        tables.removeSectionReliefOf(pointName_);
    for (std::size_t i = 0; i < igkColumns_.size(); ++i)
        tables.removeIgkColumnOf(pointName_);
    tables.removeSubsidenceOf(pointName_);
    tables.removeChemistryOf(pointName_);
}

// Returns the saved entries through the project's add functions, one by one; only subsidence goes
// back as a whole table.
void DeletePointCommand::undo()
{
    for (const auto& [name, entry] : points_)
        project_.addPoint(name, entry);
    for (const auto& [key, value] : lithology_)
        project_.addLithology(key, value);
    for (const auto& [key, kind] : samples_)
        project_.addSample(key, kind);
    for (const auto& [key, value] : waterLevels_)
        project_.addWaterLevel(key, value);
    for (const auto& [key, code] : consistency_)
        project_.addConsistency(key, code);
    for (const auto& [key, data] : labSamples_)
        project_.addLabSample(key, data);
    for (const auto& [key, readings] : soundings_)
        project_.addSounding(key, readings);
    for (const auto& [key, points] : sectionLines_)
        project_.addSectionLine(key, points);
    for (const auto& [key, params] : sectionParams_)
        project_.addSectionLineParams(key, params);
    for (const auto& [key, steps] : reliefs_)
        project_.addSectionRelief(key, steps);
    for (const auto& [column, excavation] : igkColumns_)
        project_.addIgkColumn(column, excavation);
    if (!subsidence_.empty()) {
        // Put back as stored, an empty list of values too.
        SubsidenceTable subsidence = project_.getSubsidence();
        // insert does not overwrite: an entry the table already holds for the point is kept.
        subsidence.insert(subsidence_.begin(), subsidence_.end());
        project_.setSubsidence(subsidence);
    }
    for (const auto& [key, analysis] : chemistry_)
        project_.addChemistry(key, analysis);
}

} // namespace kv
