#pragma once

#include "base/command.h"
#include "model/profiles/property_grid_item.h"
#include "model/project/idb_project.h"

#include <string>
#include <utility>
#include <vector>

namespace kv {

/// Renames a complex point everywhere the project names it: the points table, the per-depth tables,
/// laboratory records, soundings, subsidence, chemistry, hand-entered reliefs (either end), IGK
/// columns, the excavation lists and end names of both sets of sections, and the borehole texts of
/// every profile record and break. Section names stay as they are, even one whose number equals the
/// point name. Every place to change is found once, at construction, so undo and redo act on exactly
/// those entries.
///
/// Construction throws MException, changing nothing, when the new name is empty or already names a
/// point or data of one, since the renamed entries would then overwrite it.
class RenamePointCommand : public MUndoRedoCommand
{
public:
    RenamePointCommand(IDBProject& project, std::wstring oldName, std::wstring newName);

    void redo() override;
    void undo() override;

    const std::wstring& getOldName() const { return oldName_; }
    const std::wstring& getNewName() const { return newName_; }

    /// An entry of a keyed table before and after the rename.
    template <class Key>
    using KeyMoves = std::vector<std::pair<Key, Key>>;

    /// An excavation of a section line, by its place in the line.
    struct SectionSlot
    {
        std::wstring section;
        std::size_t index = 0;
    };
    /// An end of a section line whose excavation is the point.
    struct ParamsSlot
    {
        std::wstring section;
        bool start = true;
    };
    /// A borehole text of a profile row, by its place in the row's list.
    struct LinkedTextSlot
    {
        Ref<PropertyGridItem> row;
        std::size_t index = 0;
    };

private:
    /// The keys of the project's tables that hold the old name.
    void findKeyMoves();
    /// The log columns of the point; refuses a new name a column already has.
    void findIgkColumnMoves();
    /// The places of the name in section lines, their parameters and profile rows.
    void findSlots();
    /// Sets every found place to `name`; `forward` tells which way the keys move.
    void apply(bool forward);

    IDBProject& project_;
    std::wstring oldName_;
    std::wstring newName_;

    KeyMoves<std::wstring> points_;
    KeyMoves<TextPair> lithology_;
    KeyMoves<TextPair> samples_;
    KeyMoves<TextPair> consistency_;
    KeyMoves<TextPair> waterLevels_;
    KeyMoves<TextPair> labSamples_;
    KeyMoves<TripleTextEntry> soundings_;
    KeyMoves<TextPair> chemistry_;
    KeyMoves<std::wstring> subsidence_;
    KeyMoves<TextPair> reliefs_;
    KeyMoves<std::wstring> igkColumns_;
    std::vector<SectionSlot> sectionLines_;
    std::vector<ParamsSlot> sectionParams_;
    std::vector<SectionSlot> terrainLines_;
    std::vector<ParamsSlot> terrainParams_;
    std::vector<LinkedTextSlot> linkedTexts_;
};

/// Deletes a complex point with all its data: its entry in the points table, the per-depth tables,
/// laboratory records, soundings, the section line and parameters stored under its name, every
/// hand-entered relief that has it at either end, its IGK column, subsidence and chemistry. The
/// point stays in the excavation lists of the sections. Undo puts every saved entry back.
class DeletePointCommand : public MUndoRedoCommand
{
public:
    DeletePointCommand(IDBProject& project, std::wstring pointName);

    void redo() override;
    void undo() override;

private:
    IDBProject& project_;
    std::wstring pointName_;

    PointTable points_;
    LithologyTable lithology_;
    SampleTable samples_;
    WaterLevelTable waterLevels_;
    ConsistencyTable consistency_;
    LabSampleTable labSamples_;
    SoundingTable soundings_;
    SectionLineTable sectionLines_;
    SectionLineParamsTable sectionParams_;
    SectionReliefTable reliefs_;
    IgkColumnTable igkColumns_;
    SubsidenceTable subsidence_;
    ChemistryTable chemistry_;
};

} // namespace kv
