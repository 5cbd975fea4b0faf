// The IGE column module in the real main window: units of a saved column assigned to a project's
// elements by real drags, stored with the project and found again after reopening it.

#include "app/main_controller.h"
#include "app/main_window.h"
#include "app/menu_state.h"
#include "constants/strata.h"
#include "model/project/db_project.h"
#include "model/strata/column_file.h"
#include "plugins/intervals/support/interval_shell.h"
#include "plugins/strata/common/stratigraphic_column_files.h"
#include "plugins/strata/support/older_columns.h"
#include "support/find_controls.h"
#include "support/layout_checks.h"
#include "support/window_input.h"
#include "ui/hatches/ground_hatch.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDrag>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <map>
#include <memory>
#include <optional>

namespace kv::test {
namespace {

// The name writeColumn, openColumn and toggleColumn fall back on, so a test with a single column
// need not repeat it.
const QString kColumnName = QStringLiteral("Разрез.str");

/// An index whose centre is `center` and whose picture is a small SVG document.
ColumnLayerRecord indexOf(const std::wstring& center, const std::wstring& age = L"")
{
    ColumnLayerRecord index;
    index.center = center;
    index.innerRightBottom = age;
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='140' height='40'>"
                            "<rect x='10' y='10' width='20' height='20' fill='black'/></svg>";
    // The flag has to match the bytes put into the picture below, which are SVG text.
    index.pictureIsSvg = 1;
    index.picture.assign(svg.begin(), svg.end());
    return index;
}

// Builds a column row with a hatch drawn from the same three codes it stores, so picture and codes
// cannot disagree.
StratigraphicColumnRecord unit(const ColumnLayerRecord& index, int ground, int feature, int background)
{
    StratigraphicColumnRecord record;
    record.index = index;
    record.groundCode = ground;
    record.featureCode = feature;
    record.backgroundCode = background;
    // Either a ground or a feature is enough for a hatch. With neither, as for kClay in
    // threeUnits, the hatch fields keep their defaults.
    if (ground != kNoGroundCode || feature != kNoFeatureCode) {
        const QByteArray svg = groundHatchSvg({ground, feature, hatchColorOf(background)});
        record.hatchIsSvg = 1;
        record.hatchPicture.assign(svg.begin(), svg.end());
    }
    return record;
}

// kLoam and kSand share the centre "Q" and differ in age, so a comparison by the centre alone
// would confuse them. The names stand for indexes, not grounds: the sort test puts kClay on ground
// 8.
const ColumnLayerRecord kLoam = indexOf(L"Q", L"IV");
const ColumnLayerRecord kSand = indexOf(L"Q", L"III");
const ColumnLayerRecord kClay = indexOf(L"J");

/// A column of three units: loam on ground 8 (clay) over a Quaternary background, sand with a
/// feature, and a unit without a ground.
void writeColumn(const std::vector<StratigraphicColumnRecord>& records, const QString& name = kColumnName)
{
    auto column = makeRef<DBStratigraphicColumn>(name.toStdWString());
    for (const StratigraphicColumnRecord& record : records)
        column->addRecord(record);
    writeStratigraphicColumn(columnFilePath(name), *column);
}

// The order matters: tests drag these by row number, 0 for loam, 1 for sand and 2 for clay. Every
// call builds the same records again, which lets a test compare stored hatch bytes with a fresh
// copy.
std::vector<StratigraphicColumnRecord> threeUnits()
{
    return {unit(kLoam, 8, kNoFeatureCode, 11), unit(kSand, 24, 510, 51),
            unit(kClay, kNoGroundCode, kNoFeatureCode, kNoBackgroundCode)};
}

/// A site whose lithology names the elements 10, 2 and 1 (one of them twice).
Ref<DBProject> siteWithElements(const std::vector<std::wstring>& names = {L"10", L"2", L"2", L"1"})
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"Участок.KVR");
    project->setFolder(L"Участок");
    project->addPoint(L"С-1", {ExcavationKind::Borehole, {}});
    // Each layer gets a depth of its own, "1.0", "2.0" and so on, so a repeated name makes a
    // second layer of the same element instead of meeting the first at one depth. An empty list
    // leaves a borehole without lithology.
    double depth = 1.0;
    for (const std::wstring& name : names) {
        project->addLithology({L"С-1", QString::number(depth, 'f', 1).toStdWString()}, {name, L""});
        depth += 1.0;
    }
    return project;
}

/// The texts of the message boxes that show while `action` runs, each closed with Ok.
QStringList collectMessages(const std::function<void()>& action)
{
    QStringList texts;
    // A modal box runs its own event loop while `action` is still blocked inside it; the timer
    // fires in that loop and can answer the box from there.
    QTimer timer;
    timer.setInterval(10);
    // Remembers the box already answered, so that later ticks before it closes do not record its
    // text twice. The pointer clears itself when the box is deleted, so a new box at the same
    // address still counts.
    QPointer<QMessageBox> answered;
    QObject::connect(&timer, &QTimer::timeout, [&texts, &answered] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == answered)
            return;
        answered = box;
        texts << box->text();
        clickLater(box->button(QMessageBox::Ok));
    });
    timer.start();
    action();
    // Handles what `action` left in the queue while the timer can still answer a box.
    QApplication::processEvents();
    return texts;
}

/// One element as the IGE table shows it: name and ground description, and whether it shows an
/// index picture.
struct ShownElement
{
    QString name;
    QString ground;
    bool hasIndexPicture = false;

    // Compares all three fields, so an expected row must state the picture flag as well as the
    // texts.
    friend bool operator==(const ShownElement&, const ShownElement&) = default;
    // Lets a failed comparison print the rows readably, for example `2 [4.1. Глина] +index`.
    friend std::ostream& operator<<(std::ostream& out, const ShownElement& element)
    {
        return out << element.name.toStdString() << " [" << element.ground.toStdString() << "]"
                   << (element.hasIndexPicture ? " +index" : "");
    }
};
using Shown = std::vector<ShownElement>;

/// The module window of the IGE column over an open project, and the user's hand on it.
class IgeColumnWindow
{
public:
    // Starts a main window of its own for the project and keeps it as long as this object lives.
    // Tests pass a temporary project, so no reference to it is kept in this class.
    explicit IgeColumnWindow(const DBProject& project)
        : owned_(std::make_unique<IntervalShell>(project)), shell_(*owned_)
    {
        show();
    }
    /// The module in a main window whose project is open already.
    explicit IgeColumnWindow(IntervalShell& shell) : shell_(shell) { show(); }

    IntervalShell& shell() { return shell_; }
    MainController& main() { return shell_.fixture().main(); }
    QTableView* igeTable() const { return igeTable_; }
    QTableView* columnTable() const { return columnTable_; }
    QWidget* widget() const { return widget_; }

    /// Opens the module from its menu entry, as the user does.
    void show()
    {
        // Looks up the module's widget, tables and list anew on each call. After the module window
        // has been closed the old pointers dangle, so this must run before any other method is
        // used again.
        EXPECT_TRUE(chooseAction(main().action(MenuEntry::StratigraphicColumn)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shell_.fixture().window()));
        QTest::qWait(50); // the module window takes its place in the main window
        widget_ = main().moduleWidget(KV_Modes::StratigraphicColumn);
        // A failed assertion leaves just this method: the test goes on with the pointers as they
        // are.
        ASSERT_NE(widget_, nullptr) << "the real IGE column module is not loaded";
        igeTable_ = widget_->findChild<QTableView*>(QStringLiteral("igeTable"));
        columnTable_ = widget_->findChild<QTableView*>(QStringLiteral("columnTable"));
        list_ = widget_->findChild<QListView*>();
        ASSERT_TRUE(igeTable_ && columnTable_ && list_);
    }

    /// Clicks the column's name in the list, then "Открыть".
    void openColumn(const QString& name = kColumnName)
    {
        QAbstractItemModel* model = list_->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex item = model->index(row, 0);
            if (item.data().toString() != name)
                continue;
            // The click goes to the middle of the item, away from the check box at its left edge
            // that toggleColumn aims at. It selects the name the button then acts on.
            EXPECT_TRUE(test::clickAt(list_->viewport(), list_->visualRect(item).center()));
            clickButton(QStringLiteral("Открыть"));
            return;
        }
        ADD_FAILURE() << "the list lacks " << name.toStdString();
    }

    /// Clicks the check box of the column's item in the list.
    void toggleColumn(const QString& name = kColumnName)
    {
        QAbstractItemModel* model = list_->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex item = model->index(row, 0);
            if (item.data().toString() == name) {
                const QRect box = list_->visualRect(item);
                // Ten pixels from the item's left edge falls on the check mark; a click in the
                // middle would select the name instead.
                EXPECT_TRUE(test::clickAt(list_->viewport(), QPoint(box.left() + 10, box.center().y())));
                QApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << "the list lacks " << name.toStdString();
    }

    void clickButton(const QString& text)
    {
        // Takes the first button with the text, visible or not. Where several panels have an "OK",
        // buttonIn narrows the search to one of them.
        for (auto* button : widget_->findChildren<QPushButton*>())
            if (button->text() == text) {
                EXPECT_TRUE(test::click(button));
                QApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
    }

    /// A real drag with the mouse, through the window system: pressed on the row of `from`, moved
    /// past the drag distance, then moved over the target row of the IGE table and released there.
    /// Messages that show on the drop are closed and returned.
    QStringList drag(QTableView* from, int row, int target)
    {
        // The events go to the native window instead of a widget, so points must be in window
        // coordinates; the lambda converts them by way of the screen.
        QWindow* window = from->window()->windowHandle();
        const auto inWindow = [window](QWidget* widget, QPoint point) {
            return window->mapFromGlobal(widget->mapToGlobal(point));
        };
        const QPoint start =
            inWindow(from->viewport(), from->visualRect(from->model()->index(row, 1)).center());
        const QPoint onTarget = inWindow(igeTable_->viewport(), targetPoint(target));
        // With a start distance of 10 pixels the moves below reach 15 and then 30 pixels right of
        // the press, both beyond the distance that begins a drag.
        const QPoint away = start + QPoint(2 * QApplication::startDragDistance() + 10, 0);
        // Once the drag starts it runs its own event loop, and the drop is played into that loop;
        // the table makes the drag as its child, and deletes it later.
        const auto earlierDrags = from->findChildren<QDrag*>().size();
        QTimer player;
        player.setInterval(10);
        QObject::connect(&player, &QTimer::timeout, [&player, from, window, onTarget, earlierDrags] {
            // A finished drag object may still wait for deletion, so a new drag shows as a higher
            // count than before, not as the mere presence of one.
            if (from->findChildren<QDrag*>().size() <= earlierDrags)
                return;
            // Stopped first, because handling the moves may run the event loop and a second tick
            // would play the drop again.
            player.stop();
            // Two positions three pixels apart give the table a move within the target row, not
            // just the entry into it.
            QTest::mouseMove(window, onTarget - QPoint(0, 3));
            QTest::mouseMove(window, onTarget);
            // The release waits 20 ms so that the drag's loop has handled the moves and the target
            // is settled before the drop.
            QTimer::singleShot(
                20, [window, onTarget] { QTest::mouseRelease(window, Qt::LeftButton, {}, onTarget); });
        });
        player.start();
        // The warnings appear during the drop, inside the drag's own loop, so the whole gesture
        // runs under the message collector.
        return collectMessages([&] {
            QTest::mousePress(window, Qt::LeftButton, {}, start);
            QTest::mouseMove(window, start + QPoint(QApplication::startDragDistance() + 5, 0));
            QTest::mouseMove(window, away);
            // Gives the events time to be handled; the player's timer also needs a running loop to
            // see the drag and play the drop.
            QTest::qWait(100);
        });
    }

    /// The rows the IGE table shows.
    Shown shown() const
    {
        // Column 0 holds the name, 1 the index picture and 2 the ground description. A picture
        // counts as shown when the decoration is a pixmap that is not null.
        Shown rows;
        QAbstractItemModel* model = igeTable_->model();
        for (int row = 0; row < model->rowCount(); ++row)
            rows.push_back({model->index(row, 0).data().toString(), model->index(row, 2).data().toString(),
                            !model->index(row, 1).data(Qt::DecorationRole).value<QPixmap>().isNull()});
        return rows;
    }

    /// Saves the project through the host and reads the written file back.
    Ref<DBProject> save() { return shell_.saveAndReadBack(); }

    /// Double clicks the cell of the IGE table.
    void doubleClick(int row, int column)
    {
        const QRect cell = igeTable_->visualRect(igeTable_->model()->index(row, column));
        EXPECT_TRUE(test::doubleClickAt(igeTable_->viewport(), cell.center()));
        QApplication::processEvents();
    }

    // Finds the ground chooser by one of its check boxes and returns the panel around it, even
    // while that is hidden. Tests therefore check for null first and ask about visibility
    // separately. A box in another top-level window gives null.
    QWidget* chooser() const
    {
        for (auto* box : widget_->findChildren<QCheckBox*>())
            if (box->text() == QStringLiteral("1. Алевролит"))
                return box->window() == widget_->window() ? box->parentWidget() : nullptr;
        return nullptr;
    }

    /// Clicks the ground chooser's box of that caption, scrolled into view first.
    void checkBox(const QString& caption)
    {
        for (auto* box : widget_->findChildren<QCheckBox*>())
            if (box->text() == caption) {
                test::scrollIntoView(box);
                EXPECT_TRUE(test::clickMark(box));
                return;
            }
        ADD_FAILURE() << "no box " << caption.toStdString();
    }

    /// The tool tip that hovering the cell of the IGE table shows.
    QString toolTipOf(int row, int column) const
    {
        // Sends the help event directly, without waiting for a real hover. The cell is given in
        // viewport coordinates and the place of the tip in screen coordinates, as the event
        // expects.
        const QPoint at = igeTable_->visualRect(igeTable_->model()->index(row, column)).center();
        QHelpEvent hover(QEvent::ToolTip, at, igeTable_->viewport()->mapToGlobal(at));
        QApplication::sendEvent(igeTable_->viewport(), &hover);
        return QToolTip::text();
    }

    void undo() { shell_.undo(); }
    void redo() { shell_.redo(); }

    // Runs the sort from its menu entry and returns the warnings it shows; an empty list means
    // that it raised none.
    QStringList sort()
    {
        return collectMessages([this] { EXPECT_TRUE(chooseAction(main().action(MenuEntry::Sort))); });
    }

private:
    /// The middle of the target row's name cell; the number of rows means below the last row.
    QPoint targetPoint(int target) const
    {
        QAbstractItemModel* model = igeTable_->model();
        if (target < model->rowCount())
            return igeTable_->visualRect(model->index(target, 0)).center();
        // Twenty pixels under the last row lies on no row. This needs at least one row, which even
        // a project without elements has in its placeholder.
        const QRect last = igeTable_->visualRect(model->index(model->rowCount() - 1, 0));
        return QPoint(last.center().x(), last.bottom() + 20);
    }

    // Must stay declared before shell_, which the first constructor binds to the object held here;
    // members are initialised in the order of declaration. It stays empty when the shell belongs
    // to the test.
    std::unique_ptr<IntervalShell> owned_;
    IntervalShell& shell_;
    QWidget* widget_ = nullptr;
    QTableView* igeTable_ = nullptr;
    QTableView* columnTable_ = nullptr;
    QListView* list_ = nullptr;
};

// The descriptions the table shows for ground 8, and for ground 24 with feature 510 joined behind
// a semicolon. The leading numbers belong to the description and are not the codes.
const QString kLoamGround = QStringLiteral("4.1. Глина");
const QString kSandGround = QStringLiteral("4.1. Песок крупный ; 5.1. Засоленность");

// Returns a copy, so the result outlives a project that was read back just for this call. A
// missing name is recorded as a failure and gives an empty param, so the checks after it still
// run.
StratigraphicParam storedOf(const DBProject& project, const std::wstring& name)
{
    const auto& stored = project.getStratigraphicIges();
    const auto found = stored.find(name);
    EXPECT_NE(found, stored.end()) << "nothing stored for the element";
    return found == stored.end() ? StratigraphicParam{} : found->second;
}

TEST(IgeColumn, UnitsDraggedOntoElementsAreStoredWithTheProjectAndFoundAfterReopeningIt)
{
    writeColumn(threeUnits());
    Ref<DBProject> saved;
    {
        // The block ends the first window before the saved project is opened in a second one, so
        // what is found there can come from the file alone.
        IgeColumnWindow window(*siteWithElements());
        // The lithology lists 10, 2, 2, 1; the table shows each name once and in numeric order,
        // where a sort by text would put "10" before "2".
        EXPECT_EQ(window.shown(), (Shown{{"1", "", false}, {"2", "", false}, {"10", "", false}}));
        window.openColumn();
        ASSERT_EQ(window.columnTable()->model()->rowCount(), 3);

        // Sand goes to "1", loam to "2" and clay to "10". Rows of the two tables are crossed on
        // purpose: a drop that ignored the source or the target row would show up below.
        EXPECT_TRUE(window.drag(window.columnTable(), 1, 0).isEmpty());
        EXPECT_TRUE(window.drag(window.columnTable(), 0, 1).isEmpty());
        EXPECT_TRUE(window.drag(window.columnTable(), 2, 2).isEmpty());
        // The unit for "10" has no ground, so the element gains an index picture while its
        // description stays empty.
        const Shown assigned{{"1", kSandGround, true}, {"2", kLoamGround, true}, {"10", "", true}};
        EXPECT_EQ(window.shown(), assigned);
        EXPECT_EQ(window.main().currentMode(), KV_Modes::StratigraphicColumn);
        EXPECT_EQ(window.toolTipOf(0, 1), kSandGround) << "every cell tells the ground";
        atEachScreenSize(window.shell().fixture().window(), [&window](const QString& screen) {
            saveScreenshot(window.shell().fixture().window(), QStringLiteral("unitchart_assigned_") + screen);
            expectNothingCutOff(window.widget());
        });

        saved = window.save();
        ASSERT_NE(saved, nullptr);
    }
    ASSERT_EQ(saved->getStratigraphicIges().size(), 3u);
    const StratigraphicParam sand = storedOf(*saved, L"1");
    EXPECT_TRUE(sand.index.equals(kSand));
    EXPECT_EQ(sand.index.picture, kSand.picture);
    // The three places are 1 because "1" is the first row of the table, although its unit came
    // from the second row of the column.
    EXPECT_EQ((std::vector{sand.order1, sand.order2, sand.order3, sand.groundCode, sand.featureCode,
                           sand.backgroundCode, sand.hatchIsSvg}),
              (std::vector{1, 1, 1, 24, 510, 51, 1}));
    EXPECT_EQ(sand.hatchPicture, threeUnits()[1].hatchPicture);
    EXPECT_TRUE(storedOf(*saved, L"2").index.equals(kLoam));
    // The place follows the element's row, here the second, and not the unit's row in the column,
    // which was the first.
    EXPECT_EQ(saved->getIgeStratigraphicOrder(L"2"), 2);
    EXPECT_EQ(saved->getIgeGroundCode(L"10"), kNoGroundCode);
    EXPECT_EQ(saved->getIgeBackgroundCode(L"2"), 11);
    EXPECT_FALSE(saved->isStratigraphicIndexEmpty());

    IgeColumnWindow reopened(*saved);
    EXPECT_EQ(reopened.shown(),
              (Shown{{"1", kSandGround, true}, {"2", kLoamGround, true}, {"10", "", true}}));
}

/// A site whose elements already hold units: `entries` are name, index and first place.
Ref<DBProject>
siteWithAssignment(const std::vector<std::tuple<std::wstring, ColumnLayerRecord, int, int>>& entries)
{
    // The names are needed first, since the lithology has to contain the elements before units are
    // stored for them.
    std::vector<std::wstring> names;
    for (const auto& entry : entries)
        names.push_back(std::get<0>(entry));
    Ref<DBProject> project = siteWithElements(names);
    for (const auto& [name, index, order1, order2] : entries) {
        // Just places and index are filled in, so these elements have no ground of their own. The
        // third place repeats the first; tests vary the first two.
        StratigraphicParam param;
        param.order1 = order1;
        param.order2 = order2;
        param.order3 = order1;
        param.index = index;
        project->addStratigraphicIge(name, param);
    }
    return project;
}

TEST(IgeColumn, TheStoreWaitsForEveryElementsIndexAndSaysSoOnceForEachChange)
{
    writeColumn(threeUnits());
    IgeColumnWindow window(*siteWithElements());
    window.openColumn();
    // Two of the three elements get a unit; "10" stays without an index, and that alone holds back
    // the whole store.
    window.drag(window.columnTable(), 0, 0);
    window.drag(window.columnTable(), 1, 1);

    // The file is still written and read back, but with no assignments in it, not even the two
    // complete ones.
    const QStringList first =
        collectMessages([&] { EXPECT_TRUE(window.save()->getStratigraphicIges().empty()); });
    EXPECT_EQ(first, QStringList{QString::fromStdWString(kIgeIndexMissingWarning)});
    const QStringList again = collectMessages([&] { window.save(); });
    EXPECT_TRUE(again.isEmpty()) << "told once until the next change";

    window.undo();
    // After the undo "2" lacks an index as well. The warning comes again because the undo counts
    // as a change since it was last given.
    EXPECT_EQ(collectMessages([&] { window.save(); }).size(), 1) << "an undone assignment is a change";

    // Leaving the column in the list keeps this module current, so the host still asks it to store.
    window.toggleColumn();
    // With the column unticked its three units are gone and the table keeps a single row, so the
    // column has to be opened again before the next drags.
    EXPECT_EQ(window.columnTable()->model()->rowCount(), 1);
    EXPECT_EQ(window.main().currentMode(), KV_Modes::StratigraphicColumn);
    window.openColumn();
    window.drag(window.columnTable(), 1, 1);
    window.drag(window.columnTable(), 2, 2);
    Ref<DBProject> saved;
    // Now "1" still has the loam from the first drag, and "2" and "10" have theirs, so the store
    // goes through without a word.
    EXPECT_TRUE(collectMessages([&] { saved = window.save(); }).isEmpty());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getStratigraphicIges().size(), 3u);
    EXPECT_TRUE(storedOf(*saved, L"1").index.equals(kLoam));
    EXPECT_TRUE(storedOf(*saved, L"10").index.equals(kClay));
}

TEST(IgeColumn, AProjectWithoutElementsShowsOnePlaceholderThatTakesNoUnitAndIsNeverStored)
{
    writeColumn(threeUnits());
    IgeColumnWindow window(*siteWithElements({}));
    // The table has one row with empty texts and no picture instead of no rows at all, which also
    // gives the drags below a row to aim at.
    EXPECT_EQ(window.shown(), (Shown{{"", "", false}}));
    window.openColumn();
    // A unit dropped on the placeholder is ignored in silence, whereas moving the placeholder
    // itself, next, brings a warning.
    EXPECT_TRUE(window.drag(window.columnTable(), 0, 0).isEmpty());
    EXPECT_EQ(window.shown(), (Shown{{"", "", false}}));
    // Target 1 equals the number of rows, so the drop lands below the placeholder.
    EXPECT_EQ(window.drag(window.igeTable(), 0, 1),
              QStringList{QString::fromStdWString(kMoveEmptyIgeWarning)});
    Ref<DBProject> saved;
    // No elements means no missing index either: the save gives no warning and stores nothing.
    EXPECT_TRUE(collectMessages([&] { saved = window.save(); }).isEmpty());
    EXPECT_TRUE(saved->getStratigraphicIges().empty());
}

TEST(IgeColumn, ElementsOfOneIndexChangePlacesByDragAndUndoPutsThemBack)
{
    writeColumn(threeUnits());
    // "1" and "3" share the loam index with the sand of "2" between them, so an exchange has to
    // reach across a row that must not move.
    IgeColumnWindow window(
        *siteWithAssignment({{L"1", kLoam, 1, 1}, {L"2", kSand, 2, 2}, {L"3", kLoam, 3, 3}}));
    const Shown before = window.shown();
    EXPECT_TRUE(window.drag(window.igeTable(), 0, 2).isEmpty());
    // The two rows change places and the middle one stays; inserting the dragged row would have
    // shifted it.
    EXPECT_EQ(window.shown(), (Shown{before[2], before[1], before[0]}));

    const QString across = QString::fromStdWString(kMoveAcrossIndexWarning);
    // Row 0 now holds "3" with loam and row 1 "2" with sand; the indexes differ, so the move is
    // refused.
    EXPECT_EQ(window.drag(window.igeTable(), 0, 1), QStringList{across});
    EXPECT_EQ(window.drag(window.igeTable(), 1, 3), QStringList{across}) << "below the last row";
    EXPECT_EQ(window.shown(), (Shown{before[2], before[1], before[0]}));

    // One undo is enough to restore the first order, which shows that the two refused drags left
    // no undo step.
    window.undo();
    EXPECT_EQ(window.shown(), before);
    window.redo();
    EXPECT_EQ(window.shown(), (Shown{before[2], before[1], before[0]}));
    Ref<DBProject> saved = window.save();
    // The exchange reaches the file as places: "3" took the first and "1" the third.
    EXPECT_EQ(saved->getIgeStratigraphicOrder(L"3"), 1);
    EXPECT_EQ(saved->getIgeStratigraphicOrder(L"1"), 3);
}

TEST(IgeColumn, AUnitWithoutGroundChangesOnlyTheIndexOfAnElementWithOne)
{
    writeColumn(threeUnits());
    // With a single element one drag fills every index, so each save below really stores the
    // assignment.
    IgeColumnWindow window(*siteWithElements({L"1"}));
    window.openColumn();
    window.drag(window.columnTable(), 0, 0);
    // The clay unit has no ground. Its index replaces the loam one, while the ground from the
    // first drag stays, which the description checked next still shows.
    window.drag(window.columnTable(), 2, 0);
    EXPECT_EQ(window.shown(), (Shown{{"1", kLoamGround, true}}));
    EXPECT_TRUE(storedOf(*window.save(), L"1").index.equals(kClay));
    window.undo();
    // The undo takes back the second drag alone: the loam index returns, and ground 8 is still
    // there.
    const StratigraphicParam undone = storedOf(*window.save(), L"1");
    EXPECT_TRUE(undone.index.equals(kLoam));
    EXPECT_EQ(undone.groundCode, 8);
}

TEST(IgeColumn, StoredElementsLoadInTheirOrderAndNewOnesOfTheLithologyFollow)
{
    // Entries written elsewhere may share a first place: the second place decides, then the name.
    Ref<DBProject> site = siteWithAssignment(
        {{L"А", kLoam, 2, 1}, {L"Б", kSand, 1, 2}, {L"В", kClay, 1, 1}, {L"Г", kClay, 1, 1}});
    // This name is in the lithology but has no stored entry, so it comes after the four stored
    // ones.
    site->addLithology({L"С-1", L"20.0"}, {L"Д", L""});
    IgeColumnWindow window(*site);
    const auto names = [&window] {
        QStringList shown;
        for (const ShownElement& element : window.shown())
            shown << element.name;
        return shown;
    };
    // В and Г tie at places 1 and 1 and are ordered by name; Б follows with 1 and 2, then А with 2
    // and 1. Д has no place and comes last.
    EXPECT_EQ(names(), (QStringList{"В", "Г", "Б", "А", "Д"}));

    // The host shows the same window again after the lithology gained an element.
    window.shell().fixture().main().getProjectObject()->addLithology({L"С-1", L"21.0"}, {L"Е", L""});
    // Going to another module and back makes the same window load its elements again; the new one
    // must be appended without disturbing the order above.
    window.main().showModule(KV_Modes::Coordinates);
    window.show();
    EXPECT_EQ(names(), (QStringList{"В", "Г", "Б", "А", "Д", "Е"}));
}

TEST(IgeColumn, TheSortOrdersElementsByTheColumnAndRefusesWhatItCannotOrder)
{
    // Clay stands both before and after loam, so the sort must decide which occurrence places an
    // index.
    writeColumn({unit(kClay, 8, kNoFeatureCode, 11), unit(kLoam, 24, kNoFeatureCode, 11),
                 unit(kClay, 8, kNoFeatureCode, 11)});
    // A column without clay, which element "2" needs; sorting by it has to be refused as a whole.
    writeColumn({unit(kLoam, 8, kNoFeatureCode, 11)}, QStringLiteral("Неполная.str"));
    IgeColumnWindow window(
        *siteWithAssignment({{L"1", kLoam, 1, 1}, {L"2", kClay, 2, 2}, {L"3", kLoam, 3, 3}}));
    const Shown before = window.shown();
    // No column is open yet, so there is no order to sort by.
    EXPECT_EQ(window.sort(), QStringList{QString::fromStdWString(kSortColumnEmptyWarning)});
    window.openColumn(QStringLiteral("Неполная.str"));
    EXPECT_EQ(window.sort(), QStringList{QString::fromStdWString(kSortIndexMissingWarning)});

    window.openColumn();
    EXPECT_EQ(window.shown(), before) << "opening columns leaves the elements as they were";
    EXPECT_TRUE(window.sort().isEmpty());
    // Clay comes first in the column, so "2" moves to the top. "1" and "3" share the loam index
    // and keep their order; by the last clay unit "2" would have ended up at the bottom.
    EXPECT_EQ(window.shown(), (Shown{before[1], before[0], before[2]}))
        << "an index placed once, at its first unit";
    EXPECT_EQ(window.save()->getIgeStratigraphicOrder(L"2"), 1);
}

TEST(IgeColumn, TheGroundChooserSetsAnElementsGroundAsOneUndoableChange)
{
    IgeColumnWindow window(*siteWithElements({L"1", L"2"}));
    // A double click in the ground column, 2, opens the chooser for the element of that row; the
    // one in column 0 at the end hides it again.
    window.doubleClick(1, 2);
    ASSERT_NE(window.chooser(), nullptr);
    EXPECT_TRUE(window.chooser()->isVisibleTo(window.widget()));
    window.checkBox(QStringLiteral("24. Песок крупный"));
    window.clickButton(QStringLiteral("OK"));
    // The box caption starts with the ground code, 24, while the table shows the description with
    // its own number. Without a unit the element still has no index picture.
    const Shown chosen{{"1", "", false}, {"2", "4.1. Песок крупный", false}};
    EXPECT_EQ(window.shown(), chosen);
    atEachScreenSize(window.shell().fixture().window(), [&window](const QString& screen) {
        saveScreenshot(window.shell().fixture().window(),
                       QStringLiteral("unitchart_ground_chooser_") + screen);
        expectTextsFit(window.widget());
        expectNoOverlap(window.widget());
        const auto areas = window.widget()->findChildren<QScrollArea*>();
        // The side panel is found by its class name as text, which spares the test its header;
        // renaming that class breaks this search and not the build.
        const auto side = std::find_if(areas.begin(), areas.end(), [](QScrollArea* area) {
            return area->inherits("kv::StratigraphicIgeRoll");
        });
        ASSERT_NE(side, areas.end());
        // Contents wider than the viewport would need sideways scrolling, so part of the panel
        // would be hidden at this screen size.
        EXPECT_LE((*side)->widget()->width(), (*side)->viewport()->width()) << "the side panel cut off";
    });

    window.undo();
    EXPECT_EQ(window.shown(), (Shown{{"1", "", false}, {"2", "", false}}));
    window.redo();
    EXPECT_EQ(window.shown(), chosen);
    window.doubleClick(1, 0);
    EXPECT_FALSE(window.chooser()->isVisibleTo(window.widget()));
}

TEST(IgeColumn, KeysOpenTheGroundChooserAndTabLeadsPastBothTablesToIt)
{
    IgeColumnWindow window(*siteWithElements({L"1", L"2"}));
    QTableView* ige = window.igeTable();
    // Asks again at every use, since each key press may move the focus.
    const auto focus = [] { return QApplication::focusWidget(); };
    EXPECT_TRUE(test::clickAt(ige->viewport(), ige->visualRect(ige->model()->index(1, 0)).center()));
    // Two steps right lead from the name column to the ground column, where Return opens the
    // chooser.
    for (int step = 0; step < 2; ++step)
        EXPECT_TRUE(test::key(ige, Qt::Key_Right));
    EXPECT_TRUE(test::key(ige, Qt::Key_Return));
    ASSERT_NE(window.chooser(), nullptr);
    EXPECT_TRUE(window.chooser()->isVisibleTo(window.widget())) << "Return opens it as a double click";

    // Ctrl+Tab: the elements, the column under them, then the side panel, where the chooser takes Space.
    EXPECT_TRUE(test::key(ige, Qt::Key_Tab, Qt::ControlModifier));
    EXPECT_EQ(focus(), window.columnTable());
    EXPECT_TRUE(test::key(focus(), Qt::Key_Tab, Qt::ControlModifier));
    // Any widget inside the chooser will do, as the number of controls before it in the side panel
    // is not fixed.
    const auto inChooser = [&] { return focus() && window.chooser()->isAncestorOf(focus()); };
    // The limit of 60 presses ends the loop when Tab does not lead into the chooser; the assertion
    // after it then reports that.
    for (int press = 0; press < 60 && !inChooser(); ++press)
        EXPECT_TRUE(test::key(focus(), Qt::Key_Tab));
    ASSERT_TRUE(inChooser());

    // Back to the elements, where Tab past the last cell goes to the column's table.
    for (int press = 0; press < 60 && focus() != ige; ++press)
        EXPECT_TRUE(test::key(focus(), Qt::Key_Backtab, Qt::ShiftModifier));
    ASSERT_EQ(focus(), ige);
    // Goes to the last cell first, because Tab leaves the table from there and otherwise steps
    // through the cells.
    EXPECT_TRUE(test::key(ige, Qt::Key_End, Qt::ControlModifier));
    EXPECT_TRUE(test::key(ige, Qt::Key_Tab));
    EXPECT_EQ(focus(), window.columnTable());
}

// The ground chooser shows the element that is current, however it became current, and its OK
// writes to that element and no other.
TEST(IgeColumn, TheGroundChooserFollowsTheElementTheKeysMakeCurrent)
{
    IgeColumnWindow window(*siteWithElements({L"1", L"2", L"3"}));
    // Reads the ticked captions from the chooser's own panel, found by class name. An empty list
    // means that the current element has no ground chosen.
    const auto checkedGrounds = [&window] {
        QStringList captions;
        for (auto* panel : window.widget()->findChildren<QWidget*>())
            if (panel->inherits("kv::StratigraphicGround"))
                for (auto* box : panel->findChildren<QCheckBox*>())
                    if (box->isChecked())
                        captions << box->text();
        return captions;
    };
    // Gives the second element a ground first, so that moving onto it by key has something visible
    // to show.
    window.doubleClick(1, 2);
    ASSERT_NE(window.chooser(), nullptr);
    window.checkBox(QStringLiteral("24. Песок крупный"));
    window.clickButton(QStringLiteral("OK"));

    window.doubleClick(0, 2);
    EXPECT_EQ(checkedGrounds(), QStringList());
    EXPECT_TRUE(test::key(window.igeTable(), Qt::Key_Down));
    QApplication::processEvents();
    // Without this check a key that did not move the current row would look like a chooser that
    // failed to follow.
    ASSERT_EQ(window.igeTable()->currentIndex().row(), 1);
    EXPECT_EQ(checkedGrounds(), QStringList{QStringLiteral("24. Песок крупный")})
        << "the chooser shows the element its OK writes to";
    saveScreenshot(window.shell().fixture().window(), QStringLiteral("unitchart_chooser_follows_element"));
    // Ticking another ground replaces the earlier one: after OK the element has a single ground
    // and not both.
    window.checkBox(QStringLiteral("1. Алевролит"));
    window.clickButton(QStringLiteral("OK"));
    EXPECT_EQ(window.shown(), (Shown{{"1", "", false}, {"2", "4.1. Алевролит", false}, {"3", "", false}}));

    // A ground ticked for the third element and left without OK stays with it: back on the second
    // element the chooser shows that element's ground, and nothing reached the third.
    EXPECT_TRUE(test::key(window.igeTable(), Qt::Key_Down));
    QApplication::processEvents();
    EXPECT_EQ(checkedGrounds(), QStringList());
    // Ticked for the third element with no OK after it, so the tick must be lost on leaving the
    // row instead of being written to either element.
    window.checkBox(QStringLiteral("24. Песок крупный"));
    EXPECT_TRUE(test::key(window.igeTable(), Qt::Key_Up));
    QApplication::processEvents();
    EXPECT_EQ(checkedGrounds(), QStringList{QStringLiteral("1. Алевролит")});
    EXPECT_EQ(window.shown(), (Shown{{"1", "", false}, {"2", "4.1. Алевролит", false}, {"3", "", false}}));

    // An undo changes the element under the chooser, which shows what the element holds now.
    window.undo();
    QApplication::processEvents();
    // The tick left without OK made no undo step, so this undo reverts the last OK and the second
    // element returns to its earlier ground.
    EXPECT_EQ(window.shown(),
              (Shown{{"1", "", false}, {"2", "4.1. Песок крупный", false}, {"3", "", false}}));
    EXPECT_EQ(checkedGrounds(), QStringList{QStringLiteral("24. Песок крупный")});
}

TEST(IgeColumn, ClosingTheWindowDropsItsEditsSoNoUndoReachesTheRowsOfTheNextOne)
{
    writeColumn(threeUnits());
    IgeColumnWindow window(*siteWithElements({L"1"}));
    window.openColumn();
    window.drag(window.columnTable(), 0, 0);
    ASSERT_EQ(window.shown(), (Shown{{"1", kLoamGround, true}}));
    // Becomes null once the widget is destroyed, which is how the test knows that the module is
    // really gone and not just hidden.
    QPointer<QWidget> closing = window.widget();
    closing->parentWidget()->close();
    // Objects given to deleteLater are not destroyed by an ordinary processEvents here, so the
    // deferred deletions are delivered explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(closing.isNull());

    // Also renews the table pointers, which still point into the destroyed window until this call.
    window.show();
    EXPECT_EQ(window.shown(), (Shown{{"1", "", false}})) << "the edit was never stored";
    // The state of the Undo action is brought up to date first; otherwise the check could read one
    // left from before the window closed.
    window.main().updateMenus();
    EXPECT_FALSE(window.main().action(MenuEntry::Undo)->isEnabled());
    // Requested even though the action is disabled: an edit left on the stack would now act on
    // rows that no longer exist.
    window.undo();
    EXPECT_EQ(window.shown(), (Shown{{"1", "", false}}));
}

/// The push button of that text inside `within`.
QPushButton* buttonIn(QWidget* within, const QString& text)
{
    // Unlike clickButton it skips hidden buttons and looks inside one widget, so the "OK" of one
    // panel is not taken for that of another.
    for (QPushButton* button : within->findChildren<QPushButton*>())
        if (button->text() == text && button->isVisible())
            return button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

/// The whole road of a unit: made in the column editor without a project, assigned in the IGE
/// column to a project's elements by dragging, stored with the project and found after reopening.
TEST(IgeColumn, AUnitMadeInTheEditorReachesTheProjectsElementsAndStaysThereAfterReopening)
{
    // The shell is created here and not by IgeColumnWindow, because the same main window has to
    // close the project, edit a column and open the project again.
    IntervalShell shell(*siteWithElements({L"1", L"2"}));
    MainController& main = shell.fixture().main();
    // Taken while the project is open; after closing it the session is no longer a sure source for
    // the path.
    const std::wstring project = main.session()->getProjectFilePath();
    answerMessages([&] { EXPECT_TRUE(chooseAction(main.action(MenuEntry::CloseProject))); }, QMessageBox::No);

    // The column editor: a new column whose first unit gets an index and a ground.
    EXPECT_TRUE(chooseAction(main.action(MenuEntry::StratigraphicColumn)));
    QApplication::processEvents();
    // The menu entry is the one that opens the IGE column over a project. With none open it leads
    // to the column editor, a module with a mode of its own.
    QWidget* editor = main.moduleWidget(KV_Modes::StratigraphicColumns);
    ASSERT_NE(editor, nullptr) << "the real column editor is not loaded";
    // Set up before the click on "Создать", since that click does not return until the name dialog
    // has been closed.
    whenModalShows([](QWidget* modal) {
        auto* name = modal->findChild<QLineEdit*>();
        // Selected so that the typed name replaces any text the dialog offers instead of being
        // added to it.
        name->selectAll();
        EXPECT_TRUE(test::type(name, QStringLiteral("Razrez")));
        clickLater(modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
    EXPECT_TRUE(test::click(buttonIn(editor, QStringLiteral("Создать"))));
    auto* table = editor->findChild<QTableView*>();
    const auto doubleClickCell = [table](int column) {
        const QPoint at = table->visualRect(table->model()->index(0, column)).center();
        EXPECT_TRUE(test::doubleClickAt(table->viewport(), at));
        QApplication::processEvents();
    };
    // In the first row of the editor's table column 1 opens the index panel and column 2, further
    // down, the ground chooser.
    doubleClickCell(1);
    QGroupBox* index = groupTitled(editor, QStringLiteral("Геоиндекс"));
    ASSERT_TRUE(index && index->isVisible());
    QLineEdit* center = indexMainSymbolEdit(index);
    ASSERT_NE(center, nullptr);
    EXPECT_TRUE(test::click(center));
    EXPECT_TRUE(test::type(center, QStringLiteral("J3")));
    // Looked up inside the index panel, as the ground chooser has an "OK" of its own.
    EXPECT_TRUE(test::click(buttonIn(index, QStringLiteral("OK"))));
    doubleClickCell(2);
    QGroupBox* chooser = groupTitled(editor, QStringLiteral("Параметры грунты - ГОСТ 21.302-96"));
    ASSERT_TRUE(chooser && chooser->isVisible());
    for (QCheckBox* box : chooser->findChildren<QCheckBox*>())
        if (box->text() == QStringLiteral("8. Глина")) {
            EXPECT_TRUE(test::clickMark(box));
        }
    EXPECT_TRUE(test::click(buttonIn(chooser, QStringLiteral("OK"))));
    ASSERT_EQ(table->model()->index(0, 2).data().toString(), kLoamGround);
    // The main window has to be active for Ctrl+S to reach it as a shortcut; this writes the
    // column file that is opened below as "Razrez.str".
    shell.fixture().activate();
    EXPECT_TRUE(test::key(shell.fixture().window(), Qt::Key_S, Qt::ControlModifier));

    // The project again, and the unit dragged onto both of its elements.
    answerMessages([&] { shell.fixture().workbench().openProject(project); }, QMessageBox::No);
    Ref<DBProject> saved;
    {
        // Uses the constructor that borrows the shell, so the main window outlives this block.
        IgeColumnWindow window(shell);
        window.openColumn(QStringLiteral("Razrez.str"));
        window.drag(window.columnTable(), 0, 0);
        window.drag(window.columnTable(), 0, 1);
        EXPECT_EQ(window.shown(), (Shown{{"1", kLoamGround, true}, {"2", kLoamGround, true}}));
        saved = window.save();
        ASSERT_NE(saved, nullptr);
    }
    const StratigraphicParam first = storedOf(*saved, L"1");
    EXPECT_EQ(first.index.center, L"J3");
    EXPECT_FALSE(first.index.picture.empty());
    EXPECT_EQ(first.groundCode, 8);
    EXPECT_FALSE(first.hatchPicture.empty());
    // One unit may serve several elements; each still gets the place of its own row, here the
    // second.
    EXPECT_EQ(saved->getIgeStratigraphicOrder(L"2"), 2);

    IgeColumnWindow reopened(*saved);
    EXPECT_EQ(reopened.shown(), (Shown{{"1", kLoamGround, true}, {"2", kLoamGround, true}}));
}

// An older column, in format 1.03 or 1.02, is converted by the installed converter on the first
// click; its units reach the project's elements, and from then on it is read as it is.
TEST(IgeColumn, AnOlderColumnIsConvertedOnOpeningAndItsUnitsReachTheElements)
{
    // Starts from an empty folder, so neither the list nor the ".old" copies can come from another
    // test.
    QDir(columnFolder()).removeRecursively();
    for (const OlderColumn& older : olderColumns()) {
        SCOPED_TRACE(older.name.toStdString());
        // The file must be in place before the module window opens and fills its list.
        putInColumnFolder(older);
        IgeColumnWindow window(*siteWithElements({L"1"}));
        // An empty string means that no message box showed: the conversion happens without asking
        // or reporting.
        EXPECT_EQ(clickToOpen(window.widget(), older.name), QString());
        expectUnitsShown(*window.columnTable()->model());
        expectConvertedInPlace(older);
        // The sand unit is used because it has both a ground and a feature, so both converted
        // codes show in the description.
        EXPECT_TRUE(window.drag(window.columnTable(), 1, 0).isEmpty());
        EXPECT_EQ(window.shown().front(), (ShownElement{"1", olderUnits()[1].shownGround, true}));
        saveScreenshot(window.shell().fixture().window(),
                       QStringLiteral("unitchart_converted_%1").arg(older.version));
        const StratigraphicParam stored = storedOf(*window.save(), L"1");
        EXPECT_EQ(stored.index.*kColumnLayerIndexTexts[0], olderUnits()[1].firstIndexText);
        EXPECT_EQ(stored.groundCode, olderUnits()[1].groundCode);

        // The bytes after the first click are the reference: a second opening must neither convert
        // again nor replace the copy of the older bytes.
        const std::string converted = readFile(older.path());
        EXPECT_EQ(clickToOpen(window.widget(), older.name), QString());
        expectUnitsShown(*window.columnTable()->model());
        EXPECT_EQ(readFile(older.path()), converted) << "read as it stands";
        EXPECT_EQ(readFile(older.copyPath()), older.bytes);
    }
    // Removes the converted files and their copies so that they do not appear in the lists of
    // later tests.
    QDir(columnFolder()).removeRecursively();
}

} // namespace
} // namespace kv::test
