/*
 * Checks that the pictures, the program icon and the help pages compiled into the Qt resource
 * bundle can be opened and have the expected properties. A global test environment creates the GUI
 * application and registers the bundle before the first test body runs, and the tests then reach
 * everything through ":/" paths. Pictures are compared with a table of paths and sizes, the icon
 * is decoded entry by entry, and the help pages are searched for links whose targets must exist.
 */
#include "resources/resources.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace kv {
namespace {

// Icons need a GUI application; it is made once, when the first test runs.
class GuiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so both
        // must outlast this function; locals would dangle once SetUp returned.
        static int argc = 1;
        static char name[] = "test_resources";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QGuiApplication>(argc, argv);
        registerResources();
    }
    // Destroys the application while the test program is still running, rather than leaving it to
    // the environment's own destruction.
    void TearDown() override { application_.reset(); }

private:
    std::unique_ptr<QGuiApplication> application_;
};

// Registration happens during static initialisation, so the environment is in place before the
// tests run. GoogleTest takes ownership of the object, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const kGui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

struct Picture
{
    const char* path;
    QSize size;
};

// Also acts as a marker: a table entry of this size gets the transparency check as well, while one
// of 32 by 32 does not.
constexpr QSize kToolIcon(24, 24);

// Every picture that the main program and the modules ask the bundle for.
const Picture kPictures[] = {
    {":/images/save.png", kToolIcon},
    {":/images/close.png", kToolIcon},
    {":/images/print.png", kToolIcon},
    {":/images/about.png", kToolIcon},
    {":/images/undo.png", kToolIcon},
    {":/images/redo.png", kToolIcon},
    {":/images/listCoord.png", kToolIcon},
    {":/images/litology.png", kToolIcon},
    {":/images/tests.png", kToolIcon},
    {":/images/water.png", kToolIcon},
    {":/images/consistent.png", kToolIcon},
    {":/images/lab.png", kToolIcon},
    {":/images/ige.png", kToolIcon},
    {":/images/staticProbing.png", kToolIcon},
    {":/images/section.png", kToolIcon},
    {":/images/igk.png", kToolIcon},
    {":/images/str.png", kToolIcon},
    {":/images/subsidence.png", kToolIcon},
    {":/images/chemistry.png", kToolIcon},
    {":/images/doc.png", kToolIcon},
    {":/images/study.png", kToolIcon},
    {":/images/Database.png", kToolIcon},
    {":/images/setup.png", kToolIcon},
    {":/images/synchro.png", kToolIcon},
    {":/images/delRecord.png", kToolIcon},
    {":/images/addRecord.png", kToolIcon},
    {":/images/commonSetProperties.png", kToolIcon},
    {":/images/setProperties.png", kToolIcon},
    {":/images/setPropertiesTest.png", kToolIcon},
    {":/images/calc.png", kToolIcon},
    {":/images/clear.png", kToolIcon},
    {":/images/sort.png", kToolIcon},
    {":/images/closeEdit.png", kToolIcon},
    {":/images/open.png", kToolIcon},
    {":/images/copy.png", kToolIcon},
    {":/images/edit.png", kToolIcon},
    {":/images/cursor.png", kToolIcon},
    {":/images/add.png", kToolIcon},
    {":/images/delete.png", kToolIcon},
    {":/images/fault_add.png", kToolIcon},
    {":/images/fault_delete.png", kToolIcon},
    {":/images/check.png", kToolIcon},
    {":/images/screen.png", kToolIcon},
    {":/images/zoom.png", kToolIcon},
    {":/images/relief.png", kToolIcon},
    {":/images/savePreset.png", kToolIcon},
    {":/images/information.png", kToolIcon},
    {":/images/borehole_min.png", kToolIcon},
    {":/images/left.png", kToolIcon},
    {":/images/right.png", kToolIcon},
    {":/images/borehole.png", QSize(32, 32)}, // the legend's labels are at least 32 square
    {":/images/noun.png", QSize(32, 32)},
    {":/images/logo.png", QSize(424, 464)},
    {":/images/static.png", QSize(400, 260)},
};

// Needs at least one pixel with alpha 0 and one with alpha 255; values between, such as 128 on a
// smoothed edge, count for neither. An image without an alpha channel reads as 255 throughout and
// so gives false.
bool hasClearAndOpaquePixels(const QImage& image)
{
    bool clear = false;
    bool opaque = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            clear = clear || alpha == 0;
            opaque = opaque || alpha == 255;
        }
    }
    return clear && opaque;
}

TEST(Resources, EveryPictureLoadsAtItsSize)
{
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.path);
        const QImage image(picture.path);
        // A failed load ends the whole test, so the pictures after it in the table are not checked
        // in that run.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), picture.size);
        EXPECT_FALSE(QIcon(picture.path).pixmap(16, 16).isNull());
        if (picture.size == kToolIcon) {
            // A tool icon is a drawn shape on a clear ground, not a filled square or nothing.
            EXPECT_TRUE(hasClearAndOpaquePixels(image));
        }
    }
}

TEST(Resources, EveryBundledPictureIsReadable)
{
    const QStringList names = QDir(":/images").entryList(QDir::Files);
    // The extra one is the .ico file, which lies in the same directory but is not in the table.
    // The bound also keeps the loop below from passing on an empty directory.
    EXPECT_GE(names.size(), int(std::size(kPictures)) + 1);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QImageReader reader(":/images/" + name);
        EXPECT_FALSE(reader.read().isNull()) << reader.errorString().toStdString();
    }
}

TEST(Resources, ProgramIconHoldsEverySizeWithItsColours)
{
    QImageReader reader(":/images/kelvora.ico");
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    ASSERT_EQ(reader.imageCount(), 7);
    QSet<int> sides;
    QMap<int, QRgb> layerBySide;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        // Converting a null image gives a null image, so this still catches a failed read.
        ASSERT_FALSE(image.isNull()) << "entry " << i;
        EXPECT_EQ(image.width(), image.height());
        sides.insert(image.width());
        // The rounded corner is clear, the middle covered.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << image.width();
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255) << image.width();
        // Samples the same relative spot at each size: (8, 21) in the 32 entry and (64, 170) in
        // the 256 one.
        layerBySide[image.width()] = image.pixel(image.width() / 4, image.height() * 2 / 3);
    }
    // With seven entries and seven distinct sides, no size can be missing or repeated.
    EXPECT_EQ(sides, (QSet<int>{16, 24, 32, 48, 64, 128, 256}));
    // The small entries are bitmaps and the largest a PNG: the same spot has the same colour
    // in both, so no entry has its red and blue swapped.
    const QRgb bitmap = layerBySide.value(32);
    const QRgb largest = layerBySide.value(256);
    EXPECT_NEAR(qRed(bitmap), qRed(largest), 40);
    EXPECT_NEAR(qBlue(bitmap), qBlue(largest), 40);
    // This gap gives the two comparisons above their force: with red 200 and blue 60, a swapped
    // small entry would read red 60, which is 140 off and beyond the tolerance of 40.
    EXPECT_GT(qRed(largest), qBlue(largest) + 100); // an orange layer of ground
    EXPECT_FALSE(QIcon(":/images/kelvora.ico").availableSizes().isEmpty());
}

QString readText(const QString& path)
{
    QFile file(path);
    // ASSERT cannot be used in a function that returns a value, so a failed open is recorded and
    // the caller goes on with empty text.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

TEST(Resources, HelpPagesAreReachableAndLinkOnlyToWhatExists)
{
    const QDir help(":/help");
    const QStringList pages = help.entryList({"*.html"}, QDir::Files);
    ASSERT_TRUE(pages.contains("index.html"));
    ASSERT_GE(pages.size(), 6);
    // The captured target stops at the fragment: "page.html#part" gives "page.html", and "#part"
    // gives an empty string. Only double-quoted attributes match.
    const QRegularExpression link(R"re((?:href|src)="([^"#]*)(?:#[^"]*)?")re");
    QSet<QString> linkedFromIndex;
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString text = readText(help.filePath(page));
        // Decoding in readText turns invalid UTF-8 into this character, so finding it reveals a
        // page saved in another encoding.
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
        EXPECT_TRUE(text.contains("<meta charset=\"utf-8\">"));
        EXPECT_TRUE(text.contains("<h1>"));
        for (auto match = link.globalMatch(text); match.hasNext();) {
            const QString target = match.next().captured(1);
            // Skips links within the same page and those with a scheme, which do not name a
            // bundled file.
            if (target.isEmpty() || !QUrl(target).isRelative()) {
                continue;
            }
            EXPECT_TRUE(QFile::exists(help.filePath(target))) << target.toStdString();
            if (page == "index.html") {
                linkedFromIndex.insert(target);
            }
        }
    }
    // Needs its own loop, since pages listed before the index would otherwise be checked before
    // its links were collected. Only direct links from the index count.
    for (const QString& page : pages) {
        if (page != "index.html") {
            EXPECT_TRUE(linkedFromIndex.contains(page)) << page.toStdString();
        }
    }
}

} // namespace
} // namespace kv
