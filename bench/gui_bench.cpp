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

#include "desktop.h"
#include "generated_project.h"
#include "harness.h"
#include "measurements.h"

#include "app/main_controller.h"
#include "app/main_window.h"
#include "app/menu_state.h"
#include "constants/modules.h"
#include "model/project/file/project_file_writer.h"
#include "model/strata/column_file.h"
#include "plugins/strata/common/stratigraphic_column_files.h"
#include "resources/resources.h"
#include "ui/canvas/canvas_widget.h"
#include "ui/hatches/ground_hatch.h"
#include "ui/kv_widget.h"
#include "ui/main_control.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace kv::bench {
namespace {

void startup(const Arguments& arguments)
{
    const Desktop desktop;
    const int repeats = intArgument(arguments, 0, 5);
    for (int run = 1; run <= repeats; ++run) {
        std::printf("start %d: %.0f ms to the project list%s\n", run, startWorkbench(desktop),
                    run == 1 ? " (first start)" : "");
        std::fflush(stdout);
    }
}

struct ModuleUnderTest
{
    const char* name;
    KV_Modes mode;
    int editColumn;                 ///< the column of the cell the edit changes, in the last row
    QString (*newText)(int layers); ///< what the edit types there, for a project of that many layers
};

/// The depth of the last layer's bottom in a generated project (`generatedProject`).
double bottomDepth(int layers)
{
    return layers + (layers % 10) / 10.0;
}

QString depthText(double depth)
{
    return QString::number(depth, 'f', 2);
}

/// Just above the last layer's bottom: deeper than every row above the last one in the tables that
/// the borehole's depth bounds, and within the borehole.
QString aboveTheBottom(int layers)
{
    return depthText(bottomDepth(layers) - 0.05);
}

/// The last row's depth changes in every interval table, to one that each accepts: deeper than the
/// row above, and within the borehole where the table is bounded by it. In the coordinates list the
/// easting of the last point moves.
const ModuleUnderTest kModules[] = {
    {"coordinates list", KV_Modes::Coordinates, 2, [](int) { return QStringLiteral("300000.75"); }},
    {"lithology", KV_Modes::Lithology, 0, [](int layers) { return depthText(bottomDepth(layers) + 0.5); }},
    {"samples", KV_Modes::Samples, 0, aboveTheBottom},
    {"consistency", KV_Modes::Consistency, 0, aboveTheBottom},
    {"ground water", KV_Modes::GroundWater, 0, aboveTheBottom},
};

/// While it lives, a message box that an action opens is closed at once and its text kept, so that
/// an action the module refuses ends the measurement with the module's reason instead of waiting
/// for an answer that never comes.
class MessageCloser
{
public:
    MessageCloser()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text_ = box->text().toStdString();
                box->reject();
            }
        });
        timer_.start(50);
    }

    /// The text of the last box closed, or empty.
    const std::string& text() const { return text_; }

private:
    QTimer timer_;
    std::string text_;
};

/// The model of the module's own table; an interval module also shows the point's layers beside it.
QAbstractItemModel& tableModel(KVWidget* widget)
{
    for (QTableView* view : widget->findChildren<QTableView*>())
        if (view->inherits("kv::IntervalTable") || view->inherits("kv::ListCoordTable"))
            return *view->model();
    throw std::runtime_error("the module shows no table");
}

ModuleFigures measureModule(MainController& main, const ModuleUnderTest& module, int layers,
                            const QString& otherPoint)
{
    const MessageCloser messages;
    ModuleFigures figures;
    figures.name = module.name;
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
    figures.edit = millisecondsOf([&] { model.setData(cell, module.newText(layers), Qt::EditRole); });
    if (model.index(row, module.editColumn).data().toString() == before)
        throw std::runtime_error(std::string(module.name) + ": the edit was refused: " + messages.text());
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

} // namespace

double startWorkbench(const Desktop& desktop)
{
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
    workbench.reset();
    QCoreApplication::processEvents();
    return elapsed;
}

std::vector<ModuleFigures> measureModules(const Desktop& desktop, int points, int layers)
{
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
    workbench->openProject(path.toStdWString());
    std::vector<ModuleFigures> all;
    // Each module changes to another point of the middle of the list, wrapping round a short one.
    int step = 0;
    for (const ModuleUnderTest& module : kModules)
        all.push_back(
            measureModule(main, module, layers, QString::number(1 + (points / 2 + ++step) % points)));
    // The project goes with the workbench; the next measurement starts from an empty projects folder.
    QFile::remove(path);
    return all;
}

namespace {

void modules(const Arguments& arguments)
{
    const Desktop desktop;
    const int points = intArgument(arguments, 0, 2000);
    const int layers = intArgument(arguments, 1, 20);
    std::printf("%d points of %d layers\n", points, layers);
    std::printf("%-18s %9s %9s %9s %13s\n", "module", "open, ms", "edit, ms", "undo, ms", "point, ms");
    for (const ModuleFigures& figures : measureModules(desktop, points, layers))
        std::printf("%-18s %9.1f %9.1f %9.1f %13.1f\n", figures.name.c_str(), figures.open, figures.edit,
                    figures.undo, figures.changePoint);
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

} // namespace

Series openColumn(const Desktop& desktop, int units, int repeats)
{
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
    Series openings;
    for (int run = 1; run <= repeats; ++run) {
        openings.add(millisecondsOf([&] { open->click(); }));
        if (table->model()->rowCount() != units)
            throw std::runtime_error("the table shows " + std::to_string(table->model()->rowCount()) +
                                     " rows, not the column's units");
    }
    return openings;
}

namespace {

void openColumnOf(const Arguments& arguments)
{
    const Desktop desktop;
    const int units = intArgument(arguments, 0, 200);
    const Series openings = openColumn(desktop, units, 3);
    for (std::size_t run = 0; run < openings.ms.size(); ++run)
        std::printf("open %zu: %d units in %.0f ms\n", run + 1, units, openings.ms[run]);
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
const Registration openColumnRegistration({"open-column", "[units = 200]", openColumnOf});
const Registration windowRegistration({"window", "FOLDER MODE OUT.png", windowPicture});

} // namespace
} // namespace kv::bench
