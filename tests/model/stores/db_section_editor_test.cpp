#include "model/project/db_project.h"
#include "model/stores/db_section_editor.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(SectionEditorStore, CollectsTheNamedSectionOfEachModeAlone)
{
    const Ref<DBProject> project = makeRef<DBProject>();
    const SectionPoints first{{L"1", 1}, {L"2", 2}};
    project->setSectionLines({{L"Разрез: 1-1", first}, {L"Разрез: 2-2", {}}});
    project->setTerrainSectionLines({{L"Разрез: 1-1", {{L"7", 1}}}});
    const DBSectionEditor editor(*project);

    EXPECT_EQ(editor.collectFirstGroup(L"Разрез: 1-1"), (SectionLineTable{{L"Разрез: 1-1", first}}));
    EXPECT_EQ(editor.collectFirstGroup(L"Разрез: 2-2"), (SectionLineTable{{L"Разрез: 2-2", {}}}));
    EXPECT_EQ(editor.collectSecondGroup(L"Разрез: 1-1"), (SectionLineTable{{L"Разрез: 1-1", {{L"7", 1}}}}));
    EXPECT_TRUE(editor.collectSecondGroup(L"Разрез: 2-2").empty());
    EXPECT_TRUE(editor.collectFirstGroup(L"").empty());

    // The store reads the project as it is now, not as it was when the store was made.
    project->setSectionLines({});
    EXPECT_TRUE(editor.collectFirstGroup(L"Разрез: 1-1").empty());
}

} // namespace
} // namespace kv
