/*
 * Builds the fixed set of drawing entities that the project tests save, load and compare. Ids are
 * derived from a number instead of being random, so two calls give separate objects with equal
 * content, and a parent can be named before it is built. One test project uses the list for its
 * terrain model, its profile and its cross profile, so the same ids occur in all three.
 */
#pragma once

#include "model/entities/gl_arc.h"
#include "model/entities/gl_block.h"
#include "model/entities/gl_hatch.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_polygon.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_spline.h"
#include "model/entities/gl_text.h"

namespace kv::test {

// Adds n to the first field, so different numbers give different ids: fixedId(1) starts with
// 0x0f8fad5c.
inline Id fixedId(int n)
{
    Id id;
    id.data1 = 0x0f8fad5bu + static_cast<std::uint32_t>(n);
    id.data2 = 0xd9cb;
    id.data3 = 0x469f;
    id.data4 = {0xa1, 0x65, 0x70, 0x86, 0x77, 0x28, 0x95, 0x0e};
    return id;
}

/// One drawing entity of every stored kind, a block holding two of them, and a hatch, which the file
/// does not store.
inline GLObjectList everyEntityKind()
{
    const SpacePoint red{1, 0, 0};
    // The parts below carry this id as their last argument, so it has to be known before the block
    // is made.
    const Id block = fixedId(1);
    // Near 257395.9 a float moves in steps of 1/64, so the text's first coordinate is really
    // 257395.90625.
    GLObjectList blockParts = {
        makeRef<GLLineDB>(fixedId(2), SpacePoint{0, 0, 0}, SpacePoint{0, 5, 0}, 1.5f, red, LineType::Dotted,
                          block),
        makeRef<GLTextDB>(fixedId(3), L"ИГЭ-2а", SpacePoint{257395.9f, 667920.5f, 36.3f}, 2.5f, red, 90.0f,
                          block),
    };
    auto polygon = makeRef<GLPolygonDB>(fixedId(5), std::vector<SpacePoint>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}},
                                        SpacePoint{0, 0, 1}, -3.25f, Id{});
    polygon->setXOffset(7.5f);
    HatchMask mask{};
    mask.fill(0xAA);
    // The second polyline carries fixedId(6), the id of the first, as its last argument, so a link
    // between entities outside a block is covered too.
    return {
        makeRef<GLLineDB>(fixedId(0), SpacePoint{1, 2, 3}, SpacePoint{4, 5, 6}, 2, red,
                          static_cast<LineType>(7), Id{}),
        makeRef<GLBlockDB>(block, std::move(blockParts), Id{}, L"Профиль_группа"),
        makeRef<GLHatchDB>(fixedId(4), std::vector<SpacePoint>{{0, 0, 0}, {1, 1, 0}, {0, 1, 0}}, mask, red,
                           Id{}),
        polygon,
        makeRef<GLPolyLineDB>(fixedId(6), std::vector<SpacePoint>{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, red, 1.0f,
                              true, LineType::Dashed, Id{}),
        makeRef<GLPolyLineDB>(fixedId(7), std::vector<SpacePoint>{{0, 0, 0}, {0, 9, 0}}, red, 3.0f, false,
                              LineType::Dotted, fixedId(6)),
        makeRef<GLCircleDB>(fixedId(8), SpacePoint{5, 5, 0}, std::vector<SpacePoint>{{1, 1, 1}}, 4.0f,
                            CircleFill::Ring, red, Id{}),
        makeRef<GLSplineDB>(fixedId(9), std::vector<float>{0, 1, 2}, std::vector<float>{5, 6, 7},
                            std::vector<float>{0, 0, 0, 0, 1, 1, 1}, red, LineType::Dashed, 0.25f, Id{}),
        makeRef<GLEllipseDB>(fixedId(10), SpacePoint{2, 2, 0}, 2.0f, 1.0f, red, Id{}),
        makeRef<GLArcDB>(fixedId(11), SpacePoint{3, 3, 0}, 1.5f, 30.0f, 120.0f, red, Id{}),
    };
}

} // namespace kv::test
