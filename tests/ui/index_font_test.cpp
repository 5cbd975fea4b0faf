/*
 * Checks the index font in the program's font folder: that it registers under its own family name,
 * draws each mapped code like the character it stands for, lacks a few other characters and has
 * its licence beside it. indexFont registers the font and returns it at a fixed size, drawn paints
 * one character into a small picture, and hasInk tells a drawn picture from a blank one. A
 * registration lasts as long as the process, so cases that run in the same process share it.
 */
#include "ui/index_font.h"

#include "constants/cad_codes.h"
#include "platform/fonts/drawing_fonts.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <gtest/gtest.h>

namespace kv {
namespace {

QString builtFontFolder()
{
    // cleanPath resolves the ".." in the text alone, so "x/data/../bin/fonts" becomes
    // "x/bin/fonts" without a look at the disk.
    return QDir::cleanPath(installedDataFolder() + QStringLiteral("/../bin/fonts"));
}

QFont indexFont()
{
    EXPECT_TRUE(registerIndexFont(builtFontFolder() + QStringLiteral("/KVIndex.ttf")));
    QFont font(QStringLiteral("KVIndex"));
    font.setPixelSize(40);
    // Without this Qt may take a missing character from another font, and a gap in this one would
    // go unseen.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

/// One character drawn black on white, through the same text path the widgets use.
QImage drawn(const QFont& font, char32_t character)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(8, 48), QString::fromUcs4(&character, 1));
    return image;
}

bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
        }
    }
    return false;
}

TEST(IndexFont, RegistersAsItsOwnFamily)
{
    const QFont font = indexFont();
    EXPECT_TRUE(QFontDatabase().families().contains(QStringLiteral("KVIndex")));
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("KVIndex"));
}

TEST(IndexFont, AMissingFileRegistersNothingAndALaterCallMayStillSucceed)
{
    // Once registered, the family stays; the test programs run one case a process, so mostly not.
    const bool already = QFontDatabase().families().contains(QStringLiteral("KVIndex"));
    // With a missing file the answer depends on whether the family is there already: false in a
    // fresh process, true after an earlier registration.
    EXPECT_EQ(registerIndexFont(builtFontFolder() + QStringLiteral("/missing.ttf")), already);
    EXPECT_TRUE(registerIndexFont(builtFontFolder() + QStringLiteral("/KVIndex.ttf")));
    EXPECT_EQ(QFontDatabase().families().count(QStringLiteral("KVIndex")), 1);
}

TEST(IndexFont, EveryMappedCodeDrawsAsTheCharacterItStandsFor)
{
    const QFont font = indexFont();
    for (const auto& [code, shown] : kKVIndexCharacterMap) {
        const QImage target = drawn(font, char32_t(shown));
        // Has to hold before the comparison below means anything, since two blank pictures would
        // also be equal.
        EXPECT_TRUE(hasInk(target)) << std::hex << unsigned(shown);
        EXPECT_EQ(drawn(font, char32_t(code)), target) << std::hex << unsigned(code);
    }
}

TEST(IndexFont, HoldsTheIndexCharactersAndNothingElse)
{
    const QRawFont raw = QRawFont::fromFont(indexFont());
    for (const auto& [code, shown] : kKVIndexCharacterMap) {
        EXPECT_TRUE(raw.supportsCharacter(uint(code))) << std::hex << unsigned(code);
        EXPECT_TRUE(raw.supportsCharacter(uint(shown))) << std::hex << unsigned(shown);
    }
    // Qt takes the no-break blank for the blank, so it is no test of the font.
    for (const char32_t absent : {U'{', char32_t(0x83), char32_t(0xB0), U'Г', U'ж'})
        EXPECT_FALSE(raw.supportsCharacter(uint(absent))) << std::hex << unsigned(absent);
}

TEST(IndexFont, ComesWithTheLicenceOfTheFontItIsMadeFrom)
{
    QFile licence(builtFontFolder() + QStringLiteral("/KVIndex-LICENSE.txt"));
    ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(licence.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Copyright (c) 2003 by Bitstream, Inc.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Permission is hereby granted")));
}

} // namespace
} // namespace kv
