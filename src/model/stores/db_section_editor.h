#pragma once

#include "base/mobject.h"

#include <map>
#include <string>
#include <vector>

namespace kv {

struct SectionPointRef; // a point of a section line, among the project's records

/// Section lines by section name, each with its points in their order along the line.
using SectionGroups = std::map<std::wstring, std::vector<SectionPointRef>>;

/// What the section editor reads of a project's section lines. It holds nothing of its own and
/// is not saved.
struct IDBSectionEditor
{
    virtual ~IDBSectionEditor() = default;
    /// The entry of the section among the lines of the section without terrain model; an empty
    /// map for an unknown section.
    virtual SectionGroups collectFirstGroup(const std::wstring& sectionName) const = 0;
    /// The same among the lines of the section with terrain model.
    virtual SectionGroups collectSecondGroup(const std::wstring& sectionName) const = 0;
};

/// The entry named `sectionName` of a table of section lines, alone in a table; an empty table
/// when there is none.
template <class Lines>
Lines collectSectionGroup(const Lines& lines, const std::wstring& sectionName)
{
    const auto found = lines.find(sectionName);
    if (found == lines.end())
        return {};
    return Lines{*found};
}

/// The section-editor store of a project: reads the project's `getSectionLines` and
/// `getTerrainSectionLines` each time it is asked, so it never holds a stale copy. The project
/// outlives its store.
template <class Project>
class DBSectionEditor final : public MObject, public IDBSectionEditor
{
public:
    explicit DBSectionEditor(const Project& project) : project_(project) {}

    SectionGroups collectFirstGroup(const std::wstring& sectionName) const override
    {
        return collectSectionGroup(project_.getSectionLines(), sectionName);
    }
    SectionGroups collectSecondGroup(const std::wstring& sectionName) const override
    {
        return collectSectionGroup(project_.getTerrainSectionLines(), sectionName);
    }

private:
    const Project& project_;
};

} // namespace kv
