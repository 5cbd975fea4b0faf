// Every row kind of the property grid, edited through its own editor with the user's keys and mouse.

#include "support/window_input.h"
#include "ui/property_grid/grid_fixture.h"

#include "ui/kv_scroll_area.h"
#include "ui/property_grid/property_grid_editors.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace kv::test {
namespace {

using Kind = PropertyEditorKind;

// Marks the chooser row as having an object chosen, which gives its editor a clear button. The
// decimal chooser row is made without an id and gets none.
const Id kChosenCurve = newId();

/// One row of every kind, the row's position being its kind, as a profile's grid shows them.
PropertyGridItemList everyKind()
{
    // The order has to follow the enumerators of the kind, because the tests use int(kind) as the
    // row number: Integer stands third and is found at row 2. A row put in out of place would make
    // later kinds open their neighbour's editor.
    return {
        gridRow(Kind::Text, L"Наименование разреза", L"Разрез 1-1"),
        gridRow(Kind::ReadOnly, L"Масштаб по горизонтали", L"1:500"),
        gridRow(Kind::Integer, L"Количество скважин", L"4"),
        gridRow(Kind::Chooser, L"Блок рельефа", L"Рельеф 1", 3, kChosenCurve),
        gridRow(Kind::DecimalChooser, L"Начальная отметка", L"112,50", 8),
        gridRow(Kind::Checkable, L"Скважины", L"Скважины все выбраны"),
        gridRow(Kind::Choice, L"Вертикальный масштаб", L"1:200"),
        gridRow(Kind::ChooserWithChoice, L"Горизонтальный масштаб", L"1:200", 12),
        gridRow(Kind::Picket, L"Начальный пикет", L"12+3,5", 4),
        gridRow(Kind::ChoiceAlt, L"Масштаб колонки", L"1:500"),
        gridRow(Kind::Real, L"Шаг сетки", L"1,25"),
        gridRow(Kind::RowChoice, L"Русский", L"Русский"),
        gridRow(Kind::ComboBox, L"Язык подписей", L"Русский"),
        gridRow(Kind::Caption, L"Параметры", L"Параметры разреза"),
        gridRow(Kind::Date, L"05.03.2024", L""),
        gridRow(Kind::Plain, L"Исполнитель", L"Иванов И. И."),
        gridRow(Kind::ValueCaption, L"", L"Скважины разреза"),
        gridRow(Kind::Slider, L"", L"35"),
    };
}

/// The grid of every kind, with the choices a profile offers.
struct EveryKindGrid : GridWindow
{
    EveryKindGrid() : GridWindow(everyKind())
    {
        // Set after the grid is shown but before an editor opens. The three scales serve the
        // Choice, ChoiceAlt and ChooserWithChoice rows; the two languages serve RowChoice and
        // ComboBox, whatever the names suggest.
        controller.choices =
            QStringList{QStringLiteral("1:100"), QStringLiteral("1:200"), QStringLiteral("1:500")};
        controller.choicesAlt = QStringList{QStringLiteral("Русский"), QStringLiteral("Українська")};
    }

    template <class Editor>
    Editor* open(Kind kind, int column = 1)
    {
        // An editor of another class comes back as null from the cast, so callers assert the
        // result before they use it.
        QWidget* editor = openEditor(int(kind), column);
        EXPECT_TRUE(editor) << int(kind);
        return qobject_cast<Editor*>(editor);
    }

    std::wstring value(Kind kind) const { return valueOf(int(kind)); }

    /// Replaces the text of the field that has the focus, key by key.
    void retype(const QString& text)
    {
        // Works on the focus and not on a given widget, so an editor must be open, and in a
        // composite one the right field must be focused first.
        QWidget* focus = QApplication::focusWidget();
        // Selecting all and deleting empties the field before typing, so an empty text just clears
        // it.
        EXPECT_TRUE(test::key(focus, Qt::Key_A, Qt::ControlModifier));
        EXPECT_TRUE(test::key(focus, Qt::Key_Backspace));
        EXPECT_TRUE(test::type(focus, text));
    }

    /// The width of the row: both columns.
    int rowWidth() const { return grid->header()->sectionSize(0) + grid->header()->sectionSize(1); }
};

TEST(PropertyGridEditors, RowsWithoutEditorOpenNone)
{
    EveryKindGrid grid;
    for (const Kind kind :
         {Kind::Text, Kind::ReadOnly, Kind::Checkable, Kind::Caption, Kind::Plain, Kind::ValueCaption})
        EXPECT_EQ(grid.openEditor(int(kind)), nullptr) << int(kind);
    // The caption cell in the first column is tried as well, as the loop covers only the value
    // column.
    EXPECT_EQ(grid.openEditor(int(Kind::Caption), 0), nullptr);
    // The double clicks still reach the controller.
    EXPECT_FALSE(grid.controller.reportsOf(L"itemDoubleClicked").empty());
    EXPECT_EQ(grid.controller.modifiedCount, 0);
}

TEST(PropertyGridEditors, IntegerRowTakesATypedNumberWithinItsBounds)
{
    EveryKindGrid grid;
    auto* spin = grid.open<QSpinBox>(Kind::Integer);
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->value(), 4);
    // The bound comes from the controller's integer maximum, not from the spin box's own default.
    EXPECT_EQ(spin->maximum(), 1000);
    grid.retype(QStringLiteral("42"));
    grid.commit(spin);
    EXPECT_EQ(grid.value(Kind::Integer), L"42");
    // One commit reports one modification, though two keys were typed.
    EXPECT_EQ(grid.controller.modifiedCount, 1);
}

/// The user's locale for the time of a test: Russian, which writes a decimal comma.
struct RussianLocale
{
    // Widgets take the default locale when they are made, so this object has to exist before the
    // grid and its editors.
    RussianLocale() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    // Sets the C locale, whatever the default was before the test.
    ~RussianLocale() { QLocale::setDefault(QLocale::c()); }
};

TEST(PropertyGridEditors, RealRowOpensOnACommaValueAndStoresAPoint)
{
    const RussianLocale russian;
    EveryKindGrid grid;
    // Bounds and step have to be in place before the editor opens and asks for them.
    grid.controller.maximum = 10;
    grid.controller.step = 0.25;
    auto* spin = grid.open<QDoubleSpinBox>(Kind::Real);
    ASSERT_TRUE(spin);
    EXPECT_DOUBLE_EQ(spin->value(), 1.25);
    EXPECT_DOUBLE_EQ(spin->singleStep(), 0.25);
    // Drops whatever opening the editor reported, so that the count below covers the key press
    // alone.
    grid.controller.reports.clear();

    EXPECT_TRUE(test::key(QApplication::focusWidget(), Qt::Key_Up));
    ASSERT_EQ(grid.controller.reportsOf(L"handleEditorValue").size(), 1u);
    // One step up from the opening value: 1.25 + 0.25 = 1.5.
    EXPECT_DOUBLE_EQ(grid.controller.reportsOf(L"handleEditorValue")[0].value, 1.5);
    // Nothing is stored until the editor commits.
    EXPECT_EQ(grid.value(Kind::Real), L"1,25");

    grid.retype(QStringLiteral("3,75"));
    grid.commit(spin);
    // The spin box's number is stored, not its text: the comma typed in the field becomes a point
    // in the row.
    EXPECT_EQ(grid.value(Kind::Real), L"3.75");
    // Typing may report values on the way to the full number, so only the last report is compared.
    EXPECT_DOUBLE_EQ(grid.controller.reportsOf(L"handleEditorValue").back().value, 3.75);

    // The point typed is the decimal mark as well, as the tables take it.
    auto* again = grid.open<QDoubleSpinBox>(Kind::Real);
    ASSERT_TRUE(again);
    grid.retype(QStringLiteral("2.5"));
    // The field itself turns the typed point into the locale's comma.
    EXPECT_EQ(again->text(), QStringLiteral("2,5"));
    grid.commit(again);
    // The number is stored with two decimals, so 2.5 becomes 2.50.
    EXPECT_EQ(grid.value(Kind::Real), L"2.50");
}

TEST(PropertyGridEditors, SliderRowCoversTheRowPastItsIndentAndReportsEveryMove)
{
    struct Case
    {
        std::wstring value;
        int position;
    };
    // A fraction is cut off and not rounded, so 12.7 gives 12, and a text that is no number gives
    // 0.
    for (const Case& test : {Case{L"35", 35}, Case{L"12.7", 12}, Case{L"высоко", 0}}) {
        EveryKindGrid grid;
        grid.controller.getItems()[std::size_t(Kind::Slider)]->setText({L"", test.value});
        auto* editor = grid.open<PropertyGridSlider>(Kind::Slider);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->getSlider()->value(), test.position);
        EXPECT_EQ(editor->geometry().left(), 20);
        // The editor starts after the 20 pixels of indent and still ends where the row ends, so
        // its width is the row's less 20.
        EXPECT_EQ(editor->width(), grid.rowWidth() - 20);

        KVSlider* slider = editor->getSlider();
        // A click two pixels from the right end takes the slider straight to its maximum of 100,
        // in a single move.
        EXPECT_TRUE(test::clickAt(slider, QPoint(slider->width() - 2, slider->height() / 2)));
        const auto moves = grid.controller.reportsOf(L"sliderMoved");
        // Exactly one report also shows that opening the editor and setting its first position
        // reported nothing.
        ASSERT_EQ(moves.size(), 1u) << test.position;
        EXPECT_EQ(moves[0].value, 100);
        EXPECT_EQ(moves[0].item(), grid.controller.getItems()[std::size_t(Kind::Slider)].get());
        // The controller answers a move by storing it; the open slider shows it.
        grid.controller.getItems()[std::size_t(Kind::Slider)]->setText({L"", L"60"});
        // Loads the stored value back into the open editor, both the slider and its text field,
        // without a commit.
        grid.controller.refreshCurrent();
        EXPECT_EQ(slider->value(), 60);
        EXPECT_EQ(editor->getLineEdit()->text(), QStringLiteral("60"));
    }
}

TEST(PropertyGridEditors, DateRowCoversTheRowAndReportsTheNewDate)
{
    EveryKindGrid grid;
    auto* edit = grid.open<QDateTimeEdit>(Kind::Date);
    ASSERT_TRUE(edit);
    // The controller's text is read as day, month, year: 05.03.2024 is the fifth of March.
    EXPECT_EQ(edit->date(), QDate(2024, 3, 5));
    EXPECT_TRUE(edit->calendarPopup());
    EXPECT_EQ(edit->geometry().left(), 0);
    EXPECT_EQ(edit->width(), grid.rowWidth());
    // The row's caption shows the editor's date.
    EXPECT_EQ(grid.controller.getItems()[std::size_t(Kind::Date)]->getText().first, L"05.03.2024");

    // Home goes to the first section, the day, so Up turns 05 into 06 and leaves month and year
    // alone.
    EXPECT_TRUE(test::key(edit, Qt::Key_Home));
    EXPECT_TRUE(test::key(edit, Qt::Key_Up));
    const auto changes = grid.controller.reportsOf(L"dateChanged");
    // Only the key press is reported; setting the date on opening is not.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].text, L"06.03.2024");

    EveryKindGrid unreadable;
    // A text that is no date must not keep the editor from opening. Which date it then shows is
    // left open here.
    unreadable.controller.date = L"весной";
    EXPECT_TRUE(unreadable.open<QDateTimeEdit>(Kind::Date));
}

TEST(PropertyGridEditors, ComboRowsOfferTheirChoicesOnceAndStoreThePickedOne)
{
    struct Case
    {
        Kind kind;
        int left;
        bool wholeRow;
    };
    // RowChoice spans both columns from the left edge, while ComboBox fills only its value cell;
    // the -1 is a filler that is not compared.
    for (const Case& test : {Case{Kind::RowChoice, 0, true}, Case{Kind::ComboBox, -1, false}}) {
        EveryKindGrid grid;
        auto* combo = grid.open<QComboBox>(test.kind);
        ASSERT_TRUE(combo);
        EXPECT_EQ(combo->currentText(), QStringLiteral("Русский"));
        if (test.wholeRow) {
            EXPECT_EQ(combo->geometry().left(), test.left);
            EXPECT_EQ(combo->width(), grid.rowWidth());
        } else {
            EXPECT_EQ(combo->geometry(), grid.grid->visualRect(grid.cell(int(test.kind))));
        }
        // Refreshing twice loads the editor again each time; if the choices were added without
        // clearing, the count would grow past 2.
        grid.controller.refreshCurrent();
        grid.controller.refreshCurrent();
        EXPECT_EQ(combo->count(), 2) << int(test.kind);

        // Moves from the first choice to the second, and the report carries the new row, 1.
        EXPECT_TRUE(test::key(combo, Qt::Key_Down));
        const auto picks = grid.controller.reportsOf(L"choiceActivated");
        ASSERT_EQ(picks.size(), 1u);
        EXPECT_EQ(picks[0].value, 1);
        grid.commit(combo);
        // The picked text itself is stored on commit, not its row number.
        EXPECT_EQ(grid.value(test.kind), L"Українська") << int(test.kind);
        EXPECT_EQ(grid.controller.modifiedCount, 1);
    }
}

// The user opens the drop-down with the mouse and clicks a choice in its list.
TEST(PropertyGridEditors, AChoiceClickedInTheOpenListReachesTheController)
{
    for (const Kind kind : {Kind::Choice, Kind::ComboBox}) {
        EveryKindGrid grid;
        QWidget* editor = grid.openEditor(int(kind));
        // A Choice row opens a composite editor with the combo box inside it, a ComboBox row opens
        // the bare combo box, so the two are reached in different ways.
        auto* widget = qobject_cast<PropertyGridWidget*>(editor);
        QComboBox* combo = widget ? widget->getComboBox() : qobject_cast<QComboBox*>(editor);
        ASSERT_TRUE(combo) << int(kind);
        EXPECT_TRUE(test::clickAt(combo, combo->rect().center()));
        QAbstractItemView* list = combo->view();
        // The list drops down in a window of its own, and its entries have no usable rectangles
        // until that window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window())) << int(kind);
        // The last entry is not the current one for either kind: the scale starts on the second of
        // three, the language on the first of two. The click is therefore a real change.
        const QModelIndex last = list->model()->index(combo->count() - 1, 0);
        const QPoint onLast = list->visualRect(last).center();
        // The list ignores a release for a double-click interval after it opened, so that the click
        // that opened it picks nothing; a hand takes longer than that.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // Brings the pointer over the entry first, which makes it current in the list; the release
        // of the click then picks the current entry.
        EXPECT_TRUE(test::moveTo(list->viewport(), onLast));
        EXPECT_TRUE(test::clickAt(list->viewport(), onLast));
        QApplication::processEvents();

        EXPECT_FALSE(list->window()->isVisible()) << int(kind);
        const auto picks = grid.controller.reportsOf(L"choiceActivated");
        ASSERT_EQ(picks.size(), 1u) << int(kind);
        EXPECT_EQ(picks[0].value, combo->count() - 1);
        EXPECT_EQ(picks[0].item(), grid.controller.getItems()[std::size_t(kind)].get());
    }
}

TEST(PropertyGridEditors, ChooserRowShowsItsValueAndItsButtons)
{
    EveryKindGrid grid;
    auto* widget = grid.open<PropertyGridWidget>(Kind::Chooser);
    ASSERT_TRUE(widget);
    EXPECT_TRUE(widget->getLineEdit()->isReadOnly());
    EXPECT_EQ(widget->getLineEdit()->text(), QStringLiteral("Рельеф 1"));
    // The prompt goes with the row's action code, 3 here; rows with another code have other
    // prompts.
    EXPECT_EQ(widget->getChooserButton()->toolTip(),
              QStringLiteral("Выберите блок кривых, образующих профиль"));
    ASSERT_TRUE(widget->getClearButton());
    EXPECT_EQ(widget->getClearButton()->toolTip(), QStringLiteral("Очистить выбранные данные"));
    EXPECT_FALSE(widget->getClearButton()->icon().isNull());
    EXPECT_FALSE(widget->getComboBox());

    // Clearing is only a request to the controller. This one records it and does nothing, so the
    // row still has its value below.
    EXPECT_TRUE(test::click(widget->getClearButton()));
    const auto activations = grid.controller.reportsOf(L"itemActivated");
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(activations[0].item(), grid.controller.getItems()[std::size_t(Kind::Chooser)].get());
    EXPECT_EQ(grid.value(Kind::Chooser), L"Рельеф 1");
}

TEST(PropertyGridEditors, ChooserButtonMakesItsRowCurrent)
{
    // An editor that stays open while the user works elsewhere in the grid.
    EveryKindGrid grid;
    // An ordinary editor would close when another cell becomes current; a persistent one stays,
    // which makes its button reachable from there.
    grid.grid->openPersistentEditor(grid.cell(int(Kind::Picket)));
    auto* widget = qobject_cast<PropertyGridWidget*>(grid.grid->indexWidget(grid.cell(int(Kind::Picket))));
    ASSERT_TRUE(widget);
    EXPECT_TRUE(
        test::clickAt(grid.grid->viewport(), grid.grid->visualRect(grid.cell(int(Kind::Plain))).center()));
    // The other row has to be current before the click, or the last check would hold without the
    // button doing anything.
    ASSERT_EQ(grid.grid->currentIndex().row(), int(Kind::Plain));
    EXPECT_TRUE(test::click(widget->getChooserButton()));
    EXPECT_EQ(grid.grid->currentIndex(), grid.cell(int(Kind::Picket)));
}

TEST(PropertyGridEditors, DecimalChooserRowTakesOnlyADecimalNumber)
{
    EveryKindGrid grid;
    auto* widget = grid.open<PropertyGridWidget>(Kind::DecimalChooser);
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->getLineEdit()->text(), QStringLiteral("112,50"));
    // No drawing object is chosen yet: no clear button; a vertical scale pick has its prompt.
    EXPECT_FALSE(widget->getClearButton());
    EXPECT_EQ(widget->getChooserButton()->toolTip(),
              QStringLiteral("Выберите минимальную отметку на вертикальной шкале профиля"));

    // The letter is dropped as it is typed and the rest goes in, which leaves 97,5.
    grid.retype(QStringLiteral("9x7,5"));
    EXPECT_EQ(widget->getLineEdit()->text(), QStringLiteral("97,5"));
    grid.commit(widget);
    // This row keeps the text as typed, comma included, unlike the real number row, which stores a
    // formatted number.
    EXPECT_EQ(grid.value(Kind::DecimalChooser), L"97,5");
    EXPECT_EQ(grid.controller.modifiedCount, 1);
}

TEST(PropertyGridEditors, ChoiceRowsStartOnTheRowsValue)
{
    struct Case
    {
        Kind kind;
        std::wstring value;
        QString current;
        bool textShown;
    };
    const Case cases[] = {
        {Kind::Choice, L"1:200", QStringLiteral("1:200"), false},
        {Kind::ChoiceAlt, L"1:500", QStringLiteral("1:500"), false},
        {Kind::ChooserWithChoice, L"1:200", QStringLiteral("1:200"), true},
        // A value that is no choice leaves the first choice current and is still shown as it is.
        {Kind::ChooserWithChoice, L"1:250", QStringLiteral("1:100"), true},
    };
    for (const Case& test : cases) {
        EveryKindGrid grid;
        // The value is replaced before the editor opens, since the current choice is worked out
        // from it at that moment.
        grid.controller.getItems()[std::size_t(test.kind)]->setText({L"Масштаб", test.value});
        auto* widget = grid.open<PropertyGridWidget>(test.kind);
        ASSERT_TRUE(widget);
        QComboBox* combo = widget->getComboBox();
        ASSERT_TRUE(combo);
        EXPECT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->currentText(), test.current) << int(test.kind);
        // The text field and the button exist for every case here and are merely hidden for the
        // plain choice kinds, so visibility is compared and not null.
        EXPECT_EQ(widget->getLineEdit()->isVisible(), test.textShown);
        EXPECT_EQ(widget->getChooserButton()->isVisible(), test.textShown);
        if (test.textShown) {
            EXPECT_EQ(widget->getLineEdit()->text().toStdWString(), test.value);
            // Where the text field shows the value, the combo box shrinks to little more than its
            // arrow.
            EXPECT_LE(combo->width(), 20);
        }

        combo->setFocus(Qt::TabFocusReason);
        // Picks the direction that has an entry to move to: from 1:200 up to 1:100, from the first
        // entry down to the second. A key without effect would report nothing.
        EXPECT_TRUE(test::key(combo, combo->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up));
        const auto picks = grid.controller.reportsOf(L"choiceActivated");
        ASSERT_EQ(picks.size(), 1u) << int(test.kind);
        EXPECT_EQ(picks[0].value, combo->currentIndex());
        EXPECT_EQ(picks[0].item(), grid.controller.getItems()[std::size_t(test.kind)].get());
        // The choice goes to the controller only; the row keeps its value until it decides.
        grid.commit(widget);
        EXPECT_EQ(grid.value(test.kind), test.value);
    }
}

TEST(PropertyGridEditors, PicketRowJoinsItsTwoFields)
{
    struct Case
    {
        std::wstring value;
        QString integer;
        QString decimal;
        QString typedInteger;
        QString typedDecimal;
        std::wstring stored;
    };
    // A value splits at the plus sign. Without one the whole text is the first part and the second
    // starts as 00.00; an empty value starts as 0 and 00.00.
    const Case cases[] = {
        {L"12+3,5", QStringLiteral("12"), QStringLiteral("3,5"), {}, {}, L"0+00.00"},
        {L"", QStringLiteral("0"), QStringLiteral("00.00"), QStringLiteral("12"), QStringLiteral("3,5"),
         L"12+3,5"},
        {L"15", QStringLiteral("15"), QStringLiteral("00.00"), QStringLiteral("7"), QStringLiteral("20.5"),
         L"7+20.5"},
    };
    for (const Case& test : cases) {
        EveryKindGrid grid;
        grid.controller.getItems()[std::size_t(Kind::Picket)]->setText({L"Пикет", test.value});
        auto* widget = grid.open<PropertyGridWidget>(Kind::Picket);
        ASSERT_TRUE(widget);
        QLineEdit* second = widget->getSecondEdit();
        ASSERT_TRUE(second);
        EXPECT_EQ(widget->getLineEdit()->text(), test.integer);
        EXPECT_EQ(second->text(), test.decimal);
        EXPECT_EQ(widget->getChooserButton()->toolTip(),
                  QStringLiteral("Выберите текст, соответствующий начальному пикету профиля"));

        // For the first case the typed texts are empty, so both fields are just cleared; on commit
        // they count as 0 and 00.00 and give 0+00.00.
        grid.retype(test.typedInteger);
        // Moving between the two fields stays inside the editor; if the loss of focus closed it,
        // the second part could not be typed.
        EXPECT_TRUE(test::click(second));
        // retype() writes into whatever has the focus, so the test stops if the click did not move
        // it.
        ASSERT_EQ(QApplication::focusWidget(), second);
        grid.retype(test.typedDecimal);
        grid.commit(widget);
        // The parts are joined as typed: 3,5 keeps its comma and 20.5 its point.
        EXPECT_EQ(grid.value(Kind::Picket), test.stored);
    }
}

TEST(PropertyGridEditors, AnOpenEditorShowsWhatTheControllerStoredMeanwhile)
{
    EveryKindGrid grid;
    auto* widget = grid.open<PropertyGridWidget>(Kind::Picket);
    ASSERT_TRUE(widget);
    // A pick in the drawing sets the row while its editor is open.
    grid.controller.getItems()[std::size_t(Kind::Picket)]->setText({L"Начальный пикет", L"5+10"});
    grid.controller.refreshCurrent();
    // The refresh goes from the row to the editor only; the old text in the open fields must not
    // be written back over the new value.
    EXPECT_EQ(grid.value(Kind::Picket), L"5+10");
    EXPECT_EQ(widget->getLineEdit()->text(), QStringLiteral("5"));
    EXPECT_EQ(widget->getSecondEdit()->text(), QStringLiteral("10"));
    // Committing the reloaded fields joins 5 and 10 again and leaves the stored value unchanged.
    grid.commit(widget);
    EXPECT_EQ(grid.value(Kind::Picket), L"5+10");
}

TEST(PropertyGridEditors, NothingOpensOrCommitsWhileTheGridIsNotEditable)
{
    EveryKindGrid grid;
    // The flag is asked at the time of opening, so switching it after the grid is built is enough.
    grid.controller.editable = false;
    for (const Kind kind :
         {Kind::Integer, Kind::Chooser, Kind::Real, Kind::RowChoice, Kind::Date, Kind::Slider})
        EXPECT_EQ(grid.openEditor(int(kind)), nullptr) << int(kind);

    grid.controller.editable = true;
    auto* spin = grid.open<QSpinBox>(Kind::Integer);
    ASSERT_TRUE(spin);
    grid.retype(QStringLiteral("9"));
    // Switched off between typing and Return: the editor is already open with a 9 in it, and the
    // commit has to drop it, so the row stays at 4 and nothing counts as modified.
    grid.controller.editable = false;
    grid.commit(spin);
    EXPECT_EQ(grid.value(Kind::Integer), L"4");
    EXPECT_EQ(grid.controller.modifiedCount, 0);
}

TEST(PropertyGridEditors, ViewReportsClicksToTheController)
{
    EveryKindGrid grid;
    // Clicks in the caption column count too and lead to the same item as the value column.
    EXPECT_TRUE(
        test::clickAt(grid.grid->viewport(), grid.grid->visualRect(grid.cell(int(Kind::Plain), 0)).center()));
    const auto clicks = grid.controller.reportsOf(L"itemClicked");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].item(), grid.controller.getItems()[std::size_t(Kind::Plain)].get());
    // With no editor open, Return activates the current row, which the click above has just set.
    EXPECT_TRUE(test::key(grid.grid, Qt::Key_Return));
    EXPECT_EQ(grid.controller.reportsOf(L"itemActivated").size(), 1u);
}

// The folder macro has to be a string literal, since it is joined to the slash at compile time.
// The folder is made first because saving does not create it.
void saveScreenshot(QWidget* widget, const QString& name)
{
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_FOLDER));
    EXPECT_TRUE(
        widget->grab().save(QStringLiteral(KV_SCREENSHOT_FOLDER "/") + name + QStringLiteral(".png")));
}

TEST(PropertyGridEditors, PictureOfEveryRowKind)
{
    EveryKindGrid grid;
    grid.controller.maximum = 100;
    // The current cell is put on a row without an editor, so the picture shows the rows at rest.
    grid.grid->setCurrentIndex(grid.cell(int(Kind::Plain)));
    saveScreenshot(grid.window.get(), QStringLiteral("property_grid_rows"));

    // The composite editors at their widest: the picket, the chooser with its choice and the slider.
    const Kind opened[] = {Kind::Chooser, Kind::ChooserWithChoice, Kind::Picket, Kind::Slider,
                           Kind::RowChoice};
    // Persistent editors can be open side by side, which lets one picture show all five.
    for (const Kind kind : opened)
        grid.grid->openPersistentEditor(grid.cell(int(kind)));
    saveScreenshot(grid.window.get(), QStringLiteral("property_grid_editors"));
}

} // namespace
} // namespace kv::test
