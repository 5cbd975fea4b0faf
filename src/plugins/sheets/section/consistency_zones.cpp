#include "plugins/sheets/section/consistency_zones.h"

#include "cad/cad_write_column_controller.h"

namespace kv {

namespace {

/// A borehole's zones are drawn as a line through their middle when they have this code.
constexpr ConsistencyCode kLineCode = 3;
constexpr int kVirtualPoint = static_cast<int>(ExcavationKind::Virtual);

SpacePoint middle(const std::array<SpacePoint, 2>& edge)
{
    return {edge[0].x + (edge[1].x - edge[0].x) * 0.5f, edge[0].y + (edge[1].y - edge[0].y) * 0.5f, 0};
}

void writeZone(SectionSheet& sheet, const ConsistencyCell& zone)
{
    const std::wstring& layer = sheet.layers().hatchLayer();
    if (zone.code == kLineCode) {
        sheet.cad.addLine(middle(zone.topEdge), middle(zone.bottomEdge), layer);
        return;
    }
    // The ring P0, P1, P3, P2; the writer closes it, so P0 is not repeated, which would add a
    // boundary loop of zero length.
    const auto flat = [](const SpacePoint& p) { return SpacePoint{p.x, p.y, 0}; };
    sheet.cad.addHatchWithAngle(
        {flat(zone.topEdge[0]), flat(zone.topEdge[1]), flat(zone.bottomEdge[1]), flat(zone.bottomEdge[0])},
        zone.code, layer);
}

} // namespace

void writeConsistencyZones(SectionSheet& sheet, const SectionCalcResult& result)
{
    for (const auto& [column, zones] : result.consistencyCells) {
        if (column.kind == kVirtualPoint)
            continue;
        for (const ConsistencyCell& zone : zones)
            writeZone(sheet, zone);
    }
}

} // namespace kv
