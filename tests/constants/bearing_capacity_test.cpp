/*
 * Pins the bilingual texts and the numeric tables of pile and probing reports. The text tables are
 * keyed by language and code, so the first test checks their shape as a whole, while the next two
 * check exact letters and the way the title template is filled in. The last test covers the gaps
 * and repeated values of the coefficient tables.
 */
#include "constants/bearing_capacity.h"

#include "constants/term_table_checks.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

constexpr Language kRu = Language::Russian;
constexpr Language kUa = Language::Ukrainian;

TEST(BearingCapacity, ReportTablesAreFullyBilingual)
{
    const struct
    {
        const TermTable* table;
        size_t codes;
    } cases[]{{&kPileReportTexts, 23},
              {&kPileResultColumnHeadings, 9},
              {&kProbingLogTexts, 6},
              {&kProbingRigNames, 3}};
    for (const auto& c : cases) {
        // The pointer difference is the row's index, so a failure names its table by position, 0
        // to 3.
        SCOPED_TRACE(&c - cases);
        EXPECT_TRUE(test::isFullyBilingual(*c.table));
        EXPECT_EQ(c.table->size(), 2 * c.codes);
        // For 23 codes the table holds 46 entries, one per language and code, and the highest
        // Russian code is 22. Codes that start at 0 therefore have no gap.
        EXPECT_EQ(*test::codesOf(*c.table, kRu).rbegin(), static_cast<int>(c.codes) - 1);
    }
}

TEST(BearingCapacity, TextsKeepTheirStoredLetters)
{
    EXPECT_EQ(kProbingLogTexts.at({kUa, 0}), L"Журнал статичного зондування");
    EXPECT_EQ(kProbingLogTexts.at({kRu, 0}), L"Журнал статического зондирования");
    for (auto language : {kRu, kUa}) {
        // Codes 9, 10 and 11 share one text in each language, so the text alone can't lead back to
        // its code.
        EXPECT_EQ(kPileReportTexts.at({language, 9}), kPileReportTexts.at({language, 10}));
        EXPECT_EQ(kPileReportTexts.at({language, 9}), kPileReportTexts.at({language, 11}));
    }
    // Compared letter for letter as stored, so a change of spelling in the table has to be made
    // here as well.
    EXPECT_EQ(kPileReportTexts.at({kRu, 18}), L"прямоугольним сечением");
    EXPECT_EQ(kPileReportTexts.at({kRu, 20}), L"сечение не опрелено");
    EXPECT_NE(kPileReportTexts.at({kRu, 22}).find(L"\nРассчетная нагрузка"), std::wstring::npos);
    EXPECT_TRUE(kPileResultColumnHeadings.at({kUa, 8}).ends_with(L"\n,H кН")); // Latin H
    EXPECT_EQ(kProbingRigNames.at({kUa, 2}).front(), L'C');                    // Latin C
    EXPECT_EQ(kPileKindNames.at(3).front(), L'a');                             // Latin a
    EXPECT_EQ(kPileKindNames.at(4).front(), L'\u0431');                        // Cyrillic б
    EXPECT_EQ(kCalculatedDataCaption, QStringLiteral("Расчитанные данные"));
}

TEST(BearingCapacity, ReportTitleTakesItsPlaceholdersByNumber)
{
    // The arguments fill the numbered placeholders in a single pass, so a percent sign inside an
    // inserted text is not taken for another placeholder. The order of the arguments matters, not
    // the place of the markers in the template.
    const auto title =
        QString::fromStdWString(kPileReportTexts.at({kRu, 1}))
            .arg(QString::fromStdWString(kPileReportTexts.at({kRu, 9})),
                 QString::fromStdWString(kPileReportTexts.at({kRu, 16})), "40", "1, 2", "120.5");
    EXPECT_EQ(title, QStringLiteral("Расчеты несущей способности буровой сваи диаметром: 40 см\n"
                                    "по результатам статического зондирования в точках: 1, 2\n"
                                    "Планировочная отметка: 120.5 м"));
}

TEST(BearingCapacity, NumericTables)
{
    EXPECT_EQ(kStudentCoefficients.size(), 22u);
    // 21 is a hole between the listed keys 19 and 60: at() would throw there instead of falling
    // back to a neighbour.
    EXPECT_EQ(kStudentCoefficients.count(21), 0u);
    EXPECT_EQ(kStudentCoefficients.count(2), 0u);
    EXPECT_EQ(kStudentCoefficients.count(61), 0u);
    EXPECT_EQ(kStudentCoefficients.at(15), kStudentCoefficients.at(16));
    EXPECT_EQ(kStudentCoefficients.at(18), kStudentCoefficients.at(19));
    EXPECT_EQ(kStudentCoefficients.at(60), 1.67f);
    EXPECT_EQ(kFactorByBound1000To30000.at(7500), 0.55f);
    EXPECT_EQ(kFactorByBound20To120.at(20), 1.5f);
    ASSERT_EQ(kFactorByKindAndBound20To120.size(), 12u);
    for (int bound = 20; bound <= 120; bound += 20) {
        // The key pairs a kind, 0 or 1, with a bound. Two kinds times the six bounds 20, 40 and so
        // on to 120 make the 12 entries. The kinds agree up to 100 and part only at 120.
        const bool equal =
            kFactorByKindAndBound20To120.at({0, bound}) == kFactorByKindAndBound20To120.at({1, bound});
        EXPECT_EQ(equal, bound != 120) << bound;
    }
}

} // namespace
} // namespace kv
