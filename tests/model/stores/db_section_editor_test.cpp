#include "model/stores/db_section_editor.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(SectionEditorStore, CollectsTheNamedSectionAlone)
{
    using Lines = std::map<std::wstring, std::vector<int>>;
    const Lines lines{{L"1-1", {1, 2}}, {L"2-2", {}}, {L"10-10", {3}}};
    EXPECT_EQ(collectSectionGroup(lines, L"10-10"), (Lines{{L"10-10", {3}}}));
    EXPECT_EQ(collectSectionGroup(lines, L"2-2"), (Lines{{L"2-2", {}}}));
    EXPECT_EQ(collectSectionGroup(lines, L"3-3"), Lines{});
    EXPECT_EQ(collectSectionGroup(lines, L""), Lines{});
}

} // namespace
} // namespace kv
