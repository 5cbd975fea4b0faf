// "Формировать" in the real main window: a preset edited and saved on the preset tab, the columns
// calculated and drawn through the program's own CAD host, and the drawings read back with ezdxf.

#include "plugins/logview/columns/igk_module_fixture.h"
#include "support/window_input.h"

#include "constants/settings_keys.h"
#include "model/stores/igk_preset_file.h"
#include "platform/drawing/ezdxf_reader.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "plugins/logview/presets/igk_preset_controller.h"
#include "plugins/sheets/column/igk_builder.h"
#include "plugins/sheets/section/section_builder.h"
#include "support/modal.h"
#include "support/read_only_folder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace kv::igktest {
namespace {

/// The texts of a drawn column with their insertion points, and the entities of each kind.
struct DrawnColumn
{
    // One text may stand at several places, such as "2.00" for both a thickness and a depth, so a
    // multimap keeps each insertion point.
    std::multimap<QString, QPointF> texts;
    std::map<QString, int> types;
    // One entry for each hatch, repeats kept, so that a test can count how often a pattern was
    // drawn.
    std::vector<QString> hatchPatterns;
    /// The heights of the frames 10 wide: the title, thickness, depth and IGE cells.
    std::multiset<double> narrowFrameHeights;
    QStringList blocks;
    QStringList errors;

    // Gives nothing both for a missing text and for one drawn twice or more, so a found value also
    // proves that the text is unique. Use allAt() where repeats are expected.
    std::optional<QPointF> textAt(const QString& text) const
    {
        return texts.count(text) == 1 ? std::optional(texts.find(text)->second) : std::nullopt;
    }
    /// The insertion points of every text that reads `text`, from the top down.
    std::vector<QPointF> allAt(const QString& text) const
    {
        // The result is empty when the text is not drawn, so check it before calling front(). Y
        // grows upwards in the drawing, hence the descending sort.
        std::vector<QPointF> points;
        const auto [from, to] = texts.equal_range(text);
        for (auto it = from; it != to; ++it)
            points.push_back(it->second);
        std::sort(points.begin(), points.end(),
                  [](const QPointF& a, const QPointF& b) { return a.y() > b.y(); });
        return points;
    }
};

// Turns the JSON that ezdxf's reading gives into a DrawnColumn. Each entity is sorted by its text
// or its type, and then any entity with points is measured as a possible frame.
DrawnColumn readColumn(const QString& path)
{
    const QJsonObject drawing = test::readWithEzdxf(path);
    DrawnColumn column;
    for (const QJsonValue error : drawing["errors"].toArray())
        column.errors << error.toString();
    for (const QJsonValue value : drawing["entities"].toArray()) {
        const QJsonObject entity = value.toObject();
        const QString type = entity["type"].toString();
        ++column.types[type];
        // The text test comes first: an entity carrying text is recorded here and not as a hatch
        // or a block, whatever its type.
        if (entity.contains("text")) {
            const QJsonArray at = entity["insert"].toArray();
            column.texts.emplace(entity["text"].toString(), QPointF(at[0].toDouble(), at[1].toDouble()));
        } else if (type == QStringLiteral("HATCH")) {
            column.hatchPatterns.push_back(entity["pattern"].toString());
        } else if (type == QStringLiteral("INSERT")) {
            column.blocks << entity["name"].toString();
        }
        // A missing "points" key gives an empty array, so entities without an outline leave the
        // loop here.
        const QJsonArray points = entity["points"].toArray();
        if (points.isEmpty())
            continue;
        // The bounds start inside out, far beyond the coordinates expected in a drawing, so the
        // first point replaces all four.
        double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
        for (const QJsonValue point : points) {
            const QJsonArray at = point.toArray();
            left = std::min(left, at[0].toDouble()), right = std::max(right, at[0].toDouble());
            bottom = std::min(bottom, at[1].toDouble()), top = std::max(top, at[1].toDouble());
        }
        // Only the width decides: an outline from x = 35 to x = 45 passes, one from 35 to 50 does
        // not. The tolerance absorbs the rounding of stored coordinates.
        if (std::abs(right - left - 10) >= 1e-3)
            continue;
        // Along its right edge, which the bend of a layer too thin for its text leaves straight.
        bottom = 1e9, top = -1e9;
        // The height is measured again from the points on the right edge alone. With right-edge
        // points at y = 100 and y = 80 the height is 20, even if a bent left side reaches down to
        // 75.
        for (const QJsonValue point : points) {
            const QJsonArray at = point.toArray();
            if (std::abs(at[0].toDouble() - right) < 1e-3)
                bottom = std::min(bottom, at[1].toDouble()), top = std::max(top, at[1].toDouble());
        }
        // Rounded to hundredths because the multiset finds only exactly equal doubles: a height of
        // 19.99999 is stored as 20.0 and is then found by count(20.0).
        column.narrowFrameHeights.insert(std::round((top - bottom) * 100) / 100);
    }
    return column;
}

// The path comes from the program's own functions for the output folder and the drawing title, so
// the tests follow a change of naming. The project path is read from the settings at each call.
QString drawingPath(IgkModule& module, const std::wstring& point)
{
    const QString folder = sectionOutputFolder(
        QString::fromStdWString(test::testSettings().get(kProjectPath)), module.project().getFolder());
    return QDir(folder).filePath(QString::fromStdWString(columnDrawingTitle(point)) + QStringLiteral(".dxf"));
}

// Switches to the tab before returning it, and lets pending events run so that its widgets are
// shown and laid out before a test clicks them.
QWidget* presetTab(IgkModule& module)
{
    module.tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    return module.tabs()->widget(1);
}

void clickAction(QWidget* tab, QAction* action)
{
    // A tool bar that does not hold the action gives a null widget and is passed over; the first
    // button found is clicked. If there is none, the failure is recorded but the calling test goes
    // on.
    for (QToolBar* bar : tab->findChildren<QToolBar*>())
        if (QWidget* button = bar->widgetForAction(action)) {
            EXPECT_TRUE(test::click(button));
            QApplication::processEvents();
            return;
        }
    ADD_FAILURE() << "no tool button of " << action->text().toStdString();
}

/// "Создать" on the preset tab, answered with the name typed into the dialog.
void createPreset(QWidget* tab, const QString& name)
{
    // The answer is prepared before the button is clicked, because the click may not return until
    // the modal dialog is closed. The name is captured by value, so the handler has its own copy.
    test::whenModalShows([name](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("presetName"));
        // ASSERT_TRUE leaves only this handler, not the test that called createPreset().
        ASSERT_TRUE(edit);
        edit->setText(name);
        EXPECT_TRUE(test::key(edit, Qt::Key_Return));
    });
    for (QPushButton* button : tab->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Создать")) {
            EXPECT_TRUE(test::click(button));
            QApplication::processEvents();
            return;
        }
    ADD_FAILURE() << "no button Создать";
}

QString statusText(IgkModule& module)
{
    auto* window = qobject_cast<QMainWindow*>(module.widget()->window());
    // Without a main window the result is a readable text instead of a null access, so a
    // comparison fails with its reason visible.
    return window ? window->statusBar()->currentMessage() : QStringLiteral("no main window");
}

/// Borehole 1 in the list, chosen.
void chooseBoreholeOne(IgkModule& module)
{
    module.pickPoint(kSite[0]);
    module.click("Добавить");
    // Row 0 is borehole 1 even when another point was listed earlier, as in the test that adds
    // point 2 first and then asserts that column "1" is current.
    module.clickRow(module.columnList(), 0);
}

TEST(IgkColumnBuild, APresetEditedAndSavedShapesTheColumnThatIsDrawn)
{
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    IgkPresetController& presets = *module.widget()->presets();

    // A new preset of the ten columns, its water column moved before the section, saved to the file.
    QWidget* tab = presetTab(module);
    createPreset(tab, QStringLiteral("Полевая"));
    ASSERT_EQ(presets.getCurrentPresetName(), L"Полевая");
    // The name's dialog is gone and the module's window is active again before the row is clicked:
    // a busy window manager may leave the focus with no window after the dialog closes, and a
    // user then clicks the window's frame.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
    ASSERT_TRUE(test::activate(tab));
    // The list is recognised by its content, a row with the water column's caption, and that row
    // is clicked as soon as it is found. Views without a model are skipped.
    QListView* columns = nullptr;
    for (QListView* view : tab->findChildren<QListView*>())
        for (int row = 0; view->model() && row < view->model()->rowCount(); ++row)
            if (view->model()->index(row, 0).data().toString() == QStringLiteral("Сведения о воде")) {
                columns = view;
                module.clickRow(view, row);
            }
    ASSERT_TRUE(columns);
    clickAction(tab, presets.getLeftAction());
    // An empty list means that saving showed no message at all.
    EXPECT_EQ(messagesDuring([&] { clickAction(tab, presets.getSaveAction()); }), QStringList());
    // Read back from the file and not from the controller, so the checks below prove what was
    // written.
    const IgkPresets stored = test::readSavedPresets();
    ASSERT_TRUE(stored.contains(L"Полевая"));
    const IgkPreset& preset = stored.at(L"Полевая");
    EXPECT_TRUE(preset.active);
    // The move must neither lose nor double a column. Counted from zero, one step to the left
    // takes the water column from place 5 to 4 and pushes the section from 4 to 5.
    ASSERT_EQ(preset.columns.size(), 10u);
    EXPECT_EQ(preset.columns[4].type, IgkColumnType::Water);
    EXPECT_EQ(preset.columns[5].type, IgkColumnType::LithologicalSection);

    // Back on the column tab the new preset is the checked one; borehole 1 is built with it.
    module.tabs()->setCurrentIndex(0);
    // A plus before the name marks a checked row, so exactly one preset is checked here.
    EXPECT_EQ(IgkModule::rows(module.presetList()), (QStringList{"+Полевая", "Стандартная"}));
    chooseBoreholeOne(module);
    const QString path = drawingPath(module, L"1");
    // A drawing left by an earlier run would satisfy the existence check below, so it goes first.
    QFile::remove(path);
    EXPECT_EQ(messagesDuring([&] { module.click("Формировать"); }), QStringList());
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    const QString kept = QDir(QStringLiteral(KV_SCREENSHOT_DIR)).filePath(QStringLiteral("igk_column.dxf"));
    // QFile::copy() does not overwrite an existing file; without this removal the kept copy would
    // stay that of an earlier run.
    QFile::remove(kept);
    QFile::copy(path, kept);
    saveScreenshot(module.widget(), QStringLiteral("igk_column_tab_built"));

    const DrawnColumn column = readColumn(path);
    EXPECT_TRUE(column.errors.isEmpty()) << column.errors.join("; ").toStdString();
    EXPECT_TRUE(column.textAt("Скважина №: 1"));
    // The water column now stands left of the section, as the preset orders them.
    const auto water = column.textAt("Сведения о воде"),
               section = column.textAt("Геолого-литологический разрез");
    ASSERT_TRUE(water && section);
    EXPECT_LT(water->x(), section->x());
    // Two layers: 2.0 m and 4.0 m thick, their bottoms at 2.0 and 6.0 m, 148.0 and 144.0 above sea
    // level, 10 units a metre at 1:100.
    for (const char* text : {"148.00", "144.00"})
        EXPECT_TRUE(column.textAt(text)) << text;
    // The first layer starts at the surface, so its thickness and the depth of its bottom are the
    // same number and "2.00" is drawn twice. The ground stands at 150.0: 150 - 2 = 148 and 150 - 6
    // = 144.
    const std::vector<QPointF> twos = column.allAt("2.00");
    EXPECT_EQ(twos.size(), 2u) << "the first layer's thickness and bottom depth";
    const auto six = column.textAt("6.00");
    const auto fours = column.allAt("4.00");
    // The values are dereferenced below, so a missing text has to end the test here.
    ASSERT_TRUE(six && !fours.empty() && twos.size() == 2);
    const auto lower = column.textAt("144.00"), upper = column.textAt("148.00");
    ASSERT_TRUE(lower && upper);
    // The elevations differ by 148 - 144 = 4 m, which at 10 units a metre makes 40 units.
    EXPECT_NEAR(upper->y() - lower->y(), 40, 0.5) << "4 m between the two bottoms";
    EXPECT_NEAR(six->y(), lower->y(), 0.5) << "depth and elevation of a bottom stand on one line";
    // The second layer lies between the two bottom lines, so its "4.00" must stand above the lower
    // one and below the upper one.
    EXPECT_TRUE(fours.front().y() > lower->y() && fours.front().y() < upper->y())
        << "a thickness stands in its layer";
    // At 10 units a metre the layers of 2 m and 4 m give cells 20 and 40 high.
    for (const double height : {20.0, 40.0})
        EXPECT_EQ(column.narrowFrameHeights.count(height), 3u)
            << "the thickness, depth and IGE cells " << height;
    for (const char* ige : {"1", "2"})
        EXPECT_TRUE(column.textAt(ige)) << "IGE " << ige;
    for (const char* soil : {"Суглинок", "Песок средний"})
        EXPECT_TRUE(column.textAt(soil)) << soil;
    // Each layer of the section is hatched, in both strips, with the pattern of its soil type.
    const auto hatches = [&column](const char* pattern) {
        return std::count(column.hatchPatterns.begin(), column.hatchPatterns.end(),
                          QString::fromUtf8(pattern));
    };
    EXPECT_EQ(hatches("суглинок"), 2);
    EXPECT_EQ(hatches("песок_средний"), 2);
    EXPECT_TRUE(column.blocks.contains("Stamp_Main_Rus") || column.blocks.contains("Stamp_Main_Rus.dxf"))
        << column.blocks.join(", ").toStdString();
}

TEST(IgkColumnBuild, BuildingAllLeavesTheChosenColumnForTheNextBuild)
{
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    // Point 2 is added first but not chosen, so that the list holds two columns while borehole 1
    // is the current one.
    module.pickPoint(kSite[1]);
    module.click("Добавить");
    chooseBoreholeOne(module);
    ASSERT_EQ(module.columns().getCurrentColumn(), L"1");
    for (const std::wstring point : {L"1", L"2"})
        QFile::remove(drawingPath(module, point));

    // "Все" makes the next build draw the whole list instead of the current column alone.
    module.click("Все");
    EXPECT_EQ(messagesDuring([&] { module.click("Формировать"); }), QStringList());
    for (const std::wstring point : {L"1", L"2"})
        EXPECT_TRUE(QFileInfo::exists(drawingPath(module, point)))
            << QString::fromStdWString(point).toStdString();
    // The build has gone through both points, yet the user's own choice must come out of it
    // unchanged.
    EXPECT_EQ(module.columns().getCurrentColumn(), L"1");
    // The main window's status bar tells where the drawings went.
    EXPECT_EQ(statusText(module), QStringLiteral("Чертежи записаны в папку: ") +
                                      QFileInfo(drawingPath(module, L"1")).path() + QStringLiteral(" (2)"));

    // A second click switches "Все" off again, so this build draws only the current column, and
    // the message takes its form for one drawing.
    module.click("Все");
    QFile::remove(drawingPath(module, L"1"));
    EXPECT_EQ(messagesDuring([&] { module.click("Формировать"); }), QStringList());
    EXPECT_TRUE(QFileInfo::exists(drawingPath(module, L"1")));
    EXPECT_EQ(statusText(module), QStringLiteral("Чертеж записан: ") + drawingPath(module, L"1"));
}

TEST(IgkColumnBuild, AFailedBuildLeavesNoWordOfTheEarlierDrawingInTheStatusBar)
{
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    chooseBoreholeOne(module);
    const QString path = drawingPath(module, L"1");
    // A successful build comes first, to put a message into the status bar that the failed one has
    // to replace or clear.
    EXPECT_EQ(messagesDuring([&] { module.click("Формировать"); }), QStringList());
    ASSERT_EQ(statusText(module), QStringLiteral("Чертеж записан: ") + path);

    // Declared outside the block, because the lock on the folder lasts only until the closing
    // brace while the messages are checked after it.
    QStringList messages;
    {
        const test::ReadOnlyFolder locked(QFileInfo(path).absolutePath());
        messages = messagesDuring([&] { module.click("Формировать"); });
    }
    EXPECT_EQ(messages.size(), 1) << "the failed save is told";
    // The shared beginning covers both forms of the success message, "Чертеж записан" and "Чертежи
    // записаны".
    EXPECT_FALSE(statusText(module).startsWith(QStringLiteral("Чертеж"))) << statusText(module).toStdString();
}

TEST(IgkColumnBuild, WithLoggingOnTheLogInTheDataFolderHoldsTheLastBuildOnly)
{
    const QString log = dataHome() + QStringLiteral("/ole.log");
    // Another run may have left a log, which would break the check that none is written while the
    // setting is off.
    QFile::remove(log);
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    chooseBoreholeOne(module);
    EXPECT_EQ(messagesDuring([&] { module.click("Формировать"); }), QStringList());
    EXPECT_FALSE(QFileInfo::exists(log)) << "no log without the setting";

    // The setting is changed while the module is open, so the next build has to read it anew.
    test::testSettings().set(kIsLog, true);
    EXPECT_EQ(messagesDuring([&] { module.click("Формировать"); }), QStringList());
    // QFileInfo gives size 0 for a missing file, so the check for more than 0 also proves that the
    // log exists.
    const qint64 first = QFileInfo(log).size();
    EXPECT_GT(first, 0);
    EXPECT_EQ(messagesDuring([&] { module.click("Формировать"); }), QStringList());
    // The same build writes a log of the same length; appending to the earlier one would make it
    // longer.
    EXPECT_EQ(QFileInfo(log).size(), first) << "each build starts the log afresh";
    // The settings are shared with the other tests, so logging is switched off again. Only EXPECT
    // checks stand since it was switched on, so a failed one does not skip this line.
    test::testSettings().set(kIsLog, false);
}

TEST(IgkColumnBuild, TheScaleChosenSetsTheUnitsOfAMetre)
{
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    chooseBoreholeOne(module);
    auto* scale = module.columnTab()->findChild<QComboBox*>();
    ASSERT_TRUE(scale);
    const struct
    {
        // A metre takes 10 units at 1:100, so 20 units belong to 1:50 and 1 unit to 1:1000, the
        // first and the last of the five entries.
        int index;
        double unitsPerMetre;
    } cases[] = {{0, 20}, {4, 1}};
    for (const auto& c : cases) {
        scale->setCurrentIndex(c.index);
        // QComboBox emits activated() only for a choice made by the user, not for
        // setCurrentIndex(), so the test emits it itself.
        emit scale->activated(c.index);
        // A double click builds the column at once.
        EXPECT_EQ(messagesDuring([&] { module.doubleClickRow(module.columnList(), 0); }), QStringList());
        const DrawnColumn column = readColumn(drawingPath(module, L"1"));
        // The cells of the two layers, 2 and 4 m thick, in the thickness, depth and IGE columns.
        for (const double metres : {2.0, 4.0})
            EXPECT_EQ(column.narrowFrameHeights.count(metres * c.unitsPerMetre), 3u)
                << c.index << ", " << metres;
    }
}

TEST(IgkColumnBuild, WhileABuildRunsTheModuleTakesNoInputAndStaysOpen)
{
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    chooseBoreholeOne(module);
    QMdiSubWindow* window = module.shell().main().findModuleWindow(KV_Modes::Igk);
    ASSERT_TRUE(window);
    // An empty optional means that the timer never fired, which a plain bool could not tell from a
    // real false.
    std::optional<bool> building, closed;
    int buildsSeen = 0;
    QTimer during;
    during.setSingleShot(true);
    // This handler runs from events processed while the build is going on; the value stored in
    // building proves that the moment was right.
    QObject::connect(&during, &QTimer::timeout, [&] {
        building = module.columns().isBuilding();
        // close() returns false when the window refuses to close.
        closed = window->close();
        // The user's click on "Формировать" does not reach it, and a second build does not start.
        EXPECT_TRUE(test::click(module.button("Формировать")));
        // Called past the button as well: the controller itself must turn down a second build, not
        // just the blocked input.
        module.columns().buildColumns();
    });
    QObject::connect(module.button("Формировать"), &QPushButton::clicked, [&] { ++buildsSeen; });
    // pressed() comes before the clicked() that starts the build, so the timer is already due when
    // the build first processes events. Started later, it might fire only after the build.
    QObject::connect(module.button("Формировать"), &QPushButton::pressed, [&] { during.start(0); });
    EXPECT_EQ(messagesDuring([&] { module.click("Формировать"); }), QStringList());
    EXPECT_EQ(building, std::optional(true));
    EXPECT_EQ(closed, std::optional(false));
    // The click made inside the handler must not have reached the button, so only the outer one is
    // counted.
    EXPECT_EQ(buildsSeen, 1);
    EXPECT_FALSE(module.columns().isBuilding());
    // The same pointer shows that the window was neither closed nor replaced by a new one.
    EXPECT_EQ(static_cast<QMdiSubWindow*>(module.shell().main().findModuleWindow(KV_Modes::Igk)), window);
    EXPECT_TRUE(QFileInfo::exists(drawingPath(module, L"1")));
}

TEST(IgkColumnBuild, AMessageShownWhileABuildRunsTakesTheUsersClickAndKey)
{
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    chooseBoreholeOne(module);
    // Removed beforehand, so that the file found at the end can only come from the build that was
    // interrupted by messages.
    QFile::remove(drawingPath(module, L"1"));
    std::optional<bool> building, answered;
    QTimer during;
    during.setSingleShot(true);
    QObject::connect(&during, &QTimer::timeout, [&] {
        building = module.columns().isBuilding();
        // The messages are shown and answered inside this handler, while the build waits further
        // up the call stack.
        answered = test::messagesTakeAClickAndAKey(module.widget());
    });
    QObject::connect(module.button("Формировать"), &QPushButton::pressed, [&] { during.start(0); });
    module.click("Формировать");
    EXPECT_EQ(building, std::optional(true));
    EXPECT_EQ(answered, std::optional(true));
    EXPECT_TRUE(QFileInfo::exists(drawingPath(module, L"1"))) << "the build goes on after the answers";
}

} // namespace
} // namespace kv::igktest
