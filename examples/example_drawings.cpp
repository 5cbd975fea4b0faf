/*
 * Builds two drawings in memory from a terrain grid and a road source, and writes each one out as
 * DXF. Both public functions start from an empty `Drawing`, register the same layers, read the
 * road through the same readers, add their entities and write the target last, so a source that
 * fails to read leaves no half-filled drawing behind. The road and its windows are parsed anew in
 * each call, so the calls share only the layer names and may come in either order. The small
 * `add...` helpers take the block to draw in, which lets the same code fill model space and the
 * profile's window blocks.
 */
#include "example_drawings.h"

#include "platform/drawing/dxf.h"

#include <QJsonArray>

#include <cmath>
#include <cstdio>
#include <string>

namespace kv::example {

// The `extern` declaration in the included header gives this constant external linkage; a plain
// `const` at namespace scope would be visible in this file alone.
const std::wstring kReliefLayer = L"РЕЛЬЕФ";

namespace {

using drawing::Drawing;
using drawing::Vec3;

const std::wstring kAxisLayer = L"ОСЬ_ДОРОГИ";
const std::wstring kGridLayer = L"СЕТКА";
const std::wstring kGroundLayer = L"ЗЕМЛЯ";
const std::wstring kDesignLayer = L"ПРОЕКТ";
const std::wstring kTextLayer = L"ТЕКСТ";
const std::wstring kFrameLayer = L"РАМКА";

/// The layers of both drawings with their palette colours.
void addLayers(Drawing& drawing)
{
    // Holds pointers to the names, so the layer constants above stay the one place where a name is
    // spelled. Relief and ground share a colour, as do axis and design.
    static const std::pair<const std::wstring*, int> kLayers[] = {
        {&kReliefLayer, 3}, {&kAxisLayer, 1}, {&kGridLayer, 8},  {&kGroundLayer, 3},
        {&kDesignLayer, 1}, {&kTextLayer, 7}, {&kFrameLayer, 7},
    };
    for (const auto& [name, colour] : kLayers)
        drawing.addLayer(*name).color = colour;
}

// Sets the layer and leaves the other common properties at their defaults; the helpers below pass
// through here, so no entity of theirs gets a colour of its own.
drawing::EntityCommon on(const std::wstring& layer)
{
    drawing::EntityCommon common;
    common.layer = layer;
    return common;
}

void addLine(Drawing& drawing, drawing::Block& space, const std::wstring& layer, Vec3 start, Vec3 end)
{
    drawing.addEntity(space, drawing::makeEntity(drawing::Line{start, end}, on(layer)));
}

// `rotation` is in radians: the upright elevation marks pass `M_PI / 2`.
void addText(Drawing& drawing, drawing::Block& space, const std::wstring& layer, const std::wstring& text,
             Vec3 at, double height, double rotation = 0)
{
    drawing::Text shape;
    shape.text = text;
    shape.position = at;
    shape.height = height;
    shape.rotation = rotation;
    drawing.addEntity(space, drawing::makeEntity(shape, on(layer)));
}

// `width` holds for the whole line, so the per-vertex values stay zero. With `closed` the last
// point is joined to the first, and the caller must not repeat the first: the sheet frame passes
// just its four corners.
void addPolyline(Drawing& drawing, drawing::Block& space, const std::wstring& layer,
                 const std::vector<std::pair<double, double>>& points, double width = 0, bool closed = false)
{
    drawing::LwPolyline line;
    for (const auto& [x, y] : points)
        line.vertices.push_back({x, y, 0, 0, 0});
    line.constantWidth = width;
    line.closed = closed;
    drawing.addEntity(space, drawing::makeEntity(line, on(layer)));
}

// Rounds to the given number of decimals, so 152.346 with 2 gives "152.35". The output is plain
// ASCII, which is why the Latin-1 conversion is enough.
std::wstring fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return QString::fromLatin1(text).toStdWString();
}

/// The road as the profile source describes it: a straight axis from its start picket.
struct Road
{
    // The direction is a unit vector once `readRoad` has filled it, so the distances in `xAt` and
    // `yAt` come out in metres.
    double startX = 0, startY = 0, directionX = 1, directionY = 0;
    // The first two scale the profile across and up, in drawing units; `groundStep` is the
    // distance in metres between terrain samples along the axis.
    double unitsPerPicket = 50, unitsPerMetre = 5, groundStep = 10;
    // The height of the profile grid above a window's datum, in whole metres.
    int scaleHeight = 10;

    // A picket is 100 m and may be fractional: with startX 1000 and directionX 0.6, picket 2.5
    // lies at 1000 + 0.6 * 250 = 1150.
    double xAt(double picket) const { return startX + directionX * picket * 100; }
    double yAt(double picket) const { return startY + directionY * picket * 100; }
};

Road readRoad(const SourceFile& road)
{
    const QJsonObject source = road.object();
    const QString where = QStringLiteral("road");
    const QJsonArray start = road.arrayAt(source, "axisStart", where);
    const QJsonArray direction = road.arrayAt(source, "axisDirection", where);
    Road read;
    read.startX = road.numberCell(start, 0, where);
    read.startY = road.numberCell(start, 1, where);
    const double dx = road.numberCell(direction, 0, where), dy = road.numberCell(direction, 1, where);
    const double length = std::hypot(dx, dy);
    // Must come before the divisions: a zero vector would turn both components into NaN and every
    // point of the axis with them. A direction of (3, 4) has length 5 and becomes (0.6, 0.8).
    if (length == 0)
        road.fail(where, QStringLiteral("the axis needs a direction"));
    read.directionX = dx / length;
    read.directionY = dy / length;
    // 50 units per picket and 5 per metre print as scales 1:2000 and 1:200 in the profile's
    // caption.
    read.unitsPerPicket = road.number(source, "unitsPerPicket", where);
    read.unitsPerMetre = road.number(source, "unitsPerMetre", where);
    read.groundStep = road.number(source, "groundStep", where);
    // The cast drops a fraction, so 0.5 becomes 0 and is refused by the check that follows.
    read.scaleHeight = int(road.number(source, "scaleHeight", where));
    // The step and both scales are used as divisors later on, so zero must not get past this
    // point.
    if (read.groundStep <= 0 || read.unitsPerPicket <= 0 || read.unitsPerMetre <= 0 || read.scaleHeight <= 0)
        road.fail(where, QStringLiteral("steps and scales must be positive"));
    return read;
}

// A stretch of the road from picket `first` to `last`, drawn as one block. `datum` is the
// elevation at the block's y = 0, and `insert` is where the block's origin lands in model space.
struct Window
{
    std::wstring block;
    int first = 0;
    int last = 0;
    double datum = 0;
    Vec3 insert{};
};

std::vector<Window> readWindows(const SourceFile& road)
{
    std::vector<Window> windows;
    const QJsonArray list = road.arrayAt(road.object(), "windows", QStringLiteral("road"));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject source = list.at(i).toObject();
        const QString where = QStringLiteral("window %1").arg(i + 1);
        const QJsonArray insert = road.arrayAt(source, "insert", where);
        Window window{road.text(source, "block", where), int(road.number(source, "first", where)),
                      int(road.number(source, "last", where)), road.number(source, "datum", where),
                      Vec3{road.numberCell(insert, 0, where), road.numberCell(insert, 1, where), 0}};
        // Guarantees at least one whole picket, so a window has a positive width and two grid
        // verticals.
        if (window.last <= window.first)
            road.fail(where, QStringLiteral("the last picket must follow the first"));
        windows.push_back(window);
    }
    return windows;
}

/// The design grade: (picket, elevation) vertices, linear between them.
std::vector<std::pair<double, double>> readDesign(const SourceFile& road)
{
    std::vector<std::pair<double, double>> design;
    const QJsonArray list = road.arrayAt(road.object(), "design", QStringLiteral("road"));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonArray row = list.at(i).toArray();
        const QString where = QStringLiteral("design vertex %1").arg(i + 1);
        design.emplace_back(road.numberCell(row, 0, where), road.numberCell(row, 1, where));
        // Strictly rising pickets keep the divisor `p1 - p0` in `designAt` above zero.
        if (i > 0 && design.back().first <= design[design.size() - 2].first)
            road.fail(where, QStringLiteral("the pickets must rise"));
    }
    return design;
}

// Takes the first segment that ends at or after the picket, and the last segment for pickets
// beyond the end, so the grade runs on in a straight line outside its vertices. With (0, 100), (2,
// 104), (5, 98), picket 1 gives 102 and picket 6 gives 104 - 6 * 4 / 3 = 96.
double designAt(const std::vector<std::pair<double, double>>& design, double picket)
{
    for (std::size_t i = 1; i < design.size(); ++i)
        if (picket <= design[i].first || i + 1 == design.size()) {
            const auto& [p0, z0] = design[i - 1];
            const auto& [p1, z1] = design[i];
            return z0 + (z1 - z0) * (picket - p0) / (p1 - p0);
        }
    // Reached with fewer than two vertices: a single one means a level grade.
    return design.empty() ? 0 : design.front().second;
}

/// One window in its block: the local origin is the first picket on the datum.
void writeWindow(Drawing& drawing, const Window& window, const Road& road, const TerrainGrid& grid,
                 const std::vector<std::pair<double, double>>& design)
{
    drawing::Block& block = drawing.addBlock(window.block);
    const double width = (window.last - window.first) * road.unitsPerPicket;
    const double top = road.scaleHeight * road.unitsPerMetre;
    // Maps picket and elevation to block units. With 50 units per picket and 5 per metre, picket
    // 3.5 of a window starting at 3, 4 m above the datum, lands at (25, 20).
    const auto local = [&](double picket, double elevation) {
        return std::pair{(picket - window.first) * road.unitsPerPicket,
                         (elevation - window.datum) * road.unitsPerMetre};
    };

    std::vector<std::pair<double, double>> ground;
    std::vector<std::pair<double, double>> groundMarks; // (picket, elevation) of the band's texts
    // Rounded, since the division may fall just short of a whole number. Four pickets at a 10 m
    // step make 40 steps, hence 41 points.
    const int steps = int(std::lround((window.last - window.first) * 100 / road.groundStep));
    for (int k = 0; k <= steps; ++k) {
        // Computed from `k` instead of adding up steps, so rounding errors do not build up along
        // the window.
        const double picket = window.first + k * road.groundStep / 100;
        const double elevation = grid.elevationAt(road.xAt(picket), road.yAt(picket));
        ground.push_back(local(picket, elevation));
        groundMarks.emplace_back(picket, elevation);
    }
    addPolyline(drawing, block, kGroundLayer, ground, 0.4);
    std::vector<std::pair<double, double>> grade;
    // The small margin keeps the last picket in: pickets 0 to 4 give nine points.
    for (double picket = window.first; picket <= window.last + 1e-9; picket += 0.5)
        grade.push_back(local(picket, designAt(design, picket)));
    addPolyline(drawing, block, kDesignLayer, grade);

    for (int picket = window.first; picket <= window.last; ++picket) {
        const double x = (picket - window.first) * road.unitsPerPicket;
        addLine(drawing, block, kGridLayer, {x, 0, 0}, {x, top, 0});
    }
    for (int metre = 0; metre <= road.scaleHeight; metre += 2)
        addLine(drawing, block, kGridLayer, {0, metre * road.unitsPerMetre, 0},
                {width, metre * road.unitsPerMetre, 0});

    // The vertical scale left of the grid: a tick every metre, a mark every two.
    const double scaleX = -15;
    addLine(drawing, block, kGridLayer, {scaleX, 0, 0}, {scaleX, top, 0});
    for (int metre = 0; metre <= road.scaleHeight; ++metre) {
        const double y = metre * road.unitsPerMetre;
        addLine(drawing, block, kGridLayer, {scaleX, y, 0}, {scaleX + 2, y, 0});
        // The lift of 1.25 is half the text height, which centres the mark on its tick.
        if (metre % 2 == 0)
            addText(drawing, block, kTextLayer, fixed(window.datum + metre, 0), {scaleX - 10, y - 1.25, 0},
                    2.5);
    }

    // The band under the grid: ground elevations, distances, pickets.
    for (double y : {0.0, -15.0, -25.0, -35.0})
        addLine(drawing, block, kGridLayer, {-60, y, 0}, {width, y, 0});
    // Closes the band on the left; its rows are 15, 10 and 10 units tall, the tallest for the
    // upright elevations.
    addLine(drawing, block, kGridLayer, {-60, -35, 0}, {-60, 0, 0});
    addText(drawing, block, kTextLayer, L"Отметки земли", {-58, -9, 0}, 2);
    addText(drawing, block, kTextLayer, L"Расстояния, м", {-58, -21.5, 0}, 2);
    addText(drawing, block, kTextLayer, L"Пикеты", {-58, -31.5, 0}, 2);
    // An elevation every half picket, so that the upright texts keep clear of each other.
    const int marksEvery = std::max(1, int(std::lround(50 / road.groundStep)));
    for (std::size_t k = 0; k < groundMarks.size(); k += std::size_t(marksEvery)) {
        const auto [x, y] = local(groundMarks[k].first, groundMarks[k].second);
        addText(drawing, block, kTextLayer, fixed(groundMarks[k].second, 2), {x + 1, -14, 0}, 2, M_PI / 2);
    }
    for (int picket = window.first; picket <= window.last; ++picket) {
        const double x = (picket - window.first) * road.unitsPerPicket;
        addLine(drawing, block, kGridLayer, {x, -35, 0}, {x, -25, 0});
        addText(drawing, block, kTextLayer, std::to_wstring(picket), {x + 1, -31.25, 0}, 2.5);
        // The distance belongs to the gap up to the next picket, so the last picket has none.
        if (picket < window.last)
            addText(drawing, block, kTextLayer, L"100", {x + road.unitsPerPicket / 2 - 2.5, -21.25, 0}, 2.5);
    }
    const std::wstring name = L"ПК" + std::to_wstring(window.first) + L" - ПК" + std::to_wstring(window.last);
    addText(drawing, block, kTextLayer, name, {width / 2 - 12, top + 6, 0}, 3.5);

    // A block is only a definition; this insert is what makes the window appear on the sheet.
    drawing::Insert reference;
    reference.block = window.block;
    reference.position = window.insert;
    drawing.addEntity(drawing.modelSpace(), drawing::makeEntity(reference, on(L"0")));
}

} // namespace

void writeTerrainDrawing(const TerrainGrid& grid, const SourceFile& road, const QString& target)
{
    Drawing drawing;
    addLayers(drawing);
    drawing::Block& model = drawing.modelSpace();
    // Written as `row + 1 < size` because `size() - 1` would wrap round on an empty grid. A grid
    // of 3 by 3 points has four cells and gives eight faces.
    for (std::size_t row = 0; row + 1 < grid.ys.size(); ++row)
        for (std::size_t column = 0; column + 1 < grid.xs.size(); ++column) {
            // South-west, south-east, north-east and north-west corners; the cell is cut along the
            // diagonal from south-west to north-east, as `elevationAt` reads it.
            const std::size_t north = row, south = row + 1;
            // The lower row index is the northern one, so `ys` is expected to run from north to
            // south.
            const Vec3 sw{grid.xs[column], grid.ys[south], grid.elevations[south][column]};
            const Vec3 se{grid.xs[column + 1], grid.ys[south], grid.elevations[south][column + 1]};
            const Vec3 ne{grid.xs[column + 1], grid.ys[north], grid.elevations[north][column + 1]};
            const Vec3 nw{grid.xs[column], grid.ys[north], grid.elevations[north][column]};
            // A face has four corners; repeating the third makes it a triangle. Both triangles run
            // counter-clockwise seen from above.
            for (const auto& corners : {std::array{sw, se, ne, ne}, std::array{sw, ne, nw, nw}})
                drawing.addEntity(model, drawing::makeEntity(drawing::Face{corners, 0}, on(kReliefLayer)));
        }
    const Road axis = readRoad(road);
    const std::vector<Window> windows = readWindows(road);
    // Takes the end of the last window listed, so the windows must stand in order along the road.
    // The axis is drawn from picket 0 whatever the first window starts at.
    const int last = windows.empty() ? 0 : windows.back().last;
    addPolyline(drawing, model, kAxisLayer, {{axis.xAt(0), axis.yAt(0)}, {axis.xAt(last), axis.yAt(last)}});
    for (int picket = 0; picket <= last; ++picket) {
        const double x = axis.xAt(picket), y = axis.yAt(picket);
        addLine(drawing, model, kAxisLayer, {x, y - 3, 0}, {x, y + 3, 0});
        addText(drawing, model, kTextLayer, L"ПК" + std::to_wstring(picket), {x + 1, y + 4, 0}, 4);
    }
    drawing::writeDxf(drawing, target);
}

void writeProfileDrawing(const TerrainGrid& grid, const SourceFile& road, const QString& target)
{
    Drawing drawing;
    addLayers(drawing);
    const Road axis = readRoad(road);
    const std::vector<Window> windows = readWindows(road);
    const auto design = readDesign(road);
    double right = 0;
    for (const Window& window : windows) {
        writeWindow(drawing, window, axis, grid, design);
        // The widest reach decides, not the last window, so the windows may be placed in any
        // order. One inserted at x = 250 with four pickets of 50 units reaches 450, and the
        // frame's right side stands at 470.
        right = std::max(right, window.insert.x + (window.last - window.first) * axis.unitsPerPicket);
    }
    // The 30 units above the grid leave room for the window names, which start 6 above it.
    const double top = axis.scaleHeight * axis.unitsPerMetre + 30;
    drawing::Block& model = drawing.modelSpace();
    // The left side at -80 clears the band's captions, which begin at -60, and the bottom at -60
    // leaves space under the band for the title and the scales.
    addPolyline(drawing, model, kFrameLayer, {{-80, -60}, {right + 20, -60}, {right + 20, top}, {-80, top}},
                0.5, true);
    addText(drawing, model, kFrameLayer, road.text(road.object(), "title", QStringLiteral("road")),
            {-70, -52, 0}, 5);
    // Drawing units are millimetres of the sheet: a picket is 100 m, a metre of height 1000 mm.
    addText(drawing, model, kTextLayer,
            L"Масштабы: гориз. 1:" + fixed(100000 / axis.unitsPerPicket, 0) + L", верт. 1:" +
                fixed(1000 / axis.unitsPerMetre, 0),
            {-70, -44, 0}, 2.5);
    drawing::writeDxf(drawing, target);
}

} // namespace kv::example
