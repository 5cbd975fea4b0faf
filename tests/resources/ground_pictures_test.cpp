#include "constants/hatches.h"

#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace kv {
namespace {

QImage groundPicture(int code)
{
    return QImage(QString::fromStdWString(kGroundHatchImages.at(code)));
}

// The motif pictures that the hatch painters stamp: black marks on white, nothing in between, so
// that a stencil of the black pixels is exact.
TEST(GroundPictures, EveryMotifIsBlackOnWhiteAtItsSize)
{
    struct Motifs
    {
        QSize size;
        std::vector<int> codes;
    };
    const Motifs motifsBySize[] = {
        {{16, 9}, {14}},
        {{20, 11}, {15}},
        {{11, 8}, {22, 36}},
        {{16, 13}, {23, 24, 25, 26, 27}},
        {{39, 25}, {29, 30, 35, 301, 311, 312, 401, 405, 407, 408, 517, 520}},
        {{31, 25}, {502, 504}},
    };
    std::size_t seen = 0;
    for (const auto& [size, codes] : motifsBySize) {
        for (const int code : codes) {
            SCOPED_TRACE(code);
            ++seen;
            QImageReader reader(QString::fromStdWString(kGroundHatchImages.at(code)));
            const QImage picture = reader.read();
            ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
            EXPECT_EQ(picture.size(), size);
            EXPECT_FALSE(picture.hasAlphaChannel());
            QSet<QRgb> colours;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    colours.insert(picture.pixel(x, y) | 0xff000000u);
                }
            }
            EXPECT_EQ(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
        }
    }
    EXPECT_EQ(seen, kGroundHatchImages.size());
}

// The five sands share one ring and differ in the letter inside it.
TEST(GroundPictures, SandsDifferOnlyInTheirLetter)
{
    const QRect letter(6, 3, 5, 6);
    const QImage gravelly = groundPicture(23);
    for (const int code : {24, 25, 26, 27}) {
        const QImage sand = groundPicture(code);
        int lettersDiffer = 0;
        for (int y = 0; y < sand.height(); ++y) {
            for (int x = 0; x < sand.width(); ++x) {
                if (sand.pixel(x, y) != gravelly.pixel(x, y)) {
                    EXPECT_TRUE(letter.contains(x, y)) << code << " at " << x << "," << y;
                    ++lettersDiffer;
                }
            }
        }
        EXPECT_GT(lettersDiffer, 0) << code;
    }
    // The ring: its top row and its widest rows.
    EXPECT_EQ(gravelly.pixel(5, 0), qRgb(0, 0, 0));
    EXPECT_EQ(gravelly.pixel(4, 0), qRgb(255, 255, 255));
    EXPECT_EQ(gravelly.pixel(1, 6), qRgb(0, 0, 0));
    EXPECT_EQ(gravelly.pixel(14, 6), qRgb(0, 0, 0));
    EXPECT_EQ(gravelly.pixel(0, 6), qRgb(255, 255, 255));
}

} // namespace
} // namespace kv
