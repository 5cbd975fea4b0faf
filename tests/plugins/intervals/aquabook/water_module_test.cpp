/*
 * Drives the ground-water table of the interval module as a user would and checks what it shows,
 * refuses, undoes and saves. The fixture builds a shell over a small site; a test first calls
 * open, which selects the point, shows the module and fills the pointers the other helpers use.
 * Input goes in as keys, clicks or the widgets' own signals, and message boxes are answered
 * through nextMessage. Results are read from the table's texts and, after saveAndReadBack, from
 * the stored levels given by levelsOf.
 */
#include "app/main_window.h"
#include "app/menu_state.h"
#include "model/host/ikv_undo_redo.h"
#include "plugins/intervals/frame/interval_panels.h"
#include "plugins/intervals/frame/lithology_side.h"
#include "plugins/intervals/support/interval_shell.h"
#include "support/find_controls.h"
#include "support/layout_checks.h"
#include "support/window_input.h"
#include "ui/main_control.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace kv::test {
namespace {

// The kind is cast without a check, so a test can also store a number that stands for no kind,
// such as 9.
WaterLevelValue level(int year, int month, int day, int kind, int horizon)
{
    return {year, month, day, static_cast<WaterLevelKind>(kind), horizon};
}

/// Point "1" has a borehole 10 m deep and no water; point "2" one 10 m deep with four water levels,
/// of which one has a two-digit year and one a date, kind and number that mean nothing.
Ref<DBProject> smallSite()
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"Участок.KVR");
    project->setFolder(L"Участок");
    // addPoint is given no depth; the 10 m come from the lower lithology row, and the depth checks
    // measure against them.
    for (const wchar_t* name : {L"1", L"2"}) {
        project->addPoint(name, {ExcavationKind::Borehole, {}});
        project->addLithology({name, L"3.0"}, {L"1", L""});
        project->addLithology({name, L"10.0"}, {L"2", L""});
    }
    project->addWaterLevel({L"2", L"1.5"}, level(2017, 5, 3, 2, 0));
    project->addWaterLevel({L"2", L"4.0"}, level(1999, 12, 31, 0, 10));
    project->addWaterLevel({L"2", L"6.0"}, level(17, 8, 20, 3, 7));
    project->addWaterLevel({L"2", L"7.0"}, level(2017, 0, 0, 9, 12));
    return project;
}

// What the table makes of the four stored levels: number 0 is shown as "В" and the year 17 as
// 2017. In the last row the kind 9, the date without month and day and the number 12 are shown as
// empty cells.
const std::vector<TextRow> kShownLevels{
    {L"1.5", L"(Н)", L"03.05.2017", L"В"},
    {L"4.0", L"(П)", L"31.12.1999", L"10"},
    {L"6.0", L"(Р)", L"20.08.2017", L"7"},
    {L"7.0", L"", L"", L""},
};

using Levels = std::vector<std::pair<std::wstring, WaterLevelValue>>;

// Gives the depth text and value of each level of one point in the map's order, and an empty list
// for a point without levels.
Levels levelsOf(const IDBProject& project, const std::wstring& point)
{
    Levels levels;
    // PointRows matches on the point's name alone, so the range spans all its depths.
    const auto [begin, end] = project.getWaterLevels().equal_range(PointRows{point});
    for (auto entry = begin; entry != end; ++entry)
        levels.emplace_back(entry->first.second, entry->second);
    return levels;
}

QString today()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

/// The title and text of a message box, which is answered with `button`.
struct Message
{
    QString title;
    QString text;
};

// The action has to open the box and return only once it is answered, since the message is filled
// in meanwhile. If no box appears, both texts come back empty and the caller's comparison fails.
Message nextMessage(const std::function<void()>& action, QMessageBox::StandardButton button = QMessageBox::Ok)
{
    Message message;
    whenModalShows([&message, button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        message = {box->windowTitle(), box->text()};
        QAbstractButton* answer = box->button(button);
        ASSERT_NE(answer, nullptr);
        // The click is put off, so that this callback has returned before the box closes.
        clickLater(answer);
    });
    action();
    return message;
}

const QString kWaterTitle = QStringLiteral("Уровни воды");

class WaterModule : public testing::Test
{
protected:
    void open(const std::wstring& point)
    {
        // The point is selected before the module is shown, so the table opens on its levels at
        // once.
        shell.fixture().controller().setCurrentPoint(point);
        widget = shell.show(KV_Modes::GroundWater);
        // An ASSERT leaves only this function, so after a failure here table and controller are
        // still null.
        ASSERT_NE(widget, nullptr) << "the real ground-water module is not loaded";
        table = widget->page()->table();
        controller = widget->controller();
    }

    void editAt(int row, int column)
    {
        // Sends the table's own edit signal instead of a mouse click; the events are then handled
        // so that the editor is open when this returns.
        emit table->signalEditCell(table->model()->index(row, column));
        QApplication::processEvents();
    }

    QModelIndex at(int row, int column) const { return table->model()->index(row, column); }

    template <class Editor>
    Editor* editor() const
    {
        // Gives null when no editor is open and also when it is of another type, so a test can
        // tell by the type which column is being edited.
        return qobject_cast<Editor*>(openEditor(table));
    }

    void pressKey(QWidget* target, Qt::Key key)
    {
        EXPECT_TRUE(test::key(target, key));
        QApplication::processEvents();
    }

    void trigger(MenuEntry entry)
    {
        EXPECT_TRUE(chooseAction(shell.fixture().main().action(entry)));
        QApplication::processEvents();
    }

    bool canUndo()
    {
        KelvoraController& central = shell.fixture().controller();
        return central.getUndoRedo()->canUndo(central.getViewState());
    }

    ResearchPanel* research() const { return widget->page()->roll()->researchPanel(); }

    // Declared before the shell, which is built from it. It is also kept as the original that
    // saved levels are compared with.
    Ref<DBProject> site = smallSite();
    IntervalShell shell{*site};
    IntervalWidget* widget = nullptr;
    IntervalTable* table = nullptr;
    IntervalController* controller = nullptr;
};

TEST_F(WaterModule, ReturnWalksEveryCellAppendsRowsAndTheHostSavesThem)
{
    open(L"1");
    // A point without levels starts with one new row: no depth, the kind "(У)", today's date and
    // number 1.
    ASSERT_EQ(tableRows(table), (std::vector<TextRow>{{L"", L"(У)", today().toStdWString(), L"1"}}));
    ASSERT_NE(editor<QLineEdit>(), nullptr) << "the first depth opens at once";

    // A decimal comma is accepted; the table and the saved project both have "1.5".
    typeAndEnter(table, QStringLiteral("1,5"));
    ASSERT_EQ(table->currentIndex(), at(0, 1));
    ASSERT_NE(editor<QComboBox>(), nullptr);
    EXPECT_EQ(editor<QComboBox>()->currentText(), QStringLiteral("(У)"));
    pressEnter(table);
    ASSERT_NE(editor<QDateTimeEdit>(), nullptr);
    EXPECT_EQ(editor<QDateTimeEdit>()->date(), QDate::currentDate());
    pressEnter(table);
    ASSERT_NE(editor<QComboBox>(), nullptr);
    EXPECT_EQ(editor<QComboBox>()->currentText(), QStringLiteral("1"));
    pressEnter(table);
    EXPECT_EQ(table->currentIndex(), at(1, 0)) << "a last row with a depth gets a new one";

    typeAndEnter(table, QStringLiteral("3"));
    // End moves to the last choice of the list, which is "(Р)" for the kind and "10" for the
    // number further down.
    pressKey(editor<QComboBox>(), Qt::Key_End);
    pressEnter(table);
    auto* date = editor<QDateTimeEdit>();
    ASSERT_NE(date, nullptr);
    // The digits are typed section by section, so the day has to be selected first for 31121999 to
    // become 31.12.1999.
    date->setSelectedSection(QDateTimeEdit::DaySection);
    EXPECT_TRUE(test::type(date, QStringLiteral("31121999")));
    EXPECT_EQ(date->date(), QDate(1999, 12, 31));
    pressEnter(table);
    pressKey(editor<QComboBox>(), Qt::Key_End);
    pressEnter(table);
    const std::vector<TextRow> typed{{L"1.5", L"(У)", today().toStdWString(), L"1"},
                                     {L"3.0", L"(Р)", L"31.12.1999", L"10"},
                                     {L"", L"(У)", today().toStdWString(), L"1"}};
    EXPECT_EQ(tableRows(table), typed);

    // Return through the new row: a last row without a depth gets no other.
    for (int column = 0; column < 3; ++column)
        pressEnter(table);
    const Message refused = nextMessage([&] { pressEnter(table); });
    EXPECT_EQ(refused.text, QStringLiteral("Нельзя добавить <пустую> запись"));
    EXPECT_EQ(refused.title, kWaterTitle);
    EXPECT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(table->currentIndex(), at(2, 0)) << "the row opens again at its depth";

    const Ref<DBProject> saved = shell.saveAndReadBack();
    ASSERT_NE(saved, nullptr);
    const QDate now = QDate::currentDate();
    // The third row has no depth and is not saved. "(У)" is stored as kind 1 and "(Р)" as kind 3.
    const Levels stored{{L"1.5", level(now.year(), now.month(), now.day(), 1, 1)},
                        {L"3.0", level(1999, 12, 31, 3, 10)}};
    EXPECT_EQ(levelsOf(*saved, L"1"), stored);
    EXPECT_EQ(levelsOf(*saved, L"2"), levelsOf(*site, L"2")) << "another point's levels stay as they were";
}

TEST_F(WaterModule, ReturnThroughStoredRowsChangesNothing)
{
    open(L"2");
    ASSERT_EQ(tableRows(table), kShownLevels);
    // The two fields show the first and the last depth of the point.
    EXPECT_EQ(research()->topField()->text(), QStringLiteral("1.5"));
    EXPECT_EQ(research()->bottomField()->text(), QStringLiteral("7.0"));

    // Every editor opens on its cell; an unknown kind or number, or no date, opens on the first
    // choice or today and, left unchanged, writes nothing.
    for (int row = 0; row < 4; ++row) {
        const QString kind = QString::fromStdWString(kShownLevels[row][1]);
        const QDate date = QDate::fromString(QString::fromStdWString(kShownLevels[row][2]), "dd.MM.yyyy");
        const QString number = QString::fromStdWString(kShownLevels[row][3]);
        ASSERT_EQ(table->currentIndex(), at(row, 0));
        pressEnter(table);
        ASSERT_NE(editor<QComboBox>(), nullptr) << row;
        // The cell itself stays empty; only the editor shows the first choice in its place.
        EXPECT_EQ(editor<QComboBox>()->currentText(), kind.isEmpty() ? QStringLiteral("(П)") : kind) << row;
        pressEnter(table);
        ASSERT_NE(editor<QDateTimeEdit>(), nullptr) << row;
        EXPECT_EQ(editor<QDateTimeEdit>()->date(), date.isValid() ? date : QDate::currentDate()) << row;
        pressEnter(table);
        ASSERT_NE(editor<QComboBox>(), nullptr) << row;
        EXPECT_EQ(editor<QComboBox>()->currentText(), number.isEmpty() ? QStringLiteral("В") : number) << row;
        pressEnter(table);
    }
    std::vector<TextRow> walked = kShownLevels;
    walked.push_back({L"", L"(У)", today().toStdWString(), L"1"});
    EXPECT_EQ(tableRows(table), walked);
    // The row added after the last Return is no undo step either.
    EXPECT_FALSE(canUndo());

    // A date before 2000 stays in its century; a two-digit year is written in full; codes that
    // mean nothing are stored as the steady kind, the number 0 and no date.
    const Ref<DBProject> saved = shell.saveAndReadBack();
    ASSERT_NE(saved, nullptr);
    // The saved values differ from the loaded ones although nothing was edited: 17 becomes 2017,
    // and the level at 7.0 goes from 2017, 0, 0, kind 9, number 12 to no date, kind 1, number 0.
    const Levels stored{{L"1.5", level(2017, 5, 3, 2, 0)},
                        {L"4.0", level(1999, 12, 31, 0, 10)},
                        {L"6.0", level(2017, 8, 20, 3, 7)},
                        {L"7.0", level(0, 0, 0, 1, 0)}};
    EXPECT_EQ(levelsOf(*saved, L"2"), stored);
}

TEST_F(WaterModule, ARefusedDepthKeepsItsTextAndOpensAgain)
{
    open(L"2");
    struct Case
    {
        const char* what;
        int row;
        QString typed;
        QString message;
    };
    const QString notDeeper = QStringLiteral("Последующая глубина должна быть БОЛЬШЕ предыдущей!");
    const QString belowBorehole =
        QStringLiteral("Последующая глубина не должна быть БОЛЬШЕ глубины скважины!");
    // Row 1 holds 4.0 between 1.5 and 6.0, so a new depth must lie strictly between these two.
    // Depths are compared as numbers, which is why "6,00" equals "6.0". Row 3 is the last one and
    // is limited only by the borehole's 10 m.
    for (const Case& c : {Case{"above the row above", 1, QStringLiteral("1"), notDeeper},
                          Case{"equal to the row above", 1, QStringLiteral("1,5"), notDeeper},
                          Case{"equal to a row below", 1, QStringLiteral("7"), notDeeper},
                          Case{"equal as a number to a row below", 1, QStringLiteral("6,00"), notDeeper},
                          Case{"below the row below", 1, QStringLiteral("6,5"), notDeeper},
                          Case{"below the borehole", 3, QStringLiteral("10,01"), belowBorehole}}) {
        const QString kept = cellText(table, c.row, 0);
        // The cell is opened anew for each case, as the case before has left an editor open on its
        // own row.
        editAt(c.row, 0);
        const Message message = nextMessage([&] { typeAndEnter(table, c.typed); });
        EXPECT_EQ(message.text, c.message) << c.what;
        EXPECT_EQ(message.title, kWaterTitle) << c.what;
        EXPECT_EQ(cellText(table, c.row, 0), kept) << c.what;
        EXPECT_EQ(table->currentIndex(), at(c.row, 0)) << c.what;
        EXPECT_NE(editor<QLineEdit>(), nullptr) << c.what;
        EXPECT_FALSE(canUndo()) << c.what;
    }

    // A new row without a depth, before the second: the row after it compares with the first.
    editAt(1, 0);
    // The new row goes in before the selected one, so 4.0 moves from row 1 to row 2 and 7.0 to row
    // 4.
    emit widget->signalAddSelectedRecord();
    QApplication::processEvents();
    ASSERT_EQ(cellText(table, 1, 0), QString());
    editAt(2, 0);
    // The row directly above has no depth and is passed over; 1 is refused because the first row
    // holds 1.5.
    EXPECT_EQ(nextMessage([&] { typeAndEnter(table, QStringLiteral("1")); }).text, notDeeper);
    EXPECT_EQ(cellText(table, 2, 0), QStringLiteral("4.0"));
    editAt(2, 0);
    // 5 lies between 1.5 and 6.0 and is accepted; the table writes it with one decimal.
    typeAndEnter(table, QStringLiteral("5"));
    EXPECT_EQ(cellText(table, 2, 0), QStringLiteral("5.0"));
    EXPECT_TRUE(canUndo());
    editAt(4, 0);
    typeAndEnter(table, QStringLiteral("10"));
    EXPECT_EQ(cellText(table, 4, 0), QStringLiteral("10.0")) << "the borehole's own depth is accepted";
}

TEST_F(WaterModule, DeletingEveryRowRemovesThePointsLevelsAndUndoRedoFollow)
{
    open(L"2");
    for (int deleted = 0; deleted < 4; ++deleted) {
        // Row 0 is deleted each time, so the levels go from the shallowest to the deepest.
        editAt(0, 0);
        const Message question =
            nextMessage([&] { emit widget->signalDelSelectedRecord(); }, QMessageBox::Yes);
        EXPECT_EQ(question.text, QStringLiteral("Удалить выбранную запись?"));
        EXPECT_EQ(question.title, kWaterTitle);
    }
    // Deleting the last level leaves the table empty; no new row is put in its place.
    EXPECT_EQ(table->model()->rowCount(), 0);
    Ref<DBProject> saved = shell.saveAndReadBack();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(levelsOf(*saved, L"2").empty()) << "the deleted levels do not come back";

    // Each deletion is a step of its own, so it takes four undos to bring the four rows back.
    for (int undone = 0; undone < 4; ++undone)
        trigger(MenuEntry::Undo);
    EXPECT_EQ(tableRows(table), kShownLevels);
    saved = shell.saveAndReadBack();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(levelsOf(*saved, L"2").size(), 4u);

    for (int redone = 0; redone < 2; ++redone)
        trigger(MenuEntry::Redo);
    // Two redos repeat the first two deletions, those of 1.5 and 4.0, and leave 6.0 and 7.0.
    EXPECT_EQ(tableRows(table), (std::vector<TextRow>{kShownLevels[2], kShownLevels[3]}));
}

TEST_F(WaterModule, AChangedKindIsUndoneAndRedone)
{
    open(L"2");
    editAt(0, 1);
    pressKey(editor<QComboBox>(), Qt::Key_End);
    pressEnter(table);
    EXPECT_EQ(cellText(table, 0, 1), QStringLiteral("(Р)"));
    trigger(MenuEntry::Undo);
    EXPECT_EQ(cellText(table, 0, 1), QStringLiteral("(Н)"));
    trigger(MenuEntry::Redo);
    EXPECT_EQ(cellText(table, 0, 1), QStringLiteral("(Р)"));
    const Ref<DBProject> saved = shell.saveAndReadBack();
    ASSERT_NE(saved, nullptr);
    // "(Р)" in the table is the kind Spring in the saved project.
    EXPECT_EQ(levelsOf(*saved, L"2").front().second.levelKind, WaterLevelKind::Spring);
}

TEST_F(WaterModule, AMarkedRowTakesTheDefaultsByDoubleClick)
{
    open(L"2");
    // Row 3 is used because its kind, date and number are empty, so each default that is written
    // can be seen.
    EXPECT_TRUE(test::clickAt(table->viewport(), table->visualRect(at(3, 0)).center()));
    pressKey(table, Qt::Key_Space);
    ASSERT_TRUE(controller->getSelectionFlag()) << "Space marks a row with a depth";
    for (int column = 1; column < 4; ++column) {
        EXPECT_TRUE(test::doubleClickAt(table->viewport(), table->visualRect(at(3, column)).center()));
        QApplication::processEvents();
    }
    // The depth stays; each double click fills only the cell it hits.
    EXPECT_EQ(tableRows(table)[3], (TextRow{L"7.0", L"(У)", today().toStdWString(), L"1"}));
    EXPECT_EQ(tableRows(table)[0], kShownLevels[0]);
}

TEST_F(WaterModule, APointWithoutLevelsShowsANewRowAndAnEmptyInterval)
{
    open(L"2");
    // Checked first, so that the empty fields below prove a change of point and not fields that
    // were never filled.
    ASSERT_EQ(research()->topField()->text(), QStringLiteral("1.5"));
    QComboBox* chooser = widget->page()->roll()->getMainControl()->getComplexPointBox();
    chooser->setCurrentIndex(chooser->findText(QStringLiteral("1")));
    // QComboBox sends textActivated only for a choice made by the user, not for setCurrentIndex,
    // so the signal is sent by hand.
    emit chooser->textActivated(QStringLiteral("1"));
    QApplication::processEvents();
    EXPECT_EQ(tableRows(table), (std::vector<TextRow>{{L"", L"(У)", today().toStdWString(), L"1"}}));
    EXPECT_EQ(research()->topField()->text(), QString());
    EXPECT_EQ(research()->bottomField()->text(), QString());
}

TEST_F(WaterModule, TheHeadersAndTheLegendShowTheirTexts)
{
    open(L"2");
    shell.fixture().window()->resize(1600, 900);
    QApplication::processEvents();
    QStringList headers;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        headers << table->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{QStringLiteral("Глубина"), QStringLiteral("Тип"),
                                    QStringLiteral("Дата замера"), QStringLiteral("Номер")}));
    // The header must be higher than one line of its text.
    EXPECT_GT(table->horizontalHeader()->height(), table->horizontalHeader()->fontMetrics().height());
    EXPECT_GT(widget->page()->sideTable()->horizontalHeader()->height(), 0);

    QGroupBox* legend = nullptr;
    for (auto* box : widget->findChildren<QGroupBox*>())
        if (box->title() == QStringLiteral("Условные обозначения"))
            legend = box;
    ASSERT_NE(legend, nullptr);
    QStringList shown;
    for (auto* label : legend->findChildren<QLabel*>())
        shown << label->text();
    for (auto* symbol : legend->findChildren<QLineEdit*>()) {
        EXPECT_TRUE(symbol->isReadOnly());
        shown << symbol->text();
    }
    // Labels and symbols are collected in separate loops, so both lists are sorted and only their
    // contents are compared.
    shown.sort();
    QStringList expected{QStringLiteral("Появившийся"),    QStringLiteral("(П)"),
                         QStringLiteral("Установившийся"), QStringLiteral("(У)"),
                         QStringLiteral("Напорный"),       QStringLiteral("(Н)"),
                         QStringLiteral("Родник"),         QStringLiteral("(Р)")};
    expected.sort();
    EXPECT_EQ(shown, expected);

    saveScreenshot(legend, QStringLiteral("aquabook_legend"));
    // The layout is checked at each screen size, since a text that fits in a wide window may be
    // cut off in a narrow one.
    atEachScreenSize(shell.fixture().window(), [&](const QString& screen) {
        saveScreenshot(shell.fixture().window(), QStringLiteral("aquabook_module_") + screen);
        expectNothingCutOff(widget);
        expectNoOverlap(widget->page()->roll()->getContentWidget());
    });
}

} // namespace
} // namespace kv::test
