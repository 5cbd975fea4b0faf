// plan-pick [excavations = 2000] [PROJECT.KVR OUT-FOLDER]: the excavation plan of a project with that
// many boreholes, static-probing points and pits on the real canvas widget (1280 x 800), the whole
// site in view. Prints the rebuild, a frame, and the hover and the pick, each a real mouse event
// handled by the plan in the section mode. Given a project file, it saves the fitted plan of its
// points in both placements as plan.png and scheme.png in OUT-FOLDER instead. Needs a display.

#include "harness.h"
#include "measurements.h"

#include "project_file.h"
#include "support/controller_double.h"
#include "ui/canvas/canvas_widget.h"
#include "ui/excavations/excavation_model_controller.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace kv::bench {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

/// The central controller as far as the plan asks it: the project and no settings.
class PlanHost : public test::ControllerDouble
{
public:
    explicit PlanHost(IDBProject* project) : project_(project) {}
    IDBProject* getProject() override { return project_; }

private:
    IDBProject* project_;
};

Ref<DBProject> makeSite(int count)
{
    auto project = makeRef<DBProject>();
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(0, 2500), y(0, 2000);
    const ExcavationKind kinds[] = {ExcavationKind::Borehole, ExcavationKind::StaticPoint,
                                    ExcavationKind::Pit};
    for (int i = 0; i < count; ++i) {
        PointRecord coordinates;
        coordinates.x = std::to_wstring(x(random));
        coordinates.y = std::to_wstring(y(random));
        coordinates.z = L"100";
        project->addPoint(std::to_wstring(i + 1), PointEntry{kinds[i % 3], {coordinates}});
    }
    return project;
}

double millisecondsOf(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void sendMouse(CanvasWidget& widget, QEvent::Type type, const QPointF& at, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at.toPoint()), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void saveBothPlacements(ExcavationModelController& controller, CanvasWidget& widget,
                        const std::string& folder)
{
    QDir().mkpath(QString::fromStdString(folder));
    for (const int placement : {0, 1}) {
        controller.setLocationMode(placement);
        const QString name = placement == 0 ? QStringLiteral("plan.png") : QStringLiteral("scheme.png");
        widget.grabFramebuffer().save(QDir(QString::fromStdString(folder)).filePath(name));
    }
    std::printf("%zu symbols, saved in %s\n", controller.getRecords().size(), folder.c_str());
}

/// The plan of `project` on a shown canvas; with `folder` it only saves both placements there.
PlanFigures runPlan(const Ref<DBProject>& project, const std::string& folder)
{
    if (!openGlProblem().isEmpty())
        throw std::runtime_error("no OpenGL on this display");
    PlanHost host(project.get());
    auto plan = std::make_unique<ExcavationModelController>(&host, KV_Modes::Section);
    ExcavationModelController& controller = *plan;
    auto widget = std::make_unique<CanvasWidget>(plan.get());
    // The plan goes first: it deletes its display lists in the widget's context.
    const auto finish = [&] {
        plan.reset();
        widget.reset();
    };
    widget->resize(kWidth, kHeight);
    widget->show();
    QApplication::processEvents();
    PlanFigures figures;
    if (!folder.empty()) {
        controller.rebuildModel();
        saveBothPlacements(controller, *widget, folder);
        finish();
        return figures;
    }

    QElapsedTimer timer;
    timer.start();
    controller.rebuildModel();
    figures.rebuild = millisecondsOf(timer);
    controller.setViewRect({-20, -20, 2540 * kHeight / float(kWidth), 2040});
    const auto paint = [&] {
        timer.restart();
        widget->repaint(); // the canvas waits for OpenGL to finish
        QApplication::processEvents();
        return millisecondsOf(timer);
    };
    paint();
    figures.frame = paint();

    const auto widgetPoint = [&](const SpacePoint& p) {
        const QVector3D n = controller.currentProjection().projection.map(QVector3D(p.x, p.y, 0));
        return QPointF((n.x() + 1) / 2 * kWidth, kHeight - (n.y() + 1) / 2 * kHeight);
    };
    const auto& records = controller.getRecords();
    for (std::size_t i = 0; i < 50 && i < records.size(); ++i) {
        const QPointF at = widgetPoint(records[i * records.size() / 50]->getPosition());
        timer.restart();
        sendMouse(*widget, QEvent::MouseMove, at, Qt::NoButton);
        figures.hovers.add(millisecondsOf(timer));
        figures.found += controller.getHoveredView() != nullptr;
        timer.restart();
        sendMouse(*widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
        figures.picks.add(millisecondsOf(timer));
        sendMouse(*widget, QEvent::MouseButtonRelease, at, Qt::LeftButton);
        paint();
    }
    figures.symbols = records.size();
    figures.pathLength = controller.getPickPath()->size();
    finish();
    return figures;
}

void planPick(const Arguments& arguments)
{
    int argc = 1;
    char name[] = "kelvora-bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    if (arguments.size() >= 3) {
        runPlan(readProject(arguments[1]), arguments[2]);
        return;
    }
    const PlanFigures figures = runPlan(makeSite(intArgument(arguments, 0, 2000)), {});
    const auto report = [](const char* what, const Series& series) {
        std::printf("%-6s mean %6.2f ms, max %6.2f ms\n", what, series.mean(), series.max());
    };
    std::printf("%zu symbols: rebuild %.1f ms, frame of the whole site %.1f ms\n", figures.symbols,
                figures.rebuild, figures.frame);
    report("hover", figures.hovers);
    report("pick", figures.picks);
    std::printf("%d of %zu hovers found a symbol; the path holds %zu points\n", figures.found,
                figures.hovers.ms.size(), figures.pathLength);
}

const Registration registration({"plan-pick", "[excavations = 2000] [PROJECT.KVR OUT-FOLDER]", planPick});

} // namespace

PlanFigures measurePlanPick(int excavations)
{
    return runPlan(makeSite(excavations), {});
}

} // namespace kv::bench
