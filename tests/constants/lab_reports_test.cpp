/*
 * Checks the numbered texts of the laboratory reports, items 0 to 91 in two languages, by spot
 * comparisons and by rules over runs of items. Line breaks are part of the texts and are counted,
 * because a heading's number of lines depends on them. A few separate constants repeat table
 * entries and are compared with them.
 */
#include "constants/lab_reports.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kv {
namespace {

constexpr Language kRu = Language::Russian;
constexpr Language kUa = Language::Ukrainian;

// Counts breaks, not lines: a text that ends in a break has as many lines as breaks, any other has
// one more.
std::size_t lineBreaks(const std::wstring& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), L'\n'));
}

TEST(LabReports, ItemsZeroToNinetyOneInBothLanguages)
{
    // 92 items in two languages make 184 entries, so together with the loop this rules out extra
    // keys.
    ASSERT_EQ(kLabReportTexts.size(), 184u);
    for (const Language language : {kRu, kUa})
        for (int item = 0; item <= 91; ++item)
            EXPECT_TRUE(kLabReportTexts.contains({language, item})) << item;
    EXPECT_FALSE(kLabReportTexts.contains({kRu, 92}));
    EXPECT_FALSE(kLabReportTexts.contains({kUa, -1}));
    EXPECT_FALSE(kLabReportTexts.contains({static_cast<Language>(2), 0}));
}

TEST(LabReports, SharedAndDifferingTexts)
{
    for (const Language language : {kRu, kUa})
        EXPECT_EQ(kLabReportTexts.at({language, 17}), kLabReportTexts.at({language, 20}));
    // These items read the same in both languages; translating one of them breaks the check.
    for (const int item : {4, 13, 14, 15, 16, 57, 58, 60, 61})
        EXPECT_EQ(kLabReportTexts.at({kRu, item}), kLabReportTexts.at({kUa, item})) << item;
    EXPECT_EQ(kLabReportTexts.at({kRu, 64}), L"t при P, МПа");
    EXPECT_EQ(kLabReportTexts.at({kUa, 64}), L"t з P, МПа");
    // The two languages cite different standards in the same item, so the clause must not be
    // copied from one to the other.
    EXPECT_NE(kLabReportTexts.at({kRu, 19}).find(L"(СП 11-105-97)"), std::wstring::npos);
    EXPECT_NE(kLabReportTexts.at({kUa, 19}).find(L"(СНиП 1.02.07-87)"), std::wstring::npos);
    EXPECT_EQ(kLabReportTexts.at({kRu, 62}), L"Начальное просадочное давление");
}

TEST(LabReports, LineBreaksAndSingleCharacters)
{
    for (const Language language : {kRu, kUa}) {
        // In these items the only break is the last character, so they stay on one line and
        // whatever follows starts on a new one.
        for (const int item : {6, 7, 18, 19, 55, 56}) {
            EXPECT_EQ(kLabReportTexts.at({language, item}).back(), L'\n') << item;
            EXPECT_EQ(lineBreaks(kLabReportTexts.at({language, item})), 1u) << item;
        }
        // Here the single break lies inside the text and splits it in two.
        for (const int item : {22, 91}) {
            EXPECT_EQ(lineBreaks(kLabReportTexts.at({language, item})), 1u) << item;
            EXPECT_NE(kLabReportTexts.at({language, item}).back(), L'\n') << item;
        }
        // The whole text is one character with code 0x88, written as a number because it has no
        // printable form in the source.
        EXPECT_EQ(kLabReportTexts.at({language, 61}), std::wstring(1, wchar_t(0x88)));
    }
    EXPECT_EQ(kLabReportTexts.at({kRu, 5}), L"Таблица №");
    EXPECT_EQ(kLabReportTexts.at({kUa, 5}), L"Таблиця №");
    // Seven letters, a blank and the number sign make nine, so nothing trails the sign.
    EXPECT_EQ(kLabReportTexts.at({kRu, 5}).size(), 9u);
}

// Items from 30 on put the method in front of the heading: item 24 is the bare sample text, while
// item 31 has the method line, that same sample text and a closing line on calculated values.
TEST(LabReports, CompressionHeadingsAreJoinedLines)
{
    EXPECT_EQ(kLabReportTexts.at({kRu, 24}), L"Испытание образца при природной влажности");
    EXPECT_EQ(kLabReportTexts.at({kRu, 31}), L"Определение просадочности методом <двух> кривых\n"
                                             L"Испытание образца при природной влажности\n"
                                             L"Расчетные значения коэффициента сжимаемости\n");
    EXPECT_EQ(kLabReportTexts.at({kUa, 37}), L"Визначення просадковості методом <двох> кривих\n"
                                             L"Початкове просадкове стискання");
    EXPECT_EQ(kLabReportTexts.at({kRu, 43}), L"Определение просадочности методом <одной> кривой\n"
                                             L"Испытание образца при водонасыщении\n"
                                             L"Расчетные значения модуля деформации\n");
    EXPECT_EQ(kLabReportTexts.at({kUa, 49}), L"Визначення просадковості <комбінованим> методом\n"
                                             L"Випробування зразка при водонасиченні (перша крива)");
    EXPECT_EQ(kLabReportTexts.at({kRu, 50}), L"Определение просадочности <комбинированным> методом\n"
                                             L"Испытание образца при водонасыщении (вторая кривая)\n"
                                             L"Расчетные значения коэффициента сжимаемости\n");
    EXPECT_EQ(kLabReportTexts.at({kRu, 53}), L"Определение просадочности <комбинированным> методом\n"
                                             L"Относительная просадочность");
    // Every heading has two or three lines; those ending in a break have three.
    for (const Language language : {kRu, kUa}) {
        for (int item = 24; item <= 54; ++item) {
            const std::wstring& text = kLabReportTexts.at({language, item});
            const bool closing = text.back() == L'\n';
            // Item 31 has three breaks and ends in one, giving 3 lines; item 37 has one break
            // inside, giving 2.
            const std::size_t lines = lineBreaks(text) + (closing ? 0 : 1);
            // Items 24 to 29 have one line fewer than the later ones, so the expected count
            // depends on both the item number and the closing break.
            EXPECT_EQ(lines, item <= 29 ? (closing ? 2u : 1u) : (closing ? 3u : 2u)) << item;
        }
    }
}

// The headings come in pairs that differ in the clause: 66 and 67 share their first line, and the
// even item cites 6.2-6.5, the odd one 6.6-6.12.
TEST(LabReports, ShearHeadingsCarryTheirClause)
{
    EXPECT_EQ(kLabReportTexts.at({kRu, 66}),
              L"Неконсолидированно-недренированное испытание\n(ГОСТ 20522-96 п.п.6.2-6.5)");
    EXPECT_EQ(kLabReportTexts.at({kRu, 67}),
              L"Неконсолидированно-недренированное испытание\n(ГОСТ 20522-96 п.п.6.6-6.12)");
    EXPECT_EQ(kLabReportTexts.at({kUa, 89}),
              L"Плашка по плашці, коли змочена поверхність при заданій вологості і "
              L"щільності\n(ДСТУ Б В.2.1-5-96 п.п.6.6-6.12)");
    // An item inserted in this run would shift the later ones and swap even and odd, which the
    // clause check catches.
    for (int item = 66; item <= 89; ++item) {
        const std::wstring& text = kLabReportTexts.at({kUa, item});
        EXPECT_TRUE(text.ends_with(item % 2 == 0 ? L"п.п.6.2-6.5)" : L"п.п.6.6-6.12)")) << item;
        EXPECT_EQ(lineBreaks(text), 1u) << item;
    }
}

// The same wording is stored twice, so an edit to the table or to a constant alone fails here.
TEST(LabReports, ConstantsBesideTheTable)
{
    EXPECT_EQ(kLegendHeadingRu, kLabReportTexts.at({kRu, 9}));
    EXPECT_EQ(kLegendHeadingUa, kLabReportTexts.at({kUa, 9}));
    EXPECT_EQ(kExcavationNumbersUa, kLabReportTexts.at({kUa, 10}));
    EXPECT_EQ(kLabReportTexts.at({kRu, 10}), L"№№ выработки");
}

} // namespace
} // namespace kv
