/*
 * Shows the information panel in a real window and checks its texts, widths and painting. The
 * fixture sets up a named project inside a temporary home folder, and build then makes a
 * controller and a panel for one mode. What the panel contains depends on the project present at
 * that moment, so a test changes the project or removes it before it calls build, and calls
 * slotUpdateInfo for changes made later. Painting is judged from grabbed pictures: inkBounds and
 * expectUnclipped find text that is cut off, and firstColumnOf finds where a colour begins.
 */
#include "model/project/db_project.h"
#include "ui/info_control.h"
#include "ui/roll_common_controller.h"

#include "central_fixture.h"
#include "screenshots.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace kv {
namespace {

// Takes over the base constructors and ignores the names it is given, which these tests do not
// look at.
class PlainRollController : public RollCommonController
{
public:
    using RollCommonController::RollCommonController;
    void setCurrentName(const QString&) override {}
};

class InfoControlTest : public testing::Test
{
protected:
    InfoControlTest()
    {
        project->setFolder(L"Мост");
        project->setFileName(L"Мост.KVR");
        central.project = project.get();
        central.settings.projectPath = home.path().toStdWString();
    }

    /// The panel of `mode`, built by a controller that knows it, and shown.
    InfoControl& build(KV_Modes mode = KV_Modes::Lithology)
    {
        // The controller comes first because the panel is built with a pointer to it;
        // setInfoControl then tells the controller of the panel. Waiting for the window to be
        // exposed lets the tests measure and grab a panel that has been laid out.
        controller = std::make_unique<PlainRollController>(&central);
        panel = std::make_unique<InfoControl>(mode, controller.get(), nullptr);
        controller->setInfoControl(panel.get());
        panel->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        return *panel;
    }

    // An empty name matches any group box, and the option keeps the search to the panel's own
    // children, so a box nested deeper is not returned. It needs a panel, so call build first.
    QGroupBox* infoBox() const { return panel->findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly); }

    // Members are destroyed from the last to the first: the panel goes before the controller it
    // points to, and the controller before the central and the project.
    QTemporaryDir home;
    Ref<DBProject> project = makeRef<DBProject>();
    TestCentral central;
    std::unique_ptr<PlainRollController> controller;
    std::unique_ptr<InfoControl> panel;
};

/// The rows and columns of the widget's picture that hold ink: pixels that differ from the
/// background of its top left corner.
QRect inkBounds(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    const QColor background = image.pixelColor(0, 0);
    // Starts empty and grows by one pixel at a time, so a picture without ink returns an empty
    // rectangle. The limit of 60 on the summed channel differences skips faint smoothing: on a
    // background of 240, 240, 240 a pixel of 225, 225, 225 differs by 45 and is passed over, one
    // of 200, 200, 200 differs by 120 and counts.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green()) +
                    std::abs(pixel.blue() - background.blue()) >
                60)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

/// The painted line lies wholly inside the label, whatever font stands in for "Impact": no ink
/// touches an edge, where the painting would be cut off.
void expectUnclipped(QWidget* label)
{
    const QRect ink = inkBounds(label);
    // Leaves only this helper when it fails; the calling test goes on.
    ASSERT_FALSE(ink.isEmpty()) << label->metaObject()->className();
    EXPECT_GT(ink.top(), 0) << label->metaObject()->className();
    // bottom() is the last row with ink, not the one after it: in a label 20 high, ink may reach
    // row 18, and row 19 has to stay free.
    EXPECT_LT(ink.bottom(), label->height() - 1) << label->metaObject()->className();
    EXPECT_LT(ink.right(), label->width() - 1) << label->metaObject()->className();
}

TEST_F(InfoControlTest, ShowsTheFileAndTheFolderItIsSavedIn)
{
    build();
    EXPECT_EQ(infoBox()->title(), "Информация");
    EXPECT_EQ(panel->getNameLabel()->text(), "Мост.KVR");
    EXPECT_EQ(panel->getPathLabel()->text(), QDir(home.path()).filePath("Проекты/Мост"));
    EXPECT_EQ(infoBox()->maximumWidth(), 500);
    EXPECT_EQ(panel->getNameLabel()->minimumWidth(), 340);
    EXPECT_EQ(panel->getPathLabel()->minimumWidth(), 340);
    EXPECT_TRUE(panel->getNameLabel()->font().underline());
    expectUnclipped(panel->getNameLabel());
    expectUnclipped(panel->getPathLabel());

    project->setFolder(L"");
    project->setFileName(L"Сразу.KVR");
    panel->slotUpdateInfo();
    EXPECT_EQ(panel->getNameLabel()->text(), "Сразу.KVR");
    EXPECT_EQ(panel->getPathLabel()->text(), QDir(home.path()).filePath("Проекты"));
}

TEST_F(InfoControlTest, TheStratigraphicIgeColumnIsWider)
{
    build(KV_Modes::StratigraphicColumn);
    EXPECT_EQ(infoBox()->maximumWidth(), 600);
    EXPECT_EQ(panel->getNameLabel()->minimumWidth(), 400);
}

TEST_F(InfoControlTest, ALongNameIsShortenedOnlyWhenPainted)
{
    const std::wstring longName = L"Очень длинное имя файла проекта на объекте у реки.KVR";
    project->setFileName(longName);
    build();
    InfoControlNameProject* name = panel->getNameLabel();
    // The cut falls inside the name, so both its beginning and the file extension stay readable.
    const QString painted = name->paintedText();
    EXPECT_TRUE(painted.contains(QChar(0x2026))) << painted.toStdString();
    EXPECT_TRUE(painted.startsWith("Очень"));
    EXPECT_TRUE(painted.endsWith(".KVR"));
    EXPECT_LE(name->fontMetrics().horizontalAdvance(painted), 350);
    // repaint paints at once, while update would only queue it, so the text below is read after a
    // painting.
    name->repaint();
    EXPECT_EQ(name->text().toStdWString(), longName) << "painting keeps the whole name";
    expectUnclipped(name);
    saveScreenshot(panel.get(), "panel-information-long-name");
}

TEST_F(InfoControlTest, BuiltWithoutAProjectItShowsTheVersionAndIgnoresRefreshes)
{
    central.project = nullptr;
    build();
    EXPECT_EQ(panel->getNameLabel(), nullptr);
    EXPECT_EQ(panel->getPathLabel(), nullptr);
    EXPECT_EQ(panel->findChildren<QGroupBox*>().size(), 1);
    EXPECT_NE(panel->findChild<InfoControlVersion*>(), nullptr);
    // The order matters: the project arrives after the panel was built, and the refresh then has
    // to cope with labels that do not exist.
    controller->setProject(project.get()); // a project opened later does not add the labels
    panel->slotUpdateInfo();
    EXPECT_EQ(panel->getNameLabel(), nullptr);
    saveScreenshot(panel.get(), "panel-information-no-project");
}

/// The leftmost column that holds a pixel near `colour`; -1 when none does.
int firstColumnOf(const QImage& image, const QColor& colour)
{
    // Goes column by column, so the first hit is the leftmost one. The limit of 40 leaves out
    // smoothed edge pixels that are mixed too far with the background.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                    std::abs(pixel.blue() - colour.blue()) <
                40)
                return x;
        }
    return -1;
}

TEST_F(InfoControlTest, TheVersionLabelPaintsTheThreePartsInTurn)
{
    build();
    auto* version = panel->findChild<InfoControlVersion*>();
    ASSERT_NE(version, nullptr);
    EXPECT_GE(version->width(), 110);
    const QImage image = version->grab().toImage();
    const int green = firstColumnOf(image, Qt::darkGreen);
    const int blue = firstColumnOf(image, Qt::blue);
    const int red = firstColumnOf(image, Qt::red);
    // This check also covers the other two colours: a missing one gives -1, which cannot be
    // greater than the column before it, so one of the comparisons below fails.
    ASSERT_GE(green, 0);
    EXPECT_LT(green, blue);
    EXPECT_LT(blue, red);
    expectUnclipped(version);
    saveScreenshot(version, "label-version");
}

} // namespace
} // namespace kv
