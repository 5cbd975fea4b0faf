// The preset tab driven by clicks: its lists, the create, rename and delete dialogs, the column
// moves and the saving of the preset file, read back by the program's preset reader.

#include "preset_tab_fixture.h"
#include "support/window_input.h"

#include "model/stores/igk_preset_file.h"
#include "plugins/logview/presets/igk_preset_controller.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolBar>

namespace kv::test {
namespace {

// These texts are compared whole with the message boxes, so they must match the program's wording
// to the character.
const QString kNameTaken = QStringLiteral("Наименование настройки уже есть в списке!");
const QString kDeleteQuestion = QStringLiteral("Хотите удалить установку инженерно-геологических колонок?");

// Ordered by column type: the title of type n stands at index n - 1, so a preset of types 3, 1, 2
// shows titles 2, 0, 1. Tests index into this list and rely on that order.
const QStringList kRussianTitles = {"Геоиндекс",
                                    "Мощность слоя, м",
                                    "Глубина слоя, м",
                                    "Абсолютная отметка подошвы слоя, м",
                                    "Геолого-литологический разрез",
                                    "Сведения о воде",
                                    "Сведения о пробах",
                                    "Номера ИГЭ",
                                    "Наименования пород и их характеристика",
                                    "График статического зондирования"};

// Gives the titles the "+" that rows() puts before a checked row, for comparing whole lists.
QStringList checked(const QStringList& titles)
{
    QStringList rows;
    for (const QString& title : titles)
        rows << "+" + title;
    return rows;
}

/// The standard preset, active, and a user preset whose first column is kept out of the drawing.
IgkPresets twoPresets()
{
    IgkPreset own = presetOf({3, 1, 2});
    own.columns[0].excluded = true;
    return {{L"Стандартная", presetOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true, IgkPresetKind::Standard)},
            {L"Своя", own}};
}

void clickAction(QWidget* window, QAction* action)
{
    // widgetForAction returns null for a bar that does not hold the action, so the search goes on
    // to the next bar.
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        if (QWidget* button = bar->widgetForAction(action)) {
            EXPECT_TRUE(test::click(button));
            return;
        }
    ADD_FAILURE() << "no tool button of " << action->text().toStdString();
}

TEST(PresetEditor, StartsWithThePresetsAndTheActivePresetsColumns)
{
    PresetTab tab(twoPresets());
    // The list is sorted by name, not by activity: "Своя" comes before "Стандартная" and is row 0.
    // The row numbers in the tests below depend on this.
    EXPECT_EQ(tab.rows(tab.presetList()), QStringList({"Своя", "+Стандартная"}));
    EXPECT_EQ(tab.rows(tab.columnList()), checked(kRussianTitles));
    EXPECT_EQ(tab.presets().getCurrentPresetName(), L"Стандартная");
    // Nothing has been changed yet and no column is selected, so there is nothing to save or move.
    for (QAction* action :
         {tab.presets().getSaveAction(), tab.presets().getRightAction(), tab.presets().getLeftAction()})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_TRUE(tab.button("Создать")->isEnabled());
    // An active preset alone is not enough for these two buttons: they wait until a row of the
    // list has been clicked.
    EXPECT_FALSE(tab.button("Удалить")->isEnabled());
    EXPECT_FALSE(tab.button("Переименовать")->isEnabled());
    tab.clickRow(tab.presetList(), 0);
    EXPECT_TRUE(tab.button("Удалить")->isEnabled());
    EXPECT_TRUE(tab.button("Переименовать")->isEnabled());
}

TEST(PresetEditor, CreatesOneActiveUserPresetOfTheTenColumnsByEachName)
{
    PresetTab tab(twoPresets());
    // The blank cannot be typed.
    tab.enterName("Создать", "Моя настройка_2");
    const std::wstring name = L"Моянастройка_2";
    ASSERT_TRUE(tab.store()->hasPreset(name));
    // A new preset starts with all ten column types in their numeric order and takes over the
    // active mark, which the standard preset loses.
    EXPECT_EQ(tab.store()->getPresets().at(name),
              presetOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true, IgkPresetKind::User));
    EXPECT_EQ(tab.store()->getActivePresetName(), name);
    EXPECT_FALSE(tab.store()->getPresets().at(L"Стандартная").active);
    EXPECT_EQ(tab.rows(tab.presetList()), QStringList({"+Моянастройка_2", "Своя", "Стандартная"}));
    EXPECT_EQ(tab.rows(tab.columnList()), checked(kRussianTitles));
    EXPECT_TRUE(tab.presets().getSaveAction()->isEnabled());

    // A copy rather than a reference, so that the comparison at the end can show that the refused
    // names changed nothing.
    const IgkPresets before = tab.store()->getPresets();
    EXPECT_EQ(messagesDuring([&] { tab.enterName("Создать", "Моянастройка_2"); }), QStringList{kNameTaken});
    // An empty name is dropped without a message, unlike a used one.
    EXPECT_EQ(messagesDuring([&] { tab.enterName("Создать", ""); }), QStringList{});
    EXPECT_EQ(tab.store()->getPresets(), before);
}

TEST(PresetEditor, RenamedPresetStaysCurrentAndUsedOrEmptyNamesAreRefused)
{
    PresetTab tab(twoPresets());
    // Copied before the rename, because the entry under the old name is gone afterwards. The
    // comparison below shows that the rename changes the key and leaves columns, kind and active
    // mark as they were.
    const IgkPreset standard = tab.store()->getPresets().at(L"Стандартная");
    // Row 1 is the standard preset, which is also the active one; neither stands in the way of a
    // rename.
    tab.clickRow(tab.presetList(), 1);
    tab.enterName("Переименовать", "Основная");
    EXPECT_FALSE(tab.store()->hasPreset(L"Стандартная"));
    EXPECT_EQ(tab.store()->getPresets().at(L"Основная"), standard);
    EXPECT_EQ(tab.presets().getCurrentPresetName(), L"Основная");
    EXPECT_EQ(tab.rows(tab.columnList()), checked(kRussianTitles));
    EXPECT_EQ(tab.presets().getPreviewHeads().size(), 10u);
    EXPECT_TRUE(tab.presets().getSaveAction()->isEnabled());

    const IgkPresets before = tab.store()->getPresets();
    tab.clickRow(tab.presetList(), 0); // "Основная" sorts before "Своя"
    // The name typed here belongs to the other preset, so accepting it would put two presets under
    // one key.
    EXPECT_EQ(messagesDuring([&] { tab.enterName("Переименовать", "Своя"); }), QStringList{kNameTaken});
    EXPECT_EQ(messagesDuring([&] { tab.enterName("Переименовать", ""); }), QStringList{});
    EXPECT_EQ(tab.store()->getPresets(), before);
}

TEST(PresetEditor, DeletesOnlyAUserPresetThatIsNotActiveAndOnlyOnYes)
{
    IgkPresets presets = twoPresets();
    // A standard preset that is not active, so that the refusal for its kind can be seen apart
    // from the refusal for the active preset.
    presets[L"Вторая"] = presetOf({1, 2}, false, IgkPresetKind::Standard);
    PresetTab tab(presets);
    // Selects the row first, since the delete button acts on the selected preset, then returns the
    // texts of the boxes shown while they are answered with the given button.
    const auto deleteRow = [&](int row, QMessageBox::StandardButton answer) {
        tab.clickRow(tab.presetList(), row);
        return messagesDuring([&] { EXPECT_TRUE(test::click(tab.button("Удалить"))); }, answer);
    };
    ASSERT_EQ(tab.rows(tab.presetList()), QStringList({"Вторая", "Своя", "+Стандартная"}));
    // The question comes before the refusal. This preset is both active and standard, and the
    // message about the active one is what appears.
    EXPECT_EQ(deleteRow(2, QMessageBox::Yes),
              QStringList({kDeleteQuestion, "Нельзя удалить активную настройку!"}));
    EXPECT_EQ(deleteRow(0, QMessageBox::Yes),
              QStringList({kDeleteQuestion, "Нельзя удалить стандартную настройку!"}));
    EXPECT_EQ(deleteRow(1, QMessageBox::No), QStringList{kDeleteQuestion});
    EXPECT_EQ(tab.store()->getPresets().size(), 3u);
    // Two refusals and one "No" have left the presets as they were, so there is still nothing to
    // save.
    EXPECT_FALSE(tab.presets().getSaveAction()->isEnabled());

    // The same row number as before, because nothing has been removed so far.
    EXPECT_EQ(deleteRow(1, QMessageBox::Yes), QStringList{kDeleteQuestion});
    EXPECT_FALSE(tab.store()->hasPreset(L"Своя"));
    EXPECT_EQ(tab.rows(tab.presetList()), QStringList({"Вторая", "+Стандартная"}));
    EXPECT_TRUE(tab.presets().getSaveAction()->isEnabled());
}

TEST(PresetEditor, CheckingAPresetMakesItTheOnlyActiveOneAndUncheckingLeavesNone)
{
    PresetTab tab(twoPresets());
    // Row 0 is the user preset with types 3, 1, 2, hence the titles at indices 2, 0, 1 below. Its
    // first column is excluded from the drawing and still has a "+": the check mark stands for
    // another flag.
    tab.clickCheckBox(tab.presetList(), 0);
    EXPECT_EQ(tab.rows(tab.presetList()), QStringList({"+Своя", "Стандартная"}));
    EXPECT_EQ(tab.store()->getActivePresetName(), L"Своя");
    EXPECT_EQ(tab.rows(tab.columnList()), checked({kRussianTitles[2], kRussianTitles[0], kRussianTitles[1]}));
    EXPECT_EQ(tab.presets().getPreviewHeads().size(), 3u);

    // Unchecking the active preset does not fall back to another one: the current name, the column
    // list and the preview all become empty.
    tab.clickCheckBox(tab.presetList(), 0);
    EXPECT_FALSE(tab.store()->hasActivePreset());
    EXPECT_EQ(tab.presets().getCurrentPresetName(), L"");
    EXPECT_TRUE(tab.rows(tab.columnList()).isEmpty());
    EXPECT_TRUE(tab.presets().getPreviewHeads().empty());
    EXPECT_FALSE(tab.presets().chain());
    // Choosing is stored at once and written by the next save.
    EXPECT_FALSE(tab.presets().getSaveAction()->isEnabled());
}

TEST(PresetEditor, MovesKeepTheFirstColumnInPlaceAndCarryBothFlagsIntoTheSavedFile)
{
    IgkPresets presets = twoPresets();
    // Marks the column that is about to move, so that the test can tell whether the flag travels
    // with it or stays at the position.
    presets[L"Стандартная"].columns[0].excluded = true;
    PresetTab tab(presets);
    IgkPresetController& editor = tab.presets();
    tab.clickRow(tab.columnList(), 0);
    // The selection is reported as the column type, 1 for the first title, not as the row, which
    // is 0.
    EXPECT_EQ(editor.getSelectedColumnType(), 1);
    EXPECT_TRUE(editor.getRightAction()->isEnabled());
    EXPECT_FALSE(editor.getLeftAction()->isEnabled());

    clickAction(tab.window(), editor.getRightAction());
    const auto& columns = tab.store()->getPresets().at(L"Стандартная").columns;
    // The first two columns have changed places: types 1, 2, 3 are now 2, 1, 3.
    EXPECT_EQ(columns[0].type, IgkColumnType::Thickness);
    EXPECT_EQ(columns[1].type, IgkColumnType::GeologicalIndex);
    EXPECT_TRUE(columns[1].excluded);
    // Nothing may move in front of the first column, so the moved one cannot go back.
    EXPECT_TRUE(editor.getRightAction()->isEnabled());
    EXPECT_FALSE(editor.getLeftAction()->isEnabled());
    // The selection follows the moved column from row 0 to row 1, so a further move would act on
    // the same column.
    EXPECT_EQ(tab.columnList()->currentIndex().row(), 1);
    EXPECT_TRUE(editor.getSaveAction()->isEnabled());

    // A click enables by the row alone; a click on the check box stores the mark.
    tab.clickCheckBox(tab.columnList(), 2);
    EXPECT_FALSE(tab.store()->getPresets().at(L"Стандартная").columns[2].shown);
    // Row 2 may move left because it would land on row 1, behind the first column.
    EXPECT_TRUE(editor.getLeftAction()->isEnabled());
    EXPECT_EQ(editor.getSelectedColumnType(), 3);

    clickAction(tab.window(), editor.getSaveAction());
    EXPECT_FALSE(editor.getSaveAction()->isEnabled());
    // By now the preset holds an excluded column at index 1 and a hidden one at index 2, so
    // equality with the file covers the new order and both flags.
    EXPECT_EQ(readSavedPresets(), tab.store()->getPresets());
}

// Type 42 has no title and gets no row, so list rows and stored indices differ: row 1 is the
// stored column 2. Using the row as the index would hide the untitled column instead, which the
// two checks on shown rule out.
TEST(PresetEditor, ColumnsOfATypeWithoutTitleKeepTheirPlace)
{
    PresetTab tab(IgkPresets{{L"Своя", presetOf({1, 42, 2}, true)}});
    EXPECT_EQ(tab.rows(tab.columnList()), checked({kRussianTitles[0], kRussianTitles[1]}));
    tab.clickCheckBox(tab.columnList(), 1);
    const auto& columns = tab.store()->getPresets().at(L"Своя").columns;
    EXPECT_TRUE(columns[1].shown);
    EXPECT_FALSE(columns[2].shown);
    EXPECT_EQ(tab.presets().getPreviewHeads().size(), 2u);
}

TEST(PresetEditor, SaveThatFailsSaysWhyAndStaysEnabled)
{
    struct Case
    {
        const char* name;
        // Run after the tab has loaded its presets and made a change, so that the save is what
        // meets the broken file.
        std::function<void()> breakFile;
        QString message; ///< empty: any text
    };
    const QString path = userIgkPresetFilePath();
    const std::vector<Case> cases = {
        {"missing file", [path] { QFile::remove(path); },
         "Нет файла установок ИГК.\nПроверьте правильность установки Kelvora!"},
        {"a folder in its place", [path] { QFile::remove(path), QDir().mkpath(path); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PresetTab tab(twoPresets());
        // Makes a change, which enables the save action.
        tab.enterName("Создать", "Новая");
        c.breakFile();
        const QStringList messages =
            messagesDuring([&] { clickAction(tab.window(), tab.presets().getSaveAction()); });
        // Stops here unless there is exactly one message, because the next check reads the first
        // element.
        ASSERT_EQ(messages.size(), 1);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(messages[0], c.message);
        }
        // The change is still unsaved, so the user must be able to try again.
        EXPECT_TRUE(tab.presets().getSaveAction()->isEnabled());
        // Clears away the folder a case has put in place of the file; where nothing exists, this
        // does nothing.
        QDir(path).removeRecursively();
    }
}

TEST(PresetEditor, WithoutAStoreTheListsAreEmptyAndEditingSaysSo)
{
    // A plain run of characters takes the place of the presets and leaves the tab without a store.
    // The lists must cope with the null store, and creating a preset ends in a single message.
    PresetTab tab(std::string(40, 'x'));
    ASSERT_EQ(tab.store(), nullptr);
    EXPECT_TRUE(tab.rows(tab.presetList()).isEmpty());
    EXPECT_TRUE(tab.rows(tab.columnList()).isEmpty());
    EXPECT_EQ(messagesDuring([&] { tab.enterName("Создать", "Новая"); }),
              QStringList{"Недоступна база настроек для ИГК!"});
}

} // namespace
} // namespace kv::test
