// Data entry on the example site by the keyboard, as a new user tries it: a layer keeps its
// description, a depth keeps the layers in their order, and the point chooser keeps its arrow keys.

#include "app/main_window.h"
#include "app/site_user.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "plugins/intervals/frame/interval_panels.h"
#include "plugins/intervals/support/interval_shell.h"
#include "support/window_input.h"
#include "ui/main_control.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

namespace kv::test {
namespace {

const QString kNotDeeper = QStringLiteral("Последующая глубина должна быть БОЛЬШЕ предыдущей!");
const std::wstring kLoam = L"Суглинок коричневый, тугопластичный, с прослоями супеси";

Ref<DBProject> readProject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return makeRef<DBFromFilev104Factory>(path, file.readAll().toStdString())->create();
}

/// The depths of the point's entries, in the table's order.
template <class Table>
std::vector<std::wstring> depthsOf(const Table& table, const std::wstring& point)
{
    std::vector<std::wstring> depths;
    const auto [begin, end] = table.equal_range(PointRows{point});
    for (auto entry = begin; entry != end; ++entry)
        depths.push_back(entry->first.second);
    return depths;
}

/// The example site as the build made it; an empty project when it is missing.
Ref<DBProject> readExample()
{
    const Ref<DBProject> example = readProject(QStringLiteral(KV_EXAMPLE_FOLDER "/Каменка.KVR"));
    return example ? example : makeRef<DBProject>();
}

/// The main window over a copy of the example site, with the keyboard's focus.
class ExampleSite
{
public:
    ExampleSite() : example_(readExample()), shell_(*example_), user_(shell_.fixture()) {}

    const DBProject& example() const { return *example_; }
    SiteUser& user() { return user_; }
    MainWindow* window() { return shell_.fixture().window(); }
    KelvoraController& central() { return shell_.fixture().controller(); }
    /// The project as saved last; null while none was saved.
    Ref<DBProject> saved() { return readProject(shell_.fixture().main().session()->saveTarget()); }

    /// Enters the module by its tool button and shows the point in it.
    IntervalTable* enter(MenuEntry entry, const QString& point)
    {
        user_.choose(entry);
        user_.choosePoint(point);
        return user_.intervalTable();
    }
    QComboBox* chooser()
    {
        auto* module = qobject_cast<IntervalWidget*>(shell_.fixture().main().activeModuleWidget());
        return module ? module->page()->roll()->getMainControl()->getComplexPointBox() : nullptr;
    }
    /// Ctrl+S where the keyboard's focus is; the text of the warning it showed, if any.
    QString saveByKeys()
    {
        return answerMessages([this] { EXPECT_TRUE(key(window(), Qt::Key_S, Qt::ControlModifier)); });
    }

private:
    Ref<DBProject> example_;
    IntervalShell shell_;
    SiteUser user_;
};

TEST(ExampleEntry, ALayerKeepsItsDescriptionThroughAChangedDepthItsUndoAndTheSaves)
{
    ExampleSite site;
    ASSERT_EQ(site.example().getLithology().at({L"1", L"2.4"}).second, kLoam);
    IntervalTable* table = site.enter(MenuEntry::Lithology, QStringLiteral("1"));
    ASSERT_NE(table, nullptr);
    site.user().typeText(QStringLiteral("2,3"));
    ASSERT_EQ(cellText(table, 0, 0), QStringLiteral("2.3"));
    EXPECT_EQ(site.saveByKeys(), QString());
    Ref<DBProject> saved = site.saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getLithology().at({L"1", L"2.3"}).second, kLoam);
    EXPECT_EQ(depthsOf(saved->getLithology(), L"1"),
              (std::vector<std::wstring>{L"2.3", L"4.5", L"5.8", L"8.8", L"12.0"}));

    ASSERT_TRUE(key(table, Qt::Key_Escape));
    ASSERT_TRUE(key(site.window(), Qt::Key_Z, Qt::ControlModifier));
    ASSERT_EQ(cellText(table, 0, 0), QStringLiteral("2.4"));
    site.saveByKeys();
    saved = site.saved();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->getLithology() == site.example().getLithology()) << "undo gives the layer back whole";
}

// The same by the keyboard alone, the new depth still in its editor when Ctrl+S saves: the file holds
// what the table shows, the layer with its description.
TEST(ExampleEntry, ADepthStillBeingTypedIsSavedWithItsLayersDescription)
{
    ExampleSite site;
    IntervalTable* table = site.enter(MenuEntry::Lithology, QStringLiteral("1"));
    ASSERT_NE(table, nullptr);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "the first cell's editor takes the keys on entry";
    ASSERT_TRUE(type(editor, QStringLiteral("2,3")));
    ASSERT_EQ(cellText(table, 0, 0), QStringLiteral("2.4")) << "the depth is still being typed";
    EXPECT_EQ(site.saveByKeys(), QString());
    EXPECT_EQ(cellText(table, 0, 0), QStringLiteral("2.3"));
    const Ref<DBProject> saved = site.saved();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->getLithology().count({L"1", L"2.3"}), 1u);
    EXPECT_EQ(saved->getLithology().at({L"1", L"2.3"}).second, kLoam);
}

// The first row of each table of borehole 1 (of 3 for the water, where 1 has one level) typed below
// the second row, by Return and with its editor still open at a save.
TEST(ExampleEntry, EveryIntervalTableRefusesADepthNotAboveTheNextRowsAndKeepsTheDepth)
{
    const struct
    {
        const char* table;
        MenuEntry entry;
        QString point;
        QString typed;
        QString kept;
    } cases[] = {
        {"lithology", MenuEntry::Lithology, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("2.4")},
        {"samples", MenuEntry::Samples, QStringLiteral("1"), QStringLiteral("3,5"), QStringLiteral("1.2")},
        {"water levels", MenuEntry::WaterLevels, QStringLiteral("3"), QStringLiteral("5"),
         QStringLiteral("3.8")},
        {"consistency", MenuEntry::Consistency, QStringLiteral("1"), QStringLiteral("4,6"),
         QStringLiteral("2.4")},
    };
    ExampleSite site;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        IntervalTable* table = site.enter(c.entry, c.point);
        ASSERT_NE(table, nullptr);
        const std::vector<TextRow> before = tableRows(table);
        ASSERT_EQ(before.at(0).at(0), c.kept.toStdWString());
        site.user().typeText(c.typed);
        ASSERT_FALSE(site.user().messages().isEmpty());
        EXPECT_EQ(site.user().messages().back(), kNotDeeper);
        EXPECT_EQ(tableRows(table), before);
        ASSERT_TRUE(table->isEditorOpenAt(table->model()->index(0, 0))) << "the depth opens again";

        // The keys go on once the window manager has given the main window the keyboard back.
        ASSERT_TRUE(keyboardBackIn(table));
        auto* editor = qobject_cast<QLineEdit*>(openEditor(table));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        ASSERT_TRUE(key(editor, Qt::Key_Backspace));
        ASSERT_TRUE(type(editor, c.typed));
        ASSERT_EQ(editor->text(), c.typed);
        EXPECT_EQ(site.saveByKeys(), kNotDeeper) << "at the save";
        EXPECT_EQ(cellText(table, 0, 0), c.kept);
        EXPECT_EQ(tableRows(table), before);
    }
    const Ref<DBProject> saved = site.saved();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->getLithology() == site.example().getLithology());
    EXPECT_TRUE(saved->getSamples() == site.example().getSamples());
    EXPECT_TRUE(saved->getWaterLevels() == site.example().getWaterLevels());
    EXPECT_TRUE(saved->getConsistency() == site.example().getConsistency());
}

// The chooser's list opened by a click gives the next point by Down and Return; then Down alone,
// struck into the window wherever its focus is, steps on. Each time the table shows the point's
// rows with the first depth open, and the chooser keeps the keys.
TEST(ExampleEntry, DownInThePointChooserStepsThroughThePointsOfEveryIntervalTable)
{
    ExampleSite site;
    for (MenuEntry entry :
         {MenuEntry::Lithology, MenuEntry::Samples, MenuEntry::WaterLevels, MenuEntry::Consistency}) {
        IntervalTable* table = site.enter(entry, QStringLiteral("1"));
        ASSERT_NE(table, nullptr);
        QComboBox* chooser = site.chooser();
        ASSERT_NE(chooser, nullptr);
        SCOPED_TRACE(int(entry));
        const auto expectShown = [&](int index, const char* how) {
            const QString point = chooser->itemText(index);
            EXPECT_EQ(chooser->currentIndex(), index) << how;
            EXPECT_EQ(site.central().getCurrentPoint(), point.toStdWString()) << how;
            EXPECT_TRUE(chooser->hasFocus()) << how;
            EXPECT_TRUE(table->isEditorOpenAt(table->model()->index(0, 0))) << how;
        };
        const int first = chooser->currentIndex();
        {
            const PopupGrabWatch grab;
            ASSERT_TRUE(click(chooser));
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000));
            static_cast<void>(grab.wait());
        }
        QWidget* list = QApplication::activePopupWidget();
        ASSERT_TRUE(key(list, Qt::Key_Down));
        site.user().answering([&] { EXPECT_TRUE(key(list, Qt::Key_Return)); });
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
        expectShown(first + 1, "a choice from the list");
        for (int step = 2; step <= 3; ++step) {
            site.user().answering([&] { EXPECT_TRUE(key(site.window(), Qt::Key_Down)); });
            expectShown(first + step, "Down");
        }
        saveScreenshot(site.window(), QStringLiteral("example_point_chooser_%1").arg(int(entry)));
    }
    EXPECT_TRUE(site.user().messages().isEmpty()) << site.user().messages().join(' ').toStdString();
}

} // namespace
} // namespace kv::test
