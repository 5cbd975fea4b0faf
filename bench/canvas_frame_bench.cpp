// canvas-frame [faces = 100000] [excavations = 2000] [picture.png]: a terrain of triangles and a plan of
// boreholes, static-probing points and pits with their labels on the real canvas widget (1280 x 800), all of
// it in view. Prints the first frame (which draws every list from its vertex arrays), the frames after it,
// timed once those lists are compiled as the canvas does when nothing happens, a frame after a hover (one
// list drawn again), a frame of a view 100 units high, the hover and the pick themselves, each a real mouse
// event handled by the canvas, and the first frame of the scene set again. Needs a display; scripts/bench
// starts a virtual one.

#include "harness.h"
#include "hatch_strokes.h"
#include "measurements.h"

#include "cad/cad_read_controller.h"
#include "platform/drawing/dxf.h"
#include "platform/drawing/host/cad_host.h"
#include "platform/paths.h"
#include "ui/views/sketch.h"

#include "model/entities/gl_plane.h"
#include "model/entities/gl_point_symbols.h"
#include "ui/canvas/canvas_widget.h"
#include "ui/canvas/view_canvas_controller.h"
#include "ui/views/view_factory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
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
constexpr float kCell = 10;

GLObjectList makeTerrain(int faces, float& extentX, float& extentY)
{
    const int rows = std::max(1, int(std::sqrt(faces / 2.0 * 0.8)));
    const int columns = std::max(1, (faces / 2 + rows - 1) / rows);
    extentX = columns * kCell;
    extentY = rows * kCell;
    GLObjectList terrain;
    terrain.reserve(std::size_t(faces));
    const auto z = [](int c, int r) { return 100 + 5 * std::sin(c * 0.1f) + 3 * std::cos(r * 0.13f); };
    for (int r = 0; r < rows && int(terrain.size()) < faces; ++r)
        for (int c = 0; c < columns && int(terrain.size()) < faces; ++c) {
            const float x = c * kCell, y = r * kCell;
            const SpacePoint a{x, y, z(c, r)}, b{x + kCell, y, z(c + 1, r)}, d{x, y + kCell, z(c, r + 1)},
                e{x + kCell, y + kCell, z(c + 1, r + 1)};
            terrain.push_back(makeRef<GLPlaneDB>(newId(), a, b, e, SpacePoint{0.2f, 0.5f, 0.2f}));
            if (int(terrain.size()) < faces)
                terrain.push_back(makeRef<GLPlaneDB>(newId(), a, e, d, SpacePoint{0.2f, 0.5f, 0.2f}));
        }
    return terrain;
}

GLObjectList makeExcavations(int count, float extentX, float extentY, std::vector<PlanePoint>& places)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(20, extentX - 20), y(20, extentY - 20);
    GLObjectList plan;
    for (int i = 0; i < count; ++i) {
        const SpacePoint at{x(random), y(random), 0};
        places.push_back({at.x, at.y});
        const std::wstring name = std::to_wstring(i + 1);
        const SpacePoint colour{1, 1, 0};
        switch (i % 3) {
        case 0:
            plan.push_back(makeRef<GLBoreholeDB>(newId(), L"Скв. " + name, 5.0f, at, 10.0f, colour, 0.0f));
            break;
        case 1:
            plan.push_back(makeRef<GLStaticPointDB>(newId(), L"ТСЗ. " + name, 5.0f, at, 10.0f, colour, 0.0f));
            break;
        default:
            plan.push_back(makeRef<GLNounDB>(newId(), L"Шурф " + name, 5.0f, at, 10.0f, colour, 0.0f));
        }
    }
    return plan;
}

double timeFrame(CanvasWidget& widget)
{
    QElapsedTimer timer;
    timer.start();
    widget.repaint(); // paints synchronously; the canvas waits for OpenGL to finish
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

void sendMouse(CanvasWidget& widget, QEvent::Type type, const QPointF& at, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at.toPoint()), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

CanvasFigures measureCanvasFrame(int faces, int excavations, const QString& picture)
{
    if (!openGlProblem().isEmpty())
        throw std::runtime_error("no OpenGL on this display");

    ViewCanvasController controller(KV_Modes::TerrainSection);
    CanvasWidget widget(&controller);
    widget.resize(kWidth, kHeight);
    widget.show();
    QApplication::processEvents();

    float extentX = 0, extentY = 0;
    GLObjectList records = makeTerrain(faces, extentX, extentY);
    extentX = std::max(extentX, 2500.0f); // the site's size when the terrain is left out
    extentY = std::max(extentY, 2000.0f);
    std::vector<PlanePoint> places;
    GLObjectList plan = makeExcavations(excavations, extentX, extentY, places);
    records.insert(records.end(), plan.begin(), plan.end());
    controller.setViewRect({-10, -10, extentX + 20, std::max(extentY, extentX * kHeight / kWidth) + 20});
    const ViewContext context{int(controller.getFontListBase()), controller.getGlyphMetrics(), nullptr};

    QElapsedTimer timer;
    timer.start();
    std::vector<Ref<KVView>> views;
    appendViews(records, context, views);
    controller.setChain(makeRef<DrawChain>(std::move(views)));
    CanvasFigures figures;
    figures.building = double(timer.nsecsElapsed()) / 1e6;

    figures.first = timeFrame(widget);
    if (!picture.isEmpty())
        widget.grabFramebuffer().save(picture);
    figures.lists = controller.redrawnChunks();
    timer.restart();
    while (controller.compilationWaiting())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    figures.idle = double(timer.nsecsElapsed()) / 1e6;
    for (int i = 0; i < 5; ++i) // the display's first frames are slower
        timeFrame(widget);
    for (int i = 0; i < 20; ++i)
        figures.frames.add(timeFrame(widget));

    // The excavation at the widget position of its drawing point.
    const auto widgetPoint = [&](const PlanePoint& p) {
        const ViewProjection projection = controller.currentProjection();
        const QVector3D n = projection.projection.map(QVector3D(p.x, p.y, 0));
        return QPointF((n.x() + 1) / 2 * kWidth, kHeight - (n.y() + 1) / 2 * kHeight);
    };
    for (std::size_t i = 0; i < 50 && i < places.size(); ++i) {
        const QPointF at = widgetPoint(places[i * places.size() / 50]);
        timer.restart();
        sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton);
        figures.hovers.add(double(timer.nsecsElapsed()) / 1e6);
        figures.found += controller.highlighted() != nullptr;
        figures.afterHover.add(timeFrame(widget));
        timer.restart();
        sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
        figures.picks.add(double(timer.nsecsElapsed()) / 1e6);
        sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }
    // A part of the plan zoomed in: 100 units of height.
    controller.setViewRect({extentX / 2, extentY / 2, 160, 100});
    for (int i = 0; i < 20; ++i)
        figures.fitted.add(timeFrame(widget));
    figures.views = controller.chain()->size();

    // The same scene once more, as when another project is opened: the renderer's own start-up is over.
    controller.setViewRect({-10, -10, extentX + 20, std::max(extentY, extentX * kHeight / kWidth) + 20});
    std::vector<Ref<KVView>> again;
    appendViews(records, context, again);
    controller.setChain(makeRef<DrawChain>(std::move(again)));
    figures.next = timeFrame(widget);
    controller.setChain(nullptr);
    return figures;
}

namespace {

void canvasFrame(const Arguments& arguments)
{
    const int faces = intArgument(arguments, 0, 100000);
    const int excavations = intArgument(arguments, 1, 2000);
    int argc = 1;
    char name[] = "kelvora-bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    const CanvasFigures figures = measureCanvasFrame(
        faces, excavations, arguments.size() > 2 ? QString::fromStdString(arguments[2]) : QString());
    std::printf("%d terrain faces and %d excavations: %zu views made in %.0f ms\n", faces, excavations,
                figures.views, figures.building);
    std::printf("first frame %.1f ms (%zu lists drawn from vertex arrays, compiled %.0f ms later)\n",
                figures.first, figures.lists, figures.idle);
    std::printf("first frame of the same scene set again %.1f ms\n", figures.next);
    const auto report = [](const char* what, const Series& series, const char* note) {
        std::printf("%-14s mean %6.2f ms, max %6.2f ms%s\n", what, series.mean(), series.max(), note);
    };
    report("frame", figures.frames, " (20 frames)");
    report("frame (fitted)", figures.fitted, " (100 units high)");
    report("frame (hover)", figures.afterHover, "");
    report("hover", figures.hovers, "");
    report("pick", figures.picks, "");
    std::printf("%d of %zu hovers found a symbol\n", figures.found, figures.hovers.ms.size());
}

/// The frame as on paper: the canvas's white lines and texts black on white, colours kept. Only
/// greys are turned, so that a coloured line keeps its colour.
QImage onPaper(const QImage& frame)
{
    QImage paper = frame.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < paper.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(paper.scanLine(y));
        for (int x = 0; x < paper.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            if (std::max({r, g, b}) - std::min({r, g, b}) < 24)
                line[x] = qRgb(255 - r, 255 - g, 255 - b);
        }
    }
    return paper;
}

/// Reads every visible entity of a drawing as the CAD reader does, with the strokes of its hatches, shows it
/// fitted on a black canvas of 1280 x 800 (or the size given) and saves the frame; "paper" saves it black on
/// white, and four shares of the drawing's extent (0 to 1) picture only that part of it.
void canvasDrawing(const Arguments& arguments)
{
    if (arguments.size() != 2 && arguments.size() != 4 && arguments.size() != 5 && arguments.size() != 9)
        throw std::runtime_error(
            "usage: canvas-drawing IN.dxf OUT.png [WIDTH HEIGHT [paper [LEFT BOTTOM RIGHT TOP]]]");
    const int pictureWidth = intArgument(arguments, 2, kWidth);
    const int pictureHeight = intArgument(arguments, 3, kHeight);
    const bool paper = arguments.size() >= 5 && arguments[4] == "paper";
    int argc = 1;
    char name[] = "kelvora-bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    registerCadHost((installedDataFolder() + "/hatch/CAD").toStdWString());
    GLObjectList records;
    {
        CADLoadModelController reader(nullptr, installedDataFolder());
        reader.connect();
        reader.openDocument(QString::fromStdString(arguments[0]).toStdWString());
        records = reader.readEntities(reader.readLayers(), nullptr);
        for (const auto& plane : reader.getEntities())
            records.push_back(plane);
        reader.closeDocument(false, L"");
    }
    // Under the lines and texts, as a CAD program draws a hatch.
    const GLObjectList strokes = hatchStrokes(drawing::readDxf(QString::fromStdString(arguments[0])));
    records.insert(records.begin(), strokes.begin(), strokes.end());
    ViewCanvasController controller(KV_Modes::Section);
    CanvasWidget widget(&controller);
    widget.resize(pictureWidth, pictureHeight);
    widget.show();
    QApplication::processEvents();
    std::vector<Ref<KVView>> views;
    appendViews(records, {int(controller.getFontListBase()), controller.getGlyphMetrics(), nullptr}, views);
    Sketch extent;
    for (const auto& view : views)
        view->draw(extent);
    auto bounds = extent.bounds();
    if (!bounds)
        throw std::runtime_error("the drawing shows nothing");
    if (arguments.size() == 9) {
        // A part of the drawing: left, bottom, right and top as shares of its extent.
        const auto share = [&](std::size_t i) { return std::stof(arguments[i]); };
        const PlanePoint low = bounds->origin;
        const PlanePoint size = bounds->size;
        bounds = PlaneRect(low.x + share(5) * size.x, low.y + share(6) * size.y,
                           (share(7) - share(5)) * size.x, (share(8) - share(6)) * size.y);
    }
    const float aspect = float(pictureHeight) / float(pictureWidth);
    const float height = std::max(bounds->getHeight(), bounds->getWidth() * aspect) * 1.05f;
    const float width = height / aspect;
    controller.setViewRect(
        {bounds->getCenter().x - width / 2, bounds->getCenter().y - height / 2, width, height});
    controller.setChain(makeRef<DrawChain>(std::move(views)));
    const QImage frame = widget.grabFramebuffer();
    (paper ? onPaper(frame) : frame).save(QString::fromStdString(arguments[1]));
    std::printf("%zu views of %zu records\n", controller.chain()->size(), records.size());
    controller.setChain(nullptr);
    unregisterCadHost();
}

const Registration drawingRegistration({"canvas-drawing",
                                        "IN.dxf OUT.png [WIDTH HEIGHT [paper [LEFT BOTTOM RIGHT TOP]]]",
                                        canvasDrawing});
const Registration registration({"canvas-frame", "[faces = 100000] [excavations = 2000] [picture.png]",
                                 canvasFrame});

} // namespace
} // namespace kv::bench
