// startup [repeats]: builds the workbench as the program starts it, in a temporary home, up to the
// project list on the screen, and prints the time of each start.
// modules [points] [layers]: writes a generated project to a temporary home and opens it as the
// program opens it; then, for each data entry module, times its opening through the main window,
// an edit of a cell through its model, an undo through the host's undo and a change of the current
// point through the side panel.
// open-column [units]: writes a column of generated units into the column folder of a temporary
// home and times its opening in the column editor, from "Открыть" to the table showing its rows.
// window FOLDER MODE OUT.png [WHEEL]: copies a project folder (a project file, its drawings and column
// files) into a temporary home as a user keeps them, opens the project in the main window with the
// module of that mode number, turns the wheel over its canvas by WHEEL steps (back is negative) and
// saves a picture of the window.
// All need a display; scripts/bench starts a virtual one when there is none.

#include "generated_project.h"
#include "harness.h"

#include "app/application.h"
#include "app/main_controller.h"
#include "app/main_window.h"
#include "app/menu_state.h"
#include "app/workbench.h"
#include "constants/modules.h"
#include "constants/settings_keys.h"
#include "model/host/settings.h"
#include "model/project/file/project_file_writer.h"
#include "model/strata/column_file.h"
#include "platform/paths.h"
#include "plugins/strata/common/stratigraphic_column_files.h"
#include "resources/resources.h"
#include "ui/canvas/canvas_widget.h"
#include "ui/hatches/ground_hatch.h"
#include "ui/kv_widget.h"
#include "ui/main_control.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace kv::bench {
namespace {

/// A first start's surroundings: an empty home, the application object and its settings.
class Desktop
{
public:
    Desktop()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            throw std::runtime_error("this subcommand needs a display; scripts/bench starts a virtual one");
        if (!home_.isValid())
            throw std::runtime_error("no temporary home");
        setenv("HOME", QFile::encodeName(home_.path()).constData(), 1);
        setenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral(".config"))).constData(),
               1);
        setenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral(".local/share"))).constData(),
               1);
        registerResources();
        QCoreApplication::setApplicationName(QStringLiteral("Kelvora"));
        QCoreApplication::setOrganizationName(QStringLiteral("Kelvora Group"));
        settings_ = makeRef<Settings>(QStyleFactory::keys());
        application_ = std::make_unique<KVApplication>(argc_, argv_, settings_.get());
        settings_->open();
        setDefaultSurfaceFormat();
        applyVisualStyle(QString::fromStdWString(settings_->get(kVisualStyleName)));
    }

    Settings* settings() const { return settings_.get(); }
    QString projectsFolder() const
    {
        return QString::fromStdWString(settings_->get(kProjectPath)) + kProjectsFolderPath;
    }

    /// A workbench started as the program starts it, with the modules installed beside the bench.
    std::unique_ptr<Workbench> start() const
    {
        auto workbench = std::make_unique<Workbench>(settings_.get());
        workbench->prepare();
        if (!workbench->loadAndShow(installedDataFolder()))
            throw std::runtime_error("a required module did not load");
        return workbench;
    }

private:
    int argc_ = 1;
    char name_[14] = "kelvora-bench";
    char* argv_[2] = {name_, nullptr};
    QTemporaryDir home_;
    Ref<Settings> settings_;
    std::unique_ptr<KVApplication> application_;
};

/// Lets the event loop run until `ready` holds or a few seconds have passed.
template <class Condition>
void waitUntil(Condition ready, const char* what)
{
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > 5000)
            throw std::runtime_error(std::string("timed out waiting for ") + what);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

double millisecondsOf(const std::function<void()>& step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

void startup(const Arguments& arguments)
{
    const Desktop desktop;
    const int repeats = intArgument(arguments, 0, 5);
    for (int run = 1; run <= repeats; ++run) {
        std::unique_ptr<Workbench> workbench;
        const double elapsed = millisecondsOf([&] {
            workbench = desktop.start();
            waitUntil(
                [&] {
                    KVWidget* list = workbench->mainController().moduleWidget(KV_Modes::Projects);
                    QWindow* window = workbench->mainWindow()->windowHandle();
                    return list && list->isVisible() && window && window->isExposed();
                },
                "the project list");
        });
        std::printf("start %d: %.0f ms to the project list%s\n", run, elapsed,
                    run == 1 ? " (first start)" : "");
        workbench.reset();
        QCoreApplication::processEvents();
    }
}

struct ModuleUnderTest
{
    const char* name;
    KV_Modes mode;
    int editColumn;  ///< the column of the cell the edit changes, in the last row
    QString newText; ///< what the edit types there
};

/// The last row's depth changes in every interval table, to one that each accepts: deeper than the
/// row above, and within the borehole where the table is bounded by it. In the coordinates list the
/// easting of the last point moves.
const ModuleUnderTest kModules[] = {
    {"coordinates list", KV_Modes::Coordinates, 2, QStringLiteral("300000.75")},
    {"lithology", KV_Modes::Lithology, 0, QStringLiteral("99.50")},
    {"samples", KV_Modes::Samples, 0, QStringLiteral("19.95")},
    {"consistency", KV_Modes::Consistency, 0, QStringLiteral("19.95")},
    {"ground water", KV_Modes::GroundWater, 0, QStringLiteral("4.75")},
};

struct ModuleFigures
{
    double open = 0, edit = 0, undo = 0, changePoint = 0;
};

/// The model of the module's own table; an interval module also shows the point's layers beside it.
QAbstractItemModel& tableModel(KVWidget* widget)
{
    for (QTableView* view : widget->findChildren<QTableView*>())
        if (view->inherits("kv::IntervalTable") || view->inherits("kv::ListCoordTable"))
            return *view->model();
    throw std::runtime_error("the module shows no table");
}

ModuleFigures measureModule(MainController& main, const ModuleUnderTest& module, const QString& otherPoint)
{
    ModuleFigures figures;
    figures.open = millisecondsOf([&] { main.showModule(module.mode); });
    KVWidget* widget = main.moduleWidget(module.mode);
    if (!widget || !widget->isVisible())
        throw std::runtime_error(std::string(module.name) + " did not open");
    QAbstractItemModel& model = tableModel(widget);
    int row = model.rowCount() - 1;
    // An interval table ends with its blank row for the next entry.
    while (row > 0 && model.index(row, 0).data().toString().isEmpty())
        --row;
    const QModelIndex cell = model.index(row, module.editColumn);
    const QString before = cell.data().toString();
    figures.edit = millisecondsOf([&] { model.setData(cell, module.newText, Qt::EditRole); });
    if (model.index(row, module.editColumn).data().toString() == before)
        throw std::runtime_error(std::string(module.name) + ": the edit was refused");
    figures.undo = millisecondsOf([&] { main.action(MenuEntry::Undo)->trigger(); });
    if (model.index(row, module.editColumn).data().toString() != before)
        throw std::runtime_error(std::string(module.name) + ": the undo did not bring the cell back");
    auto* panel = widget->findChild<MainControl*>();
    if (!panel)
        throw std::runtime_error(std::string(module.name) + " has no project parameters panel");
    QComboBox* chooser = panel->getComplexPointBox();
    figures.changePoint = millisecondsOf([&] {
        chooser->setCurrentText(otherPoint);
        emit chooser->textActivated(otherPoint);
    });
    return figures;
}

void modules(const Arguments& arguments)
{
    const Desktop desktop;
    const int points = intArgument(arguments, 0, 2000);
    const int layers = intArgument(arguments, 1, 20);
    const QString folder = desktop.projectsFolder() + QStringLiteral("/big");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/big.KVR");
    saveProjectFile(path, *generatedProject(points, layers, 0));

    const auto workbench = desktop.start();
    // Maximised as a window manager would; a virtual display has none.
    MainWindow* window = workbench->mainWindow();
    window->setGeometry(window->screen()->availableGeometry());
    QCoreApplication::processEvents();
    MainController& main = workbench->mainController();
    const double opening = millisecondsOf([&] { workbench->openProject(path.toStdWString()); });
    std::printf("%d points of %d layers; the project opens in %.0f ms\n", points, layers, opening);
    std::printf("%-18s %9s %9s %9s %13s\n", "module", "open, ms", "edit, ms", "undo, ms", "point, ms");
    int pointNumber = points / 2;
    for (const ModuleUnderTest& module : kModules) {
        const ModuleFigures figures = measureModule(main, module, QString::number(++pointNumber));
        std::printf("%-18s %9.1f %9.1f %9.1f %13.1f\n", module.name, figures.open, figures.edit, figures.undo,
                    figures.changePoint);
    }
}

/// A column of `units` units, each with its own index and a hatch picture as the editor makes it;
/// the index picture is a hatch-sized SVG document too, which renders alike.
DBStratigraphicColumn generatedColumn(const QString& name, int units)
{
    DBStratigraphicColumn column(name.toStdWString());
    for (int unit = 0; unit < units; ++unit) {
        StratigraphicColumnRecord record;
        record.index.center = L"J" + std::to_wstring(unit % 1000);
        record.index.innerRightBottom = L"a" + std::to_wstring(unit / 1000);
        record.groundCode = 1 + unit % 38;
        record.featureCode = 501 + unit % 22;
        record.backgroundCode = 11 + unit % 9;
        const QByteArray svg =
            groundHatchSvg({record.groundCode, record.featureCode, hatchColorOf(record.backgroundCode)});
        record.index.pictureIsSvg = 1;
        record.index.picture.assign(svg.begin(), svg.end());
        record.hatchIsSvg = 1;
        record.hatchPicture = record.index.picture;
        column.addRecord(record);
    }
    return column;
}

void openColumn(const Arguments& arguments)
{
    const Desktop desktop;
    const int units = intArgument(arguments, 0, 200);
    const QString name = QStringLiteral("bench.str");
    writeStratigraphicColumn(columnFilePath(name), generatedColumn(name, units));

    const auto workbench = desktop.start();
    MainController& main = workbench->mainController();
    main.showModule(KV_Modes::StratigraphicColumns);
    KVWidget* editor = main.moduleWidget(KV_Modes::StratigraphicColumns);
    auto* list = editor ? editor->findChild<QListView*>() : nullptr;
    if (!list || list->model()->rowCount() != 1)
        throw std::runtime_error("the column editor does not list the column");
    QTableView* table = nullptr;
    for (QTableView* view : editor->findChildren<QTableView*>())
        if (view->inherits("kv::StratigraphicTable"))
            table = view;
    QPushButton* open = nullptr;
    for (QPushButton* button : editor->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Открыть"))
            open = button;
    if (!table || !open)
        throw std::runtime_error("the column editor shows no table or no \"Открыть\"");
    // A click on the item makes it current and enables "Открыть", as the user's first click does.
    list->setCurrentIndex(list->model()->index(0, 0));
    emit list->clicked(list->currentIndex());
    for (int run = 1; run <= 3; ++run) {
        const double elapsed = millisecondsOf([&] { open->click(); });
        if (table->model()->rowCount() != units)
            throw std::runtime_error("the table shows " + std::to_string(table->model()->rowCount()) +
                                     " rows, not the column's units");
        std::printf("open %d: %d units in %.0f ms\n", run, units, elapsed);
    }
}

/// Lets the event loop run for `milliseconds`, so that late paints and timers settle.
void settle(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void windowPicture(const Arguments& arguments)
{
    if (arguments.size() != 3 && arguments.size() != 4)
        throw std::invalid_argument("usage: window FOLDER MODE OUT.png [WHEEL]");
    const Desktop desktop;
    // The folder's project and drawings go where a user's own lie, its column files into the column folder.
    const QDir source(QString::fromStdString(arguments[0]));
    const QStringList projects = source.entryList({QStringLiteral("*.KVR")}, QDir::Files);
    if (projects.size() != 1)
        throw std::runtime_error("the folder must hold one project file");
    const QString folder = desktop.projectsFolder() + QFileInfo(projects.front()).completeBaseName();
    QDir().mkpath(folder);
    QDir().mkpath(columnFolder());
    for (const QString& file : source.entryList(QDir::Files))
        QFile::copy(source.filePath(file), (file.endsWith(QStringLiteral(".str")) ? columnFolder() : folder) +
                                               QLatin1Char('/') + file);

    const auto workbench = desktop.start();
    MainWindow* mainWindow = workbench->mainWindow();
    mainWindow->setGeometry(mainWindow->screen()->availableGeometry());
    workbench->openProject((folder + QLatin1Char('/') + projects.front()).toStdWString());
    const auto mode = KV_Modes(intArgument(arguments, 1, int(KV_Modes::Lithology)));
    workbench->mainController().showModule(mode);
    KVWidget* module = workbench->mainController().moduleWidget(mode);
    if (!module)
        throw std::runtime_error("the module did not open");
    settle(1000);
    // Wheel steps at the middle of the module's canvas, as a user zooms: back (negative) zooms out.
    const int wheel = intArgument(arguments, 3, 0);
    for (CanvasWidget* canvas : module->findChildren<CanvasWidget*>()) {
        if (!canvas->isVisible())
            continue;
        const QPointF middle(canvas->width() / 2.0, canvas->height() / 2.0);
        for (int step = 0; step < std::abs(wheel); ++step) {
            QWheelEvent event(middle, QPointF(canvas->mapToGlobal(middle.toPoint())), QPoint(),
                              QPoint(0, wheel < 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(canvas, &event);
        }
        break;
    }
    settle(500);
    if (!mainWindow->grab().save(QString::fromStdString(arguments[2])))
        throw std::runtime_error("cannot write " + arguments[2]);
}

const Registration startupRegistration({"startup", "[repeats = 5]", startup});
const Registration modulesRegistration({"modules", "[points = 2000] [layers = 20]", modules});
const Registration openColumnRegistration({"open-column", "[units = 200]", openColumn});
const Registration windowRegistration({"window", "FOLDER MODE OUT.png", windowPicture});

} // namespace
} // namespace kv::bench
