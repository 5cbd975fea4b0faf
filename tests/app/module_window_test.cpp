/*
 * Checks how the host creates, reuses, refreshes and closes module windows, and how signals pass
 * between them and the shell. Most tests open probe modules through showModule and watch them with
 * signal spies, which count only what is sent after they are attached; a spy is therefore made
 * after the window opens and before the step under test. Other tests read the properties in which
 * a probe keeps its creation arguments, or follow window titles, keys and the help guide down to
 * its pages in the resources.
 */
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/shell_fixture.h"
#include "app/small_widgets.h"
#include "support/find_controls.h"
#include "support/window_input.h"
#include "ui/kv_widget.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>

namespace kv::test {
namespace {

// Makes a pointer comparable with the number a probe keeps in a property. The parameter is
// untyped, so a caller has to convert to the interface in question first: a base part of an object
// may lie at another address than the object itself.
quintptr address(const void* pointer)
{
    return reinterpret_cast<quintptr>(pointer);
}

// Each test gets a new fixture object and with it a new shell, so windows, modes and titles do not
// carry over from one test to the next.
class ModuleWindows : public testing::Test
{
protected:
    // Goes the way of a user who switches modules, so it also leaves the module shown before, with
    // the effects that has on it.
    KVWidget* open(KV_Modes mode)
    {
        shell.main().showModule(mode);
        return shell.main().moduleWidget(mode);
    }

    // The host's routing is watched on the probes, which also open without a project; the real
    // section module is built only over an open one.
    ShellFixture shell{{}, Modules::ProbesOnly};
};

// Each module number has its own argument list for the plug-in entry.
TEST(ModuleEntry, GetsTheArgumentsOfItsModuleNumber)
{
    ShellFixture shell({}, Modules::ProbesOnly);
    MainController& main = shell.main();
    const quintptr controller = address(static_cast<IKelvoraController*>(&shell.controller()));
    const quintptr mainController = address(static_cast<IMainController*>(&main));

    KVWidget* list = main.moduleWidget(KV_Modes::Projects);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("probeMainController").value<quintptr>(), mainController);
    EXPECT_EQ(list->property("probeProgress").value<quintptr>(), address(main.progressBar()));

    for (KV_Modes mode : {KV_Modes::Coordinates, KV_Modes::Laboratory, KV_Modes::Ige, KV_Modes::Chemistry}) {
        // createWidget puts the widget in no window here, so the test owns it. Being declared
        // after the shell, it is destroyed before the controller it points to.
        std::unique_ptr<QWidget> widget(main.createWidget(mode));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->property("probeMode").toInt(), int(mode));
        EXPECT_EQ(widget->property("probeController").value<quintptr>(), controller);
    }

    std::unique_ptr<QWidget> setup(main.createWidget(KV_Modes::Setup));
    ASSERT_NE(qobject_cast<QDialog*>(setup.get()), nullptr);
    EXPECT_EQ(setup->property("probeController").value<quintptr>(), controller);

    std::unique_ptr<QWidget> section(main.createWidget(KV_Modes::Section));
    // The same main controller object is passed here as ICreateWidget and elsewhere as
    // IMainController; each comparison casts to the interface that the probe received.
    EXPECT_EQ(section->property("probeFactory").value<quintptr>(),
              address(static_cast<ICreateWidget*>(&main)));

    // The section editor is made for the page that asks for it, not for its own number.
    shell.controller().setMode(KV_Modes::LongitudinalProfile);
    std::unique_ptr<QWidget> editor(main.createWidget(KV_Modes::SectionEditor));
    EXPECT_EQ(editor->property("probeMode").toInt(), int(KV_Modes::LongitudinalProfile));
    EXPECT_EQ(editor->property("probeMainController").value<quintptr>(), mainController);
}

// The second open must return the same widget and send each refresh signal once. The spies are
// attached between the two calls, so what the first one sent is not counted.
TEST_F(ModuleWindows, OpenWindowIsReusedAndRefreshed)
{
    KVWidget* lab = open(KV_Modes::Laboratory);
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(shell.window()->mdiArea()->currentSubWindow(),
              shell.main().findModuleWindow(KV_Modes::Laboratory));
    EXPECT_EQ(shell.controller().getMode(), KV_Modes::Laboratory);
    QSignalSpy points(lab, &KVWidget::signalUpdateComplexPoints);
    QSignalSpy info(lab, &KVWidget::signalUpdateInfo);
    QSignalSpy menus(lab, &KVWidget::signalUpdateMode);
    shell.controller().setLabMode(KV_Lab_Modes::Compression);

    EXPECT_EQ(open(KV_Modes::Laboratory), lab);
    // The project list and the laboratory; a second laboratory window would make it three.
    EXPECT_EQ(shell.window()->mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(points.count(), 1);
    EXPECT_EQ(info.count(), 1);
    EXPECT_EQ(menus.count(), 1);
    EXPECT_EQ(shell.controller().getLabMode(), KV_Lab_Modes::Compression) << "the laboratory keeps its set";
}

TEST_F(ModuleWindows, SomeModulesAreRefreshedAlsoWhenNew)
{
    // A spy can only listen once the window exists: a new window of these modules hears both
    // refresh signals from the same showModule, so a second module opened after it must not.
    for (KV_Modes mode : {KV_Modes::Ige, KV_Modes::StaticProbing, KV_Modes::Section, KV_Modes::Igk,
                          KV_Modes::Subsidence, KV_Modes::Chemistry, KV_Modes::Consolidation}) {
        // Set again in each round, because the refresh is recognised by its clearing the set:
        // Shear before the opening and None after it means that the new window was refreshed.
        // Lithology, opened last, has to leave Shear in place.
        shell.controller().setLabMode(KV_Lab_Modes::Shear);
        KVWidget* widget = open(mode);
        ASSERT_NE(widget, nullptr) << int(mode);
        EXPECT_EQ(shell.controller().getLabMode(), KV_Lab_Modes::None) << int(mode);
    }
    shell.controller().setLabMode(KV_Lab_Modes::Shear);
    open(KV_Modes::Lithology);
    EXPECT_EQ(shell.controller().getLabMode(), KV_Lab_Modes::Shear)
        << "a new lithology window is not refreshed";
}

// Opening Samples is what leaves the module under test. Lithology and Coordinates must then be
// asked once to write their rows, the other three not at all. The spy starts after the opening, so
// only the leaving is counted.
TEST_F(ModuleWindows, LeavingAModuleTakesItsPendingRows)
{
    struct Case
    {
        KV_Modes left;
        int flushes;
    };
    for (const Case& c : {Case{KV_Modes::Lithology, 1}, Case{KV_Modes::Coordinates, 1},
                          Case{KV_Modes::Ige, 0}, Case{KV_Modes::Igk, 0}, Case{KV_Modes::Consolidation, 0}}) {
        KVWidget* widget = open(c.left);
        ASSERT_NE(widget, nullptr);
        QSignalSpy flush(widget, &KVWidget::signalUpdateDB);
        open(KV_Modes::Samples);
        EXPECT_EQ(flush.count(), c.flushes) << int(c.left);
    }
}

// The section's pages have mode numbers of their own but no windows of their own: with each of
// them set, the current module widget is still the section, and a data update for the page goes
// there.
TEST_F(ModuleWindows, SectionPagesAreTheSectionWindow)
{
    KVWidget* section = open(KV_Modes::Section);
    ASSERT_NE(section, nullptr);
    QSignalSpy flush(section, &KVWidget::signalUpdateDB);
    for (KV_Modes page : {KV_Modes::Relief, KV_Modes::TerrainSection, KV_Modes::LongitudinalProfile,
                          KV_Modes::CrossProfile, KV_Modes::SectionEditor}) {
        shell.controller().setMode(page);
        EXPECT_EQ(shell.main().currentModuleWidget(), section);
        EXPECT_TRUE(shell.main().updateModuleData(page)) << int(page);
    }
    shell.controller().setMode(KV_Modes::CrossProfile);
    open(KV_Modes::Lithology);
    // Five from updateModuleData, one for each page, and one from leaving for Lithology while the
    // mode was still a page and not Section itself.
    EXPECT_EQ(flush.count(), 6);
}

TEST_F(ModuleWindows, RecordSignalsOfTheModulesSetTheRecordEntries)
{
    KVWidget* lithology = open(KV_Modes::Lithology);
    QAction* del = shell.main().action(MenuEntry::DeleteRecord);
    QAction* add = shell.main().action(MenuEntry::AddRecord);
    // The action has to follow the signal at once, for no updateMenus is called in this test.
    // Deleting and adding are switched separately, so the add entry stays disabled here.
    emit lithology->signalDeleteRecord(KV_Modes::Lithology, true);
    EXPECT_TRUE(del->isEnabled());
    EXPECT_FALSE(add->isEnabled());
    emit lithology->signalAddRecord(KV_Modes::Lithology, true);
    EXPECT_TRUE(add->isEnabled());
    emit lithology->signalDeleteRecord(KV_Modes::Lithology, false);
    EXPECT_FALSE(del->isEnabled());

    emit lithology->signalShowStatusMessage(L"Строка 3");
    EXPECT_EQ(shell.window()->statusBar()->currentMessage(), QStringLiteral("Строка 3"));

    // The IGE module reports no records: its signal reaches nothing.
    KVWidget* ige = open(KV_Modes::Ige);
    emit ige->signalDeleteRecord(KV_Modes::Ige, true);
    // Asks the controller and not the action, since the signal must not even be recorded there.
    EXPECT_FALSE(shell.controller().isCommandEnabled({KV_Modes::Ige, RecordCommand::DeleteRecord, 0}));
}

// Drives the host through the laboratory's signals alone. A set with no title leaves the window
// title as it was, while a change of module title replaces it whole, including the part about the
// sample being edited. The default property mark has to appear and go again under the same command
// key.
TEST_F(ModuleWindows, LaboratoryTitlesAndPropertySets)
{
    KVWidget* lab = open(KV_Modes::Laboratory);
    emit lab->signalChangeLaboratoryTitle(KV_Lab_Modes::Compression);
    EXPECT_EQ(shell.window()->windowTitle(),
              QStringLiteral("Kelvora 2019 - Инженерная геология - (Редактирование пробы "
                             "<Компрессия>) - [Лабораторные пробы]"));
    const QString title = shell.window()->windowTitle();
    emit lab->signalChangeLaboratoryTitle(KV_Lab_Modes::None);
    EXPECT_EQ(shell.window()->windowTitle(), title) << "a set without a title changes nothing";
    emit lab->signalChangeTitle(KV_Modes::Chemistry);
    EXPECT_EQ(shell.window()->windowTitle(),
              QStringLiteral("Kelvora 2019 - Инженерная геология - [Химический анализ]"));
    emit lab->signalSetDefProp(KV_Lab_Modes::Shear);
    EXPECT_TRUE(
        shell.controller().isCommandEnabled({KV_Modes::Laboratory, RecordCommand::OwnDefaultProperties, 5}));
    emit lab->signalDropDefProp(KV_Lab_Modes::Shear);
    EXPECT_FALSE(
        shell.controller().isCommandEnabled({KV_Modes::Laboratory, RecordCommand::OwnDefaultProperties, 5}));
    emit lab->signalSetAccessAllModes(false);
    EXPECT_FALSE(shell.main().isAccessAllModes());
}

TEST_F(ModuleWindows, TitlesOfTheModes)
{
    struct Case
    {
        KV_Modes mode;
        const char* title;
    };
    for (const Case& c :
         {Case{KV_Modes::Projects, "Kelvora 2019 - Инженерная геология"},
          Case{KV_Modes::Lithology, "Kelvora 2019 - Инженерная геология - [Литология]"},
          Case{KV_Modes::LongitudinalProfile, "Kelvora 2019 - Инженерная геология - [Разрез]"},
          Case{KV_Modes::Setup, "Kelvora 2019 - Инженерная геология - "}}) {
        // Only the title is updated and no module is opened. LongitudinalProfile takes the title
        // of the section it belongs to.
        shell.main().updateTitle(c.mode);
        EXPECT_EQ(shell.window()->windowTitle(), QString::fromUtf8(c.title));
    }
}

// All nine windows are open when the two messages go out, so each spy also shows who is passed
// over. Laboratory expects both messages, Ige only the setup, Chemistry only the language and
// Lithology neither.
TEST_F(ModuleWindows, SetupAndLanguageReachOnlyTheirModules)
{
    const std::vector<KV_Modes> modes{KV_Modes::Lithology,     KV_Modes::Laboratory, KV_Modes::Ige,
                                      KV_Modes::StaticProbing, KV_Modes::Section,    KV_Modes::Igk,
                                      KV_Modes::Subsidence,    KV_Modes::Chemistry,  KV_Modes::Consolidation};
    // Held by pointer because a QSignalSpy has no default constructor, which operator[] of the map
    // would need.
    std::map<KV_Modes, std::unique_ptr<QSignalSpy>> setups, languages;
    for (KV_Modes mode : modes) {
        KVWidget* widget = open(mode);
        setups[mode] = std::make_unique<QSignalSpy>(widget, &KVWidget::signalUpdateSetup);
        languages[mode] = std::make_unique<QSignalSpy>(widget, &KVWidget::signalChangeLanguage);
    }
    shell.main().sendUpdateSetup();
    shell.main().sendChangeLanguage();
    const std::set<KV_Modes> setupModes{KV_Modes::Laboratory, KV_Modes::Ige, KV_Modes::Igk,
                                        KV_Modes::StaticProbing, KV_Modes::Section};
    const std::set<KV_Modes> languageModes{KV_Modes::Laboratory, KV_Modes::Consolidation, KV_Modes::Chemistry,
                                           KV_Modes::Subsidence};
    for (KV_Modes mode : modes) {
        // count() on a set gives 1 or 0, which is just the number of signals expected.
        EXPECT_EQ(setups[mode]->count(), int(setupModes.count(mode))) << int(mode);
        EXPECT_EQ(languages[mode]->count(), int(languageModes.count(mode))) << int(mode);
    }
}

// The area's own keys would switch or close a module past the host.
TEST_F(ModuleWindows, AreaWindowKeysDoNothing)
{
    open(KV_Modes::Laboratory);
    open(KV_Modes::Chemistry);
    QMdiArea* area = shell.window()->mdiArea();
    QMdiSubWindow* chemistry = shell.main().findModuleWindow(KV_Modes::Chemistry);
    // The current sub-window stays known while another test's window holds the display's focus.
    ASSERT_EQ(area->currentSubWindow(), chemistry);
    for (const char* text : {"Ctrl+Tab", "Ctrl+F4", "Ctrl+W", "Ctrl+Shift+Backtab"}) {
        const QKeySequence keys(QString::fromLatin1(text));
        QTest::keySequence(shell.window()->windowHandle(), keys);
        // Lets the events set off by the keys run before the checks; a switch or a close handled
        // later would otherwise go unseen. The current window shows a switch, the count of three
        // (project list, laboratory, chemistry) a close.
        QTest::qWait(50);
        EXPECT_EQ(area->currentSubWindow(), chemistry) << keys.toString().toStdString();
        EXPECT_EQ(area->subWindowList().size(), 3) << keys.toString().toStdString();
    }
}

TEST_F(ModuleWindows, ClosedWindowIsMadeAgain)
{
    KVWidget* first = open(KV_Modes::Chemistry);
    QPointer<KVWidget> watch(first);
    shell.main().findModuleWindow(KV_Modes::Chemistry)->close();
    // Carries out deletions put off with deleteLater, which ordinary event processing may leave
    // waiting. From here on first may dangle, and only the QPointer can be asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull()) << "the module widget goes with its window";
    EXPECT_EQ(shell.main().findModuleWindow(KV_Modes::Chemistry), nullptr);
    // Not compared with first, since a new widget may be given the address of the deleted one.
    EXPECT_NE(open(KV_Modes::Chemistry), nullptr);
}

TEST_F(ModuleWindows, F1ShowsThePageOfTheGuideOfTheModuleShown)
{
    EXPECT_TRUE(test::key(shell.window(), Qt::Key_F1));
    HelpWindow* help = shell.main().helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->browser()->documentTitle(), QStringLiteral("Kelvora: Список проектов"));
    EXPECT_GT(help->browser()->toPlainText().size(), 200);
    // Closing only hides the window: the same pointer is used again below, after the menu entry
    // has shown it once more.
    help->close();

    // The entry of the help menu does the same for a user who does not know the key.
    open(KV_Modes::Chemistry);
    QAction* guide = shell.main().action(MenuEntry::HelpGuide);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(chooseAction(guide));
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->browser()->documentTitle(), QStringLiteral("Kelvora: Руководство пользователя"))
        << "a module without a page of its own opens the contents";
}

// Every module has its page, and every link of the guide leads to a page that is there.
TEST(Guide, EveryModuleHasAPageAndEveryLinkLeadsToAPage)
{
    // Walks the mode numbers from 0 up to and including None. Modes that share a page add it once,
    // so the last loop looks up each page a single time.
    std::set<QString> pages;
    for (int code = 0; code <= int(KV_Modes::None); ++code)
        pages.insert(guidePageOf(KV_Modes(code)));
    const std::map<KV_Modes, QString> ownPages{
        {KV_Modes::Projects, "projects.html"},
        {KV_Modes::Setup, "settings.html"},
        {KV_Modes::Coordinates, "coordinates.html"},
        {KV_Modes::Consistency, "intervals.html"},
        {KV_Modes::StratigraphicColumns, "strata.html"},
        {KV_Modes::StratigraphicColumn, "strata.html"},
        {KV_Modes::Section, "sections.html"},
        {KV_Modes::CrossProfile, "profiles.html"},
        {KV_Modes::Igk, "logcolumns.html"},
        {KV_Modes::Laboratory, "index.html"},
    };
    for (const auto& [mode, page] : ownPages)
        EXPECT_EQ(guidePageOf(mode), page) << int(mode);
    // Captures a target that holds neither # nor a colon: href="strata.html" gives strata.html,
    // while href="#top" or an address with a scheme does not match and is not looked up.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)\""));
    const QStringList guide = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
    // Without this lower bound an empty resource folder would pass, as the loop over the pages
    // would have nothing to check.
    EXPECT_GE(guide.size(), 12) << "the guide's pages are in the resources";
    for (const QString& name : guide) {
        QFile page(QStringLiteral(":/help/") + name);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(page.readAll());
        for (auto match = link.globalMatch(text); match.hasNext();) {
            const QString target = match.next().captured(1);
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + target))
                << name.toStdString() << " links to " << target.toStdString();
        }
    }
    for (const QString& page : pages)
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + page)) << page.toStdString();
}

} // namespace
} // namespace kv::test
