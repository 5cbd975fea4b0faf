/*
 * Fills the probing point subtitles with sample values to check their placeholders, and checks the
 * titles to which a point name is appended.
 */
#include "constants/stamps.h"

#include <QString>

#include <gtest/gtest.h>

namespace kv {
namespace {

QString filled(const std::wstring& subtitle)
{
    // Passing the three values in one call replaces the placeholders in a single pass, so a
    // percent sign inside a value is not taken for another placeholder.
    return QString::fromStdWString(subtitle).arg(QStringLiteral("1.5"), QStringLiteral("R"),
                                                 QStringLiteral("D"));
}

TEST(Stamps, SubtitlesFillTheirPlaceholdersInOrder)
{
    EXPECT_EQ(filled(kProbingPointSubtitleRu),
              QString::fromStdWString(L"Отметка устья 1.5; Установка: R; Дата: D"));
    EXPECT_EQ(filled(kProbingPointSubtitleUa),
              QString::fromStdWString(L"Відмітка устя: 1.5; Установка: R; Дата: D"));
}

TEST(Stamps, TitlesEndInABlankForThePointName)
{
    for (const std::wstring* title : {&kProbingPointTitleRu, &kProbingPointTitleUa})
        EXPECT_EQ(title->substr(title->size() - 2), L"№ ");
    EXPECT_EQ(kStampDocumentCaptionRu, kStampDocumentCaptionUa);
}

} // namespace
} // namespace kv
