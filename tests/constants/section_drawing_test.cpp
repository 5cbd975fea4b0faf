/*
 * Checks that drawing template names end in their language's suffix and that message and caption
 * pieces keep the blanks, line break and unit that joining relies on.
 */
#include "constants/section_drawing.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(SectionDrawing, TemplatesAreDrawingsOfTheirLanguage)
{
    const std::pair<const QString*, const QString*> templates[] = {
        {&kStampTemplateRu, &kStampTemplateUa},
        {&kLegendTemplateRu, &kLegendTemplateUa},
        {&kTitleTemplateRu, &kTitleTemplateUa},
    };
    for (const auto& [russian, ukrainian] : templates) {
        EXPECT_TRUE(russian->endsWith(QStringLiteral("_Rus.dxf")));
        EXPECT_TRUE(ukrainian->endsWith(QStringLiteral("_Ukr.dxf")));
    }
}

TEST(SectionDrawing, TextsKeepTheirBreaksAndBlanks)
{
    const auto breakAt = kTemplateMissingSuffix.find(L'\n');
    // The test must stop here when there is no break: npos + 1 wraps to 0, and the next check
    // would read the start of the text.
    ASSERT_NE(breakAt, std::wstring::npos);
    EXPECT_EQ(kTemplateMissingSuffix.substr(breakAt + 1, 9), L"Проверьте");
    EXPECT_EQ(kTemplateMissingSuffix.front(), L' ');
    EXPECT_NE(kScalesVerticalPrefixRu, kScalesVerticalPrefixUa);
    EXPECT_EQ(kScalesHorizontalPrefix.back(), L' ');
    EXPECT_EQ(kCollarCaptionRu.substr(kCollarCaptionRu.size() - 5), L", (м)");
    EXPECT_EQ(kCollarCaptionUa.substr(kCollarCaptionUa.size() - 5), L", (м)");
}

} // namespace
} // namespace kv
