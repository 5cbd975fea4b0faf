// A new user's first hour, as one road through the real main window with the real modules, in an
// empty home, by mouse and keys: settings, a new project, its points and lithology, a stratigraphic
// column and its assignment to the IGEs, a section, a log column, a profile, the coordinates sheet,
// save, quit, start again and reopen. At the end the reopened project holds every value typed, and
// every sheet written is read back by an independent reader.

#include "app/help_window.h"
#include "app/main_window.h"
#include "app/shell_fixture.h"
#include "app/site_user.h"
#include "model/project/idb_project.h"
#include "platform/drawing/ezdxf_reader.h"
#include "platform/workbook/openpyxl_reader.h"
#include "plugins/crossview/support/canvas_cursor.h"
#include "plugins/intervals/support/interval_shell.h"
#include "support/find_controls.h"
#include "support/modal.h"
#include "support/profile_drawings.h"
#include "support/typing.h"
#include "support/window_input.h"
#include "ui/kv_widget.h"
#include <algorithm>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QDrag>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QWindow>

#include <map>
#include <set>

namespace kv::test {
namespace {

/// A borehole as the user types it: name, plan position and mouth, and its layers (bottom, IGE).
struct Borehole
{
    QString name;
    QString x, y, z;
    QString picket, plus; ///< its place on the road
    std::vector<std::pair<QString, QString>> layers;
};

// clang-format off
const std::vector<Borehole> kSite{
    {"Б1", "100", "200", "120,5", "1", "00", {{"2", "1"}, {"6", "2"}}},
    {"Б2", "130", "200", "119,8", "3", "00", {{"2,5", "1"}, {"6", "2"}}},
    {"Б3", "160", "200", "118,2", "5", "50", {{"1,5", "1"}, {"5,5", "2"}}},
};
// clang-format on

const QString kProjectName = QStringLiteral("Участок у реки");
const QString kFolder = QStringLiteral("Участок");
const QString kCode = QStringLiteral("Ш-14");
const QString kColumnName = QStringLiteral("Речная");

/// The stored form of a typed number: a point for the comma, one decimal at least.
std::wstring stored(const QString& typed)
{
    QString text = typed;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text.toStdWString();
}

/// Numbered pictures of the road in the build folder's screenshots, taken as the user sees them.
class Pictures
{
public:
    void take(QWidget* window, const QString& name)
    {
        QApplication::processEvents();
        saveScreenshot(window,
                       QStringLiteral("first_hour_%1_%2").arg(++count_, 2, 10, QLatin1Char('0')).arg(name));
    }

private:
    int count_ = 0;
};

template <class T>
T* findByText(QWidget* within, const QString& text)
{
    for (T* candidate : within->findChildren<T*>())
        if (candidate->text() == text && candidate->isVisibleTo(within))
            return candidate;
    return nullptr;
}

void click(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(test::click(widget));
    QApplication::processEvents();
}

/// Retypes the line edit of a small text dialog and presses its OK.
ModalStep typeIntoDialog(const QString& text)
{
    return [text](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog || qobject_cast<QMessageBox*>(modal))
            return false;
        auto* edit = dialog->findChild<QLineEdit*>();
        if (!edit)
            return false;
        edit->selectAll();
        EXPECT_TRUE(test::key(edit, Qt::Key_Delete));
        EXPECT_TRUE(test::type(edit, text));
        QTimer::singleShot(0, dialog, [dialog] {
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            EXPECT_TRUE(test::click(buttons->button(QDialogButtonBox::Ok)));
        });
        return true;
    };
}

/// Answers the file dialog with the path typed as the file's name.
ModalStep chooseInFileDialog(const QString& path)
{
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(path);
        answerByUser(dialog, true);
        return true;
    };
}

/// A click on the canvas's pixel of a plan position, found through the position the canvas reports
/// under the pointer, as a user aims.
void clickOnPlan(CanvasCursor& cursor, QOpenGLWidget* plan, double x, double y)
{
    ASSERT_NE(plan, nullptr);
    const QPoint at = cursor.pixelOf(plan, x, y);
    cursor.move(plan, at);
    EXPECT_TRUE(test::clickAt(plan, at));
    QApplication::processEvents();
}

void clickRow(QAbstractItemView* view, int row)
{
    ASSERT_NE(view, nullptr);
    ASSERT_LT(row, view->model()->rowCount());
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    EXPECT_TRUE(test::clickAt(view->viewport(), view->visualRect(index).center()));
    QApplication::processEvents();
}

/// A real drag with the mouse from the row of `from` onto the row of `to`, played through the
/// window system into the drag's own event loop.
void dragRow(QAbstractItemView* from, int row, QAbstractItemView* to, int target)
{
    QWindow* window = from->window()->windowHandle();
    const auto inWindow = [window](QWidget* widget, QPoint point) {
        return window->mapFromGlobal(widget->mapToGlobal(point));
    };
    const QPoint start = inWindow(from->viewport(), from->visualRect(from->model()->index(row, 1)).center());
    const QPoint onTarget = inWindow(to->viewport(), to->visualRect(to->model()->index(target, 0)).center());
    // The drag before this one may still wait for its deletion; the new one is told by its address.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QDrag*> earlierDrags = from->findChildren<QDrag*>();
    QTimer player;
    player.setInterval(10);
    QObject::connect(&player, &QTimer::timeout, [&] {
        const QList<QDrag*> drags = from->findChildren<QDrag*>();
        if (std::all_of(drags.begin(), drags.end(), [&](QDrag* drag) { return earlierDrags.contains(drag); }))
            return;
        player.stop();
        QTest::mouseMove(window, onTarget - QPoint(0, 3));
        QTest::mouseMove(window, onTarget);
        QTimer::singleShot(20,
                           [window, onTarget] { QTest::mouseRelease(window, Qt::LeftButton, {}, onTarget); });
    });
    player.start();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, start + QPoint(QApplication::startDragDistance() + 5, 0));
    QTest::mouseMove(window, start + QPoint(2 * QApplication::startDragDistance() + 10, 0));
    QTRY_VERIFY_WITH_TIMEOUT(!player.isActive(), 5000);
    QApplication::processEvents();
}

/// The files of a kind below the folder that were not there before.
QStringList newFiles(const QString& folder, const QString& pattern, const std::set<QString>& before = {})
{
    QStringList found;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!before.count(path))
            found << path;
    }
    found.sort();
    return found;
}

/// The texts of a drawing as an independent reader finds them, and how many entities of each kind.
struct Drawing
{
    std::set<QString> texts;
    std::map<QString, int> kinds;
    QStringList errors;
    int soilHatches = 0; ///< hatches in the pattern of a soil
};

Drawing readDrawing(const QString& path)
{
    const QJsonObject read = readWithEzdxf(path);
    Drawing drawing;
    for (const auto& error : read["errors"].toArray())
        drawing.errors << error.toString();
    for (const auto& value : read["entities"].toArray()) {
        const QJsonObject entity = value.toObject();
        ++drawing.kinds[entity["type"].toString()];
        if (entity.contains("text"))
            drawing.texts.insert(entity["text"].toString());
        if (entity["type"].toString() != QStringLiteral("HATCH"))
            continue;
        // The soils' own patterns are named in Russian: a body of a layer, or its legend's box.
        const QString pattern = entity["pattern"].toString();
        drawing.soilHatches += !pattern.isEmpty() && pattern.front().script() == QChar::Script_Cyrillic;
    }
    return drawing;
}

std::string joined(const std::set<QString>& texts)
{
    return QStringList(texts.begin(), texts.end()).join(QStringLiteral(" | ")).toStdString();
}

// Prints the texts of the workbook's first sheet, row by row, and whether it prints one page wide.
const QString kSheetScript = QStringLiteral(R"py(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
fits = bool(ws.sheet_properties.pageSetUpPr and ws.sheet_properties.pageSetUpPr.fitToPage)
print(json.dumps({"rows": [[str(c.value) if c.value is not None else "" for c in row] for row in ws.iter_rows()],
                  "oneWide": fits and ws.page_setup.fitToWidth == 1 and ws.page_setup.fitToHeight == 0}))
)py");

/// The road's user: the main window, its modules and their controls.
class FirstHour : public ::testing::Test
{
protected:
    void SetUp() override { startProgram(); }

    void startProgram()
    {
        shell_ = std::make_unique<ShellFixture>(settings_.store());
        ASSERT_TRUE(shell_->started());
        // A geologist's window of 1600 x 1000 on the larger display, asked of the window manager
        // as a drag of the frame asks it; the steps below reach every control within that size.
        ASSERT_TRUE(test::resizeWindow(shell_->window(), {1600, 1000}));
        user_ = std::make_unique<SiteUser>(*shell_);
    }

    /// Quits as "Выход" does and starts the program again over the same settings file.
    void quitAndStartAgain()
    {
        user_.reset();
        shell_.reset();
        cursors_.clear();
        settings_.restart();
        startProgram();
    }

    MainController& main() const { return shell_->main(); }
    void picture(const QString& name) { pictures_.take(shell_->window(), name); }

    /// F1 where the user works: the title of the page of the guide it shows, which is then closed.
    QString guideTitle() const
    {
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(test::key(focus ? focus : shell_->window(), Qt::Key_F1));
        HelpWindow* help = main().helpWindow();
        if (!help || !help->isVisible())
            return {};
        QString title = help->browser()->documentTitle();
        help->close();
        return title;
    }
    KVWidget* module(KV_Modes mode) const { return main().moduleWidget(mode); }
    QString projectsFolder() const { return shell_->projectsFolder(); }
    QString projectFile() const
    {
        return projectsFolder() + QLatin1Char('/') + kFolder + QLatin1Char('/') + kFolder +
               QStringLiteral(".KVR");
    }

    /// In the settings, before the project is made: the object type of a road, whose section module
    /// has the profile tabs, and the bodies of the sections hatched by their soils.
    void chooseSettings()
    {
        QStringList chosen;
        const std::size_t answered =
            whileModal([&] { user_->choose(MenuEntry::Setup); }, {answerDialog([&](QDialog* dialog) {
                           auto* tabs = dialog->findChild<QTabWidget*>();
                           // A click on the tab of the page that holds the control, then on the control.
                           const auto clickOnPage = [tabs](QAbstractButton* control) {
                               QTabBar* bar = tabs->tabBar();
                               for (int tab = 0; tab < tabs->count(); ++tab)
                                   if (tabs->widget(tab)->isAncestorOf(control)) {
                                       EXPECT_TRUE(test::clickAt(bar, bar->tabRect(tab).center()));
                                   }
                               EXPECT_TRUE(test::clickMark(control));
                               return control->isChecked();
                           };
                           QGroupBox* linear = groupTitled(dialog, QStringLiteral("Линейный"));
                           if (linear && clickOnPage(linear->findChild<QRadioButton*>()))
                               chosen << QStringLiteral("Линейный");
                           saveScreenshot(dialog, QStringLiteral("first_hour_00_settings"));
                           auto* hatching = findByTextAnywhere<QCheckBox>(
                               dialog, QStringLiteral("Активизировать автоматическую штриховку"));
                           if (hatching && clickOnPage(hatching))
                               chosen << hatching->text();
                       })});
        EXPECT_EQ(answered, 1u);
        EXPECT_EQ(chosen, (QStringList{"Линейный", "Активизировать автоматическую штриховку"}));
    }

    template <class T>
    static T* findByTextAnywhere(QWidget* within, const QString& text)
    {
        for (T* candidate : within->findChildren<T*>())
            if (candidate->text() == text)
                return candidate;
        return nullptr;
    }

    void nameTheProject()
    {
        KVWidget* coordinates = module(KV_Modes::Coordinates);
        ASSERT_NE(coordinates, nullptr);
        QGroupBox* parameters = groupTitled(coordinates, QStringLiteral("Параметры проекта"));
        ASSERT_NE(parameters, nullptr);
        // The name field is the first line edit of the panel.
        auto* name = parameters->findChild<QLineEdit*>();
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(test::click(name));
        EXPECT_TRUE(test::type(name, kProjectName));
        const QList<QPushButton*> dots = parameters->findChildren<QPushButton*>();
        ASSERT_EQ(dots.size(), 2) << "the folder's and the code's \"...\"";
        EXPECT_EQ(whileModal([&] { click(dots[0]); }, {typeIntoDialog(kFolder)}), 1u);
        EXPECT_EQ(whileModal([&] { click(dots[1]); }, {typeIntoDialog(kCode)}), 1u);
    }

    void typePoints()
    {
        user_->startCoordinates();
        for (const Borehole& borehole : kSite)
            user_->typePoint(
                {borehole.name, borehole.x, borehole.y, borehole.z, borehole.picket, borehole.plus});
    }

    void typeLithology()
    {
        user_->choose(MenuEntry::Lithology);
        for (const Borehole& borehole : kSite) {
            user_->choosePoint(borehole.name);
            for (const auto& [bottom, ige] : borehole.layers) {
                user_->typeText(bottom);
                user_->typeText(ige);
            }
        }
    }

    /// The column editor, which opens without a project: a new column of two units, each with its
    /// index and ground, saved.
    void makeColumn()
    {
        user_->choose(MenuEntry::StratigraphicColumn);
        KVWidget* editor = module(KV_Modes::StratigraphicColumns);
        ASSERT_NE(editor, nullptr) << "the column editor opens without a project";
        EXPECT_EQ(whileModal([&] { click(findByText<QPushButton>(editor, QStringLiteral("Создать"))); },
                             {typeIntoDialog(kColumnName)}),
                  1u);
        auto* table = editor->findChild<QTableView*>();
        ASSERT_NE(table, nullptr);
        const auto doubleClickCell = [table](int row, int column) {
            const QPoint at = table->visualRect(table->model()->index(row, column)).center();
            EXPECT_TRUE(test::doubleClickAt(table->viewport(), at));
            QApplication::processEvents();
        };
        const std::pair<QString, QString> units[] = {{"QIV", "8. Глина"}, {"J3", "24. Песок крупный"}};
        for (int row = 0; row < 2; ++row) {
            doubleClickCell(row, 1);
            QGroupBox* index = groupTitled(editor, QStringLiteral("Геоиндекс"));
            ASSERT_TRUE(index && index->isVisible());
            QLineEdit* center = indexMainSymbolEdit(index);
            ASSERT_NE(center, nullptr);
            EXPECT_TRUE(test::click(center));
            EXPECT_TRUE(test::type(center, units[row].first));
            click(findByText<QPushButton>(index, QStringLiteral("OK")));
            doubleClickCell(row, 2);
            QGroupBox* chooser = groupTitled(editor, QStringLiteral("Параметры грунты - ГОСТ 21.302-96"));
            ASSERT_TRUE(chooser && chooser->isVisible());
            auto* ground = findByTextAnywhere<QCheckBox>(chooser, units[row].second);
            ASSERT_NE(ground, nullptr) << units[row].second.toStdString();
            if (auto* area =
                    qobject_cast<QScrollArea*>(ground->parentWidget()->parentWidget()->parentWidget()))
                area->ensureWidgetVisible(ground);
            EXPECT_TRUE(test::clickMark(ground));
            click(findByText<QPushButton>(chooser, QStringLiteral("OK")));
        }
        picture(QStringLiteral("column_editor"));
        user_->save();
    }

    /// The IGE column of the project: the column opened and its units dragged onto the two IGEs.
    void assignUnits()
    {
        user_->choose(MenuEntry::StratigraphicColumn);
        KVWidget* chart = module(KV_Modes::StratigraphicColumn);
        ASSERT_NE(chart, nullptr) << "with a project open the entry shows its IGE column";
        auto* ige = chart->findChild<QTableView*>(QStringLiteral("igeTable"));
        auto* units = chart->findChild<QTableView*>(QStringLiteral("columnTable"));
        auto* list = chart->findChild<QListView*>();
        ASSERT_TRUE(ige && units && list);
        const QModelIndexList found =
            list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                 kColumnName + QStringLiteral(".str"), 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << "the list offers the column made";
        clickRow(list, found.front().row());
        click(findByText<QPushButton>(chart, QStringLiteral("Открыть")));
        ASSERT_EQ(units->model()->rowCount(), 3) << "two units and the entry row";
        ASSERT_EQ(ige->model()->rowCount(), 2) << "the project's two IGEs";
        user_->answering([&] {
            dragRow(units, 0, ige, 0);
            dragRow(units, 1, ige, 1);
        });
        EXPECT_EQ(ige->model()->index(0, 2).data().toString(), QStringLiteral("4.1. Глина"));
        picture(QStringLiteral("ige_assigned"));
    }

    /// The section module: the three boreholes picked on the plan in order, the section added,
    /// chosen and written.
    void drawSection()
    {
        user_->choose(MenuEntry::Section);
        KVWidget* section = module(KV_Modes::Section);
        ASSERT_NE(section, nullptr);
        auto* modes = section->findChild<QTabWidget*>(QStringLiteral("sectionModes"));
        ASSERT_NE(modes, nullptr);
        QWidget* page = modes->widget(0);
        picture(QStringLiteral("section_opened"));
        CanvasCursor& cursor = cursorOf(section);
        auto* plan = page->findChild<QOpenGLWidget*>(QStringLiteral("sectionPlan"));
        for (const Borehole& borehole : kSite)
            clickOnPlan(cursor, plan, borehole.x.toDouble(), borehole.y.toDouble());
        user_->answering([&] { click(findByText<QPushButton>(page, QStringLiteral("Добавить"))); });
        QListView* sections = nullptr;
        for (QListView* view : page->findChildren<QListView*>())
            if (view->inherits("kv::SectionListView"))
                sections = view;
        ASSERT_NE(sections, nullptr);
        ASSERT_EQ(sections->model()->rowCount(), 1) << "the section added";
        clickRow(sections, 0);
        user_->answering([&] { click(findByText<QPushButton>(page, QStringLiteral("Формировать"))); });
        picture(QStringLiteral("section"));
    }

    /// The log-column module: borehole Б1 picked on the plan, added to the list and written with the
    /// preset checked in its list.
    void drawLogColumn()
    {
        user_->choose(MenuEntry::Igk);
        KVWidget* igk = module(KV_Modes::Igk);
        ASSERT_NE(igk, nullptr);
        auto* tabs = igk->findChild<QTabWidget*>(QStringLiteral("igkTabs"));
        ASSERT_NE(tabs, nullptr);
        QWidget* tab = tabs->widget(0);
        auto* presets = tab->findChild<QListView*>(QStringLiteral("igkPresetList"));
        ASSERT_NE(presets, nullptr);
        bool checked = false;
        for (int row = 0; row < presets->model()->rowCount(); ++row)
            checked |= presets->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        EXPECT_TRUE(checked) << "a new user finds a preset ready to build with";
        CanvasCursor& cursor = cursorOf(igk);
        clickOnPlan(cursor, tab->findChild<QOpenGLWidget*>(QStringLiteral("igkPlan")), kSite[0].x.toDouble(),
                    kSite[0].y.toDouble());
        user_->answering([&] { click(findByText<QPushButton>(tab, QStringLiteral("Добавить"))); });
        clickRow(tab->findChild<QListView*>(QStringLiteral("igkColumnList")), 0);
        user_->answering([&] { click(findByText<QPushButton>(tab, QStringLiteral("Формировать"))); });
        picture(QStringLiteral("log_column"));
    }

    /// The road designer's longitudinal profile loaded on the profile tab of the section module, and
    /// a record named by the caption of its first window, picked on the drawing.
    void loadProfile(const QString& drawing, const QJsonObject& described)
    {
        user_->choose(MenuEntry::Section);
        KVWidget* section = module(KV_Modes::Section);
        ASSERT_NE(section, nullptr);
        auto* modes = section->findChild<QTabWidget*>(QStringLiteral("sectionModes"));
        QWidget* tab = nullptr;
        for (int i = 0; i < modes->count(); ++i)
            if (modes->tabText(i) == QStringLiteral("Продольный профиль"))
                tab = modes->widget(i);
        ASSERT_NE(tab, nullptr) << "a road project has the profile tabs";
        EXPECT_TRUE(test::clickAt(modes->tabBar(), modes->tabBar()->tabRect(modes->indexOf(tab)).center()));
        QApplication::processEvents();
        EXPECT_EQ(shell_->controller().getMode(), KV_Modes::LongitudinalProfile);
        QPushButton* chooser = findByText<QPushButton>(tab, QStringLiteral("..."));
        EXPECT_EQ(whileModal([&] { click(chooser); }, {chooseInFileDialog(drawing)}), 1u);
        user_->answering([&] { click(findByText<QPushButton>(tab, QStringLiteral("Загрузить"))); });
        ASSERT_EQ(main().getProject()->getProfileEntities().size(), 2u) << "the blocks of the two windows";

        const auto trigger = [tab](const QString& caption) { return clickToolAction(tab, caption); };
        ASSERT_TRUE(trigger(QStringLiteral("Создать информационную запись")));
        auto* canvas = tab->findChild<QOpenGLWidget*>(QStringLiteral("profileCanvas"));
        ASSERT_NE(canvas, nullptr);
        CanvasCursor& cursor = cursorOf(section);
        const QJsonObject window = described["longitudinal"].toArray().at(0).toObject();
        const QJsonArray at = window["name_insert"].toArray();
        const double x = at.at(0).toDouble() + 1.2, y = at.at(1).toDouble() + 1.0;
        // Framed with the zoom window, so that the caption is some pixels high.
        ASSERT_TRUE(trigger(QStringLiteral("Зуммирование рамкой")));
        const QPoint from = cursor.pixelOf(canvas, x - 40, y + 40),
                     to = cursor.pixelOf(canvas, x + 40, y - 40);
        ASSERT_TRUE(test::dragWithin(canvas, from, to));
        QApplication::processEvents();
        user_->answering([&] { clickOnPlan(cursor, canvas, x, y); });
        ASSERT_EQ(main().getProject()->getProfileInforms().size(), 1u) << "the record of the window";
        picture(QStringLiteral("profile"));
    }

    /// "Генерация отчетной документации" in the coordinates list writes the coordinates sheet.
    void writeCoordinatesSheet()
    {
        user_->choose(MenuEntry::NewProject);
        ASSERT_EQ(shell_->controller().getMode(), KV_Modes::Coordinates);
        user_->choose(MenuEntry::FileReport);
        picture(QStringLiteral("coordinates_sheet"));
    }

    /// The cursor report of a module's canvases, one a module window: it listens as long as the
    /// window lives.
    CanvasCursor& cursorOf(KVWidget* module)
    {
        std::unique_ptr<CanvasCursor>& cursor = cursors_[module];
        if (!cursor)
            cursor = std::make_unique<CanvasCursor>(module);
        return *cursor;
    }

    OwnSettings settings_;
    // Freed after the windows they listen to.
    std::map<KVWidget*, std::unique_ptr<CanvasCursor>> cursors_;
    std::unique_ptr<ShellFixture> shell_;
    std::unique_ptr<SiteUser> user_;
    Pictures pictures_;
};

TEST_F(FirstHour, ANewUsersRoadFromAnEmptyHomeToAReopenedProjectWithItsSheets)
{
    picture(QStringLiteral("start"));
    ASSERT_NO_FATAL_FAILURE(chooseSettings());

    // A new project, named, with its points and lithology.
    user_->choose(MenuEntry::NewProject);
    ASSERT_NE(main().getProject(), nullptr);
    ASSERT_NO_FATAL_FAILURE(nameTheProject());
    ASSERT_NO_FATAL_FAILURE(typePoints());
    picture(QStringLiteral("points"));
    ASSERT_NO_FATAL_FAILURE(typeLithology());
    picture(QStringLiteral("lithology"));
    EXPECT_EQ(guideTitle(), QStringLiteral("Kelvora: Литология, пробы, вода, консистенция"));
    user_->save();
    ASSERT_TRUE(QFileInfo::exists(projectFile())) << projectFile().toStdString();

    // The column is made without a project, then assigned to the project's IGEs.
    user_->closeProject();
    ASSERT_EQ(main().getProject(), nullptr);
    ASSERT_NO_FATAL_FAILURE(makeColumn());
    // The editor closes as a project does, which brings the project list back.
    user_->closeProject();
    picture(QStringLiteral("column_closed"));
    user_->openFromList(kFolder + QStringLiteral(".KVR"));
    ASSERT_NE(main().getProject(), nullptr) << user_->messages().join(" | ").toStdString();
    ASSERT_NO_FATAL_FAILURE(assignUnits());
    user_->save();

    const QStringList earlier = newFiles(projectsFolder(), QStringLiteral("*.dxf"));
    const std::set<QString> before(earlier.begin(), earlier.end());
    ASSERT_NO_FATAL_FAILURE(drawSection());
    // The section's sheet comes with the title sheet of the sections.
    const QStringList sectionSheets = newFiles(projectsFolder(), QStringLiteral("Разрез 1*.dxf"), before);
    ASSERT_EQ(sectionSheets.size(), 1) << newFiles(projectsFolder(), "*.dxf").join(", ").toStdString();
    std::set<QString> drawn(before);
    for (const QString& path : newFiles(projectsFolder(), QStringLiteral("*.dxf")))
        drawn.insert(path);
    ASSERT_NO_FATAL_FAILURE(drawLogColumn());
    const QStringList columnSheets = newFiles(projectsFolder(), QStringLiteral("*.dxf"), drawn);
    ASSERT_EQ(columnSheets.size(), 1) << columnSheets.join(", ").toStdString();

    QTemporaryDir road;
    const QJsonObject described = makeProfileDrawings(road.path());
    ASSERT_FALSE(described.isEmpty());
    ASSERT_NO_FATAL_FAILURE(loadProfile(longitudinalProfileDrawing(road.path()), described));
    EXPECT_EQ(guideTitle(), QStringLiteral("Kelvora: Профили"));
    ASSERT_NO_FATAL_FAILURE(writeCoordinatesSheet());
    const QString sheet =
        projectsFolder() + QLatin1Char('/') + kFolder + QStringLiteral("/Ведомость координат.xlsx");
    ASSERT_TRUE(QFileInfo::exists(sheet)) << sheet.toStdString();
    user_->save();
    EXPECT_EQ(user_->messages(), (QStringList{"Сохранить текущий проект?", "Сохранить текущую колонку?"}))
        << "the road shows no warning, only the questions of closing";
    for (const QString& kept : {sectionSheets.front(), columnSheets.front(), sheet}) {
        const QString copy = QStringLiteral(KV_SCREENSHOT_DIR "/first_hour_") + QFileInfo(kept).fileName();
        QFile::remove(copy);
        QFile::copy(kept, copy);
    }

    // Quit, start again and reopen: everything typed is there.
    quitAndStartAgain();
    picture(QStringLiteral("started_again"));
    user_->openFromList(kFolder + QStringLiteral(".KVR"));
    IDBProject* project = main().getProject();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->getName(), kProjectName.toStdWString());
    EXPECT_EQ(project->getCode(), kCode.toStdWString());
    EXPECT_EQ(project->getFolder(), kFolder.toStdWString());
    ASSERT_EQ(project->getPoints().size(), kSite.size());
    for (const Borehole& borehole : kSite) {
        SCOPED_TRACE(borehole.name.toStdString());
        const std::wstring name = borehole.name.toStdWString();
        ASSERT_TRUE(project->getPoints().contains(name));
        const PointRecord& at = project->getPoints().at(name).records.at(0);
        EXPECT_EQ((std::vector{at.x, at.y, at.z, at.picketNumber, at.picketPlus}),
                  (std::vector{stored(borehole.x), stored(borehole.y), stored(borehole.z),
                               stored(borehole.picket), stored(borehole.plus)}));
        std::vector<std::pair<std::wstring, std::wstring>> layers, found;
        for (const auto& [bottom, ige] : borehole.layers)
            layers.emplace_back(stored(bottom), ige.toStdWString());
        const auto [begin, end] = project->getLithology().equal_range(PointRows{name});
        for (auto row = begin; row != end; ++row)
            found.emplace_back(row->first.second, row->second.first);
        EXPECT_EQ(found, layers);
    }
    EXPECT_EQ(project->getIgeGroundCode(L"1"), 8) << "the clay unit on IGE 1";
    EXPECT_EQ(project->getIgeGroundCode(L"2"), 24) << "the sand unit on IGE 2";
    EXPECT_EQ(project->getSectionLines().size(), 1u);
    EXPECT_EQ(project->getProfileInforms().size(), 1u);
    EXPECT_EQ(QString::fromStdWString(project->getProfileFile()), longitudinalProfileDrawing(road.path()));
    picture(QStringLiteral("reopened"));

    // The sheets, read back by independent readers.
    const Drawing section = readDrawing(sectionSheets.front());
    EXPECT_TRUE(section.errors.isEmpty()) << section.errors.join("; ").toStdString();
    EXPECT_EQ(section.soilHatches, 6) << "the bodies of the two IGEs in both spans, and their legend";
    for (const QString text : {"Скв.Б1", "Скв.Б2", "Скв.Б3", "120.5", "119.8", "118.2"})
        EXPECT_TRUE(section.texts.count(text)) << text.toStdString() << " in " << joined(section.texts);
    const Drawing column = readDrawing(columnSheets.front());
    EXPECT_TRUE(column.errors.isEmpty()) << column.errors.join("; ").toStdString();
    for (const QString& text :
         {QStringLiteral("Скважина №: Б1"), QStringLiteral("Отметка устья: 120.5 м"), QStringLiteral("2.00"),
          QStringLiteral("6.00"), QStringLiteral("QIV"), QStringLiteral("J3"), QStringLiteral("Глина"),
          QStringLiteral("Песок крупный"), kCode})
        EXPECT_TRUE(column.texts.count(text)) << text.toStdString() << " in " << joined(column.texts);
    const QJsonObject workbook = runOpenpyxl(kSheetScript, {sheet});
    EXPECT_TRUE(workbook["oneWide"].toBool()) << "the road's eleven columns print on one page's width";
    const QJsonArray rows = workbook["rows"].toArray();
    std::set<QString> cells;
    for (const QJsonValue& row : rows)
        for (const auto& cell : row.toArray())
            cells.insert(cell.toString());
    for (const Borehole& borehole : kSite)
        for (const QString& typed : {borehole.name, borehole.x, borehole.y})
            EXPECT_TRUE(cells.count(typed) || cells.count(QString::fromStdWString(stored(typed))))
                << typed.toStdString() << " in " << joined(cells);
}

} // namespace
} // namespace kv::test
