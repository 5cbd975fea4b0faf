// The section module in the real main window: its mode tabs and pages, the module number that
// follows the page shown, boreholes picked on the plan with real clicks, the section list's
// commands, the folding side panel of the terrain section, and the module's answers to the host.

#include "app/main_controller.h"
#include "app/main_window.h"
#include "app/menu_state.h"
#include "constants/settings_keys.h"
#include "model/project/db_project.h"
#include "platform/drawing/dxf.h"
#include "platform/drawing/ezdxf_reader.h"
#include "plugins/crossview/modes/section_mode_fixture.h"
#include "plugins/crossview/support/canvas_cursor.h"
#include "plugins/crossview/support/example_project.h"
#include "plugins/crossview/support/terrain_load.h"
#include "plugins/intervals/support/interval_shell.h"
#include "plugins/sheets/section/section_builder.h"
#include "support/find_controls.h"
#include "support/layout_checks.h"
#include "support/read_only_folder.h"
#include "support/window_input.h"
#include "support/working_folder.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMetaMethod>
#include <QOpenGLWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace kv::test {
namespace {

// The position is kept as floats because the tests turn it into plan pixels, while z is kept as
// text because the same characters go into the project and are then looked for in the drawn sheet.
struct Borehole
{
    std::wstring name;
    float x;
    float y;
    std::wstring z;
};

// The distances expected in the sheet follow from these coordinates. From 1 to 3 it is 40 east and
// 20 north, so 44.72 m. From 3 to 2 it is 20 and 20, so 28.28 m. Moving a borehole changes the
// texts that the sheet test looks for.
const std::vector<Borehole> kRow{
    {L"1", 100, 200, L"120.5"}, {L"2", 120, 240, L"119.8"}, {L"3", 140, 220, L"118.2"}};

/// Boreholes in a row with two layers each, the lower one of two elements.
Ref<DBProject> siteInARow()
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"Участок.KVR");
    // The folder name is part of the output path: the tests pass it to sectionOutputFolder to find
    // the drawing that a build writes.
    project->setFolder(L"Участок");
    for (const Borehole& borehole : kRow) {
        PointRecord at;
        at.x = QString::number(borehole.x).toStdWString();
        at.y = QString::number(borehole.y).toStdWString();
        at.z = borehole.z;
        project->addPoint(borehole.name, PointEntry{ExcavationKind::Borehole, {at}});
        project->addLithology({borehole.name, L"2.0"}, {L"1", L"Суглинок"});
        project->addLithology({borehole.name, L"6.0"}, {borehole.name == L"2" ? L"3" : L"2", L"Песок"});
    }
    // The second value is a depth below the borehole's mouth. For borehole 1, 120.5 less 3.0 gives
    // the 117.50 expected in the sheet, and for borehole 3, 118.2 less 3.5 gives 114.70. Borehole
    // 2 has no water and carries the sample instead.
    project->addWaterLevel({L"1", L"3.0"}, {2024, 5, 14, WaterLevelKind::Appeared, 0});
    project->addWaterLevel({L"3", L"3.5"}, {2024, 5, 15, WaterLevelKind::Appeared, 0});
    project->addSample({L"2", L"1.5"}, SampleKind::Monolith);
    return project;
}

/// The same site with section 1 through all three boreholes.
Ref<DBProject> siteWithASection()
{
    Ref<DBProject> project = siteInARow();
    project->addSectionLine(L"Разрез: 1 - 1'", {{L"1", 1}, {L"2", 2}, {L"3", 3}});
    // The last two numbers are the mouth elevations of the end boreholes, 1 and 3. The parameter
    // grid shows the first of them as "120.50".
    project->addSectionLineParams(L"Разрез: 1 - 1'", {L"1", L"3", 0, 0, 120.5f, 118.2f});
    return project;
}

/// The section module opened from its menu entry over a project, and the user's hand on it.
class SectionModule
{
public:
    // A constructor cannot hold ASSERT macros, since they return from the function. A module that
    // fails to open is therefore left with null pointers, and each test has to assert opened()
    // before it uses the accessors, which dereference modes_ unchecked.
    explicit SectionModule(const DBProject& project) : shell_(project)
    {
        EXPECT_TRUE(chooseAction(main().action(MenuEntry::Section)));
        // The clicks and keys of the tests go through the real window, so it has to be exposed
        // before the first of them.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shell_.fixture().window()));
        QTest::qWait(50); // the module window takes its place
        widget_ = main().moduleWidget(KV_Modes::Section);
        // Leaving here keeps modes_ and cursor_ null, which opened() reports through widget_ and
        // modes_.
        if (!widget_)
            return;
        modes_ = widget_->findChild<QTabWidget*>(QStringLiteral("sectionModes"));
        cursor_ = std::make_unique<CanvasCursor>(widget_);
    }

    bool opened() const { return widget_ && modes_; }
    MainController& main() { return shell_.fixture().main(); }
    MainWindow* mainWindow() { return shell_.fixture().window(); }
    KelvoraController& controller() { return shell_.fixture().controller(); }
    // Valid only while a project is open. After the project is closed getProject() gives null, as
    // the last test checks, and this must no longer be called.
    IDBProject& project() { return *controller().getProject(); }
    KVWidget* widget() const { return widget_; }
    QTabWidget* modes() const { return modes_; }
    KV_Modes mode() { return controller().getMode(); }

    /// The page of the mode tab `index` and its inner tabs.
    QWidget* modePage(int index) const { return modes_->widget(index); }
    // The inner tabs have the same object name on both mode tabs, so the search starts from the
    // mode's own page and not from the module widget.
    QTabWidget* pages(int index) const
    {
        return modePage(index)->findChild<QTabWidget*>(QStringLiteral("sectionPages"));
    }
    // The events are processed at once so that whatever the module queues on the change, such as
    // new layout or a new module number, is done before the caller looks.
    void showMode(int index) { modes_->tabBar()->setCurrentIndex(index), QApplication::processEvents(); }
    void showPage(int mode, int page)
    {
        // The mode comes first: the inner page is then changed on a mode tab that is already
        // shown, so the module number read afterwards belongs to this page.
        showMode(mode);
        pages(mode)->tabBar()->setCurrentIndex(page);
        QApplication::processEvents();
    }

    /// The control of type T captioned `caption` on the mode's page.
    template <class T>
    T* control(int mode, const QString& caption) const
    {
        // The first match wins, whether visible or not. When nothing matches, the failure names
        // the caption and the result is null.
        for (T* candidate : modePage(mode)->findChildren<T*>())
            if (candidate->text() == caption)
                return candidate;
        ADD_FAILURE() << "no control " << caption.toStdString();
        return nullptr;
    }
    // Mode 0 is the default throughout these helpers, so a test of the terrain tab has to pass 1
    // explicitly.
    QPushButton* button(const QString& caption, int mode = 0) const
    {
        return control<QPushButton>(mode, caption);
    }
    void click(const QString& caption, int mode = 0)
    {
        QAbstractButton* target = button(caption, mode);
        // A failed ASSERT returns from this helper only. The calling test is marked as failed but
        // goes on with its next statement.
        ASSERT_TRUE(target);
        // The side panel scrolls, so a button may lie outside the visible part, where a click
        // through the window would not reach it. The test:: prefix is needed because this class's
        // own click hides the free function.
        test::scrollIntoView(target);
        EXPECT_TRUE(test::click(target));
        QApplication::processEvents();
    }

    /// The plan of the mode tab shown.
    QOpenGLWidget* plan() const { return plan(modes_->currentIndex()); }
    QOpenGLWidget* plan(int mode) const
    {
        // Both mode tabs have a plan of the same name, so it is looked up under the page of the
        // mode. The overload without an argument takes the mode tab shown at the moment of the
        // call.
        return modePage(mode)->findChild<QOpenGLWidget*>(QStringLiteral("sectionPlan"));
    }
    QListView* sectionList(int mode = 0) const
    {
        // The view is recognised by the class name in its meta-object, so the test needs no header
        // of the module's private classes. The name has to include the namespace. Null when the
        // page has no such list.
        for (QListView* view : modePage(mode)->findChildren<QListView*>())
            if (view->inherits("kv::SectionListView"))
                return view;
        return nullptr;
    }

    /// The drawing point under the plan's pixel, as the canvas reports it in the status bar.
    QPointF drawingPointAt(const QPoint& pixel) { return cursor_->drawingPointAt(plan(), pixel); }
    // The pointer moves over the plan of the shown tab. A test therefore switches to its mode tab
    // before it picks boreholes.
    void movePointer(const QPoint& pixel) { cursor_->move(plan(), pixel); }
    QPoint pixelOf(float x, float y) { return cursor_->pixelOf(plan(), x, y); }
    /// Hovers over the borehole's symbol and clicks it, as the user picks it.
    void pickBorehole(const Borehole& borehole)
    {
        // Drawing coordinates are turned into a pixel for each pick, so the test does not depend
        // on the zoom that the plan opened with.
        const QPoint at = pixelOf(borehole.x, borehole.y);
        movePointer(at);
        EXPECT_TRUE(test::clickAt(plan(), at));
        QApplication::processEvents();
    }
    void clickSection(int row, int mode = 0)
    {
        QListView* list = sectionList(mode);
        // The row is checked first because visualRect of an index that does not exist is empty,
        // and the click would land somewhere meaningless.
        ASSERT_TRUE(list && list->model()->rowCount() > row);
        // visualRect is in the coordinates of the viewport and not of the list with its frame,
        // which is why the click goes to the viewport.
        const QRect item = list->visualRect(list->model()->index(row, 0));
        EXPECT_TRUE(test::clickAt(list->viewport(), item.center()));
        QApplication::processEvents();
    }

private:
    // Declared first, so it is built before the pointers below are looked up and destroyed after
    // the cursor that was made for its widget.
    IntervalShell shell_;
    // widget_ and modes_ belong to the main window and are only looked at from here. They must not
    // be used once the project is closed, because the host then no longer has the module widget.
    KVWidget* widget_ = nullptr;
    QTabWidget* modes_ = nullptr;
    std::unique_ptr<CanvasCursor> cursor_;
};

/// Counts the sections handed to the editor; their interfaces are only declared here.
class HandOverCounter : public QObject
{
    Q_OBJECT

public:
    // Connects by meta-method. The slot is found by its normalised signature, which must match the
    // declaration below to the letter and hold no spaces; the two literals join without one. A
    // wrong signature gives index -1 and an invalid method, the connection fails, and the false
    // result stops the test.
    bool listenTo(KVWidget* editor)
    {
        return connect(editor, QMetaMethod::fromSignal(&KVWidget::signalSetSectionCalcController), this,
                       metaObject()->method(
                           metaObject()->indexOfSlot("count(ISectionAnalysisReliefController*,"
                                                     "IColumnCalcController*,ISectionCommonController*)")));
    }

    // The number of hand-overs, so that a build that delivers the section twice is noticed as well
    // as one that delivers nothing.
    int calls = 0;
    // The pointers of the latest hand-over. The test only compares them with null and never calls
    // through them.
    ISectionAnalysisReliefController* analysis = nullptr;
    ISectionCommonController* common = nullptr;

public slots:
    void count(ISectionAnalysisReliefController* analysisValue, IColumnCalcController*,
               ISectionCommonController* commonSection)
    {
        ++calls;
        analysis = analysisValue;
        common = commonSection;
    }
};

TEST(SectionModuleTest, OpensOnTheSectionModeWithOnlyTheCommandsThatNeedNoSection)
{
    SectionModule module(*siteInARow());
    ASSERT_TRUE(module.opened()) << "the real section module is not loaded";

    // The texts also fix the indices used in all the tests: mode 0 is without the terrain model
    // and mode 1 with it. The editor is page 2 in mode 0 but page 1 in mode 1, because only mode 0
    // has a relief page.
    EXPECT_EQ(tabTexts(module.modes()), (QStringList{"Без использования ЦММ", "С использованием ЦММ"}));
    EXPECT_EQ(tabTexts(module.pages(0)), (QStringList{"Выработки", "Рельеф", "Редактор"}));
    EXPECT_EQ(tabTexts(module.pages(1)), (QStringList{"Выработки", "Редактор"}));
    EXPECT_EQ(module.mode(), KV_Modes::Section);

    // No section has been chosen yet, so the commands that act on a chosen one are off. Both mode
    // tabs have the six buttons, and each tab is checked against the same table.
    const std::map<QString, bool> enabled{{"Добавить", true},  {"Просмотреть", false},
                                          {"Удалить", false},  {"Удалить все", true},
                                          {"Изменить", false}, {"Формировать", false}};
    for (int mode : {0, 1})
        for (const auto& [caption, on] : enabled)
            EXPECT_EQ(module.button(caption, mode)->isEnabled(), on)
                << caption.toStdString() << " in tab " << mode;
    EXPECT_TRUE(module.control<QCheckBox>(0, "Все")->isEnabled());

    // Scales and the relief interval open at their defaults; without a terrain model nothing loads.
    for (QComboBox* box : module.modePage(0)->findChildren<QComboBox*>()) {
        // The choosers are told apart by their number of entries: six for a scale, eight for the
        // relief interval. Adding an entry to either means changing these counts here and in the
        // terrain test.
        if (box->count() == 6) {
            EXPECT_EQ(box->currentText(), QStringLiteral("100"));
        }
    }
    // The result is kept in a flag, so the test also fails when no chooser with eight entries is
    // found.
    bool intervalShown = false;
    for (QComboBox* box : module.modePage(1)->findChildren<QComboBox*>())
        if (box->count() == 8)
            intervalShown = box->currentText() == QStringLiteral("1000");
    EXPECT_TRUE(intervalShown);
    // Loading is off because this project names no terrain file. A project that already keeps a
    // file name opens with the button on, as the test with the bare name shows.
    QPushButton* load = module.button("Загрузить", 1);
    EXPECT_TRUE(load && !load->isEnabled());
    // The end of this caption tells where a build goes: "CAD" for a drawing file, "Редактор" when
    // the editor setting is on.
    EXPECT_TRUE(module.control<QLabel>(0, "Формирование разрезов:  CAD"));

    saveScreenshot(module.widget(), QStringLiteral("section_module"));
    // The side panels as a whole, beyond what their scroll areas show.
    // Each is pictured on its shown page, laid out as the user sees it.
    for (const auto& [mode, roll] :
         {std::pair{0, "kv::SectionExcavationRoll"}, {1, "kv::SectionDigitalRoll"}}) {
        module.showPage(mode, 0);
        // The widget inside the scroll area is pictured, not the area itself, so the part scrolled
        // out of sight is in the picture too. mid(4) drops "kv::" from the class name, which gives
        // a file name such as SectionExcavationRoll.
        for (QScrollArea* area : module.modePage(mode)->findChildren<QScrollArea*>())
            if (area->inherits(roll))
                saveScreenshot(area->widget(), QString::fromLatin1(roll).mid(4));
    }
    module.showPage(0, 1);
    saveScreenshot(module.widget(), QStringLiteral("section_relief_page"));
    module.showPage(1, 0);
    saveScreenshot(module.widget(), QStringLiteral("section_terrain_page"));
}

TEST(SectionModuleTest, EveryPageShowsItsTextsWholeOnEachScreen)
{
    // A project with a section is used so that the section list has a row whose text can be
    // checked as well.
    SectionModule module(*siteWithASection());
    ASSERT_TRUE(module.opened());
    const struct
    {
        int mode;
        int page;
        const char* name;
    } pages[] = {{0, 0, "excavations"}, {0, 1, "relief"}, {1, 0, "terrain"}};
    // The callback runs once for each screen size and goes through the three pages again. Each
    // page is shown before it is checked, so that it is laid out for that size.
    atEachScreenSize(module.mainWindow(), [&](const QString& screen) {
        for (const auto& page : pages) {
            SCOPED_TRACE(page.name);
            module.showPage(page.mode, page.page);
            saveScreenshot(module.widget(), QStringLiteral("section_%1_%2").arg(page.name, screen));
            expectNothingCutOff(module.modePage(page.mode));
        }
    });
}

TEST(SectionModuleTest, TheModuleNumberFollowsThePageShown)
{
    SectionModule module(*siteInARow());
    ASSERT_TRUE(module.opened());
    struct Step
    {
        int mode;
        // The inner page to show.
        int page; // -1: only the mode tab changes
        KV_Modes expected;
    };
    // The order matters, because each step starts from the pages left by the one before. Step 1
    // leaves tab 0 on its relief page, step 2 goes to tab 1, and step 3 returns to tab 0 and must
    // report Relief again without touching the inner tabs. The editor pages of both tabs share one
    // module number.
    const Step steps[] = {
        {0, 1, KV_Modes::Relief},        {1, -1, KV_Modes::TerrainSection},
        {0, -1, KV_Modes::Relief}, // back on the mode tab whose relief page is still shown
        {0, 0, KV_Modes::Section},       {0, 2, KV_Modes::SectionEditor},
        {1, 1, KV_Modes::SectionEditor}, {1, 0, KV_Modes::TerrainSection},
    };
    for (const Step& step : steps) {
        // With -1 the inner tabs are left alone, which tests that changing the mode tab by itself
        // updates the module number.
        if (step.page < 0) {
            module.showMode(step.mode);
        } else {
            module.showPage(step.mode, step.page);
        }
        EXPECT_EQ(module.mode(), step.expected) << "tab " << step.mode << ", page " << step.page;
    }
}

TEST(SectionModuleTest, BoreholesPickedOnThePlanMakeASectionThatTheListOffers)
{
    SectionModule module(*siteInARow());
    ASSERT_TRUE(module.opened());
    // The order 1, 3, 2 is neither that of the names nor that of the x coordinates (100, 140,
    // 120), so a section sorted by either would fail the comparison below.
    for (const Borehole& borehole : {kRow[0], kRow[2], kRow[1]})
        module.pickBorehole(borehole);
    EXPECT_EQ(messagesDuring([&module] { module.click("Добавить"); }), QStringList());

    const std::wstring name = L"Разрез: 1 - 1'";
    // The project's own table, read after the button was pressed: the name was not typed anywhere,
    // the module gave it to the first section of the project.
    const SectionLineTable& lines = module.project().getSectionLines();
    ASSERT_EQ(lines.count(name), 1u);
    // The second member is the place along the section, counted from 1 in the order of the clicks:
    // borehole 3 was clicked second and gets 2.
    const std::vector<SectionPointRef> expected{{L"1", 1}, {L"3", 2}, {L"2", 3}};
    EXPECT_EQ(lines.at(name), expected);
    ASSERT_EQ(module.sectionList()->model()->rowCount(), 1);
    EXPECT_EQ(module.sectionList()->model()->index(0, 0).data().toString(), QString::fromStdWString(name));

    // A click on the row makes it the chosen section, and this is what switches on the four
    // commands that were off when the module opened.
    module.clickSection(0);
    for (const char* caption : {"Удалить", "Изменить", "Просмотреть", "Формировать"})
        EXPECT_TRUE(module.button(caption)->isEnabled()) << caption;
    saveScreenshot(module.modePage(0), QStringLiteral("section_with_a_section"));

    // Viewing leaves nothing else to do; ending it gives every command back.
    module.click("Просмотреть");
    // "Просмотреть" itself is missing from this list because it has to stay usable: pressing it
    // again is what ends the viewing.
    for (const char* caption : {"Добавить", "Удалить", "Изменить", "Удалить все", "Формировать"})
        EXPECT_FALSE(module.button(caption)->isEnabled()) << caption;
    EXPECT_FALSE(module.control<QCheckBox>(0, "Все")->isEnabled());
    saveScreenshot(module.modePage(0), QStringLiteral("section_viewed"));
    module.click("Просмотреть");
    for (const char* caption : {"Добавить", "Удалить", "Изменить", "Удалить все", "Формировать"})
        EXPECT_TRUE(module.button(caption)->isEnabled()) << caption;

    // "Все" alone decides whether "Формировать" is offered, until the next click on a section.
    QCheckBox* all = module.control<QCheckBox>(0, "Все");
    // The click goes 5 pixels from the left edge, onto the box itself. A check box answers only
    // over its box and text, so the middle of a widget stretched across the panel could miss.
    EXPECT_TRUE(test::clickAt(all, QPoint(5, all->height() / 2)));
    EXPECT_TRUE(module.button("Формировать")->isEnabled());
    EXPECT_TRUE(test::clickAt(all, QPoint(5, all->height() / 2)));
    // The section clicked earlier no longer counts after "Все" was ticked and unticked, so the
    // command is off until the row is clicked again.
    EXPECT_FALSE(module.button("Формировать")->isEnabled());
    module.clickSection(0);
    EXPECT_TRUE(module.button("Формировать")->isEnabled());
}

TEST(SectionModuleTest, ASectionBuiltForTheEditorIsHandedToTheEditorPage)
{
    // Set before the module is opened, because the label checked below already has to show the
    // editor when the page appears.
    testSettings().set(kIsSectionEditorActivated, true);
    SectionModule module(*siteWithASection());
    ASSERT_TRUE(module.opened());
    EXPECT_TRUE(module.control<QLabel>(0, "Формирование разрезов:  Редактор"));
    // The editor is an outside module: its stand-in here is a module widget of the host's tests.
    QWidget* editorPage = module.pages(0)->widget(2);
    // The right widget is recognised by its "probeMode" property. isValid() asks whether the
    // property exists at all, so its value does not matter.
    KVWidget* editor = nullptr;
    for (KVWidget* child : editorPage->findChildren<KVWidget*>())
        if (child->property("probeMode").isValid())
            editor = child;
    ASSERT_TRUE(editor) << "the editor page holds no editor";
    HandOverCounter handedOver;
    // The connection has to stand before the build: the signal is sent during it and would not be
    // repeated for a late listener.
    ASSERT_TRUE(handedOver.listenTo(editor));

    module.clickSection(0);
    EXPECT_EQ(messagesDuring([&module] { module.click("Формировать"); }), QStringList());
    // The setting lives outside the module, so it is put back here once the build has used it;
    // otherwise whatever runs next would build for the editor too.
    testSettings().set(kIsSectionEditorActivated, false);
    EXPECT_EQ(handedOver.calls, 1);
    EXPECT_TRUE(handedOver.analysis && handedOver.common);
    // The build itself moves the tabs to the editor page, and the module number follows as it does
    // when the user changes the page.
    EXPECT_EQ(module.pages(0)->currentIndex(), 2);
    EXPECT_EQ(module.mode(), KV_Modes::SectionEditor);
}

TEST(SectionModuleTest, AFailedBuildLeavesNoWordOfTheEarlierDrawingInTheStatusBar)
{
    SectionModule module(*siteWithASection());
    ASSERT_TRUE(module.opened());
    module.clickSection(0);
    const QString folder = sectionOutputFolder(QString::fromStdWString(testSettings().get(kProjectPath)),
                                               module.project().getFolder());
    // The file name is made from the section's number, "1", and not from its full name in the
    // list.
    const QString path = QDir(folder).filePath(QString::fromStdWString(sectionDrawingTitle(L"1")) + ".dxf");
    // A function and not a stored string, since the message has to be read anew after each of the
    // two builds.
    const auto status = [&module] { return module.mainWindow()->statusBar()->currentMessage(); };
    // The first build has to succeed, so that there is an earlier message that the failed build
    // could leave behind.
    EXPECT_EQ(messagesDuring([&module] { module.click("Формировать"); }), QStringList());
    ASSERT_EQ(status(), QStringLiteral("Чертеж записан: ") + QDir::toNativeSeparators(path));

    QStringList messages;
    {
        // The guard lives only in this block, so the second build alone runs under it and the
        // checks below do not.
        const ReadOnlyFolder locked(folder);
        messages = messagesDuring([&module] { module.click("Формировать"); });
    }
    EXPECT_EQ(messages.size(), 1) << "the failed save is told";
    // The message of a successful build begins with this word. The text after a failure is not
    // fixed here; it only must not begin like that.
    EXPECT_FALSE(status().startsWith(QStringLiteral("Чертеж"))) << status().toStdString();
}

/// The tab «Параметры разрезов» of the mode's side tabs, with its list of sections and the grid of
/// the chosen one's parameters.
struct ParametersTab
{
    QTabWidget* sideTabs = nullptr;
    QListView* list = nullptr;
    QTreeView* grid = nullptr;
};

// Looks the controls up by tab captions and class names. What is not found stays null, so the
// caller has to check all three pointers before use.
ParametersTab parametersTabOf(QWidget* page)
{
    ParametersTab tab;
    for (QTabWidget* tabs : page->findChildren<QTabWidget*>())
        if (tabTexts(tabs) == QStringList{"Разрез", "Параметры разрезов"})
            tab.sideTabs = tabs;
    // Without the side tabs there is no page to search in, and going on would dereference null.
    if (!tab.sideTabs)
        return tab;
    // The search is limited to the second side tab, the one with the parameters, so views
    // elsewhere on the mode's page cannot be taken by mistake.
    for (QListView* view : tab.sideTabs->widget(1)->findChildren<QListView*>())
        if (view->inherits("kv::SectionListParamView"))
            tab.list = view;
    tab.grid = tab.sideTabs->widget(1)->findChild<QTreeView*>();
    return tab;
}

TEST(SectionModuleTest, ASectionClickedInTheParameterListFillsTheGrid)
{
    SectionModule module(*siteWithASection());
    ASSERT_TRUE(module.opened());
    // The names take the members in the order in which the struct declares them, so a new member
    // in front of these would shift them.
    const auto [sideTabs, list, grid] = parametersTabOf(module.modePage(0));
    ASSERT_TRUE(sideTabs && list && grid);
    // The parameter tab has to be in front before the list is clicked, since a hidden widget
    // cannot receive the click.
    sideTabs->tabBar()->setCurrentIndex(1);
    ASSERT_EQ(list->model()->rowCount(), 1);

    EXPECT_TRUE(test::clickAt(list->viewport(), list->visualRect(list->model()->index(0, 0)).center()));
    QApplication::processEvents();
    const QAbstractItemModel* rows = grid->model();
    // The grid is a tree with names in column 0 and values in column 1. The top row is the
    // section, its two children are the first and the last borehole, and under each borehole row 0
    // holds the metres and row 1 the elevation.
    const QModelIndex root = rows->index(0, 0);
    EXPECT_EQ(rows->index(0, 1).data().toString(), QStringLiteral("Разрез: 1 - 1'"));
    ASSERT_EQ(rows->rowCount(root), 2);
    // Child rows hang on the index of column 0, so this index, not the one of the value column, is
    // the parent for the borehole's own rows.
    const QModelIndex first = rows->index(0, 0, root);
    EXPECT_EQ(first.data().toString(), QStringLiteral("Первая скважина"));
    EXPECT_EQ(rows->index(0, 1, root).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(rows->index(1, 1, root).data().toString(), QStringLiteral("3"));
    EXPECT_EQ(rows->index(1, 1, first).data().toString(), QStringLiteral("120.50"));
    saveScreenshot(module.modePage(0), QStringLiteral("section_parameters"));
}

// The guide's steps on «Параметры разрезов», on the example as it opens: each of its sections is
// listed on both mode tabs; the metres of the first borehole, typed into the grid and saved with the
// button above it, reach the section of that tab.
TEST(SectionModuleTest, TheExamplesSectionsTakeTheMetresTypedOnTheParametersTabOfEachMode)
{
    SectionModule module(*readExampleProject());
    ASSERT_TRUE(module.opened());
    // Each mode keeps its section parameters in a table of its own. The member pointer lets one
    // loop body check the table that belongs to the tab.
    const struct
    {
        int mode;
        const SectionLineParamsTable& (IDBProject::*params)() const;
    } modes[] = {{0, &IDBProject::getSectionLineParams}, {1, &IDBProject::getTerrainSectionLineParams}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        module.showMode(m.mode);
        const auto [sideTabs, list, grid] = parametersTabOf(module.modePage(m.mode));
        ASSERT_TRUE(sideTabs && list && grid);
        EXPECT_TRUE(test::clickAt(sideTabs->tabBar(), sideTabs->tabBar()->tabRect(1).center()));
        QApplication::processEvents();
        QStringList listed;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            listed << list->model()->index(row, 0).data().toString();
        EXPECT_EQ(listed, (QStringList{"Разрез: 1 - 1'", "Разрез: 2 - 2'", "Разрез: 3 - 3'"}));

        // The second of the three sections is taken, so a grid that always showed the first one
        // would fail: this section runs from borehole 7 to borehole 8.
        EXPECT_TRUE(test::clickAt(list->viewport(), list->visualRect(list->model()->index(1, 0)).center()));
        QApplication::processEvents();
        const QAbstractItemModel* rows = grid->model();
        const QModelIndex root = rows->index(0, 0);
        ASSERT_EQ(rows->rowCount(root), 2);
        EXPECT_EQ(rows->index(0, 1, root).data().toString(), QStringLiteral("7"));
        EXPECT_EQ(rows->index(1, 1, root).data().toString(), QStringLiteral("8"));
        const QModelIndex first = rows->index(0, 0, root);
        EXPECT_EQ(rows->index(1, 1, first).data().toString(), QStringLiteral("145.07"));
        const QModelIndex metres = rows->index(0, 1, first);
        // The value has to be 0 before the edit, so that the 5 found in the project at the end can
        // only come from the typing.
        ASSERT_EQ(metres.data().toString(), QStringLiteral("0"));

        EXPECT_TRUE(test::doubleClickAt(grid->viewport(), grid->visualRect(metres).center()));
        QApplication::processEvents();
        // The double click opens the cell's editor and gives it the focus. Checking that the grid
        // is its ancestor makes sure that the keys do not go to some other field.
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && grid->isAncestorOf(editor)) << "no editor of the metres";
        // Selects the old value, so that the 5 replaces it and is not added to the 0.
        EXPECT_TRUE(test::key(editor, Qt::Key_A, Qt::ControlModifier));
        EXPECT_TRUE(test::type(editor, QStringLiteral("5")));
        EXPECT_TRUE(test::key(editor, Qt::Key_Return));
        QApplication::processEvents();
        QToolBar* bar = sideTabs->widget(1)->findChild<QToolBar*>();
        ASSERT_TRUE(bar && !bar->actions().isEmpty());
        // The save command is found by its place, first on the bar, and its caption is then
        // checked so that a reordered bar is noticed.
        QAction* save = bar->actions().front();
        EXPECT_EQ(save->text(), QStringLiteral("Сохранить параметры разрезва"));
        EXPECT_TRUE(test::click(bar->widgetForAction(save)));
        QApplication::processEvents();
        // The parentheses are needed because a call binds tighter than the .* operator. at()
        // throws when the section is missing from the table, which also fails the test.
        EXPECT_EQ((module.project().*m.params)().at(L"Разрез: 2 - 2'").startDistance, 5);
        saveScreenshot(module.modePage(m.mode), QStringLiteral("example_section_parameters_%1").arg(m.mode));
    }
}

/// The texts of a drawing with their insertion points, and how many entities lie on each layer.
struct DrawnSheet
{
    // A multimap, because the same text may stand in several places: the bottom "6.0" is written
    // for each of the three boreholes.
    std::multimap<QString, QPointF> texts;
    std::map<QString, int> layers;
    std::map<QString, int> types;
    // One point for each block name; a second insertion of the same block replaces the first.
    std::map<QString, QPointF> blocks;
    /// The first corner of every solid: the sample signs are solids.
    std::vector<QPointF> solids;
    /// The ends of every line and the vertices of every polyline.
    std::vector<QPointF> vertices;
    QStringList errors;

    /// Whether some text `text` stands within `tolerance` of the column at `x`.
    bool hasTextNear(const QString& text, double x, double tolerance = 20) const
    {
        // Only the x distance counts, so a text may stand at any height of the column. With the
        // column at 100 and a text at 112, the default tolerance of 20 accepts it and a tolerance
        // of 1 does not.
        const auto [from, to] = texts.equal_range(text);
        return std::any_of(from, to,
                           [&](const auto& entry) { return std::abs(entry.second.x() - x) <= tolerance; });
    }

    /// The insertion point of the only text that reads `text`.
    std::optional<QPointF> textAt(const QString& text) const
    {
        // A text that occurs twice gives nothing, as if it were missing, because there would be no
        // telling which of the two points is meant.
        return texts.count(text) == 1 ? std::optional(texts.find(text)->second) : std::nullopt;
    }

    /// The drawing height of an elevation, from the ruler's labels of the nearest two whole metres
    /// under it (the ground may rise above the ruler's top).
    std::optional<double> rulerY(double metres) const
    {
        // Goes down from the whole metre under the elevation until two neighbouring labels are
        // found, at most 20 tries. For 122.0 on a ruler that ends at 121.0, the pair is 121.0 and
        // 120.0. With labels 10 units apart the result is 10 units above the 121.0 label.
        for (double whole = std::floor(metres); whole > std::floor(metres) - 20; --whole) {
            const auto upper = textAt(QString::number(whole, 'f', 1));
            const auto lower = textAt(QString::number(whole - 1, 'f', 1));
            if (upper && lower)
                return upper->y() + (metres - whole) * (upper->y() - lower->y());
        }
        return std::nullopt;
    }

    /// The highest vertex strictly between two columns, clear of their boxes: the ground there.
    std::optional<double> groundBetween(double left, double right) const
    {
        // Stays empty when no vertex lies between the columns, so a missing ground line is told
        // apart from one at height 0.
        std::optional<double> highest;
        // The margin of 2 units at each side keeps the outlines of the columns out. Only vertices
        // are compared, not points along the lines between them. Layer borders lie lower and lose
        // to the ground.
        for (const QPointF& vertex : vertices)
            if (vertex.x() > left + 2 && vertex.x() < right - 2)
                highest = std::max(highest.value_or(vertex.y()), vertex.y());
        return highest;
    }
};

// Turns the JSON of the independent reader into lookups by text, layer, type and block. A key
// missing from the JSON reads as an empty array or string, so an unreadable drawing gives an empty
// sheet and the checks on its contents fail.
DrawnSheet readSheet(const QString& path)
{
    const QJsonObject drawing = readWithEzdxf(path);
    DrawnSheet sheet;
    for (const QJsonValue error : drawing["errors"].toArray())
        sheet.errors << error.toString();
    for (const QJsonValue value : drawing["entities"].toArray()) {
        const QJsonObject entity = value.toObject();
        ++sheet.layers[entity["layer"].toString()];
        ++sheet.types[entity["type"].toString()];
        // Keeps x and y and drops any third coordinate, as the sheet is a flat drawing.
        const auto pointOf = [](const QJsonValue& value) {
            const QJsonArray at = value.toArray();
            return QPointF(at[0].toDouble(), at[1].toDouble());
        };
        // The branches below depend on their order: whatever has a "text" goes into texts,
        // whatever its type is. The loop over "points" stands outside the chain and does nothing
        // for an entity that has none.
        const QString type = entity["type"].toString();
        if (entity.contains("text"))
            sheet.texts.emplace(entity["text"].toString(), pointOf(entity["insert"]));
        else if (type == QStringLiteral("INSERT"))
            sheet.blocks[entity["name"].toString()] = pointOf(entity["insert"]);
        else if (type == QStringLiteral("SOLID"))
            sheet.solids.push_back(pointOf(entity["vertices"].toArray().first()));
        else if (type == QStringLiteral("LINE"))
            sheet.vertices.insert(sheet.vertices.end(), {pointOf(entity["start"]), pointOf(entity["end"])});
        for (const QJsonValue point : entity["points"].toArray())
            sheet.vertices.push_back(pointOf(point));
    }
    return sheet;
}

TEST(SectionModuleTest, BoreholesPickedOnThePlanAreDrawnInTheirOrderIntoTheSectionSheet)
{
    SectionModule module(*siteInARow());
    ASSERT_TRUE(module.opened());
    for (const Borehole& borehole : {kRow[0], kRow[2], kRow[1]})
        module.pickBorehole(borehole);
    module.click("Добавить");
    module.clickSection(0);
    // While the sheet is written the project must not be taken away from the module.
    std::optional<bool> releasedWhileWriting;
    // Pressing the button starts this timer with no delay, and its slot runs at the next turn of
    // the event loop. The expected false shows that this turn came during the build, because the
    // same question is answered with true once the build is over.
    QTimer asked;
    asked.setSingleShot(true);
    QObject::connect(&asked, &QTimer::timeout,
                     [&] { releasedWhileWriting = module.main().updateModuleData(KV_Modes::Section); });
    QObject::connect(module.button("Формировать"), &QPushButton::pressed, &asked,
                     [&asked] { asked.start(0); });
    EXPECT_EQ(messagesDuring([&module] { module.click("Формировать"); }), QStringList());
    // Compared with an optional holding false, so the check also fails if the slot never ran and
    // the value stayed empty.
    EXPECT_EQ(releasedWhileWriting, std::optional(false));
    EXPECT_TRUE(module.main().updateModuleData(KV_Modes::Section));

    const QString folder = sectionOutputFolder(QString::fromStdWString(testSettings().get(kProjectPath)),
                                               module.project().getFolder());
    const QString path = QDir(folder).filePath(QString::fromStdWString(sectionDrawingTitle(L"1")) + ".dxf");
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    // Kept beside the screenshots, to be looked at.
    const QString kept =
        QDir(QStringLiteral(KV_SCREENSHOT_DIR)).filePath(QStringLiteral("section_sheet.dxf"));
    // QFile::copy does not overwrite an existing file, so the copy of an earlier run has to go
    // first.
    QFile::remove(kept);
    QFile::copy(path, kept);
    const DrawnSheet sheet = readSheet(path);
    EXPECT_TRUE(sheet.errors.isEmpty()) << sheet.errors.join("; ").toStdString();
    for (const QString layer : {"Разрез_линии", "Разрез_штриховка", "Разрез_текст"})
        EXPECT_GT(sheet.layers.count(layer) ? sheet.layers.at(layer) : 0, 0) << layer.toStdString();
    EXPECT_GT(sheet.types.count("HATCH") ? sheet.types.at("HATCH") : 0, 0) << "the layer bodies are hatched";

    // The columns stand along the section in the order the boreholes were picked.
    const auto first = sheet.textAt("Скв.1"), middle = sheet.textAt("Скв.3"), last = sheet.textAt("Скв.2");
    ASSERT_TRUE(first && middle && last);
    EXPECT_LT(first->x(), middle->x());
    EXPECT_LT(middle->x(), last->x());
    // Each column carries its head's elevation in the table, its layer bottoms and its water.
    const std::pair<QPointF, const Borehole*> columns[] = {
        {*first, &kRow[0]}, {*middle, &kRow[2]}, {*last, &kRow[1]}};
    // The elevation must stand within 1 unit of its own column. The depth of the layer bottom is
    // written beside the column and gets the wider default.
    for (const auto& [at, borehole] : columns) {
        EXPECT_TRUE(sheet.hasTextNear(QString::fromStdWString(borehole->z), at.x(), 1))
            << QString::fromStdWString(borehole->name).toStdString();
        EXPECT_TRUE(sheet.hasTextNear(QStringLiteral("6.0"), at.x())) << "the bottom of the second layer";
    }
    EXPECT_TRUE(sheet.hasTextNear(QStringLiteral("14.05.2024"), first->x()));
    EXPECT_TRUE(sheet.hasTextNear(QStringLiteral("117.50"), first->x())) << "120.5 less 3.0 of water";
    EXPECT_TRUE(sheet.hasTextNear(QStringLiteral("15.05.2024"), middle->x()));
    EXPECT_TRUE(sheet.hasTextNear(QStringLiteral("114.70"), middle->x()));
    EXPECT_TRUE(std::any_of(sheet.solids.begin(), sheet.solids.end(), [&](const QPointF& p) {
        return std::abs(p.x() - last->x()) < 20;
    })) << "the sample of borehole 2";
    // The distances of the table stand between their columns.
    const auto between = [&](const QString& text, const QPointF& left, const QPointF& right) {
        // Strictly between the two columns and below the caption of the left one, which separates
        // the distances of the table from the same number elsewhere. A missing or repeated text
        // gives an empty optional and so false.
        const auto at = sheet.textAt(text);
        return at && at->x() > left.x() && at->x() < right.x() && at->y() < left.y();
    };
    // 44.7 is the root of 40² + 20², and 28.3 in the next line the root of 20² + 20². These are
    // the true distances between the boreholes, not the differences of their x coordinates.
    EXPECT_TRUE(between(QStringLiteral("44.7"), *first, *middle));
    EXPECT_TRUE(between(QStringLiteral("28.3"), *middle, *last));
    // The ruler stands left of the columns, a metre every 10 units at 1:100.
    const auto top = sheet.textAt("121.0"), bottom = sheet.textAt("112.0");
    ASSERT_TRUE(top && bottom);
    EXPECT_LT(top->x(), first->x());
    // From 121.0 down to 112.0 there are nine metres, and at 10 units each that is 90.
    EXPECT_NEAR(top->y() - bottom->y(), 90, 1e-3);
    // Title, legend and title block: the block in the lower right corner, right of every column.
    EXPECT_TRUE(sheet.textAt("Разрез по линии:  1 - 1'"));
    EXPECT_TRUE(sheet.texts.count("Масштабы: верт. 1: 100 гориз. 1: 100"));
    ASSERT_TRUE(sheet.blocks.count("Legend_Rus") && sheet.blocks.count("Stamp_Rus"));
    // Both blocks are compared with the last column in drawing order, which is borehole 2 here,
    // not with the borehole that lies farthest east.
    EXPECT_GT(sheet.blocks.at("Stamp_Rus").x(), last->x());
    EXPECT_LT(sheet.blocks.at("Stamp_Rus").y(), bottom->y());
    EXPECT_GT(sheet.blocks.at("Legend_Rus").x(), last->x());
}

/// A terrain of 4 x 4 cells of 20 m on the level "Рельеф", two faces a cell, under the row of
/// boreholes: it falls 0.5 m a cell to the east. A road on another level is no relief.
QString writeTerrainUnderTheRow(const QString& path)
{
    using namespace drawing;
    EntityCommon road;
    // The grid starts at (90, 190) and reaches (170, 270), so all three boreholes stand over it.
    // At borehole 1, x = 100, the height is 121 - 0.5 * 10 / 20 = 120.75, a quarter of a metre
    // above its mouth.
    Drawing drawing = terrainDrawing(
        {90, 190, 20, 4, 4, [](double x, double) { return 121 - 0.5 * (x - 90) / 20; }}, L"Дороги", road);
    drawing.addEntity(drawing.modelSpace(), makeEntity(Line{{80, 180, 0}, {180, 280, 0}}, road));
    writeDxf(drawing, path);
    return path;
}

TEST(SectionModuleTest, ATerrainLoadedInTwoStepsGivesTheSectionItsGround)
{
    SectionModule module(*siteInARow());
    ASSERT_TRUE(module.opened());
    // The terrain page has to be in front before the boreholes are picked, because the picking
    // helpers work on the plan of the shown tab.
    module.showPage(1, 0);
    QTemporaryDir drawings;
    const QString terrain = writeTerrainUnderTheRow(drawings.filePath(QStringLiteral("Рельеф.dxf")));

    chooseTerrainFile(module.modePage(1), terrain);
    // The pointer is kept because the caption changes between the two steps: the same button reads
    // "Загрузить", then "Продолжить", and then "Загрузить" again.
    QPushButton* load = module.button("Загрузить", 1);
    ASSERT_TRUE(load && load->isEnabled());
    // The first press reads the file and asks for the levels. No terrain is taken over until a
    // level is ticked and the button is pressed a second time.
    EXPECT_EQ(messagesDuring([&module] { module.click("Загрузить", 1); }),
              QStringList{QStringLiteral("Выберите уровни, на которых находится рельеф")});
    EXPECT_EQ(load->text(), QStringLiteral("Продолжить"));

    clickTerrainLevel(module.modePage(1), QStringLiteral("Рельеф"));
    EXPECT_EQ(messagesDuring([&module] { module.click("Продолжить", 1); }), QStringList());
    EXPECT_EQ(load->text(), QStringLiteral("Загрузить"));
    // 4 x 4 cells of two faces each give 32 planes, so the line on the road level has added
    // nothing.
    EXPECT_EQ(module.project().getTerrainModelPlanes().size(), 32u);
    saveScreenshot(module.widget(), QStringLiteral("section_terrain_loaded"));

    // Relief every 50 mm of the section, then the section through the picked boreholes.
    for (QComboBox* box : module.modePage(1)->findChildren<QComboBox*>())
        if (box->count() == 8) {
            // setCurrentIndex changes the entry but does not emit activated, which Qt sends only
            // for a choice by the user. The signal is therefore sent by hand, so that a handler
            // connected to it hears of the choice.
            box->setCurrentIndex(2);
            emit box->activated(2);
        }
    for (const Borehole& borehole : kRow)
        module.pickBorehole(borehole);
    module.click("Добавить", 1);
    module.clickSection(0, 1);
    EXPECT_EQ(messagesDuring([&module] { module.click("Формировать", 1); }), QStringList());
    // Three boreholes make two neighbouring pairs, 1-2 and 2-3, and the relief of each is stored
    // under its pair of names.
    const TerrainReliefTable& reliefs = module.project().getTerrainReliefs();
    ASSERT_EQ(reliefs.size(), 2u) << "one relief a neighbouring pair";
    // Boreholes 1 and 2 are 44.7 m apart, and 50 mm on paper is 5 m at 1:100, so there is room for
    // several points. More than two means that the ground is not just a straight line between the
    // ends.
    for (const auto& [pair, points] : reliefs)
        EXPECT_GT(points.size(), 2u) << "the ground between "
                                     << QString::fromStdWString(pair.first).toStdString();
    const QString folder = sectionOutputFolder(QString::fromStdWString(testSettings().get(kProjectPath)),
                                               module.project().getFolder());
    const DrawnSheet sheet =
        readSheet(QDir(folder).filePath(QString::fromStdWString(sectionDrawingTitle(L"1")) + ".dxf"));
    EXPECT_TRUE(sheet.errors.isEmpty()) << sheet.errors.join("; ").toStdString();
    // The terrain falls 0.5 m every 20 m eastward and stands 120.75 at borehole 1, above its mouth
    // (120.5): the ground beside the borehole is the terrain's, not the line between the mouths.
    const auto first = sheet.textAt("Скв.1"), second = sheet.textAt("Скв.2");
    ASSERT_TRUE(first && second);
    // The terrain falls away from borehole 1, so the highest vertex between the two columns is the
    // one next to it.
    const auto ground = sheet.groundBetween(first->x(), second->x());
    const auto terrainY = sheet.rulerY(120.75);
    ASSERT_TRUE(ground && terrainY);
    // With 10 units to a metre the tolerance is 5 cm. A ground line drawn from the mouth at 120.5
    // would lie 2.5 units lower and fail.
    EXPECT_NEAR(*ground, *terrainY, 0.5);
}

/// The texts of the messages that `action` shows, each answered by Return as the keyboard does.
QStringList messagesAnsweredByReturn(const std::function<void()>& action)
{
    return messagesDuring(action, QMessageBox::Ok, AnswerBy::Return);
}

TEST(SectionModuleTest, ATerrainKeptByItsBareNameIsReadFromTheProjectsFolderWithKeysAlone)
{
    Ref<DBProject> site = siteInARow();
    site->setTerrainModelFile(L"Рельеф.dxf"); // as the example keeps it
    SectionModule module(*site);
    ASSERT_TRUE(module.opened());
    module.showPage(1, 0);
    QTemporaryDir elsewhere;
    // The working folder is set to an empty one, so a file found by its bare name alone cannot
    // come from there by chance. This object is declared after the temporary folder and so is
    // destroyed before it.
    const WorkingFolder started(elsewhere.path());
    const QDir folder(sectionOutputFolder(QString::fromStdWString(testSettings().get(kProjectPath)),
                                          module.project().getFolder()));
    const QString terrain = folder.filePath(QStringLiteral("Рельеф.dxf"));
    // The output folder may still hold the terrain of an earlier run, and then the first attempt
    // would not meet the missing file.
    QFile::remove(terrain);
    QPushButton* load = module.button("Загрузить", 1);
    QListView* levels = nullptr;
    for (QListView* view : module.modePage(1)->findChildren<QListView*>())
        if (view->inherits("kv::SectionDigitModelLayerView"))
            levels = view;
    // The button is on without any file chosen by hand, because the project already keeps a name.
    ASSERT_TRUE(load && load->isEnabled() && levels);
    test::scrollIntoView(load);

    // Not beside the project yet: the message names where it was looked for, and nothing was read.
    EXPECT_EQ(messagesAnsweredByReturn([load] { EXPECT_TRUE(test::key(load, Qt::Key_Space)); }),
              QStringList{QStringLiteral("Файл: ") + terrain + QStringLiteral(" не найден!")});
    // The failed read must not move the button on to its second step.
    EXPECT_EQ(load->text(), QStringLiteral("Загрузить"));

    // mkpath(".") creates the project's output folder itself and also succeeds when it is there
    // already.
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    writeTerrainUnderTheRow(terrain);
    EXPECT_EQ(messagesAnsweredByReturn([load] { EXPECT_TRUE(test::key(load, Qt::Key_Space)); }),
              QStringList{QStringLiteral("Выберите уровни, на которых находится рельеф")});
    EXPECT_EQ(load->text(), QStringLiteral("Продолжить"));

    // Tab reaches the levels; Space ticks the current one, again unticks it, a third time ticks it.
    EXPECT_TRUE(test::key(load, Qt::Key_Tab));
    ASSERT_TRUE(levels->hasFocus());
    const auto currentLevel = [levels] { return levels->currentIndex().data().toString(); };
    // Moves down until the wanted level is the current one. The count of rows bounds the loop, so
    // a list without this level ends in the failed check below and not in an endless loop.
    for (int row = 0; row < levels->model()->rowCount() && currentLevel() != QStringLiteral("Рельеф"); ++row)
        EXPECT_TRUE(test::key(levels, Qt::Key_Down));
    ASSERT_EQ(currentLevel(), QStringLiteral("Рельеф"));
    // Three presses and not two, so that the level is ticked at the end, which the second step of
    // the load needs.
    for (const Qt::CheckState ticked : {Qt::Checked, Qt::Unchecked, Qt::Checked}) {
        EXPECT_TRUE(test::key(levels, Qt::Key_Space));
        EXPECT_EQ(levels->currentIndex().data(Qt::CheckStateRole).toInt(), ticked);
    }
    EXPECT_EQ(currentLevel(), QStringLiteral("Рельеф")) << "Space moves nowhere";

    // Back with the keyboard to the button, without a click, so the whole load is done by keys.
    EXPECT_TRUE(test::key(levels, Qt::Key_Backtab, Qt::ShiftModifier));
    ASSERT_TRUE(load->hasFocus());
    EXPECT_EQ(messagesAnsweredByReturn([load] { EXPECT_TRUE(test::key(load, Qt::Key_Space)); }),
              QStringList());
    EXPECT_EQ(load->text(), QStringLiteral("Загрузить"));
    EXPECT_EQ(module.project().getTerrainModelPlanes().size(), 32u);
    // The file was read from its full path in the project's folder, but the name in the project
    // has to stay the bare one.
    EXPECT_EQ(module.project().getTerrainModelFile(), L"Рельеф.dxf") << "kept as chosen, beside the project";
    saveScreenshot(module.widget(), QStringLiteral("section_terrain_loaded_by_keys"));
}

/// Opens the combo box's list and clicks the item `text`.
void chooseInCombo(QComboBox* box, const QString& text)
{
    // findText gives -1 for a missing text. Stopping here avoids opening a popup that no click
    // would close.
    const int row = box->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    box->showPopup();
    QApplication::processEvents();
    QAbstractItemView* list = box->view();
    // A click in the popup is a choice by the user for Qt, so activated is emitted as well, unlike
    // after setCurrentIndex.
    EXPECT_TRUE(test::clickAt(list->viewport(), list->visualRect(list->model()->index(row, 0)).center()));
    QApplication::processEvents();
}

/// Types `text` into the table's cell through its editor, and leaves it with Return. The cell's
/// editor may be open already: Return in the cell before moves on to it.
QLineEdit* openEditor(QTableView* table)
{
    // The editors of a table's cells are children of its viewport. Hidden ones are passed over,
    // since an editor that was just closed may not be deleted yet.
    for (QLineEdit* editor : table->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

void typeIntoCell(QTableView* table, int row, int column, const QString& text)
{
    QLineEdit* editor = openEditor(table);
    // An open editor is used only when it belongs to this very cell. After Return in cell (0, 0)
    // the editor of (0, 1) may already be waiting, and the text then goes straight into it. In any
    // other case the cell is clicked and F2 opens its editor.
    if (!editor || table->currentIndex() != table->model()->index(row, column)) {
        const QRect cell = table->visualRect(table->model()->index(row, column));
        EXPECT_TRUE(test::clickAt(table->viewport(), cell.center()));
        EXPECT_TRUE(test::key(table, Qt::Key_F2));
        QApplication::processEvents();
        // Looked up again, because the editor for this cell did not exist before F2.
        editor = openEditor(table);
    }
    ASSERT_TRUE(editor) << "no editor opened in row " << row << ", column " << column;
    EXPECT_TRUE(test::type(editor, text));
    EXPECT_TRUE(test::key(editor, Qt::Key_Return));
    QApplication::processEvents();
}

TEST(SectionModuleTest, AReliefEnteredByHandIsStoredAndTheSectionIsDrawnOverIt)
{
    SectionModule module(*siteWithASection());
    ASSERT_TRUE(module.opened());
    module.showPage(0, 1);
    QWidget* reliefPage = module.pages(0)->widget(1);
    QWidget* pair = nullptr;
    for (QWidget* panel : reliefPage->findChildren<QWidget*>())
        if (panel->inherits("kv::SectionEnterRelief"))
            pair = panel;
    ASSERT_TRUE(pair);
    // The two choosers are the ends of the pair in order: the first for borehole 1, the second for
    // borehole 2. The relief is later looked up in the project under the same order.
    const QList<QComboBox*> codes = pair->findChildren<QComboBox*>();
    ASSERT_EQ(codes.size(), 2);
    chooseInCombo(codes[0], QStringLiteral("1"));
    chooseInCombo(codes[1], QStringLiteral("2"));
    QTableView* rows = nullptr;
    for (QTableView* table : reliefPage->findChildren<QTableView*>())
        if (table->inherits("kv::SectionReliefTableView"))
            rows = table;
    ASSERT_TRUE(rows);
    // Column 0 is the distance from the first borehole of the pair, column 1 the elevation of the
    // ground there.
    typeIntoCell(rows, 0, 0, QStringLiteral("10"));
    typeIntoCell(rows, 0, 1, QStringLiteral("122"));
    // The table shows the typed 122 with one decimal, and the same form, "122.0", is what the
    // project stores.
    EXPECT_EQ(rows->model()->index(0, 1).data().toString(), QStringLiteral("122.0"));
    saveScreenshot(module.widget(), QStringLiteral("section_relief_entered"));

    // Back on the plan the rows are the project's, and the build draws the section over them.
    module.showPage(0, 0);
    const auto* stored = module.project().findSectionRelief(L"1", L"2");
    ASSERT_TRUE(stored);
    // One row only, so the empty rows of the table are not stored, nor are the mouths of the two
    // boreholes.
    EXPECT_EQ(stored->second, (ReliefSteps{{L"10.0", L"122.0"}}));
    module.clickSection(0);
    EXPECT_EQ(messagesDuring([&module] { module.click("Формировать"); }), QStringList());
    const QString folder = sectionOutputFolder(QString::fromStdWString(testSettings().get(kProjectPath)),
                                               module.project().getFolder());
    const DrawnSheet sheet =
        readSheet(QDir(folder).filePath(QString::fromStdWString(sectionDrawingTitle(L"1")) + ".dxf"));
    EXPECT_TRUE(sheet.errors.isEmpty());
    // 10 m from borehole 1 the ground rises to 122.0, 1.5 m above its mouth, and falls from there to
    // borehole 2 (119.8).
    const auto first = sheet.textAt("Скв.1"), second = sheet.textAt("Скв.2");
    ASSERT_TRUE(first && second);
    const auto ground = sheet.groundBetween(first->x(), second->x());
    // The peak may lie above the highest label of the ruler, and rulerY then continues the scale
    // upwards from the labels below it.
    const auto peak = sheet.rulerY(122.0);
    ASSERT_TRUE(ground && peak);
    EXPECT_NEAR(*ground, *peak, 0.2);
}

TEST(SectionModuleTest, ALayerNameTypedIsStoredAtOnceInTheModesOwnField)
{
    SectionModule module(*siteInARow());
    ASSERT_TRUE(module.opened());
    // The other mode's layer name is remembered beforehand to show at the end that typing on this
    // tab leaves it alone.
    const std::wstring before = module.project().getTerrainSectionLinesLayer();
    // The field has no name to be found by, so it is recognised by its content: visible, open to
    // editing and showing the name that the project has now.
    QLineEdit* lines = nullptr;
    for (QLineEdit* edit : module.modePage(0)->findChildren<QLineEdit*>())
        if (edit->isVisible() && !edit->isReadOnly() &&
            edit->text() == QString::fromStdWString(module.project().getSectionLinesLayer()))
            lines = edit;
    ASSERT_TRUE(lines);
    lines->setFocus();
    // Moves the cursor behind the text, so that the 1 is added to the name whatever was selected
    // when the field got the focus.
    EXPECT_TRUE(test::key(lines, Qt::Key_End));
    EXPECT_TRUE(test::key(lines, Qt::Key_1));
    // Compared right after a single key, without Return or a change of focus: the name has to be
    // stored with each character typed.
    EXPECT_EQ(QString::fromStdWString(module.project().getSectionLinesLayer()), lines->text());
    EXPECT_EQ(module.project().getTerrainSectionLinesLayer(), before);
}

TEST(SectionModuleTest, TheTerrainSidePanelFoldsAwayAndComesBackAsItWas)
{
    SectionModule module(*siteInARow());
    ASSERT_TRUE(module.opened());
    module.showPage(1, 0);
    auto* dock = module.modePage(1)->findChild<QDockWidget*>(QStringLiteral("sectionSidePanel"));
    ASSERT_TRUE(dock);
    QWidget* panel = dock->widget();
    ASSERT_TRUE(panel);
    auto* fold = qobject_cast<QPushButton*>(dock->titleBarWidget()->findChild<QPushButton*>());
    ASSERT_TRUE(fold);
    const QStyle* style = fold->style();

    EXPECT_TRUE(test::click(fold));
    // Folding limits the width of the dock to 45 and hides its content; unfolding sets the limit
    // to 500. The button is in the title bar and stays within reach.
    EXPECT_EQ(dock->maximumWidth(), 45);
    EXPECT_FALSE(panel->isVisible());
    // QIcon offers no comparison, so both icons are rendered at 16 pixels and their images
    // compared. The arrow points left while the panel is folded and right while it is open.
    EXPECT_EQ(fold->icon().pixmap(16).toImage(),
              style->standardIcon(QStyle::SP_ArrowLeft).pixmap(16).toImage());
    saveScreenshot(module.widget(), QStringLiteral("section_terrain_folded"));

    EXPECT_TRUE(test::click(fold));
    EXPECT_EQ(dock->maximumWidth(), 500);
    // The very same widget comes back, so folding must hide the panel and not build it anew; its
    // state would be lost otherwise.
    EXPECT_EQ(dock->widget(), panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(fold->icon().pixmap(16).toImage(),
              style->standardIcon(QStyle::SP_ArrowRight).pixmap(16).toImage());
}

TEST(SectionModuleTest, TheContextMenuOfThePlanOffersTheToolBarsOwnActions)
{
    SectionModule module(*siteInARow());
    ASSERT_TRUE(module.opened());
    const QString fit = QStringLiteral("Зуммирование до границ модели");
    const QString frame = QStringLiteral("Зуммирование рамкой");
    const QString relief = QStringLiteral("Показать рельеф");
    for (const auto& [mode, expected] :
         {std::pair{0, QStringList{fit, frame}}, std::pair{1, QStringList{fit, frame, relief}}}) {
        module.showPage(mode, 0);
        QOpenGLWidget* plan = module.plan();
        ASSERT_TRUE(plan);
        auto* bar = module.modePage(mode)->findChild<QToolBar*>();
        ASSERT_TRUE(bar);
        QStringList offered;
        QAction* chosen = nullptr;
        // The menu is modal: read it while it is open, then choose its last entry.
        QTimer::singleShot(0, [&] {
            // Runs in the event loop of the open menu. If no popup is open the slot does nothing,
            // and the empty list then fails the comparison below.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                offered << action->text();
            // value() gives null for a position outside the list, so a menu without entries leaves
            // chosen null and ends in the assertion further down.
            chosen = menu->actions().value(menu->actions().size() - 1);
            // Return triggers the active entry and closes the menu, which lets the right click
            // below return.
            menu->setActiveAction(chosen);
            EXPECT_TRUE(test::key(menu, Qt::Key_Return));
        });
        const QPoint middle = plan->rect().center();
        EXPECT_TRUE(test::clickAt(plan, middle, Qt::RightButton));
        QApplication::processEvents();
        EXPECT_EQ(offered, expected) << "tab " << mode;
        // The entries are the tool bar's actions, so a choice there is a choice on the bar.
        ASSERT_TRUE(chosen);
        // The same QAction object is required, not one with the same text, so that a checked state
        // is shared by the menu and the bar.
        EXPECT_TRUE(bar->actions().contains(chosen));
        // Only the terrain tab ends its menu with the switch for the relief. On the other tab the
        // last entry is the zoom by a frame.
        if (mode == 1) {
            EXPECT_TRUE(chosen->isChecked()) << "the relief is shown from the menu";
        }
    }
}

TEST(SectionModuleTest, TheModuleAnswersTheHostAndClosesWithTheProject)
{
    SectionModule module(*siteInARow());
    ASSERT_TRUE(module.opened());
    // The host may take the project away from this module: its rows are stored and it says so.
    EXPECT_TRUE(module.main().updateModuleData(KV_Modes::Section));
    // Counted while the module is open, to show later that closing it also takes its observers off
    // the controller.
    const std::size_t observers = module.controller().observers().observers().size();

    // The question about saving is answered with No, so the project is closed without being
    // written.
    const QStringList messages = messagesDuring(
        [&module] {
            EXPECT_TRUE(chooseAction(module.main().action(MenuEntry::CloseProject)));
            QApplication::processEvents();
        },
        QMessageBox::No);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Сохранить текущий проект?")});
    EXPECT_EQ(module.main().moduleWidget(KV_Modes::Section), nullptr);
    // Only a decrease is required, because the observers that belong to the host itself stay.
    EXPECT_LT(module.controller().observers().observers().size(), observers);
    EXPECT_EQ(module.controller().getProject(), nullptr);
    module.controller().notify(); // reaches no module that is gone
}

} // namespace
} // namespace kv::test

#include "section_module_test.moc"
