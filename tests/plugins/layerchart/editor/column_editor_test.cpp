// The column editor as a user meets it: the real module in the real main window, without a project,
// in a temporary home, driven by mouse and keys; every column file read back from the disk.

#include "app/main_controller.h"
#include "app/main_window.h"
#include "app/shell_fixture.h"
#include "app/small_widgets.h"
#include "constants/modules.h"
#include "model/host/kelvora_controller.h"
#include "model/strata/column_file.h"
#include "platform/files.h"
#include "plugins/strata/common/stratigraphic_column_files.h"
#include "plugins/strata/common/stratigraphic_table.h"
#include "plugins/strata/common/stratigraphic_table_model.h"
#include "plugins/strata/support/older_columns.h"
#include "support/find_controls.h"
#include "support/layout_checks.h"
#include "support/modal.h"
#include "support/scroll_checks.h"
#include "support/typing.h"
#include "support/window_input.h"
#include "ui/hatches/ground_hatch.h"
#include "ui/kv_widget.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <map>

namespace kv::test {
namespace {

constexpr KV_Modes kEditor = KV_Modes::StratigraphicColumns;
const QString kDeleteQuestion = QStringLiteral("Удалить выбранную запись?");
const QString kDuplicate = QStringLiteral("В колонке не должно быть одинаковых записей!");

/// A unit of a column file written for a test: its main symbol, ground, feature and background.
struct Unit
{
    std::wstring center;
    int groundCode = kNoGroundCode;
    int featureCode = kNoFeatureCode;
    int backgroundCode = kNoBackgroundCode;
};

/// Writes the column file `name` (with its suffix) into the column folder, with hatch pictures as
/// the editor makes them.
void writeColumn(const QString& name, const std::vector<Unit>& units)
{
    DBStratigraphicColumn column(name.toStdWString());
    for (const Unit& unit : units) {
        StratigraphicColumnRecord record;
        record.index.center = unit.center;
        record.groundCode = unit.groundCode;
        record.featureCode = unit.featureCode;
        record.backgroundCode = unit.backgroundCode;
        record.hatchIsSvg = 1;
        const QByteArray svg =
            groundHatchSvg({unit.groundCode, unit.featureCode, hatchColorOf(unit.backgroundCode)});
        record.hatchPicture.assign(svg.begin(), svg.end());
        column.addRecord(record);
    }
    writeStratigraphicColumn(columnFilePath(name), column);
}

/// The column file as the program reads it.
Ref<DBStratigraphicColumn> readColumn(const QString& name)
{
    const QString path = columnFilePath(name);
    return readStratigraphicColumn(path, readFile(path));
}

/// The user's hand on the main window and the column editor.
class ColumnEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(columnFolder()).removeRecursively();
        ASSERT_TRUE(shell.started());
        shell.activate();
    }
    void TearDown() override { QDir(columnFolder()).removeRecursively(); }

    /// The main window as large as the screen, as a user works in it, in the build folder's
    /// screenshots.
    void saveScreenshot(const QString& name) const
    {
        shell.window()->setGeometry(shell.window()->screen()->availableGeometry());
        QCoreApplication::processEvents();
        QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
        shell.window()->grab().save(QStringLiteral(KV_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
    }

    /// "Стратиграфическая колонка" by its menu entry, as a user without a project opens it.
    KVWidget* openEditor()
    {
        EXPECT_TRUE(chooseAction(shell.main().action(MenuEntry::StratigraphicColumn)));
        QCoreApplication::processEvents();
        KVWidget* widget = shell.main().moduleWidget(kEditor);
        if (widget)
            table()->setFocus();
        return widget;
    }

    KVWidget* editor() const { return shell.main().moduleWidget(kEditor); }
    StratigraphicTable* table() const { return editor()->findChild<StratigraphicTable*>(); }
    QAbstractItemModel* model() const { return table()->model(); }

    /// The push button of the editor with the text, the first one found.
    QPushButton* button(const QString& text, QWidget* within = nullptr) const
    {
        for (QPushButton* b : (within ? within : editor())->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    /// The group box with the title: the panels of the side panel.
    QGroupBox* panel(const QString& title) const
    {
        for (QGroupBox* box : editor()->findChildren<QGroupBox*>())
            if (box->title() == title)
                return box;
        return nullptr;
    }
    QWidget* indexEditor() const { return panel(QStringLiteral("Геоиндекс")); }
    QWidget* groundChooser() const { return panel(QStringLiteral("Параметры грунты - ГОСТ 21.302-96")); }

    void click(QWidget* widget) const
    {
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(test::click(widget));
        QCoreApplication::processEvents();
    }

    QPoint cellCenter(int row, int column) const
    {
        return table()->visualRect(model()->index(row, column)).center();
    }
    void clickCell(int row, int column) const
    {
        EXPECT_TRUE(test::clickAt(table()->viewport(), cellCenter(row, column)));
    }
    void doubleClickCell(int row, int column) const
    {
        EXPECT_TRUE(test::doubleClickAt(table()->viewport(), cellCenter(row, column)));
        QCoreApplication::processEvents();
    }
    QString cellText(int row, int column) const { return model()->index(row, column).data().toString(); }
    QPixmap cellPicture(int row, int column) const
    {
        return model()->index(row, column).data(Qt::DecorationRole).value<QPixmap>();
    }
    QStringList descriptions() const
    {
        QStringList texts;
        for (int row = 0; row < model()->rowCount(); ++row)
            texts << cellText(row, int(StratigraphicTableColumn::Ground));
        return texts;
    }

    /// "Создать" with the name typed into the dialog and confirmed by its OK button; the text of a
    /// refusal, if one showed (the dialog is then cancelled).
    QString createColumn(const QString& name)
    {
        QString refusal;
        whileModal([&] { click(button(QStringLiteral("Создать"))); },
                   {[&](QWidget* modal) {
                        auto* dialog = qobject_cast<QDialog*>(modal);
                        if (!dialog || qobject_cast<QMessageBox*>(modal))
                            return false;
                        auto* edit = dialog->findChild<QLineEdit*>();
                        edit->selectAll();
                        EXPECT_TRUE(test::key(edit, Qt::Key_Delete));
                        EXPECT_TRUE(test::type(edit, name));
                        QTimer::singleShot(0, dialog, [dialog] {
                            auto* box = dialog->findChild<QDialogButtonBox*>();
                            EXPECT_TRUE(test::click(box->button(QDialogButtonBox::Ok)));
                        });
                        return true;
                    },
                    [&](QWidget* modal) {
                        auto* box = qobject_cast<QMessageBox*>(modal);
                        if (!box)
                            return false;
                        refusal = box->text();
                        clickLater(box->defaultButton() ? box->defaultButton() : box->buttons().value(0));
                        QTimer::singleShot(50, [] {
                            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                                answerByUser(dialog, false);
                        });
                        return true;
                    }});
        return refusal;
    }

    /// How the user opens a column from the list.
    enum class Opening {
        ItemThenOpen, ///< a click on the item's text (which closes the open column), then "Открыть"
        CheckBox      ///< a click that checks the item's box
    };

    void openColumn(const QString& name, Opening opening = Opening::ItemThenOpen)
    {
        auto* list = editor()->findChild<QListView*>();
        ASSERT_NE(list, nullptr);
        const QPoint point = listItemPoint(name, opening);
        ASSERT_GE(point.x(), 0) << name.toStdString();
        EXPECT_TRUE(test::clickAt(list->viewport(), point));
        if (opening == Opening::ItemThenOpen)
            click(button(QStringLiteral("Открыть")));
    }

    /// The point of the list item's text, away from its check box, or of its check box.
    QPoint listItemPoint(const QString& name, Opening opening = Opening::ItemThenOpen) const
    {
        auto* list = editor()->findChild<QListView*>();
        const QModelIndexList found =
            list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        if (found.size() != 1)
            return {-1, -1};
        list->scrollTo(found[0]);
        const QRect item = list->visualRect(found[0]);
        if (opening == Opening::ItemThenOpen)
            return {item.right() - 10, item.center().y()};
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = item;
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center();
    }
    /// A click on the list item through the window system: on its text (which leaves the open
    /// column) or on its check box (which opens the item's column).
    bool clickListItem(const QString& name, Opening opening) const
    {
        const bool clicked =
            test::clickAt(editor()->findChild<QListView*>()->viewport(), listItemPoint(name, opening));
        QCoreApplication::processEvents();
        return clicked;
    }
    /// Two column files, "А.str" of one clay unit and "Б.str" of three, and the editor with the
    /// first one opened through the window system: the start of the tests that leave a column.
    void openClayColumnBesideAnother()
    {
        writeColumn(kClayColumn, {{L"J3", 8}});
        writeColumn(kOtherColumn, {{L"Q", 1}, {L"K1", 24}, {L"J3", 8}});
        ASSERT_NE(openEditor(), nullptr);
        ASSERT_TRUE(openByWindow(kClayColumn));
    }
    inline static const QString kClayColumn = QStringLiteral("А.str");
    inline static const QString kOtherColumn = QStringLiteral("Б.str");
    /// A click on the item's text, then on "Открыть", through the window system.
    bool openByWindow(const QString& name)
    {
        if (!clickListItem(name, Opening::ItemThenOpen) || !test::click(button(QStringLiteral("Открыть"))))
            return false;
        QCoreApplication::processEvents();
        return true;
    }
    bool isListItemChecked(const QString& name) const
    {
        auto* model = editor()->findChild<QListView*>()->model();
        const QModelIndexList found =
            model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        return found.size() == 1 && found[0].data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }

    /// The ground of the row becomes coarse sand, by a double click on the cell and clicks in the
    /// ground chooser through the window system; returns the row's new description.
    QString changeGroundToSand(int row)
    {
        if (!test::doubleClickAt(table()->viewport(), cellCenter(row, int(StratigraphicTableColumn::Ground))))
            return {};
        // The chooser takes its place in the side panel once the double click has been handled.
        if (!QTest::qWaitFor([&] { return groundChooser()->isVisible(); }))
            return {};
        auto* tabs = groundChooser()->findChild<QTabWidget*>();
        QCheckBox* sand = nullptr;
        for (QCheckBox* candidate : tabs->widget(0)->findChildren<QCheckBox*>())
            if (candidate->text() == QStringLiteral("24. Песок крупный"))
                sand = candidate;
        if (!sand || !groundChooser()->isVisible())
            return {};
        qobject_cast<QScrollArea*>(tabs->widget(0))->ensureWidgetVisible(sand);
        QCoreApplication::processEvents();
        if (!test::clickAt(sand, QPoint(8, sand->height() / 2)) ||
            !test::click(button(QStringLiteral("OK"), groundChooser())))
            return {};
        QCoreApplication::processEvents();
        return cellText(row, int(StratigraphicTableColumn::Ground));
    }

    /// A folder in place of the column's file, so that its save fails.
    static bool blockColumnFile(const QString& name)
    {
        return QFile::remove(columnFilePath(name)) && QDir().mkdir(columnFilePath(name));
    }

    /// Types `text` into the index edit that stands alone in its grid column: the main symbol.
    void typeCenter(const QString& text) const
    {
        QLineEdit* center = indexMainSymbolEdit(indexEditor());
        ASSERT_NE(center, nullptr);
        EXPECT_TRUE(test::click(center));
        EXPECT_TRUE(test::type(center, text));
    }

    /// Shows the chooser's tab and clicks the check box with the caption there.
    void checkGround(int tab, const QString& caption) const
    {
        auto* tabs = groundChooser()->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        EXPECT_TRUE(test::clickAt(tabs->tabBar(), tabs->tabBar()->tabRect(tab).center()));
        QCheckBox* box = nullptr;
        for (QCheckBox* candidate : tabs->widget(tab)->findChildren<QCheckBox*>())
            if (candidate->text() == caption)
                box = candidate;
        ASSERT_NE(box, nullptr) << caption.toStdString();
        qobject_cast<QScrollArea*>(tabs->widget(tab))->ensureWidgetVisible(box);
        QCoreApplication::processEvents();
        EXPECT_TRUE(test::clickMark(box));
        ASSERT_TRUE(box->isChecked()) << caption.toStdString();
    }

    /// The host's tool, as its tool-bar button or menu entry triggers it.
    void useTool(MenuEntry entry) const { EXPECT_TRUE(chooseAction(shell.main().action(entry))); }
    bool toolEnabled(MenuEntry entry) const { return shell.main().action(entry)->isEnabled(); }

    /// Deletes the row through the delete-record tool: ticks its marker, which makes it current and
    /// enables the tool, and answers the question with Yes.
    QString deleteRow(int row)
    {
        clickCell(row, int(StratigraphicTableColumn::Marker));
        return deleteCurrentRow();
    }

    /// Deletes the current row through the delete-record tool, answering its question with Yes.
    QString deleteCurrentRow()
    {
        QString question;
        whileModal([&] { useTool(MenuEntry::DeleteRecord); }, {answerMessage(&question, QMessageBox::Yes)});
        return question;
    }

    void undo() const { EXPECT_TRUE(chooseAction(shell.main().action(MenuEntry::Undo))); }
    /// A key with Ctrl, as the user presses it in the main window.
    void pressControl(Qt::Key key) const
    {
        shell.activate();
        EXPECT_TRUE(test::key(shell.window(), key, Qt::ControlModifier));
        QCoreApplication::processEvents();
    }
    void save() const { pressControl(Qt::Key_S); }
    void closeEditor() const
    {
        shell.main().findModuleWindow(kEditor)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ShellFixture shell;
};

TEST_F(ColumnEditor, OpensWithOneEmptyRowAndTheListOfColumns)
{
    writeColumn(QStringLiteral("Разрез.str"), {{L"J3", 8}});
    ASSERT_NE(openEditor(), nullptr);
    EXPECT_EQ(model()->rowCount(), 1);
    EXPECT_EQ(cellText(0, 0), QStringLiteral("\u2610"));
    EXPECT_TRUE(cellText(0, 2).isEmpty());
    EXPECT_TRUE(cellPicture(0, 1).isNull());
    EXPECT_EQ(editor()->findChild<QListView*>()->model()->index(0, 0).data().toString(),
              QStringLiteral("Разрез.str"));
    EXPECT_FALSE(indexEditor()->isVisibleTo(editor()));
    EXPECT_FALSE(groundChooser()->isVisibleTo(editor()));
    EXPECT_TRUE(shell.controller().isColumnModified());
    EXPECT_EQ(shell.controller().getMode(), kEditor);

    // The module stores nothing on a project's save and ignores a settings change.
    EXPECT_FALSE(emit editor()->signalUpdateDB());
    emit editor()->signalUpdateSetup();
    EXPECT_EQ(model()->rowCount(), 1);

    // With no column open, saving writes nothing and says so.
    QString refusal;
    whileModal([&] { save(); }, {answerMessage(&refusal)});
    EXPECT_EQ(refusal, QStringLiteral("Invalid database"));
    EXPECT_EQ(QDir(columnFolder()).entryList(QDir::Files), QStringList{QStringLiteral("Разрез.str")});

    closeEditor();
    EXPECT_FALSE(shell.controller().isColumnModified());
}

// The first half of a user's work with columns: create one, compose an index, choose a ground, a
// feature and a background, save, and find it all again after reopening.
TEST_F(ColumnEditor, ACreatedColumnKeepsItsUnitsThroughSavingAndReopening)
{
    ASSERT_NE(openEditor(), nullptr);
    EXPECT_EQ(createColumn(QStringLiteral("Разрез_1")), QString());
    const QString file = QStringLiteral("Разрез_1.str");
    ASSERT_TRUE(QFile::exists(columnFilePath(file)));
    EXPECT_EQ(shell.controller().getMode(), kEditor);
    EXPECT_TRUE(toolEnabled(MenuEntry::Save)) << "saving stays possible after a column is made";

    // The index of the first row.
    doubleClickCell(0, int(StratigraphicTableColumn::Index));
    ASSERT_TRUE(indexEditor()->isVisible());
    EXPECT_FALSE(groundChooser()->isVisible());
    typeCenter(QStringLiteral("J3"));
    click(button(QStringLiteral("OK"), indexEditor()));
    EXPECT_FALSE(cellPicture(0, 1).isNull());
    EXPECT_EQ(table()->currentIndex(), model()->index(0, 2)) << "the ground is next";
    ASSERT_TRUE(groundChooser()->isVisible());
    EXPECT_FALSE(indexEditor()->isVisible());

    // Its ground, feature and background.
    checkGround(0, QStringLiteral("8. Глина"));
    checkGround(1, QStringLiteral("10. Засоленность"));
    checkGround(2, QStringLiteral("Элювиальные"));
    click(button(QStringLiteral("OK"), groundChooser()));
    ASSERT_EQ(model()->rowCount(), 2) << "an empty row follows the last unit";
    EXPECT_EQ(cellText(0, 2), QStringLiteral("4.1. Глина ; 5.1. Засоленность"));
    EXPECT_FALSE(cellPicture(0, 3).isNull());
    EXPECT_EQ(table()->currentIndex(), model()->index(1, 1)) << "the next row's index is next";
    EXPECT_TRUE(indexEditor()->isVisible());

    // The ground and the index are edits of the history, undone and redone by the host's keys.
    pressControl(Qt::Key_Z);
    EXPECT_TRUE(cellText(0, 2).isEmpty());
    EXPECT_TRUE(cellPicture(0, 3).isNull());
    pressControl(Qt::Key_Z);
    EXPECT_TRUE(cellPicture(0, 1).isNull());
    pressControl(Qt::Key_Y);
    pressControl(Qt::Key_Y);
    EXPECT_FALSE(cellPicture(0, 1).isNull());
    EXPECT_EQ(cellText(0, 2), QStringLiteral("4.1. Глина ; 5.1. Засоленность"));

    saveScreenshot(QStringLiteral("layerchart_index"));
    table()->grab(QRect(0, 0, 1100, 160)).save(QStringLiteral(KV_SCREENSHOT_DIR "/layerchart_table.png"));
    doubleClickCell(0, int(StratigraphicTableColumn::Ground));
    saveScreenshot(QStringLiteral("layerchart_ground"));

    save();
    Ref<DBStratigraphicColumn> saved = readColumn(file);
    ASSERT_EQ(saved->getRecords().size(), 2u) << "the empty entry row is stored too";
    const StratigraphicColumnRecord& unit = saved->getRecords()[0];
    EXPECT_EQ(unit.index.center, L"J3");
    EXPECT_EQ(unit.index.pictureIsSvg, 1);
    EXPECT_FALSE(unit.index.picture.empty());
    EXPECT_EQ(unit.groundCode, 8);
    EXPECT_EQ(unit.featureCode, 510);
    EXPECT_EQ(unit.backgroundCode, 11);
    EXPECT_EQ(unit.hatchIsSvg, 1);
    EXPECT_TRUE(
        QByteArray(reinterpret_cast<const char*>(unit.hatchPicture.data()), int(unit.hatchPicture.size()))
            .contains("<svg"));
    const std::string bytes = readFile(columnFilePath(file));
    EXPECT_EQ(bytes.substr(0, 15), "StratigraphicDB");

    closeEditor();
    ASSERT_NE(openEditor(), nullptr);
    openColumn(file);
    ASSERT_EQ(model()->rowCount(), 2);
    EXPECT_EQ(cellText(0, 2), QStringLiteral("4.1. Глина ; 5.1. Засоленность"));
    EXPECT_FALSE(cellPicture(0, 1).isNull());
    EXPECT_FALSE(cellPicture(0, 3).isNull());
    EXPECT_TRUE(cellText(1, 2).isEmpty());
    EXPECT_EQ(table()->currentIndex(), model()->index(0, 1));
    EXPECT_TRUE(indexEditor()->isVisible());
}

// A column whose file cannot be written when the user quits: the save error is shown and the
// program stays open with the edit, as after «Отмена»; once the file can be written, the edit is
// saved. All input goes through the window system.
TEST_F(ColumnEditor, AFailedSaveOnQuittingKeepsTheProgramOpenWithTheEdit)
{
    const QString file = QStringLiteral("Разрез.str");
    writeColumn(file, {{L"J3", 8}});
    ASSERT_NE(openEditor(), nullptr);
    ASSERT_TRUE(openByWindow(file));
    ASSERT_EQ(cellText(0, 2), QStringLiteral("4.1. Глина"));
    const QString edited = changeGroundToSand(0);
    ASSERT_FALSE(edited.isEmpty());
    ASSERT_NE(edited, QStringLiteral("4.1. Глина"));

    ASSERT_TRUE(blockColumnFile(file));
    shell.activate();
    QString question, failure;
    EXPECT_EQ(whileModal([&] { test::key(shell.window(), Qt::Key_Q, Qt::ControlModifier); },
                         {answerMessage(&question, QMessageBox::Yes), answerMessage(&failure)}),
              2u);
    EXPECT_EQ(question, QStringLiteral("Сохранить текущую колонку?"));
    EXPECT_TRUE(
        failure.startsWith(QStringLiteral("Неизвестная ошибка при сохранении стратиграфической колонки!")))
        << failure.toStdString();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shell.window()->isVisible()) << "the program ended";
    ASSERT_NE(editor(), nullptr) << "the column's window closed";
    EXPECT_EQ(cellText(0, 2), edited);

    // The folder gone, the same edit is saved.
    ASSERT_TRUE(QDir().rmdir(columnFilePath(file)));
    save();
    ASSERT_TRUE(QFileInfo(columnFilePath(file)).isFile());
    EXPECT_EQ(readColumn(file)->getRecords().at(0).groundCode, 24);
}

/// How the user leaves the open column: for another one of the list or for a new one.
enum class Leaving {
    ItemText, ///< a click on another item's text, then "Открыть"
    CheckBox, ///< a click that checks another item's box
    Create    ///< "Создать" with a new name
};

/// A case of a table is named in the test's output by its `name`.
template <class Case, class = decltype(Case::name)>
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

struct LeavingCase
{
    const char* name;
    Leaving leaving;
    bool edited;                        // the ground of the open column's unit was changed first
    bool blocked;                       // its file cannot be written
    QMessageBox::StandardButton answer; // to «Сохранить текущую колонку?», when it is asked
    bool leaves;                        // the other column is shown afterwards
    int storedGround;                   // the ground in the left column's file, 0 when it is a folder
};

class LeavingAColumn : public ColumnEditor, public ::testing::WithParamInterface<LeavingCase>
{};

// Leaving a column with unsaved edits asks first, as quitting does: Yes goes on once the edit is
// written, No drops it, Cancel and a failed save keep it on the screen. A column without edits is
// left without a word. All input, the answers included, goes through the window system.
TEST_P(LeavingAColumn, AsksToSaveItsEditsFirst)
{
    const LeavingCase& c = GetParam();
    const QString& left = kClayColumn;
    const QString& other = kOtherColumn;
    ASSERT_NO_FATAL_FAILURE(openClayColumnBesideAnother());
    QString shown = cellText(0, 2);
    ASSERT_EQ(shown, QStringLiteral("4.1. Глина"));
    if (c.edited) {
        shown = changeGroundToSand(0);
        ASSERT_NE(shown, QStringLiteral("4.1. Глина"));
    }
    if (c.blocked) {
        ASSERT_TRUE(blockColumnFile(left));
    }

    QString question, failure;
    std::vector<ModalStep> steps;
    if (c.leaving == Leaving::Create)
        steps.push_back(answerDialog([](QDialog* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>();
            edit->selectAll();
            test::type(edit, QStringLiteral("Новый"));
        }));
    steps.push_back(answerMessage(&question, c.answer));
    steps.push_back(answerMessage(&failure));
    const std::size_t answered = whileModal(
        [&] {
            if (c.leaving == Leaving::Create)
                test::click(button(QStringLiteral("Создать")));
            else
                clickListItem(other,
                              c.leaving == Leaving::ItemText ? Opening::ItemThenOpen : Opening::CheckBox);
            QCoreApplication::processEvents();
        },
        steps);
    const std::size_t dialogs = c.leaving == Leaving::Create ? 1 : 0;
    EXPECT_EQ(answered, dialogs + (c.edited ? 1 : 0) + (c.blocked ? 1 : 0));
    EXPECT_EQ(question, c.edited ? QStringLiteral("Сохранить текущую колонку?") : QString());
    if (c.blocked) {
        EXPECT_TRUE(failure.startsWith(
            QStringLiteral("Неизвестная ошибка при сохранении стратиграфической колонки!")))
            << failure.toStdString();
    }
    if (c.leaves && c.leaving == Leaving::ItemText) {
        EXPECT_EQ(
            whileModal([&] { test::click(button(QStringLiteral("Открыть"))); }, {answerMessage(&question)}),
            0u)
            << "asked twice";
    }
    QCoreApplication::processEvents();

    if (!c.leaves) {
        EXPECT_EQ(model()->rowCount(), 2) << "the edited unit and the entry row below it";
        EXPECT_EQ(cellText(0, 2), shown) << "the edit is gone";
        EXPECT_TRUE(isListItemChecked(left));
        EXPECT_FALSE(isListItemChecked(other));
    } else if (c.leaving == Leaving::Create) {
        EXPECT_TRUE(QFile::exists(columnFilePath(QStringLiteral("Новый.str"))));
        EXPECT_TRUE(cellText(0, 2).isEmpty());
    } else {
        EXPECT_EQ(model()->rowCount(), 3) << "the other column is shown";
    }
    if (c.storedGround) {
        EXPECT_EQ(readColumn(left)->getRecords().at(0).groundCode, c.storedGround);
    } else {
        EXPECT_TRUE(QFileInfo(columnFilePath(left)).isDir());
    }
}

INSTANTIATE_TEST_SUITE_P(
    ColumnEditor, LeavingAColumn,
    ::testing::Values(
        LeavingCase{"YesSaves", Leaving::ItemText, true, false, QMessageBox::Yes, true, 24},
        LeavingCase{"NoDrops", Leaving::ItemText, true, false, QMessageBox::No, true, 8},
        LeavingCase{"CancelStays", Leaving::ItemText, true, false, QMessageBox::Cancel, false, 8},
        LeavingCase{"FailedSaveStays", Leaving::ItemText, true, true, QMessageBox::Yes, false, 0},
        LeavingCase{"CheckBoxCancelStays", Leaving::CheckBox, true, false, QMessageBox::Cancel, false, 8},
        LeavingCase{"CheckBoxYesSaves", Leaving::CheckBox, true, false, QMessageBox::Yes, true, 24},
        LeavingCase{"CreateYesSaves", Leaving::Create, true, false, QMessageBox::Yes, true, 24},
        LeavingCase{"CreateCancelStays", Leaving::Create, true, false, QMessageBox::Cancel, false, 8},
        LeavingCase{"UneditedIsNotAsked", Leaving::ItemText, false, false, QMessageBox::Cancel, true, 8}),
    [](const ::testing::TestParamInfo<LeavingCase>& info) { return std::string(info.param.name); });

/// A change of the column list that closes the open column.
enum class ListChange {
    RenameOpen,  ///< "Переименовать" on the open column's item
    RenameOther, ///< "Переименовать" on another item, made current by the arrow keys
    DeleteOther, ///< "Удалить" on another item, made current by the arrow keys
    DeleteOpen   ///< "Удалить" on the open column's item: its edits go with its file
};

struct ListChangeCase
{
    const char* name;
    ListChange change;
    bool blocked;                       // the open column's file cannot be written
    QMessageBox::StandardButton answer; // to «Сохранить текущую колонку?», when it is asked
    bool done;                          // the rename or the deletion took place
    int storedGround; // the ground in the open column's file afterwards; 0 a folder, -1 no file
};

class ChangingTheList : public ColumnEditor, public ::testing::WithParamInterface<ListChangeCase>
{};

// Renaming or deleting a file closes the open column, so its unsaved edits are asked about first,
// as switching columns asks: Yes saves them (a renamed open column keeps them under its new name),
// No drops them, and Cancel or a failed save keeps everything as it was, renaming and deleting
// nothing. All input, the answers included, goes through the window system.
TEST_P(ChangingTheList, AsksAboutTheOpenColumnsEditsFirst)
{
    const ListChangeCase& c = GetParam();
    const QString& left = kClayColumn;
    const QString& other = kOtherColumn;
    const QString renamed = QStringLiteral("В.str");
    ASSERT_NO_FATAL_FAILURE(openClayColumnBesideAnother());
    const QString edited = changeGroundToSand(0);
    ASSERT_NE(edited, QStringLiteral("4.1. Глина"));
    if (c.blocked) {
        ASSERT_TRUE(blockColumnFile(left));
    }
    const bool onOther = c.change == ListChange::RenameOther || c.change == ListChange::DeleteOther;
    auto* list = editor()->findChild<QListView*>();
    if (onOther) {
        const int leftRow = list->currentIndex().row();
        ASSERT_TRUE(test::key(list, leftRow == 0 ? Qt::Key_Down : Qt::Key_Up));
        ASSERT_EQ(list->currentIndex().data().toString(), other);
    }

    const bool renames = c.change == ListChange::RenameOpen || c.change == ListChange::RenameOther;
    const bool asked = c.change != ListChange::DeleteOpen;
    QString first, question, failure;
    std::vector<ModalStep> steps;
    if (renames)
        steps.push_back(answerDialog([](QDialog* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>();
            edit->selectAll();
            test::type(edit, QStringLiteral("В"));
        }));
    else
        steps.push_back(answerMessage(&first, QMessageBox::Yes));
    if (asked)
        steps.push_back(answerMessage(&question, c.answer));
    steps.push_back(answerMessage(&failure));
    EXPECT_EQ(whileModal(
                  [&] {
                      test::click(
                          button(renames ? QStringLiteral("Переименовать") : QStringLiteral("Удалить")));
                      QCoreApplication::processEvents();
                  },
                  steps),
              1u + (asked ? 1 : 0) + (c.blocked ? 1 : 0));
    EXPECT_EQ(question, asked ? QStringLiteral("Сохранить текущую колонку?") : QString());
    if (c.blocked) {
        EXPECT_TRUE(failure.startsWith(
            QStringLiteral("Неизвестная ошибка при сохранении стратиграфической колонки!")))
            << failure.toStdString();
    }
    QCoreApplication::processEvents();

    if (c.done) {
        EXPECT_EQ(model()->rowCount(), 1) << "the open column is closed";
        EXPECT_TRUE(cellText(0, 2).isEmpty());
    } else {
        EXPECT_EQ(model()->rowCount(), 2) << "the edited unit and the entry row below it";
        EXPECT_EQ(cellText(0, 2), edited) << "the edit is gone";
        EXPECT_TRUE(isListItemChecked(left));
        EXPECT_FALSE(isListItemChecked(other));
    }
    const bool otherGone = c.done && onOther;
    EXPECT_EQ(QFile::exists(columnFilePath(other)), !otherGone);
    EXPECT_EQ(QFile::exists(columnFilePath(renamed)), c.done && renames);
    const QString leftNow = c.done && c.change == ListChange::RenameOpen ? renamed : left;
    if (c.storedGround > 0) {
        EXPECT_EQ(readColumn(leftNow)->getRecords().at(0).groundCode, c.storedGround);
    } else if (c.storedGround == 0) {
        EXPECT_TRUE(QFileInfo(columnFilePath(leftNow)).isDir());
    } else {
        EXPECT_FALSE(QFile::exists(columnFilePath(leftNow)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    ColumnEditor, ChangingTheList,
    ::testing::Values(
        ListChangeCase{"RenameOpenYesSaves", ListChange::RenameOpen, false, QMessageBox::Yes, true, 24},
        ListChangeCase{"RenameOpenNoDrops", ListChange::RenameOpen, false, QMessageBox::No, true, 8},
        ListChangeCase{"RenameOpenCancelStays", ListChange::RenameOpen, false, QMessageBox::Cancel, false, 8},
        ListChangeCase{"RenameOpenFailedSaveStays", ListChange::RenameOpen, true, QMessageBox::Yes, false, 0},
        ListChangeCase{"RenameOtherYesSaves", ListChange::RenameOther, false, QMessageBox::Yes, true, 24},
        ListChangeCase{"RenameOtherCancelStays", ListChange::RenameOther, false, QMessageBox::Cancel, false,
                       8},
        ListChangeCase{"DeleteOtherYesSaves", ListChange::DeleteOther, false, QMessageBox::Yes, true, 24},
        ListChangeCase{"DeleteOtherNoDrops", ListChange::DeleteOther, false, QMessageBox::No, true, 8},
        ListChangeCase{"DeleteOtherCancelStays", ListChange::DeleteOther, false, QMessageBox::Cancel, false,
                       8},
        ListChangeCase{"DeleteOtherFailedSaveStays", ListChange::DeleteOther, true, QMessageBox::Yes, false,
                       0},
        ListChangeCase{"DeleteOpenIsNotAsked", ListChange::DeleteOpen, false, QMessageBox::Cancel, true, -1}),
    [](const ::testing::TestParamInfo<ListChangeCase>& info) { return std::string(info.param.name); });

// Rows may be typed while no column is open, and "Создать" keeps them in the new column. Opening a
// column would replace them, so it asks first: Cancel keeps them, Yes cannot save them ("Invalid
// database") and keeps them too, No opens the column.
TEST_F(ColumnEditor, RowsTypedWithoutAColumnAreAskedAboutBeforeAColumnReplacesThem)
{
    const QString other = QStringLiteral("Б.str");
    writeColumn(other, {{L"Q", 1}, {L"K1", 24}, {L"J3", 8}});
    ASSERT_NE(openEditor(), nullptr);
    const QString typed = changeGroundToSand(0);
    ASSERT_FALSE(typed.isEmpty());

    for (const QMessageBox::StandardButton kept : {QMessageBox::Cancel, QMessageBox::Yes}) {
        QString question, failure;
        EXPECT_EQ(whileModal([&] { openByWindow(other); },
                             {answerMessage(&question, kept), answerMessage(&failure)}),
                  kept == QMessageBox::Yes ? 2u : 1u);
        EXPECT_EQ(question, QStringLiteral("Сохранить текущую колонку?"));
        EXPECT_EQ(failure, kept == QMessageBox::Yes ? QStringLiteral("Invalid database") : QString());
        EXPECT_EQ(cellText(0, 2), typed) << "the typed rows are gone";
        EXPECT_FALSE(isListItemChecked(other));
    }

    EXPECT_EQ(createColumn(QStringLiteral("Новая_1")), QString());
    EXPECT_EQ(readColumn(QStringLiteral("Новая_1.str"))->getRecords().at(0).groundCode, 24);

    // A click on the new column's text closes it and leaves one empty row; rows typed then are asked
    // about again, and No opens the other column.
    ASSERT_TRUE(clickListItem(QStringLiteral("Новая_1.str"), Opening::ItemThenOpen));
    ASSERT_EQ(model()->rowCount(), 1);
    ASSERT_FALSE(changeGroundToSand(0).isEmpty());
    QString question;
    EXPECT_EQ(whileModal([&] { openByWindow(other); }, {answerMessage(&question, QMessageBox::No)}), 1u);
    EXPECT_EQ(model()->rowCount(), 3) << "the other column is shown";
}

TEST_F(ColumnEditor, DeletingTheSecondOfTwoEqualUnitsRemovesThatOneAndUndoReturnsIt)
{
    writeColumn(QStringLiteral("Пара.str"), {{L"J3", 8}, {L"K1", 24}, {L"J3", 8}, {L"Q", 1}});
    ASSERT_NE(openEditor(), nullptr);
    openColumn(QStringLiteral("Пара.str"));
    ASSERT_EQ(model()->rowCount(), 4);
    const QStringList before = descriptions();

    EXPECT_EQ(deleteRow(2), kDeleteQuestion);
    EXPECT_EQ(descriptions(), (QStringList{before[0], before[1], before[3]}));
    undo();
    EXPECT_EQ(descriptions(), before);

    // The last of several rows comes back in its place too.
    EXPECT_EQ(deleteRow(3), kDeleteQuestion);
    EXPECT_EQ(model()->rowCount(), 3);
    undo();
    EXPECT_EQ(descriptions(), before);

    // The first of the two equal units is the one taken now; the second stays.
    deleteRow(0);
    save();
    const Ref<DBStratigraphicColumn> saved = readColumn(QStringLiteral("Пара.str"));
    ASSERT_EQ(saved->getRecords().size(), 3u);
    EXPECT_EQ(saved->getRecords()[0].index.center, L"K1");
    EXPECT_EQ(saved->getRecords()[1].index.center, L"J3");
}

TEST_F(ColumnEditor, AddingARowInsertsBeforeTheCurrentOneAndAppendsWithoutOne)
{
    writeColumn(QStringLiteral("Один.str"), {{L"J3", 8}});
    ASSERT_NE(openEditor(), nullptr);
    openColumn(QStringLiteral("Один.str"));
    clickCell(0, int(StratigraphicTableColumn::Marker)); // enables the record tools
    ASSERT_TRUE(toolEnabled(MenuEntry::AddRecord));
    useTool(MenuEntry::AddRecord);
    ASSERT_EQ(model()->rowCount(), 2);
    EXPECT_TRUE(cellText(0, 2).isEmpty()) << "the empty row goes before the current one";

    // Deleting both rows leaves no current row: adding then appends one. The first unit's marker
    // is still ticked from above, so that the user deletes it with no click on its marker.
    deleteRow(0);
    deleteCurrentRow();
    ASSERT_EQ(model()->rowCount(), 0);
    useTool(MenuEntry::AddRecord);
    EXPECT_EQ(model()->rowCount(), 1);
}

TEST_F(ColumnEditor, AUnitMayRepeatOnceButNeverBelowItself)
{
    // The last row gets the ground of "J3" (clay on eluvium); the units above decide.
    const Unit clay{L"J3", 8, kNoFeatureCode, 11};
    struct Case
    {
        const char* what;
        std::vector<Unit> above;
        bool refused;
    };
    const Case cases[] = {
        {"the row above is the same unit", {clay}, true},
        {"the same unit further up", {clay, {L"K1", 24}}, false},
        {"the unit twice further up", {clay, {L"K1", 24}, clay, {L"Q", 1}}, true},
    };
    for (const Case& c : cases) {
        std::vector<Unit> units = c.above;
        units.push_back({L"J3"});
        const int last = int(units.size()) - 1;
        writeColumn(QStringLiteral("Дубль.str"), units);
        ASSERT_NE(openEditor(), nullptr);
        openColumn(QStringLiteral("Дубль.str"));
        clickCell(last, int(StratigraphicTableColumn::Marker));
        doubleClickCell(last, int(StratigraphicTableColumn::Ground));
        ASSERT_TRUE(groundChooser()->isVisible()) << c.what;
        checkGround(0, QStringLiteral("8. Глина"));
        checkGround(2, QStringLiteral("Элювиальные"));
        QString refusal;
        whileModal([&] { click(button(QStringLiteral("OK"), groundChooser())); }, {answerMessage(&refusal)});
        EXPECT_EQ(refusal, c.refused ? kDuplicate : QString()) << c.what;
        EXPECT_EQ(cellText(last, 2).isEmpty(), c.refused) << c.what << ": a refused row keeps its old ground";
        // A ground given clears the row's marker; a refused one leaves the row as it was.
        EXPECT_EQ(cellText(last, 0), c.refused ? QStringLiteral("\u2611") : QStringLiteral("\u2610"))
            << c.what;
        EXPECT_EQ(model()->rowCount(), int(units.size()) + (c.refused ? 0 : 1)) << c.what;
        closeEditor();
    }
}

TEST_F(ColumnEditor, TheMarkerTurnsTheRecordToolsOnAndOff)
{
    ASSERT_NE(openEditor(), nullptr);
    EXPECT_FALSE(toolEnabled(MenuEntry::DeleteRecord));
    clickCell(0, int(StratigraphicTableColumn::Marker));
    EXPECT_EQ(cellText(0, 0), QStringLiteral("\u2611"));
    EXPECT_TRUE(toolEnabled(MenuEntry::DeleteRecord));
    EXPECT_TRUE(toolEnabled(MenuEntry::AddRecord));
    EXPECT_TRUE(test::key(table(), Qt::Key_Space));
    EXPECT_EQ(cellText(0, 0), QStringLiteral("\u2610"));
    EXPECT_FALSE(toolEnabled(MenuEntry::DeleteRecord));
    EXPECT_FALSE(toolEnabled(MenuEntry::AddRecord));
}

TEST_F(ColumnEditor, KeysAndClicksOpenTheEditorOfTheCell)
{
    writeColumn(QStringLiteral("Ключи.str"), {{L"J3", 8}});
    ASSERT_NE(openEditor(), nullptr);
    openColumn(QStringLiteral("Ключи.str"));
    table()->setFocus();
    EXPECT_TRUE(test::key(table(), Qt::Key_Right)); // to the ground description: opens nothing by itself
    EXPECT_EQ(table()->currentIndex(), model()->index(0, 2));
    EXPECT_TRUE(indexEditor()->isVisible());
    EXPECT_TRUE(test::key(table(), Qt::Key_Return));
    EXPECT_TRUE(groundChooser()->isVisible());
    EXPECT_FALSE(indexEditor()->isVisible());
    EXPECT_TRUE(test::key(table(), Qt::Key_Right));
    EXPECT_TRUE(test::key(table(), Qt::Key_Enter));
    EXPECT_FALSE(groundChooser()->isVisible()) << "the hatch column hides both";
    EXPECT_FALSE(indexEditor()->isVisible());
    doubleClickCell(0, int(StratigraphicTableColumn::Index));
    EXPECT_TRUE(indexEditor()->isVisible());

    // Hovering a cell tells the row's ground; moving the mouse hides it.
    QHelpEvent hover(QEvent::ToolTip, cellCenter(0, 1), table()->viewport()->mapToGlobal(cellCenter(0, 1)));
    QApplication::sendEvent(table()->viewport(), &hover);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("4.1. Глина"));
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(moveTo(table()->viewport(), cellCenter(0, 2)));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

TEST_F(ColumnEditor, TabPastTheLastCellAndCtrlTabFromAnyLeaveTheTableForTheSidePanel)
{
    writeColumn(QStringLiteral("Фокус.str"), {{L"J3", 8}, {L"K1", 24}});
    ASSERT_NE(openEditor(), nullptr);
    openColumn(QStringLiteral("Фокус.str"));
    QPushButton* open = button(QStringLiteral("Открыть"));
    ASSERT_NE(open, nullptr);
    const auto focus = [] { return QApplication::focusWidget(); };
    const auto inTable = [&] { return focus() == table() || table()->isAncestorOf(focus()); };
    QWidget* side = open;
    while (side && side->parentWidget() != table()->parentWidget())
        side = side->parentWidget();
    ASSERT_NE(side, nullptr);
    const auto inSidePanel = [&] { return focus() && side->isAncestorOf(focus()); };
    // Tab on, at most `presses` times, until `reached`.
    const auto tabUntil = [](const std::function<bool()>& reached, Qt::Key key = Qt::Key_Tab) {
        for (int press = 0; press < 60 && !reached(); ++press)
            EXPECT_TRUE(test::key(QApplication::focusWidget(), key,
                                  key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier));
        return reached();
    };

    clickCell(0, int(StratigraphicTableColumn::Index));
    EXPECT_TRUE(test::key(table(), Qt::Key_Return));
    ASSERT_TRUE(indexEditor()->isVisible());
    // Ctrl+Tab leaves at once, and Tab goes on to "Открыть" and to the index panel's field.
    EXPECT_TRUE(test::key(table(), Qt::Key_Tab, Qt::ControlModifier));
    EXPECT_TRUE(inSidePanel());
    EXPECT_EQ(table()->currentIndex(), model()->index(0, int(StratigraphicTableColumn::Index)));
    QLineEdit* symbol = indexMainSymbolEdit(indexEditor());
    ASSERT_NE(symbol, nullptr);
    EXPECT_TRUE(tabUntil([&] { return focus() == open; }));
    EXPECT_TRUE(tabUntil([&] { return focus() == symbol; }));
    EXPECT_TRUE(tabUntil(inTable, Qt::Key_Backtab));

    // Tab walks the cells, and past the last one leaves the table; Shift+Tab comes back.
    EXPECT_TRUE(test::key(table(), Qt::Key_Tab));
    EXPECT_TRUE(inTable());
    EXPECT_TRUE(test::key(table(), Qt::Key_End, Qt::ControlModifier));
    EXPECT_EQ(table()->currentIndex(), model()->index(1, kStratigraphicColumnCount - 1));
    EXPECT_TRUE(test::key(table(), Qt::Key_Tab));
    EXPECT_TRUE(inSidePanel());
    EXPECT_TRUE(test::key(focus(), Qt::Key_Backtab, Qt::ShiftModifier));
    EXPECT_TRUE(inTable());
    EXPECT_EQ(table()->currentIndex(), model()->index(1, kStratigraphicColumnCount - 1));
}

// The index editor and the ground chooser show the current row, however it became current, and
// their OK writes to that row and no other.
TEST_F(ColumnEditor, ThePanelsFollowTheRowTheKeysMakeCurrentAndWriteToThatRow)
{
    const QString name = QStringLiteral("Ряды.str");
    writeColumn(name, {{L"J3", 8}, {L"K1", 24, 510, 51}, {L"Q", 1}});
    ASSERT_NE(openEditor(), nullptr);
    openColumn(name);
    const auto checkedGroundTypes = [this] {
        QStringList captions;
        for (QCheckBox* box :
             groundChooser()->findChild<QTabWidget*>()->widget(0)->findChildren<QCheckBox*>())
            if (box->isChecked())
                captions << box->text();
        return captions;
    };

    doubleClickCell(0, int(StratigraphicTableColumn::Index));
    QLineEdit* center = indexMainSymbolEdit(indexEditor());
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(center->text(), QStringLiteral("J3"));
    EXPECT_TRUE(test::key(table(), Qt::Key_Down));
    EXPECT_TRUE(test::key(table(), Qt::Key_Down));
    QCoreApplication::processEvents();
    ASSERT_EQ(table()->currentIndex().row(), 2);
    EXPECT_EQ(center->text(), QStringLiteral("Q")) << "the editor shows the row its OK writes to";
    typeCenter(QStringLiteral("P"));
    // A change that leaves the row as it was, its marker ticked, keeps what was typed.
    clickCell(2, int(StratigraphicTableColumn::Index));
    EXPECT_TRUE(test::key(table(), Qt::Key_Space));
    QCoreApplication::processEvents();
    EXPECT_EQ(center->text(), QStringLiteral("QP"));
    click(button(QStringLiteral("OK"), indexEditor()));

    // The chooser of the third row's ground follows Up to the second row, whose ground it shows.
    ASSERT_TRUE(groundChooser()->isVisible());
    EXPECT_EQ(checkedGroundTypes(), QStringList{QStringLiteral("1. Алевролит")});
    clickCell(2, int(StratigraphicTableColumn::Ground)); // the keyboard back in the table, same cell
    EXPECT_TRUE(test::key(table(), Qt::Key_Up));
    QCoreApplication::processEvents();
    EXPECT_EQ(checkedGroundTypes(), QStringList{QStringLiteral("24. Песок крупный")});
    saveScreenshot(QStringLiteral("column_editor_chooser_follows_row"));
    checkGround(0, QStringLiteral("1. Алевролит"));
    click(button(QStringLiteral("OK"), groundChooser()));

    save();
    const auto records = readColumn(name)->getRecords();
    ASSERT_EQ(records.size(), 3u);
    const struct
    {
        std::wstring center;
        int ground, feature, background;
    } expected[] = {{L"J3", 8, kNoFeatureCode, kNoBackgroundCode},
                    {L"K1", 1, 510, 51},
                    {L"QP", 1, kNoFeatureCode, kNoBackgroundCode}};
    for (std::size_t row = 0; row < records.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(records[row].index.center, expected[row].center);
        EXPECT_EQ(records[row].groundCode, expected[row].ground);
        EXPECT_EQ(records[row].featureCode, expected[row].feature);
        EXPECT_EQ(records[row].backgroundCode, expected[row].background);
    }
}

TEST_F(ColumnEditor, OpeningAColumnOrClosingTheWindowDropsTheEditHistory)
{
    writeColumn(QStringLiteral("А.str"), {{L"J3", 8}, {L"K1", 24}});
    writeColumn(QStringLiteral("Б.str"), {{L"Q", 1}});
    ASSERT_NE(openEditor(), nullptr);
    openColumn(QStringLiteral("А.str"));
    deleteRow(0);
    ASSERT_TRUE(toolEnabled(MenuEntry::Undo));
    QString question;
    whileModal([&] { openColumn(QStringLiteral("Б.str"), Opening::CheckBox); },
               {answerMessage(&question, QMessageBox::No)});
    ASSERT_EQ(question, QStringLiteral("Сохранить текущую колонку?"));
    ASSERT_EQ(model()->rowCount(), 1);
    EXPECT_FALSE(shell.controller().getUndoRedo()->canUndo(shell.controller().getViewState()));
    EXPECT_FALSE(toolEnabled(MenuEntry::Undo));
    pressControl(Qt::Key_Z);
    EXPECT_EQ(model()->rowCount(), 1) << "an edit of the other column is never undone here";

    deleteRow(0);
    closeEditor();
    ViewState editorState;
    editorState.mode = kEditor;
    EXPECT_FALSE(shell.controller().getUndoRedo()->canUndo(editorState));
}

TEST_F(ColumnEditor, LooksFinishedOnEveryScreenWithEachEditor)
{
    writeColumn(QStringLiteral("Вид.str"), {{L"J3", 8, 510, 11}, {L"K1", 24, kNoFeatureCode, 51}});
    ASSERT_NE(openEditor(), nullptr);
    openColumn(QStringLiteral("Вид.str"));
    struct Look
    {
        const char* name;
        int column; ///< the cell whose activation shows the editor
    };
    for (const Look look : {Look{"index", int(StratigraphicTableColumn::Index)},
                            Look{"ground", int(StratigraphicTableColumn::Ground)}}) {
        doubleClickCell(0, look.column);
        atEachScreenSize(shell.window(), [&](const QString& screen) {
            SCOPED_TRACE(look.name);
            const QString name =
                QStringLiteral("layerchart_%1_%2").arg(QString::fromLatin1(look.name), screen);
            shell.window()->grab().save(QStringLiteral(KV_SCREENSHOT_DIR "/") + name +
                                        QStringLiteral(".png"));
            expectNothingCutOff(shell.window());
            expectNoOverlap(editor());
            if (look.column == int(StratigraphicTableColumn::Ground))
                expectPagesScrollOnlyUpAndDown(groundChooser()->findChild<QTabWidget*>());
            // The hatch column stays in view.
            const QRect hatch = table()->visualRect(model()->index(0, int(StratigraphicTableColumn::Hatch)));
            EXPECT_LE(hatch.right(), table()->viewport()->width());
        });
    }
}

// An older column, in format 1.03 or 1.02, is converted by the installed converter on the first
// click, and read as it is from then on.
TEST_F(ColumnEditor, AnOlderColumnIsConvertedOnOpeningAndItsCopyKept)
{
    for (const OlderColumn& older : olderColumns()) {
        SCOPED_TRACE(older.name.toStdString());
        putInColumnFolder(older);
        ASSERT_NE(openEditor(), nullptr);
        EXPECT_EQ(clickToOpen(editor(), older.name), QString());
        expectUnitsShown(*model());
        expectConvertedInPlace(older);
        saveScreenshot(QStringLiteral("layerchart_converted_%1").arg(older.version));

        const std::string converted = readFile(older.path());
        closeEditor();
        ASSERT_NE(openEditor(), nullptr);
        EXPECT_EQ(clickToOpen(editor(), older.name), QString());
        expectUnitsShown(*model());
        EXPECT_EQ(readFile(older.path()), converted) << "read as it stands";
        EXPECT_EQ(readFile(older.copyPath()), older.bytes);
        closeEditor();
    }
}

} // namespace
} // namespace kv::test
