// The column tab of the log-column module in the real main window: the column list kept in the
// project, excavations picked on the plan with real clicks, the preset choice shared with the preset
// store, and what "Формировать" refuses before anything is calculated.

#include "plugins/logview/columns/igk_module_fixture.h"
#include "support/modal.h"
#include "support/window_input.h"

#include "constants/settings_keys.h"
#include "model/stores/igk_preset_file.h"
#include "platform/files.h"
#include "support/controller_double.h"
#include "support/default_settings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace kv::igktest {
namespace {

// These texts are compared whole with what the program shows, so a change of its wording has to be
// made here too.
const QString kChooseExcavation = QStringLiteral("Необходимо выбрать выработку!");
const QString kAlreadyListed = QStringLiteral("Выработка уже есть в списке!");
const QString kReplaceList =
    QStringLiteral("Список инженерно-геологических колонок уже существует. Создать новый?");
const QString kDeleteColumn =
    QStringLiteral("Хотите удалить выбранную колонку из списка инженерно-геологических колонок?");
const QString kDeleteList = QStringLiteral("Хотите удалить текущий список инженерно-геологических колонок?");
const QString kChoosePreset =
    QStringLiteral("Необходимо выбрать настройку для построения инженерно-геологической колонки!");
const QString kNoPresetStore = QStringLiteral("Недоступна база настроек для ИГК!");

/// A preset of the ten column types in their order.
IgkPreset tenColumns(bool active, IgkPresetKind kind)
{
    return test::presetOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, active, kind);
}

/// The user's preset file holds `bytes` while the test runs; the installed presets come back after.
class UserPresetFile
{
public:
    // Takes the content as raw bytes, so a test can also supply a file that the preset reader
    // rejects.
    explicit UserPresetFile(const std::string& bytes)
    {
        QDir().mkpath(QFileInfo(userIgkPresetFilePath()).absolutePath());
        saveFile(userIgkPresetFilePath(), bytes);
    }
    // Writes the presets with the program's own writer, so the file has the format that the
    // program reads at start.
    explicit UserPresetFile(const IgkPresets& presets)
    {
        QDir().mkpath(QFileInfo(userIgkPresetFilePath()).absolutePath());
        saveFileWith(userIgkPresetFilePath(), [&](std::ostream& out) { writeIgkPresetFile(out, presets); });
    }
    // Declare the object before the IgkModule: the file must exist when the program starts, and
    // locals are destroyed in reverse order, so it is then removed only after the module is gone.
    ~UserPresetFile() { QFile::remove(userIgkPresetFilePath()); }
};

TEST(IgkColumnTab, OpensWithItsTwoTabsAndOnlyTheCommandsThatNeedNoColumn)
{
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened()) << "the real log-column module is not loaded";
    EXPECT_EQ(module.tabs()->tabText(0), QStringLiteral("Выработки в плане"));
    EXPECT_EQ(module.tabs()->tabText(1), QStringLiteral("Настройка"));
    // Deleting one column and building need a chosen column, so both start disabled. "Удалить все"
    // is enabled even over an empty list, where pressing it simply asks nothing.
    const std::map<QString, bool> enabled{{"Добавить", true},
                                          {"Добавить все", true},
                                          {"Удалить", false},
                                          {"Удалить все", true},
                                          {"Формировать", false}};
    for (const auto& [caption, on] : enabled)
        EXPECT_EQ(module.button(caption)->isEnabled(), on) << caption.toStdString();
    auto* scale = module.columnTab()->findChild<QComboBox*>();
    ASSERT_TRUE(scale);
    EXPECT_EQ(scale->currentText(), QStringLiteral("100"));
    EXPECT_EQ(scale->count(), 5);
    EXPECT_EQ(IgkModule::rows(module.presetList()), QStringList{"+Стандартная"});
    EXPECT_TRUE(IgkModule::rows(module.columnList()).isEmpty());

    saveScreenshot(module.widget(), QStringLiteral("igk_column_tab"));
    // The class is matched by its name through the meta-object system, so its header is not
    // needed. The inner widget is saved and not the scroll area, which gives the whole roll and
    // not just its visible part.
    for (QScrollArea* area : module.columnTab()->findChildren<QScrollArea*>())
        if (area->inherits("kv::IgkExcavationRoll"))
            saveScreenshot(area->widget(), QStringLiteral("igk_column_roll"));
}

TEST(IgkColumnTab, APickedExcavationIsListedOnceUnderItsFullName)
{
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    module.pickPoint(kSite[0]);
    EXPECT_EQ(messagesDuring([&] { module.click("Добавить"); }), QStringList());
    EXPECT_EQ(IgkModule::rows(module.columnList()), QStringList{"Колонка: 1"});
    EXPECT_FALSE(module.columns().hasPickedView()) << "adding clears the pick";
    // The first addition has used up the pick, so a second press finds nothing picked and asks for
    // an excavation instead of reporting a duplicate.
    EXPECT_EQ(messagesDuring([&] { module.click("Добавить"); }), QStringList{kChooseExcavation});

    module.pickPoint(kSite[0]);
    EXPECT_EQ(messagesDuring([&] { module.click("Добавить"); }), QStringList{kAlreadyListed});
    // A refused duplicate clears the pick just as a successful addition does.
    EXPECT_FALSE(module.columns().hasPickedView());
    // A pit whose name holds a blank and a dot keeps its whole name.
    module.pickPoint(kSite[2]);
    module.click("Добавить");
    // The table maps the caption in the list to the bare point name. Cutting the name at the blank
    // or the dot would turn "Ш 3.1" into "Ш" or "Ш 3".
    const IgkColumnTable expected{{L"Колонка: 1", L"1"}, {L"Колонка: Ш 3.1", L"Ш 3.1"}};
    EXPECT_EQ(module.project().getIgkColumns(), expected);
    EXPECT_EQ(IgkModule::rows(module.columnList()), (QStringList{"Колонка: 1", "Колонка: Ш 3.1"}));

    module.clickRow(module.columnList(), 1);
    // The current column is held as the point name, the value of the table, and not as the caption
    // shown in the row.
    EXPECT_EQ(module.columns().getCurrentColumn(), L"Ш 3.1");
    for (const char* caption : {"Удалить", "Формировать"})
        EXPECT_TRUE(module.button(caption)->isEnabled()) << caption;
}

TEST(IgkColumnTab, ThePlacementChosenIsNamedAboveThePlanAndTheListsFollowIt)
{
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    QLabel* label = nullptr;
    for (auto* candidate : module.columnTab()->findChildren<QLabel*>())
        if (candidate->inherits("kv::ExcavationPositionLabel"))
            label = candidate;
    ASSERT_TRUE(label);
    const auto lists = module.columnTab()->findChildren<QListView*>();
    // Reads the state anew at each call, so it can be compared after each choice. The tab's other
    // list views, such as the presets and the columns, are filtered out by class name.
    const auto placementLists = [&] {
        QList<bool> enabled;
        for (QListView* list : lists)
            if (list->inherits("kv::ExcavationListView"))
                enabled << list->isEnabled();
        return enabled;
    };
    // Guards the comparisons below, which expect one value for each of exactly three lists.
    ASSERT_EQ(placementLists().size(), 3);
    const auto choose = [&](const QString& caption) {
        for (auto* button : module.columnTab()->findChildren<QRadioButton*>())
            if (button->text() == caption) {
                EXPECT_TRUE(test::click(button));
            }
    };

    // The schematic placement disables the three lists, and the placement on the plan, chosen
    // next, enables them again.
    choose(QStringLiteral("схематическое"));
    EXPECT_EQ(label->text(), QStringLiteral("Схематическое расположение выработок"));
    EXPECT_EQ(placementLists(), (QList<bool>{false, false, false}));
    choose(QStringLiteral("плановое"));
    EXPECT_EQ(label->text(), QStringLiteral("Плановое расположение выработок"));
    EXPECT_EQ(placementLists(), (QList<bool>{true, true, true}));
}

TEST(IgkColumnTab, AddingAllAsksBeforeItReplacesTheListWithEveryPoint)
{
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    const QStringList everyPoint{"Колонка: 1", "Колонка: 2", "Колонка: 4", "Колонка: Ш 3.1"};
    // The list is still empty, so there is nothing to replace and no question is asked.
    EXPECT_EQ(messagesDuring([&] { module.click("Добавить все"); }), QStringList());
    EXPECT_EQ(IgkModule::rows(module.columnList()), everyPoint) << "pits and static-probing points too";

    IgkColumnTable one{{L"Колонка: 2", L"2"}};
    module.project().setIgkColumns(one);
    // The table was set directly in the project, past the controller, so the list model has to be
    // rebuilt to show it.
    module.columns().rebuildColumnListModel();
    EXPECT_EQ(messagesDuring([&] { module.click("Добавить все"); }, QMessageBox::No),
              QStringList{kReplaceList});
    // After "No" the table must be untouched: still the single column 2 and not the four points.
    EXPECT_EQ(module.project().getIgkColumns(), one);
    EXPECT_EQ(messagesDuring([&] { module.click("Добавить все"); }, QMessageBox::Yes),
              QStringList{kReplaceList});
    EXPECT_EQ(IgkModule::rows(module.columnList()), everyPoint);
    EXPECT_EQ(module.project().getIgkColumns().at(L"Колонка: Ш 3.1"), L"Ш 3.1");
}

TEST(IgkColumnTab, DeletingAsksFirstAndLeavesTheColumnCurrent)
{
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    module.click("Добавить все");
    // Called on the controller directly, because the button is disabled while no column is chosen
    // and a click on it would prove nothing.
    EXPECT_EQ(messagesDuring([&] { module.columns().deleteSelectedColumn(); }), QStringList())
        << "no column chosen yet: nothing to ask";

    module.clickRow(module.columnList(), 0);
    EXPECT_EQ(messagesDuring([&] { module.click("Удалить"); }, QMessageBox::No), QStringList{kDeleteColumn});
    // The refusal leaves all four columns; the later "Yes" takes away only the chosen one, leaving
    // three.
    EXPECT_EQ(module.project().getIgkColumns().size(), 4u);
    EXPECT_EQ(messagesDuring([&] { module.click("Удалить"); }, QMessageBox::Yes), QStringList{kDeleteColumn});
    EXPECT_EQ(IgkModule::rows(module.columnList()),
              (QStringList{"Колонка: 2", "Колонка: 4", "Колонка: Ш 3.1"}));
    // The current column still names the deleted one, so code that uses it must not assume that it
    // is in the list.
    EXPECT_EQ(module.columns().getCurrentColumn(), L"1");

    EXPECT_EQ(messagesDuring([&] { module.click("Удалить все"); }, QMessageBox::No),
              QStringList{kDeleteList});
    EXPECT_EQ(module.project().getIgkColumns().size(), 3u);
    EXPECT_EQ(messagesDuring([&] { module.click("Удалить все"); }, QMessageBox::Yes),
              QStringList{kDeleteList});
    EXPECT_TRUE(module.project().getIgkColumns().empty());
    EXPECT_TRUE(IgkModule::rows(module.columnList()).isEmpty());
    // With the table already empty the command returns before its question.
    EXPECT_EQ(messagesDuring([&] { module.click("Удалить все"); }), QStringList())
        << "an empty list: no question";
}

TEST(IgkColumnTab, TheCheckedPresetIsTheOnlyActiveOneAndBuildingNeedsOne)
{
    // Two presets with only the standard one active, so the test can watch the check mark move
    // from one to the other.
    const UserPresetFile file(IgkPresets{{L"Вторая", tenColumns(false, IgkPresetKind::User)},
                                         {L"Стандартная", tenColumns(true, IgkPresetKind::Standard)}});
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    IDBIgkPreset* store = module.shell().controller().getIgkPreset();
    ASSERT_TRUE(store);
    EXPECT_EQ(IgkModule::rows(module.presetList()), (QStringList{"Вторая", "+Стандартная"}));

    // Checking one preset must uncheck the other, in the list as well as in the store.
    module.clickCheckBox(module.presetList(), 0);
    EXPECT_EQ(IgkModule::rows(module.presetList()), (QStringList{"+Вторая", "Стандартная"}));
    EXPECT_EQ(store->getActivePresetName(), L"Вторая");
    EXPECT_EQ(module.columns().getChosenPreset(), L"Вторая");

    // A second click on the same box clears it and checks no other preset instead, so the store is
    // left without an active one.
    module.clickCheckBox(module.presetList(), 0);
    EXPECT_FALSE(store->hasActivePreset());
    // A column has to be chosen first, since "Формировать" is disabled without one and the preset
    // check would never be reached.
    module.pickPoint(kSite[0]);
    module.click("Добавить");
    module.clickRow(module.columnList(), 0);
    EXPECT_EQ(messagesDuring([&] { module.click("Формировать"); }), QStringList{kChoosePreset});

    // Both tabs share the store: after a switch each list shows what it holds.
    store->setPresetActive(L"Вторая", true);
    module.tabs()->setCurrentIndex(1);
    const auto* setupList = module.tabs()->widget(1)->findChild<QListView*>(QStringLiteral("presetList"));
    ASSERT_TRUE(setupList);
    EXPECT_EQ(IgkModule::rows(setupList), (QStringList{"+Вторая", "Стандартная"}));
    module.tabs()->setCurrentIndex(0);
    EXPECT_EQ(IgkModule::rows(module.presetList()), (QStringList{"+Вторая", "Стандартная"}));
}

TEST(IgkColumnTab, WithoutAPresetStoreTheListIsEmptyAndBuildingSaysSo)
{
    using namespace std::string_literals;
    // The s suffix makes a std::string of the full literal; as a plain C string it would end at
    // the first zero byte.
    const UserPresetFile damaged("IgkPresetDB\0\0\0\0\0garbage\0"s);
    // The program reports the damaged file as it starts.
    QString startMessage;
    // Set up before the module is created, because the message appears while the program starts,
    // inside the constructor below.
    test::whenModalShows([&startMessage](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            startMessage = box->text();
        // A QMessageBox is a QDialog too, so the box whose text was just kept is also answered
        // here, and the start can go on.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            test::answerByUser(dialog, false);
    });
    IgkModule module(*makeSite());
    EXPECT_TRUE(startMessage.contains(userIgkPresetFilePath())) << startMessage.toStdString();
    ASSERT_TRUE(module.opened());
    // After a damaged file the controller gives a null store, so its users have to check the
    // pointer.
    ASSERT_EQ(module.shell().controller().getIgkPreset(), nullptr);
    EXPECT_TRUE(IgkModule::rows(module.presetList()).isEmpty());
    // The column list lives in the project, so it can still be filled and a column chosen without
    // any presets.
    module.click("Добавить все");
    module.clickRow(module.columnList(), 0);
    // The refusal names the missing store, not the missing choice of a preset, although no preset
    // is checked either.
    EXPECT_EQ(messagesDuring([&] { module.click("Формировать"); }), QStringList{kNoPresetStore});
}

TEST(IgkColumnTab, BuildingWithoutAnyColumnDoesNothing)
{
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    // "Все" over an empty list, and no column chosen before.
    module.click("Все");
    // "Все" alone enables the button, even with nothing to build, so the build itself has to cope
    // with an empty list.
    EXPECT_TRUE(module.button("Формировать")->isEnabled());
    EXPECT_EQ(messagesDuring([&] { module.click("Формировать"); }), QStringList());
    EXPECT_FALSE(module.columns().isBuilding());
}

TEST(IgkColumnTab, ARightClickOnTheTabOffersTheHostsRecordActions)
{
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    QStringList offered;
    // The click may not return while the popup menu is open, so a repeating timer looks for the
    // menu every 10 ms, reads it and closes it.
    QTimer shown;
    shown.setInterval(10);
    QObject::connect(&shown, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The menu may not be open yet at this tick; the next one looks again.
        if (!menu)
            return;
        for (const QAction* action : menu->actions())
            offered << action->text();
        menu->close();
    });
    shown.start();
    const QPoint at = module.columnTab()->rect().center();
    EXPECT_TRUE(test::clickAt(module.plan(), at, Qt::RightButton));
    // Counts every entry that actions() returns, and that would include separators.
    EXPECT_EQ(offered.size(), 10) << offered.join(", ").toStdString();
}

/// Settings whose reading fails in a way no part of the program reports itself.
struct BrokenSettings : test::DefaultSettings
{
    using test::DefaultSettings::get;
    bool get(const Setting<bool>& key) const override
    {
        // The key is recognised by its address, not by its value. Only the logging setting throws;
        // other bool settings give their defaults, so the failure comes exactly where the log
        // setting is read.
        if (&key == &kIsLog)
            throw std::runtime_error("settings store gone");
        return key.defaultValue;
    }
};

// A host without any window. It hands out pointers to its own members, so it must outlive the
// controller that uses it.
struct BrokenHost : test::ControllerDouble
{
    ISettings* getSettings() override { return &settings; }
    IDBProject* getProject() override { return project.get(); }
    IDBIgkPreset* getIgkPreset() override { return &presets; }

    BrokenSettings settings;
    Ref<DBProject> project = makeSite();
    // One active preset lets the build pass the checks for a store and a chosen preset and get as
    // far as reading the settings.
    DBIgkPreset presets{IgkPresets{{L"Стандартная", tenColumns(true, IgkPresetKind::Standard)}}};
};

TEST(IgkColumnTab, AFailureOfAnotherKindIsReportedAsAWriteError)
{
    BrokenHost host;
    IgkController columns(&host);
    // Set by name with no list behind it, so that the build has a column to work on.
    columns.setCurrentColumn(L"1");
    // The runtime_error must not leave buildColumns(): it is caught there and told to the user as
    // one general message.
    EXPECT_EQ(messagesDuring([&] { columns.buildColumns(); }),
              QStringList{QStringLiteral("Неизвестная ошибка при записи данных!")});
    // The flag has to be cleared on the way out of a failure too; left set, it would make the
    // controller turn down later builds.
    EXPECT_FALSE(columns.isBuilding());
    EXPECT_EQ(columns.getCurrentColumn(), L"1");
}

} // namespace
} // namespace kv::igktest
