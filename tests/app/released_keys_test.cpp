#include "app/main_window.h"
#include "app/menu_state.h"
#include "app/shell_fixture.h"
#include "model/project/db_project.h"
#include "model/records.h"
#include "plugins/intervals/frame/interval_views.h"
#include "support/find_controls.h"
#include "support/modal.h"
#include "support/project_file.h"
#include "support/window_input.h"
#include "ui/kv_table.h"
#include "ui/kv_widget.h"
#include "ui/listcoord/list_coord_table.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <ostream>
#include <string>

namespace kv::test {
namespace {

// A key that answers a box or closes a menu is released once the box or menu has closed, over the
// table below it. The tables act on the release of Escape (the coordinates list walks on, the
// interval tables leave the cell), so that release, whose press the table never saw, must do
// nothing there.

/// A small site whose first point has rows in every interval table, the second row of each one
/// deeper than the first.
Ref<DBProject> twoPointSite()
{
    auto site = makeRef<DBProject>();
    site->setTypeObject(1);
    site->setFileName(L"Участок.KVR");
    site->setFolder(L"Участок");
    for (const wchar_t* name : {L"1", L"2"})
        site->addPoint(name,
                       {ExcavationKind::Borehole,
                        {makePointRecord(L"1.0", L"2.0", L"3.0", {}, {}, {}, {}, {}, ProfileKind::Both)}});
    site->addLithology({L"1", L"2.0"}, {L"1", L""});
    site->addLithology({L"1", L"5.0"}, {L"2", L""});
    site->addSample({L"1", L"1.0"}, SampleKind::Disturbed);
    site->addSample({L"1", L"3.0"}, SampleKind::Monolith);
    site->addWaterLevel({L"1", L"1.5"}, {2026, 5, 14, WaterLevelKind::Confined, 1});
    site->addWaterLevel({L"1", L"2.5"}, {2026, 5, 14, WaterLevelKind::Confined, 2});
    site->addConsistency({L"1", L"1.0"}, 1);
    site->addConsistency({L"1", L"4.0"}, 2);
    return site;
}

const MenuEntry kTableModules[] = {MenuEntry::NewProject, MenuEntry::Lithology, MenuEntry::Samples,
                                   MenuEntry::WaterLevels, MenuEntry::Consistency};

/// How a box or a menu comes up over the table.
enum class Box {
    QuitQuestion,   ///< Ctrl+Q: whether to save the project, answered «Отмена»
    DeleteQuestion, ///< the tool bar's «Удалить запись», answered «Нет»
    Warning,        ///< a typed cell that the table refuses
    ContextMenu,    ///< the table's own menu, closed by Escape
};

struct Case
{
    MenuEntry module; ///< `NewProject` for the coordinates list, shown when the project opens
    Box box;
    Qt::Key key;
};

std::string moduleName(MenuEntry module)
{
    static const std::map<MenuEntry, std::string> names{{MenuEntry::NewProject, "Coordinates"},
                                                        {MenuEntry::Lithology, "Lithology"},
                                                        {MenuEntry::Samples, "Samples"},
                                                        {MenuEntry::WaterLevels, "WaterLevels"},
                                                        {MenuEntry::Consistency, "Consistency"}};
    return names.at(module);
}

std::string nameOf(const Case& c)
{
    static const char* const boxes[] = {"QuitQuestion", "DeleteQuestion", "Warning", "ContextMenu"};
    return moduleName(c.module) + "_" + boxes[int(c.box)] + "_" +
           (c.key == Qt::Key_Escape ? "Escape" : "Return");
}

void PrintTo(const Case& c, std::ostream* out)
{
    *out << nameOf(c);
}

std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return nameOf(info.param);
}

/// What the user sees of a table: the current cell and the open editor with its text.
struct TableState
{
    QModelIndex current;
    bool editing = false;
    QString editorText;
    bool operator==(const TableState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TableState& state)
{
    out << "current (" << state.current.row() << ", " << state.current.column() << ")";
    if (state.editing)
        out << ", editor open with \"" << state.editorText.toStdString() << "\"";
    return out;
}

/// Counts the releases of one key that reach a widget, from itself or from a widget inside it.
class ReleaseCount : public QObject
{
public:
    ReleaseCount(QWidget* widget, Qt::Key key) : key_(key) { widget->installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == key_)
            ++count_;
        return false;
    }

private:
    Qt::Key key_;
    int count_ = 0;
};

/// One table module of the real main window over the small site, its table holding the keyboard
/// from a click on the second row's second cell (the name in the list, a code in the others).
class TableModule : public testing::Test
{
protected:
    void open(MenuEntry entry)
    {
        module = entry;
        ASSERT_TRUE(folder.isValid());
        shell.workbench().openProject(writeProjectIn(folder, *twoPointSite()).toStdWString());
        if (!coordinates()) {
            ASSERT_TRUE(chooseAction(shell.main().action(module)));
        }
        shell.activate();
        QApplication::processEvents();
        KVWidget* widget = shell.main().activeModuleWidget();
        ASSERT_NE(widget, nullptr);
        // Not the lithology that three of the modules show beside their own table.
        if (coordinates())
            table = widget->findChild<ListCoordTable*>();
        else
            table = widget->findChild<IntervalTable*>();
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(clickAt(table->viewport(), cellCentre(1, 1)));
        QApplication::processEvents();
    }

    bool coordinates() const { return module == MenuEntry::NewProject; }
    /// The cell that takes a name in the list and a depth in the others.
    int typedColumn() const { return coordinates() ? 1 : 0; }
    QPoint cellCentre(int row, int column) const
    {
        return table->visualRect(table->model()->index(row, column)).center();
    }
    QLineEdit* editor() const
    {
        for (auto* edit : table->viewport()->findChildren<QLineEdit*>())
            if (edit->isVisible())
                return edit;
        return nullptr;
    }
    TableState state() const
    {
        QLineEdit* edit = editor();
        return {table->currentIndex(), table->isEditorOpen(), edit ? edit->text() : QString()};
    }
    bool keyboardInTable() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus == table || table->isAncestorOf(focus);
    }

    QTemporaryDir folder;
    ShellFixture shell;
    MenuEntry module = MenuEntry::NewProject;
    KVTable* table = nullptr;
};

class ReleasedKeys : public TableModule, public testing::WithParamInterface<Case>
{
protected:
    void SetUp() override { open(GetParam().module); }

    /// Brings the case's box up while the table has the keyboard.
    void raiseBox()
    {
        switch (GetParam().box) {
        case Box::QuitQuestion:
            EXPECT_TRUE(key(shell.window(), Qt::Key_Q, Qt::ControlModifier));
            break;
        case Box::DeleteQuestion:
            if (!coordinates()) { // the interval tables mark a row by Space
                EXPECT_TRUE(key(table, Qt::Key_Space));
            }
            EXPECT_TRUE(chooseAction(shell.main().action(MenuEntry::DeleteRecord)));
            break;
        case Box::Warning:
            // The first row's name in the list; in the others a depth above the first row's.
            ASSERT_TRUE(doubleClickAt(table->viewport(), cellCentre(1, typedColumn())));
            ASSERT_NE(editor(), nullptr);
            editor()->selectAll();
            EXPECT_TRUE(type(editor(), coordinates() ? QStringLiteral("1") : QStringLiteral("0.5")));
            EXPECT_TRUE(key(editor(), Qt::Key_Return));
            break;
        case Box::ContextMenu: // no box
            break;
        }
    }
};

TEST_P(ReleasedKeys, TheKeyThatAnswersABoxOrClosesAMenuDoesNothingInTheTableWhenReleased)
{
    ASSERT_TRUE(keyboardInTable());
    const Qt::Key answer = GetParam().key;
    ReleaseCount released(table, answer);
    if (GetParam().box == Box::ContextMenu) {
        const TableState before = state();
        ASSERT_TRUE(escapeContextMenu(table->viewport(), cellCentre(1, 1)));
        EXPECT_EQ(released.count(), 1) << "the release reaches the table";
        EXPECT_EQ(state(), before) << "the release of the Escape that closed the menu acts on the table";
        return;
    }
    KeyHold hold;
    int boxes = 0;
    whileModal([this] { raiseBox(); }, {[&boxes, answer](QWidget* box) {
                   ++boxes;
                   keyLater(box, answer);
                   return true;
               }});
    ASSERT_EQ(boxes, 1);
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(shell.main().getProject() != nullptr, true) << "the project stays open";
    ASSERT_TRUE(keyboardBackIn(table->window()));
    ASSERT_TRUE(keyboardInTable()) << "the table has the keyboard again, not "
                                   << (QApplication::focusWidget()
                                           ? QApplication::focusWidget()->metaObject()->className()
                                           : "nothing");
    const TableState answered = state();

    const int releasedBefore = released.count();

    hold.letGo();
    EXPECT_EQ(released.count(), releasedBefore + 1) << "the release of the answer reaches the table";
    EXPECT_EQ(state(), answered) << "the release of the answer acts on the table";
}

INSTANTIATE_TEST_SUITE_P(Tables, ReleasedKeys, testing::ValuesIn([] {
                             std::vector<Case> cases;
                             for (MenuEntry module : kTableModules) {
                                 cases.push_back({module, Box::QuitQuestion, Qt::Key_Escape});
                                 cases.push_back({module, Box::ContextMenu, Qt::Key_Escape});
                                 for (Box box : {Box::DeleteQuestion, Box::Warning})
                                     for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return})
                                         cases.push_back({module, box, key});
                             }
                             return cases;
                         }()),
                         caseName);

// The release of an Escape pressed in the table, or in its cell editor that the press closes, is
// the table's: the list walks on to the next cell, the others leave the cell.
class OwnKeys : public TableModule, public testing::WithParamInterface<MenuEntry>
{
protected:
    void SetUp() override { open(GetParam()); }
    void expectEscapeActed(const char* where) const
    {
        if (coordinates())
            EXPECT_EQ(state().current, table->model()->index(1, 2)) << where;
        else
            EXPECT_FALSE(table->currentIndex().isValid()) << where;
        EXPECT_EQ(table->isEditorOpen(), coordinates()) << where;
    }
};

TEST_P(OwnKeys, AnEscapePressedInTheTableOrItsEditorActsWhenReleased)
{
    ASSERT_TRUE(keyboardInTable());
    EXPECT_TRUE(key(table, Qt::Key_Escape));
    QApplication::processEvents();
    expectEscapeActed("pressed in the table");

    ASSERT_TRUE(doubleClickAt(table->viewport(), cellCentre(1, typedColumn())));
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(key(editor(), Qt::Key_Escape));
    QApplication::processEvents();
    expectEscapeActed("pressed in the cell's editor");
}

INSTANTIATE_TEST_SUITE_P(Tables, OwnKeys, testing::ValuesIn(kTableModules),
                         [](const testing::TestParamInfo<MenuEntry>& info) {
                             return moduleName(info.param);
                         });

} // namespace
} // namespace kv::test
