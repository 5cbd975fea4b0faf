#pragma once

#include "base/mobject.h"
#include "model/project/db_project.h"

#include <QString>

#include <string>
#include <vector>

namespace kv {

/// The tables of a project file whose entries are keyed.
enum class ProjectTable {
    Points,
    Lithology,
    Samples,
    WaterLevels,
    Consistency,
    LabSamples,
    Soundings,
    SoundingSoilTypes,
    SoundingCoefficients,
    SectionLines,
    SectionLineParams,
    TerrainSectionLines,
    TerrainSectionLineParams,
    SectionReliefs,
    TerrainModelLevels,
    IgkColumns,
    Chemistry,
    StratigraphicIges,
};

/// The table's name as the user knows it, for the warning that lists the entries left out.
std::wstring projectTableName(ProjectTable table);

/// An entry of the file that the project did not take, because an entry with an equal key came
/// before it: its table, its point (or other first key text) and its depth (or second key text,
/// empty when the key has none). A part of a laboratory sample left out is reported as the sample.
struct LeftOutEntry
{
    ProjectTable table = ProjectTable::Points;
    std::wstring point;
    std::wstring depth;

    friend bool operator==(const LeftOutEntry&, const LeftOutEntry&) = default;
};

/// Reads a project file of format 104. Entries may come in any order; of entries with equal keys
/// the first is kept and the others are listed in `getLeftOutEntries`.
class DBFromFilev104Factory : public MObject
{
public:
    DBFromFilev104Factory(QString path, std::string bytes);

    /// A new project with one reference, owned by the caller. A file too short for its header
    /// throws std::out_of_range; any other fault (another format, a damaged or cut file) throws
    /// MException, and no part of the project is returned.
    Ref<DBProject> create();

    /// The entries the last `create` left out, in file order.
    const std::vector<LeftOutEntry>& getLeftOutEntries() const { return leftOut_; }

private:
    QString path_;
    std::string bytes_;
    std::vector<LeftOutEntry> leftOut_;
};

} // namespace kv
