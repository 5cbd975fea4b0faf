// A value typed into a cell and not left yet: every save writes what the table shows, in the
// coordinates list and the four interval tables. The editor that a table opens on entry takes the
// keys typed next, however the module was entered, and one that holds no edit of its own leaves
// the undo and redo keys to the program. What is typed into the project's name in one module's side
// panel stays when the name is typed on in another.

#include "app/main_window.h"
#include "app/menu_state.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "plugins/intervals/support/interval_shell.h"
#include "support/find_controls.h"
#include "support/section_lines.h"
#include "support/window_input.h"
#include "ui/kv_table.h"
#include "ui/kv_widget.h"
#include "ui/listcoord/list_coord_table.h"
#include "ui/main_control.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <optional>

namespace kv::test {
namespace {

/// A road site of one borehole with a row in each interval table.
Ref<DBProject> roadSite()
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"Дорога.KVR");
    project->setName(L"Подъезд к с. Каменка");
    project->setFolder(L"Дорога");
    project->setTypeObject(2);
    project->addPoint(L"С1", {ExcavationKind::Borehole,
                              {makePointRecord(L"100.0", L"200.0", L"50.5", BoreholeCategory::Geological,
                                               L"3", L"20", L"1.5", L"2.5", ProfileKind::Both)}});
    project->addLithology({L"С1", L"2.0"}, {L"1", L""});
    project->addLithology({L"С1", L"6.5"}, {L"2", L""});
    project->addSample({L"С1", L"1.5"}, SampleKind::Monolith);
    project->addConsistency({L"С1", L"1.0"}, 3);
    project->addWaterLevel({L"С1", L"3.5"}, {2024, 5, 14, WaterLevelKind::Steady, 1});
    return project;
}

Ref<DBProject> readProject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return makeRef<DBFromFilev104Factory>(path, file.readAll().toStdString())->create();
}

/// The menu of the menu bar that holds the action.
QMenu* menuOf(QAction* action)
{
    for (QWidget* widget : action->associatedWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menuBarOpening(menu))
            return menu;
    return nullptr;
}

/// Three boreholes in a row with section 1 through them, in each of the two section modes.
Ref<DBProject> siteWithASection()
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"Участок.KVR");
    project->setFolder(L"Участок");
    const struct
    {
        const wchar_t* name;
        const wchar_t* x;
        const wchar_t* y;
        const wchar_t* z;
    } boreholes[] = {
        {L"1", L"100", L"200", L"120.5"}, {L"2", L"120", L"240", L"119.8"}, {L"3", L"140", L"220", L"118.2"}};
    for (const auto& borehole : boreholes) {
        PointRecord at;
        at.x = borehole.x;
        at.y = borehole.y;
        at.z = borehole.z;
        project->addPoint(borehole.name, PointEntry{ExcavationKind::Borehole, {at}});
        project->addLithology({borehole.name, L"6.0"}, {L"1", L"Суглинок"});
    }
    addSectionInBothModes(*project, L"Разрез: 1 - 1'", {{L"1", 1}, {L"2", 2}, {L"3", 3}},
                          {L"1", L"3", 0, 0, 120.5f, 118.2f});
    return project;
}

/// The main window over the road site, open in the coordinates list, with the keyboard's focus.
class Site
{
public:
    explicit Site(const Ref<DBProject>& project = roadSite()) : shell_(*project)
    {
        shell_.fixture().activate();
        savedFile_ = main().session()->saveTarget();
    }

    MainController& main() { return shell_.fixture().main(); }
    MainWindow* window() { return shell_.fixture().window(); }
    QAction* action(MenuEntry entry) { return main().action(entry); }
    /// The saved project; null while none was saved.
    Ref<DBProject> saved() const { return readProject(savedFile_); }
    IntervalTable* intervalTable()
    {
        auto* module = qobject_cast<IntervalWidget*>(main().activeModuleWidget());
        return module ? module->page()->table() : nullptr;
    }

    /// Chooses the entry by a click on its tool button.
    void chooseByToolBar(MenuEntry entry) { EXPECT_TRUE(click(toolButtonOf(action(entry)))); }
    /// Chooses the entry by a click on its item in its menu.
    void chooseByMenu(MenuEntry entry)
    {
        QMenu* menu = menuOf(action(entry));
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(chooseFromMenu(window()->menuBar(), menu, action(entry)));
    }
    /// Chooses the entry by the keyboard alone: its menu's mnemonic, the arrow keys, then Return.
    void chooseByKeys(MenuEntry entry)
    {
        QMenu* menu = menuOf(action(entry));
        ASSERT_NE(menu, nullptr);
        const QChar mnemonic = menu->title().at(menu->title().indexOf(QLatin1Char('&')) + 1);
        const PopupGrabWatch grab;
        strike(window()->windowHandle(), Qt::Key(mnemonic.toUpper().unicode()), mnemonic.toLower(),
               Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
        static_cast<void>(grab.wait());
        for (int step = 0; step < menu->actions().size() && menu->activeAction() != action(entry); ++step)
            ASSERT_TRUE(key(menu, Qt::Key_Down));
        ASSERT_EQ(menu->activeAction(), action(entry));
        ASSERT_TRUE(key(menu, Qt::Key_Return));
        QApplication::processEvents();
    }

    /// Types `text` where the keyboard's focus is, key by key through the window.
    void typeHere(const QString& text) { EXPECT_TRUE(type(window(), text)); }

    /// Double-clicks the cell of the table, selects what its editor shows and types `text` over it,
    /// without leaving the cell.
    void typeWithoutLeaving(QAbstractItemView* table, int row, int column, const QString& text)
    {
        const QPoint centre = table->visualRect(table->model()->index(row, column)).center();
        ASSERT_TRUE(doubleClickAt(table->viewport(), centre));
        QApplication::processEvents();
        ASSERT_TRUE(key(window(), Qt::Key_A, Qt::ControlModifier));
        typeHere(text);
        QApplication::processEvents();
        ASSERT_TRUE(QApplication::focusWidget());
        ASSERT_EQ(QApplication::focusWidget()->parentWidget(), table->viewport())
            << "no editor took the keys";
        ASSERT_NE(table->model()->index(row, column).data().toString(), text) << "the cell was left";
    }

private:
    static QWidget* toolButtonOf(QAction* action)
    {
        for (QWidget* widget : action->associatedWidgets())
            if (auto* bar = qobject_cast<QToolBar*>(widget))
                return bar->widgetForAction(action);
        return nullptr;
    }

    IntervalShell shell_;
    QString savedFile_;
};

const int kLeftOffsetColumn = 9;

std::wstring leftOffsetOf(const IDBProject& project)
{
    const PointTable& points = project.getPoints();
    return points.count(L"С1") && !points.at(L"С1").records.empty()
               ? points.at(L"С1").records.front().leftOffset
               : L"-";
}

/// Each way the user saves the project, with `typed` the value being typed when it starts.
const struct SaveWay
{
    const char* way;
    std::function<void(Site&, const QString& typed)> save;
} kSaveWays[] = {
    {"Ctrl+S",
     [](Site& site, const QString&) { EXPECT_TRUE(key(site.window(), Qt::Key_S, Qt::ControlModifier)); }},
    {"the tool button", [](Site& site, const QString&) { site.chooseByToolBar(MenuEntry::Save); }},
    {"the menu entry", [](Site& site, const QString&) { site.chooseByMenu(MenuEntry::Save); }},
    {"an autosave tick, once the cell is left",
     [](Site& site, const QString& typed) {
         // A minute passes in a few milliseconds here; the tick is the program's own. While the
         // user types, it takes nothing and leaves the editor as it is.
         QTimer* timer = site.main().session()->autosaveTimer();
         timer->start(20);
         QTest::qWait(300);
         EXPECT_FALSE(site.saved()) << "saved while the value was being typed";
         ASSERT_TRUE(QApplication::focusWidget());
         EXPECT_EQ(QApplication::focusWidget()->property("text").toString(), typed);
         EXPECT_TRUE(key(site.window(), Qt::Key_Return));
         EXPECT_TRUE(QTest::qWaitFor([&site] { return bool(site.saved()); }, 5000));
         timer->stop();
     }},
    {"Yes to the question of closing the project",
     [](Site& site, const QString&) {
         answerMessages([&site] { site.chooseByToolBar(MenuEntry::CloseProject); }, QMessageBox::Yes);
         EXPECT_FALSE(site.main().session()->hasProject());
     }},
    {"Yes to the question at quitting",
     [](Site& site, const QString&) {
         answerMessages([&site] { EXPECT_TRUE(key(site.window(), Qt::Key_Q, Qt::ControlModifier)); },
                        QMessageBox::Yes);
         EXPECT_FALSE(site.window()->isVisible());
     }},
};

TEST(OpenEditors, EverySaveWritesTheValueOfTheOpenCellEditor)
{
    for (const SaveWay& c : kSaveWays) {
        SCOPED_TRACE(c.way);
        Site site;
        auto* table = site.main().moduleWidget(KV_Modes::Coordinates)->findChild<ListCoordTable*>();
        ASSERT_NE(table, nullptr);
        site.typeWithoutLeaving(table, 0, kLeftOffsetColumn, QStringLiteral("0.9"));
        c.save(site, QStringLiteral("0.9"));
        const Ref<DBProject> saved = site.saved();
        ASSERT_TRUE(saved);
        EXPECT_EQ(leftOffsetOf(*saved), L"0.9");
    }
}

/// The grid of the «Параметры разрезов» tab of the section module, which shows the metres of the
/// section's first borehole.
class SectionParameters
{
public:
    explicit SectionParameters(Site& site) : site_(site) {}

    /// Opens the module on the mode tab `mode` (0 without, 1 with the terrain model) and shows the
    /// section's parameters.
    void open(int mode)
    {
        EXPECT_TRUE(chooseAction(site_.action(MenuEntry::Section)));
        QApplication::processEvents();
        KVWidget* module = site_.main().moduleWidget(KV_Modes::Section);
        ASSERT_NE(module, nullptr);
        auto* modes = module->findChild<QTabWidget*>(QStringLiteral("sectionModes"));
        ASSERT_NE(modes, nullptr);
        clickTab(modes, mode);
        QTabWidget* side = nullptr;
        for (auto* tabs : modes->widget(mode)->findChildren<QTabWidget*>())
            if (tabs->count() == 2 && tabs->tabText(1) == QStringLiteral("Параметры разрезов"))
                side = tabs;
        ASSERT_NE(side, nullptr);
        clickTab(side, 1);
        QListView* list = nullptr;
        for (auto* view : side->widget(1)->findChildren<QListView*>())
            if (view->inherits("kv::SectionListParamView"))
                list = view;
        grid_ = side->widget(1)->findChild<QTreeView*>();
        ASSERT_TRUE(list && grid_);
        ASSERT_EQ(list->model()->rowCount(), 1);
        scrollIntoView(list);
        ASSERT_TRUE(clickAt(list->viewport(), list->visualRect(list->model()->index(0, 0)).center()));
        QApplication::processEvents();
    }

    /// The value cell of the first borehole's metres.
    QModelIndex firstMetres() const
    {
        const QAbstractItemModel* rows = grid_->model();
        const QModelIndex first = rows->index(0, 0, rows->index(0, 0));
        return rows->index(0, 1, first);
    }

    /// Double-clicks the cell and types `text` over what its editor shows, then Return if asked.
    void type(const QString& text, bool enter)
    {
        ASSERT_EQ(firstMetres().siblingAtColumn(0).data().toString(), QStringLiteral("Количество метров"));
        scrollIntoView(grid_);
        ASSERT_TRUE(doubleClickAt(grid_->viewport(), grid_->visualRect(firstMetres()).center()));
        QApplication::processEvents();
        ASSERT_TRUE(QApplication::focusWidget());
        ASSERT_EQ(QApplication::focusWidget()->parentWidget(), grid_->viewport())
            << "no editor took the keys";
        ASSERT_TRUE(key(site_.window(), Qt::Key_A, Qt::ControlModifier));
        site_.typeHere(text);
        if (enter) {
            ASSERT_TRUE(key(site_.window(), Qt::Key_Return));
        }
        QApplication::processEvents();
    }

private:
    static void clickTab(QTabWidget* tabs, int index)
    {
        QTabBar* bar = tabs->tabBar();
        EXPECT_TRUE(clickAt(bar, bar->tabRect(index).center()));
        QApplication::processEvents();
        EXPECT_EQ(tabs->currentIndex(), index);
    }

    Site& site_;
    QTreeView* grid_ = nullptr;
};

// The grid's own save button is not the only way: every save of the project stores the metres the
// grid shows, in both section modes, whether the cell was left with Return or not. The spin box
// refuses the keys that would leave its range, as it does before that button.
TEST(OpenEditors, EverySaveStoresTheSectionParametersTheGridShows)
{
    struct Edit
    {
        int mode;
        QString typed;
        bool enter;
        int stored;
    };
    const auto check = [](const SaveWay& save, const Edit& edit) {
        SCOPED_TRACE(std::string(save.way) + ", mode tab " + std::to_string(edit.mode) + ", " +
                     edit.typed.toStdString() + (edit.enter ? " and Return" : ""));
        Site site(siteWithASection());
        SectionParameters parameters(site);
        ASSERT_NO_FATAL_FAILURE(parameters.open(edit.mode));
        ASSERT_NO_FATAL_FAILURE(parameters.type(edit.typed, edit.enter));
        save.save(site, edit.typed);
        const Ref<DBProject> saved = site.saved();
        ASSERT_TRUE(saved);
        const SectionLineParamsTable& table =
            edit.mode == 0 ? saved->getSectionLineParams() : saved->getTerrainSectionLineParams();
        ASSERT_EQ(table.count(L"Разрез: 1 - 1'"), 1u);
        EXPECT_EQ(table.at(L"Разрез: 1 - 1'").startDistance, edit.stored);
        EXPECT_EQ(table.at(L"Разрез: 1 - 1'").endDistance, 0);
    };
    for (const SaveWay& save : kSaveWays)
        check(save, {0, QStringLiteral("7"), false, 7});
    for (const Edit& edit : {Edit{0, QStringLiteral("7"), true, 7}, Edit{1, QStringLiteral("4"), false, 4},
                             Edit{1, QStringLiteral("6"), true, 6}, Edit{0, QStringLiteral("25"), false, 2}})
        check(kSaveWays[0], edit);
}

const struct TableCase
{
    const char* table;
    MenuEntry entry;
    int row;
    int column;
    QString typed;
    std::function<bool(const IDBProject&)> saved;
} kTableCases[] = {
    {"lithology, depth", MenuEntry::Lithology, 0, 0, QStringLiteral("4.8"),
     [](const IDBProject& p) {
         return p.getLithology().count({L"С1", L"4.8"}) == 1;
     }},
    {"lithology, IGE", MenuEntry::Lithology, 1, 1, QStringLiteral("7"),
     [](const IDBProject& p) {
         return p.getLithology().at({L"С1", L"6.5"}).first == L"7";
     }},
    {"samples", MenuEntry::Samples, 0, 0, QStringLiteral("4.8"),
     [](const IDBProject& p) {
         return p.getSamples().count({L"С1", L"4.8"}) == 1;
     }},
    {"water levels", MenuEntry::WaterLevels, 0, 0, QStringLiteral("4.8"),
     [](const IDBProject& p) {
         return p.getWaterLevels().count({L"С1", L"4.8"}) == 1;
     }},
    {"consistency", MenuEntry::Consistency, 0, 0, QStringLiteral("4.8"),
     [](const IDBProject& p) {
         return p.getConsistency().count({L"С1", L"4.8"}) == 1;
     }},
};

TEST(OpenEditors, CtrlSWritesTheOpenCellEditorOfEveryIntervalTable)
{
    Site site;
    for (const TableCase& c : kTableCases) {
        SCOPED_TRACE(c.table);
        site.chooseByToolBar(c.entry);
        IntervalTable* table = site.intervalTable();
        ASSERT_NE(table, nullptr);
        site.typeWithoutLeaving(table, c.row, c.column, c.typed);
        EXPECT_TRUE(key(site.window(), Qt::Key_S, Qt::ControlModifier));
        const Ref<DBProject> saved = site.saved();
        ASSERT_TRUE(saved);
        EXPECT_TRUE(c.saved(*saved));
        EXPECT_EQ(cellText(table, c.row, c.column), c.typed);
    }
}

// A depth the table refuses is refused at saving as on Return: the warning says why, the cell keeps
// the depth it had and opens again, and the file keeps that depth too.
TEST(OpenEditors, ADepthRefusedAtSavingKeepsTheStoredDepthAndSaysWhy)
{
    Site site;
    site.chooseByToolBar(MenuEntry::Lithology);
    IntervalTable* table = site.intervalTable();
    ASSERT_NE(table, nullptr);
    site.typeWithoutLeaving(table, 1, 0, QStringLiteral("1.0"));
    const QString warning =
        answerMessages([&site] { EXPECT_TRUE(key(site.window(), Qt::Key_S, Qt::ControlModifier)); });
    EXPECT_EQ(warning, QStringLiteral("Последующая глубина должна быть БОЛЬШЕ предыдущей!"));
    const Ref<DBProject> saved = site.saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getLithology().count({L"С1", L"6.5"}), 1u);
    EXPECT_EQ(saved->getLithology().count({L"С1", L"1.0"}), 0u);
    EXPECT_EQ(cellText(table, 1, 0), QStringLiteral("6.5"));
    EXPECT_TRUE(table->isEditorOpenAt(table->model()->index(1, 0)));
}

TEST(OpenEditors, TheEditorAnIntervalTableOpensOnEntryTakesTheKeysTypedNext)
{
    const struct
    {
        const char* way;
        void (Site::*choose)(MenuEntry);
    } ways[] = {
        {"tool bar", &Site::chooseByToolBar},
        {"menu", &Site::chooseByMenu},
        {"keys", &Site::chooseByKeys},
    };
    const MenuEntry modules[] = {MenuEntry::Lithology, MenuEntry::Samples, MenuEntry::WaterLevels,
                                 MenuEntry::Consistency};
    for (const auto& way : ways) {
        Site site;
        // Each module is entered once with its window new, then once more with it open; the second
        // time the user saves before typing, which leaves the editor as it was.
        for (const QString& depth : {QStringLiteral("4.8"), QStringLiteral("4.9")})
            for (MenuEntry entry : modules) {
                SCOPED_TRACE(std::string(way.way) + ", " + site.action(entry)->text().toStdString() + ", " +
                             depth.toStdString());
                (site.*way.choose)(entry);
                IntervalTable* table = site.intervalTable();
                ASSERT_NE(table, nullptr);
                ASSERT_NE(openEditor(table), nullptr);
                if (depth == QStringLiteral("4.9")) {
                    EXPECT_TRUE(key(site.window(), Qt::Key_S, Qt::ControlModifier));
                }
                site.typeHere(depth);
                EXPECT_TRUE(key(site.window(), Qt::Key_Return));
                QApplication::processEvents();
                EXPECT_EQ(cellText(table, 0, 0), depth);
            }
    }
}

TEST(OpenEditors, TheNameCellTheCoordinatesListOpensWithTheProjectTakesTheKeysTypedNext)
{
    Site site;
    auto* table = site.main().moduleWidget(KV_Modes::Coordinates)->findChild<ListCoordTable*>();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isEditorOpen());
    site.typeHere(QStringLiteral("С2"));
    EXPECT_TRUE(key(site.window(), Qt::Key_Return));
    QApplication::processEvents();
    EXPECT_EQ(table->model()->index(0, 1).data().toString(), QStringLiteral("С2"));
}

/// The «Проект» field of the side panel of the module shown.
QLineEdit* projectNameField(Site& site)
{
    auto* panel = site.main().activeModuleWidget()->findChild<MainControl*>();
    return panel ? panel->getNameEdit() : nullptr;
}

TEST(OpenEditors, TheProjectNameTypedOnInAnotherModuleKeepsWhatWasTypedInTheFirst)
{
    Site site;
    const QString name = QStringLiteral("Подъезд к с. Каменка");
    // «Литология», then back to the coordinates list, whose panel was shown before the first edit.
    const std::pair<MenuEntry, QString> steps[] = {{MenuEntry::Lithology, QStringLiteral("А")},
                                                   {MenuEntry::NewProject, QStringLiteral("Б")}};
    QString expected = name;
    for (const auto& [entry, typed] : steps) {
        SCOPED_TRACE(site.action(entry)->text().toStdString());
        site.chooseByToolBar(entry);
        QLineEdit* field = projectNameField(site);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), expected) << "the field shows the current name";
        ASSERT_TRUE(focusByClick(field));
        ASSERT_TRUE(key(field, Qt::Key_End));
        site.typeHere(typed);
        expected += typed;
        EXPECT_EQ(site.main().getProject()->getName(), expected.toStdWString());
    }
    EXPECT_TRUE(key(site.window(), Qt::Key_S, Qt::ControlModifier));
    const Ref<DBProject> saved = site.saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getName(), expected.toStdWString());
    site.chooseByToolBar(MenuEntry::Lithology);
    EXPECT_EQ(projectNameField(site)->text(), expected);
}

/// The line editor open in `table`, null when none has the keys.
QWidget* editorWithTheKeys(QAbstractItemView* table)
{
    QWidget* focused = QApplication::focusWidget();
    while (focused && focused->parentWidget() != table->viewport())
        focused = focused->parentWidget();
    return focused;
}

// Return walks on to the next cell and opens its editor, which shows what the cell holds: the undo
// and redo keys then reach the program's undo and redo. An editor that shows a value typed into it
// undoes that first.
TEST(OpenEditors, UndoAndRedoKeysPassAnEditorThatHoldsNoEditOfItsOwn)
{
    const struct
    {
        const char* table;
        std::optional<MenuEntry> entry; // none: the coordinates list, shown with the project
        int row;
        int column;
        QString typed;
    } cases[] = {
        {"coordinates list, Y", std::nullopt, 0, 3, QStringLiteral("250.0")},
        {"lithology, depth", MenuEntry::Lithology, 0, 0, QStringLiteral("1.5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        Site site;
        if (c.entry)
            site.chooseByToolBar(*c.entry);
        auto* table = site.main().activeModuleWidget()->findChild<KVTable*>();
        ASSERT_NE(table, nullptr);
        const QModelIndex cell = table->model()->index(c.row, c.column);
        const QString stored = cell.data().toString();
        site.typeWithoutLeaving(table, c.row, c.column, c.typed);
        EXPECT_TRUE(key(site.window(), Qt::Key_Return));
        QApplication::processEvents();
        ASSERT_EQ(cell.data().toString(), c.typed);
        ASSERT_NE(editorWithTheKeys(table), nullptr) << "Return opens the next cell";

        const std::pair<Qt::Key, QString> steps[] = {{Qt::Key_Z, stored}, {Qt::Key_Y, c.typed}};
        for (const auto& [letter, shown] : steps) {
            EXPECT_TRUE(key(site.window(), letter, Qt::ControlModifier));
            QApplication::processEvents();
            EXPECT_EQ(table->model()->index(c.row, c.column).data().toString(), shown)
                << "Ctrl+" << char(letter);
        }

        // Typed over, the editor takes the first Ctrl+Z back itself; the second is the program's.
        site.typeWithoutLeaving(table, c.row, c.column, QStringLiteral("9"));
        QWidget* editor = editorWithTheKeys(table);
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(key(site.window(), Qt::Key_Z, Qt::ControlModifier));
        QApplication::processEvents();
        EXPECT_EQ(editor->property("text").toString(), c.typed) << "the editor's own undo";
        EXPECT_EQ(editorWithTheKeys(table), editor) << "the editor stays open";
        EXPECT_EQ(table->model()->index(c.row, c.column).data().toString(), c.typed);
        EXPECT_TRUE(key(site.window(), Qt::Key_Z, Qt::ControlModifier));
        QApplication::processEvents();
        EXPECT_EQ(table->model()->index(c.row, c.column).data().toString(), stored);
    }
}

} // namespace
} // namespace kv::test
