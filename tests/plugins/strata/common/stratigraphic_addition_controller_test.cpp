/*
 * Turns stored index and hatch bytes into pixmaps and compares the pixels, then checks which
 * language ground names come out in. The picture tests build their input in memory, as metafiles
 * or as SVG documents painted by Qt, and hand it to static functions of
 * StratigraphicAdditionController. For makeIndexPixmap and makeHatchPixmap the SVG flag stored
 * beside the bytes picks the reader, so flag and bytes must agree. The name test needs instances
 * instead, because the language comes from the settings behind the central controller given to the
 * constructor.
 */
#include "plugins/strata/common/stratigraphic_addition_controller.h"

#include "constants/settings_keys.h"
#include "support/controller_double.h"
#include "support/default_settings.h"
#include "support/metafile_builder.h"
#include "ui/hatches/ground_name.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <gtest/gtest.h>

namespace kv {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::MetafileBuilder;

Bytes bytesOf(const QByteArray& data)
{
    return Bytes(data.begin(), data.end());
}

ColumnLayerRecord indexWith(int isSvg, Bytes picture)
{
    ColumnLayerRecord index;
    index.center = L"Q";
    index.pictureIsSvg = isSvg;
    index.picture = std::move(picture);
    return index;
}

// An image without pixels passes too, so the size has to be checked beside it. qRgb sets full
// alpha, which makes a transparent pixel count as not white.
bool isAllWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

/// What the index editor stores: an SVG document of the preview's size on white paper.
Bytes indexSvg(const std::function<void(QPainter&)>& draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(kIndexPictureSize);
    // A view box equal to the size keeps one painter unit at one pixel, so drawn coordinates can
    // be looked up directly in the rendered image.
    generator.setViewBox(QRect(QPoint(0, 0), kIndexPictureSize));
    QPainter painter(&generator);
    painter.fillRect(QRect(QPoint(0, 0), kIndexPictureSize), Qt::white);
    draw(painter);
    // The generator writes the document to its device when painting ends; reading the buffer
    // before this would give incomplete SVG.
    painter.end();
    return bytesOf(buffer.data());
}

TEST(StratigraphicPictures, AStoredPictureBecomesAPixmapByItsFlag)
{
    const MetafileBuilder onlyRectangle = [] {
        MetafileBuilder metafile;
        metafile.brush(0, Qt::black).select(0).windowExtent(10, 10).rectangle(QRect(0, 0, 10, 10));
        return metafile;
    }();
    const Bytes metafile = onlyRectangle.bytes();
    const Bytes cutMetafile(metafile.begin(), metafile.end() - 8);
    struct Case
    {
        const char* what;
        int isSvg;
        Bytes picture;
        bool white; // else null
    };
    // With the SVG flag, empty or unreadable bytes still give white paper; without it, empty or
    // cut bytes give a null pixmap. The black rectangle fills its whole 10 by 10 window and yet
    // must come out white, which pins that this record leaves no ink.
    const Case cases[] = {
        {"an SVG index never composed", 1, {}, true},
        {"a metafile index never composed", 0, {}, false},
        {"bytes the SVG renderer cannot read", 1, bytesOf("<svg width='140' <<"), true},
        {"a metafile whose only drawing is a rectangle", 0, metafile, true},
        {"a cut metafile", 0, cutMetafile, false},
    };
    for (const Case& c : cases) {
        const ColumnLayerRecord index = indexWith(c.isSvg, c.picture);
        const QPixmap indexPixmap = StratigraphicAdditionController::makeIndexPixmap(index);
        const QPixmap hatchPixmap = StratigraphicAdditionController::makeHatchPixmap(c.isSvg, c.picture);
        EXPECT_EQ(indexPixmap.isNull(), !c.white) << c.what;
        EXPECT_EQ(hatchPixmap.isNull(), !c.white) << c.what;
        if (!c.white)
            continue;
        EXPECT_EQ(indexPixmap.size(), QSize(140, 40)) << c.what;
        EXPECT_EQ(hatchPixmap.size(), QSize(170, 40)) << c.what;
        EXPECT_TRUE(isAllWhite(indexPixmap.toImage())) << c.what;
        EXPECT_TRUE(isAllWhite(hatchPixmap.toImage())) << c.what;
        EXPECT_EQ(index.picture, c.picture) << c.what; // the stored bytes stay as they were
    }
}

TEST(StratigraphicPictures, AnIndexPictureShowsWhatTheEditorDrew)
{
    const Bytes svg = indexSvg([](QPainter& painter) { painter.fillRect(QRect(10, 8, 50, 20), Qt::black); });
    const QImage image = StratigraphicAdditionController::makeIndexPixmap(indexWith(1, svg)).toImage();
    ASSERT_EQ(image.size(), kIndexPictureSize);
    // The rectangle covers x 10 to 59 and y 8 to 27. The two black samples lie one pixel inside
    // opposite corners, the white ones just right of it and below it.
    EXPECT_EQ(image.pixelColor(11, 9), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(58, 26), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(62, 15), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::white));
}

TEST(StratigraphicPictures, AStoredHatchComesBackPixelForPixel)
{
    const GroundHatch hatches[] = {
        {1, kNoFeatureCode, Qt::black},
        {23, kNoFeatureCode, hatchColorOf(55)}, // a ground stamped with its motif
        {401, 502, hatchColorOf(12)},           // a rock with a feature over it
        {kNoGroundCode, 520, Qt::black},
    };
    for (const GroundHatch& hatch : hatches) {
        const Bytes svg = bytesOf(groundHatchSvg(hatch));
        // Image equality takes the pixel format into account, so both sides are brought to the
        // same one first.
        const QImage shown =
            StratigraphicAdditionController::makeHatchPixmap(1, svg).toImage().convertToFormat(
                QImage::Format_RGB32);
        EXPECT_EQ(shown, groundHatchImage(hatch).convertToFormat(QImage::Format_RGB32))
            << hatch.groundCode << "/" << hatch.featureCode;
    }
}

TEST(StratigraphicPictures, AMetafileIsPlayedAtTheSizeOfItsPicture)
{
    MetafileBuilder metafile;
    metafile.pen(5, 0, Qt::black).select(0).brush(0, Qt::red).select(1).windowExtent(2, 1);
    metafile.polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}); // the left half of the window
    for (const auto& [kind, size] :
         {std::pair{PictureKind::Index, QSize(140, 40)}, {PictureKind::Hatch, QSize(170, 40)}}) {
        const QImage image =
            StratigraphicAdditionController::makeMetafilePixmap(metafile.bytes(), kind).toImage();
        ASSERT_EQ(image.size(), size);
        // The polygon ends at half the width: x 70 of 140 or x 85 of 170. Sampling two pixels to
        // each side leaves room for a softened edge.
        EXPECT_EQ(image.pixelColor(size.width() / 2 - 2, 20), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(size.width() / 2 + 2, 20), QColor(Qt::white));
    }
}

class LanguageSettings : public test::DefaultSettings
{
public:
    using DefaultSettings::get;
    int language = 0;
    int get(const Setting<int>& key) const override
    {
        // The key is recognised by its address, not its value; other integer settings keep their
        // defaults.
        return &key == &kReportLanguage ? language : key.defaultValue;
    }
};

class SettingsController : public test::ControllerDouble
{
public:
    LanguageSettings settings;
    ISettings* getSettings() override { return &settings; }
};

TEST(StratigraphicPictures, GroundNamesAreInTheReportLanguage)
{
    SettingsController central;
    // Set before the controller is built, so the test holds whether the language is read then or
    // at the call.
    central.settings.language = 1;
    const StratigraphicAdditionController ukrainian(&central);
    const StratigraphicAdditionController withoutSettings(nullptr);
    EXPECT_EQ(ukrainian.composeGroundName(8, 512), composeGroundName(Language::Ukrainian, 8, 512));
    EXPECT_EQ(withoutSettings.composeGroundName(8, 512), composeGroundName(Language::Russian, 8, 512));
    // Were both names equal, the two checks above could not tell the languages apart.
    EXPECT_NE(ukrainian.composeGroundName(8, 512), withoutSettings.composeGroundName(8, 512));
}

} // namespace
} // namespace kv
