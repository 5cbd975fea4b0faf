/*
 * Picks one section out of the project's two line tables, with and without terrain model. Both
 * methods share one lookup and return a new table of at most one entry, a copy that later project
 * changes do not reach.
 */
#include "model/stores/db_section_editor.h"

namespace kv {

namespace {

SectionLineTable collectSection(const SectionLineTable& lines, const std::wstring& sectionName)
{
    SectionLineTable group;
    if (const auto found = lines.find(sectionName); found != lines.end())
        group.insert(*found);
    return group;
}

} // namespace

SectionLineTable DBSectionEditor::collectFirstGroup(const std::wstring& sectionName) const
{
    return collectSection(project_.getSectionLines(), sectionName);
}

SectionLineTable DBSectionEditor::collectSecondGroup(const std::wstring& sectionName) const
{
    return collectSection(project_.getTerrainSectionLines(), sectionName);
}

} // namespace kv
