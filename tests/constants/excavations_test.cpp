/*
 * Pins the short labels per excavation kind and language, and the longer prefixes. Kinds are
 * passed as plain numbers so that values outside the known ones can be tried too.
 */
#include "constants/excavations.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

struct LabelCase
{
    int kind;
    Language language;
    const wchar_t* label;
};

TEST(Excavations, KindLabelFallsBackToAnEmptyText)
{
    // The five entries are the non-empty labels below: four Russian ones and the Ukrainian one for
    // kind 1. A missing pair yields an empty text, not the Russian label.
    EXPECT_EQ(kExcavationKindAbbreviations.size(), 5u);
    const LabelCase cases[] = {
        {1, Language::Russian, L"Скв."},  {1, Language::Ukrainian, L"Свд."}, {2, Language::Russian, L"Тсз."},
        {2, Language::Ukrainian, L""},    {3, Language::Russian, L"Шурф"},   {3, Language::Ukrainian, L""},
        {4, Language::Russian, L"Вирт."}, {4, Language::Ukrainian, L""},     {0, Language::Russian, L""},
        {5, Language::Russian, L""},      {5, Language::Ukrainian, L""},     {255, Language::Russian, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << static_cast<int>(c.language));
        EXPECT_EQ(excavationKindLabel(static_cast<ExcavationKind>(c.kind), c.language), c.label);
    }
}

TEST(Excavations, LabelPrefixesEndInABlank)
{
    // The closing blank keeps whatever is appended apart from the prefix; trimming one of these
    // constants would join the two.
    for (const auto* prefix : {&kBoreholeLabelPrefixRu, &kBoreholeLabelPrefixUa, &kStaticPointLabelPrefixRu,
                               &kStaticPointLabelPrefixUa, &kPitLabelPrefixRu, &kPitLabelPrefixUa})
        EXPECT_EQ(prefix->back(), L' ');
    EXPECT_EQ(kBoreholeLabelPrefixUa, L"Сверд. ");
    EXPECT_EQ(kStaticPointLabelPrefixUa, kStaticPointLabelPrefixRu);
    EXPECT_EQ(kPitLabelPrefixUa, kPitLabelPrefixRu);
}

} // namespace
} // namespace kv
