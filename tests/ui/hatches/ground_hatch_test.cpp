#include "hatch_codes.h"
#include "hatch_reference.h"

#include "ui/hatches/ground_hatch.h"

#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <map>

namespace kv {
namespace {

QImage groundPicture(int ground, int feature = kNoFeatureCode, const QColor& color = Qt::black)
{
    return groundHatchImage({ground, feature, color});
}

QSet<QRgb> coloursOf(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

const QColor kBlue(18, 185, 255); // the colour of background 55

// Every pattern and mark, alone: the frame's size, something drawn, only the hatch colour on white
// (never antialiased), and no two codes alike but where one code draws as another.
TEST(GroundHatch, EveryCodeDrawsItsOwnPictureInTheHatchColourOnly)
{
    const QSet<QRgb> allowed{qRgb(255, 255, 255), kBlue.rgb()};
    std::map<QByteArray, int> codeByPicture;
    std::map<int, int> sameAs;
    auto check = [&](int code, const QImage& picture) {
        SCOPED_TRACE(code);
        EXPECT_EQ(picture.size(), QSize(170, 40));
        const QSet<QRgb> colours = coloursOf(picture);
        EXPECT_TRUE(colours.contains(kBlue.rgb())) << "nothing drawn";
        EXPECT_TRUE(allowed.contains(colours)) << colours.size() << " colours";
        const QByteArray bytes(reinterpret_cast<const char*>(picture.constBits()),
                               int(picture.sizeInBytes()));
        if (const auto [entry, added] = codeByPicture.emplace(bytes, code); !added) {
            sameAs[code] = entry->second;
        }
    };
    for (const int code : kGroundCodes) {
        EXPECT_TRUE(hasGroundPattern(code)) << code;
        check(code, groundPicture(code, kNoFeatureCode, kBlue));
    }
    for (const int code : kFeatureCodes) {
        EXPECT_TRUE(hasFeatureMark(code)) << code;
        check(code, groundPicture(kNoGroundCode, code, kBlue));
    }
    EXPECT_EQ(sameAs, (std::map<int, int>{{105, 102}, {508, 401}}));
}

TEST(GroundHatch, CodesWithoutPatternPaintNothing)
{
    const QImage white = makeBlankHatchImage(170, 40);
    for (const auto& [ground, feature] :
         std::initializer_list<std::pair<int, int>>{{kNoGroundCode, kNoFeatureCode},
                                                    {0, 0},
                                                    {39, 500},
                                                    {100, 523},
                                                    {107, 600},
                                                    {209, 1},
                                                    {313, 101},
                                                    {409, 999},
                                                    {501, 999}}) {
        SCOPED_TRACE(testing::Message() << ground << " " << feature);
        EXPECT_FALSE(hasGroundPattern(ground));
        EXPECT_FALSE(hasFeatureMark(feature));
        EXPECT_EQ(groundPicture(ground, feature), white);
    }
    // A ground without a pattern still shows its feature, and the other way round.
    EXPECT_EQ(groundPicture(kNoGroundCode, 515), groundPicture(600, 515));
    EXPECT_EQ(groundPicture(8, kNoFeatureCode), groundPicture(8, 600));
}

TEST(GroundHatch, BackgroundCodeGivesTheColourOfTheLines)
{
    EXPECT_EQ(hatchColorOf(55), kBlue);
    EXPECT_EQ(hatchColorOf(638), QColor(255, 163, 163));
    EXPECT_EQ(hatchColorOf(kNoBackgroundCode), QColor(Qt::black));
    EXPECT_EQ(hatchColorOf(10), QColor(Qt::black)); // a code without a colour
    EXPECT_EQ(hatchColorOf(55).alpha(), 255);

    // The paper stays white; every painted pixel takes the colour, also the stamped motifs.
    for (const int ground : {8, 14, 101}) {
        SCOPED_TRACE(ground);
        const QImage black = groundPicture(ground, 510);
        const QImage coloured = groundPicture(ground, 510, hatchColorOf(55));
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 170; ++x) {
                const bool painted = black.pixel(x, y) == qRgb(0, 0, 0);
                ASSERT_EQ(coloured.pixel(x, y), painted ? kBlue.rgb() : qRgb(255, 255, 255)) << x << "," << y;
            }
        }
    }
}

// The shapes of a mark are outlines over every ground but 101, which leaves its white brush set, so
// the rectangles of 516 hide the lattice there. Over 18, whose wedge is filled, they are outlines too.
TEST(GroundHatch, FeatureShapesTakeTheBrushTheGroundLeft)
{
    const QPoint insideRectangles[] = {{25, 9}, {65, 9}, {105, 9}, {45, 29}, {85, 29}, {125, 29}};
    for (const int ground : kGroundCodes) {
        SCOPED_TRACE(ground);
        const QImage alone = groundPicture(ground);
        const QImage marked = groundPicture(ground, 516);
        for (const QPoint inside : insideRectangles) {
            const QRgb expected = ground == 101 ? qRgb(255, 255, 255) : alone.pixel(inside);
            EXPECT_EQ(marked.pixel(inside), expected) << inside.x() << "," << inside.y();
        }
    }
    // The lattice of 101 and 103 runs through (25, 9); only 101 hides it.
    EXPECT_EQ(groundPicture(103, 516).pixel(25, 9), qRgb(0, 0, 0));
    // A mark that fills sets its own brush: the triangles of 501 are solid over any ground.
    EXPECT_EQ(groundPicture(8, 501).pixel(30, 13), qRgb(0, 0, 0));
}

TEST(GroundHatch, TrianglesOfFillGroundsHideTheLatticeAtTheirFixedPlaces)
{
    // The inside of each triangle, clear of its outline.
    const QRect insides[] = {QRect(24, 13, 8, 6), QRect(94, 20, 12, 7)};
    auto blackIn = [](const QImage& picture, const QRect& inside) {
        int count = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                count += picture.pixel(x, y) == qRgb(0, 0, 0);
            }
        }
        return count;
    };
    const QImage large = groundHatchImage({101, kNoFeatureCode, Qt::black, QRect(0, 0, 340, 80)});
    for (const QRect& inside : insides) {
        EXPECT_GT(blackIn(groundPicture(103), inside), 0) << "the lattice runs through the triangle";
        EXPECT_EQ(blackIn(groundPicture(101), inside), 0);
        EXPECT_EQ(blackIn(large, inside), 0) << "the triangles keep their places in a larger frame";
    }
}

// Peat steps by the picture's height (25), not its width (39): the motifs repeat every 35 pixels
// and the pictures overlap.
TEST(GroundHatch, PeatStepsByThePicturesHeight)
{
    const QImage peat = groundPicture(35);
    const QRect firstMotif(15 + 5, 5 + 3, 29, 21);
    for (int k = 1; k < 4; ++k) {
        EXPECT_EQ(peat.copy(firstMotif.translated(35 * k, 0)), peat.copy(firstMotif)) << k;
    }
    EXPECT_EQ(peat.pixel(15 + 3 * 35 + 33, 5 + 19), qRgb(0, 0, 0)); // the last motif's last bar
}

TEST(GroundHatch, PictureLargerThanTheFrameKeepsTheLayoutOfTheFrame)
{
    for (const int ground : {6, 8, 20, 37, 302, 515}) {
        SCOPED_TRACE(ground);
        QImage large = makeBlankHatchImage(340, 80);
        {
            QPainter painter(&large);
            paintGroundHatch(painter, large.rect(), {ground});
        }
        EXPECT_EQ(pictureDifference(large.copy(0, 0, 170, 40), groundPicture(ground)), "");
        EXPECT_EQ(coloursOf(large.copy(0, 45, 340, 35)), QSet<QRgb>{qRgb(255, 255, 255)});
    }
}

TEST(GroundHatch, SvgDocumentHoldsThePictureAtTheFrameSize)
{
    const GroundHatch hatch{28, 510, hatchColorOf(55)};
    const QByteArray document = groundHatchSvg(hatch);
    EXPECT_TRUE(document.contains("<image")) << "the picture is embedded as one raster image";
    QSvgRenderer renderer(document);
    ASSERT_TRUE(renderer.isValid());
    // 170 x 40 pixels at 300 per inch.
    EXPECT_TRUE(document.contains(R"(width="14.3933mm" height="3.38667mm")"))
        << document.left(200).toStdString();
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 170, 40));
    QImage rendered = makeBlankHatchImage(170, 40);
    {
        QPainter painter(&rendered);
        renderer.render(&painter);
    }
    EXPECT_EQ(pictureDifference(rendered, groundHatchImage(hatch)), "");
}

} // namespace
} // namespace kv
