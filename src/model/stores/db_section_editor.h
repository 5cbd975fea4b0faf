#pragma once

#include "base/mobject.h"
#include "model/project/idb_project.h"

#include <string>

namespace kv {

/// What the section editor reads of a project's section lines. It holds nothing of its own and
/// is not saved.
struct IDBSectionEditor
{
    virtual ~IDBSectionEditor() = default;
    /// The entry of the section among the lines of the section without terrain model, alone in a
    /// table; an empty table for an unknown section.
    virtual SectionLineTable collectFirstGroup(const std::wstring& sectionName) const = 0;
    /// The same among the lines of the section with terrain model.
    virtual SectionLineTable collectSecondGroup(const std::wstring& sectionName) const = 0;
};

/// The section-editor store of a project. It reads the project's tables each time it is asked, so
/// it never holds a stale copy; the project outlives its store.
class DBSectionEditor final : public MObject, public IDBSectionEditor
{
public:
    explicit DBSectionEditor(const IDBProject& project) : project_(project) {}

    SectionLineTable collectFirstGroup(const std::wstring& sectionName) const override;
    SectionLineTable collectSecondGroup(const std::wstring& sectionName) const override;

private:
    const IDBProject& project_;
};

} // namespace kv
