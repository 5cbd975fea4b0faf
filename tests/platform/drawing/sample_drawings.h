/*
 * Builds a fixed sample drawing in memory for tests to work on. Small helpers fill in an entity's
 * layer and colour and a hatch boundary; the main function passes each shape through a local
 * lambda that turns it into an entity and adds it to model space. The insert finds its block by
 * name, so the two names must stay equal. Each call builds a new drawing and returns it by value.
 */
#pragma once

#include "platform/drawing/drawing.h"

namespace kv::drawing::samples {

constexpr double kPi = 3.14159265358979323846;

inline EntityCommon on(const std::wstring& layer, int color = kColorByLayer)
{
    EntityCommon common;
    common.layer = layer;
    common.color.index = color;
    return common;
}

// Callers give only the extra flags, such as External, since the polyline flag is added here. The
// callers below do not repeat the first point at the end.
inline HatchLoop polylineLoop(std::vector<std::pair<double, double>> points, int flags)
{
    HatchLoop loop;
    loop.flags = flags | HatchLoop::PolylinePath;
    for (const auto& [x, y] : points)
        loop.polyline.push_back({x, y, 0, 0, 0});
    return loop;
}

/// A drawing with one entity of every kind that the writer makes.
inline Drawing everyKind()
{
    Drawing drawing;
    // One layer has an indexed colour, one an RGB colour, and one is switched off and used by no
    // entity.
    drawing.addLayer(L"Геология").color = 3;
    drawing.addLayer(L"Разрез").rgb = 0x336699;
    drawing.addLayer(L"Пустой слой").on = false;
    // The lambda still uses this reference after addBlock below, so adding a block must not move
    // the existing ones.
    Block& model = drawing.modelSpace();
    auto add = [&](Shape shape, EntityCommon common) {
        drawing.addEntity(model, makeEntity(std::move(shape), std::move(common)));
    };

    add(Line{{0, 0, 0}, {10, 5, 0}}, on(L"Геология", 1));
    add(Point{{1, 2, 0}}, on(L"0"));
    add(Circle{{5, 5, 0}, 2.5}, on(L"Разрез"));
    add(Arc{{0, 0, 0}, 3, 0, kPi / 2}, on(L"0"));
    add(Ellipse{{20, 0, 0}, {4, 0, 0}, 0.5}, on(L"0"));
    LwPolyline flat;
    flat.vertices = {{0, 0, 0.5, 0.5, 0}, {10, 0, 0.5, 0.5, 0}, {10, 10, 0, 0, 0}};
    flat.closed = true;
    add(flat, on(L"Геология"));
    Polyline widths;
    widths.vertices = {{{0, 20, 0}, 1, 1}, {{5, 25, 0}, 1, 1}, {{10, 20, 0}, 1, 1}};
    add(widths, on(L"0"));
    Polyline spatial;
    spatial.flags = Polyline::Is3d;
    spatial.vertices = {{{0, 0, 1}}, {{1, 1, 2}}, {{2, 0, 3}}};
    add(spatial, on(L"0"));
    Spline spline;
    spline.controlPoints = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
    // Eight knots for four control points make a cubic (4 + 3 + 1); the fourfold end knots pin the
    // curve to its first and last control points.
    spline.knots = {0, 0, 0, 0, 1, 1, 1, 1};
    add(spline, on(L"0"));
    Text text;
    text.text = L"Суглинок Q^IV 50%% \\U+0041";
    text.position = {0, -5, 0};
    text.rotation = kPi / 2;
    add(text, on(L"Геология"));
    MText mtext;
    mtext.text = escapeMText(L"a\\b{c} ^ Глина");
    mtext.position = {3, -8, 0};
    mtext.width = 20;
    mtext.attachment = 5;
    add(mtext, on(L"0"));
    Hatch island;
    island.pattern = L"ANSI31";
    island.solid = false;
    // The offset is square to the 45° line and about 3.175 long, which is the spacing of the
    // lines.
    island.patternLines = {{kPi / 4, {0, 0, 0}, {-2.2450640303, 2.2450640303, 0}, {}}};
    island.loops.push_back(polylineLoop({{0, 0}, {30, 0}, {30, 20}, {0, 20}}, HatchLoop::External));
    HatchLoop hole;
    // No polyline flag here: this boundary is given as edges, a full circle spanning 11 to 19 by 6
    // to 14, inside the 30 by 20 rectangle.
    hole.flags = 0;
    hole.edges.push_back(HatchEdgeArc{{15, 10, 0}, 4, 0, 2 * kPi, true});
    island.loops.push_back(hole);
    add(island, on(L"Разрез"));
    Hatch solid;
    solid.loops.push_back(polylineLoop({{40, 0}, {45, 0}, {45, 5}}, HatchLoop::External));
    EntityCommon coloured = on(L"0", 1);
    coloured.color.rgb = 0xFF8000;
    add(solid, coloured);
    Block& sign = drawing.addBlock(L"Знак");
    drawing.addEntity(sign, makeEntity(Line{{0, 0, 0}, {1, 0, 0}}));
    Insert insert;
    insert.block = L"Знак";
    insert.position = {50, 50, 0};
    insert.rotation = kPi;
    insert.scale = {2, 2, 1};
    add(insert, on(L"0"));
    add(Face{{{{0, 0, 1}, {1, 0, 2}, {1, 1, 3}, {0, 1, 4}}}, 0}, on(L"0"));
    // The corners run in a zigzag, not round the rim as in the face above.
    add(Solid{{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}}}, on(L"0"));
    return drawing;
}

} // namespace kv::drawing::samples
