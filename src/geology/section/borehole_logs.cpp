/*
 * Supplies the section calculation with layers, elevations, kinds and distances from two sources:
 * tables filled by hand and an open project. The base class methods work only through the virtual
 * `layers` and `zText`, so both sources share one way of turning log text into numbers. A failed
 * lookup ends in a neutral value (an empty list or text, 0, or the borehole kind) instead of an
 * error. The project source keeps no copy of the tables and looks them up again on each call.
 */
#include "geology/section/borehole_logs.h"

#include "constants/excavations.h"
#include "model/project/idb_project.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// The comparison with it is strict. From a depth of 128 on, neighbouring floats lie about 1.5e-5
// apart, so there only an equal value matches.
constexpr float kDepthTolerance = 1e-5f;

} // namespace

float BoreholeLogs::depth(const std::wstring& borehole) const
{
    // Taking the maximum instead of the last layer makes the result independent of the log's
    // order; starting from 0 covers an empty log.
    float deepest = 0;
    for (const LogLayer& layer : layers(borehole))
        deepest = std::max(deepest, layer.depth);
    return deepest;
}

float BoreholeLogs::mouthElevation(const std::wstring& borehole) const
{
    return readFloatOr(zText(borehole), 0);
}

std::wstring BoreholeLogs::igeAtDepth(const std::wstring& borehole, float depth) const
{
    for (const LogLayer& layer : layers(borehole))
        if (std::fabs(layer.depth - depth) < kDepthTolerance)
            return layer.ige;
    return {};
}

void TableBoreholeLogs::add(const std::wstring& name, float z,
                            const std::vector<std::pair<std::wstring, float>>& layers, float position,
                            ExcavationKind kind)
{
    // An existing name is reused and its values overwritten, hence the clearing of its layers
    // below.
    Borehole& borehole = boreholes[name];
    borehole.zText = floatToString(z, 2);
    borehole.kind = kind;
    borehole.position = position;
    borehole.layers.clear();
    for (const auto& [ige, depth] : layers) {
        // Two decimals as the tables take them, a third one where the depth has it.
        std::wstring text = floatToString(depth, 3);
        // Only one zero goes: 2.5 is written 2.500 and kept as 2.50, while 2.125 stays whole.
        if (text.back() == L'0')
            text.pop_back();
        // The number is read back from the shortened text, so text and number of a layer agree as
        // they do for project logs.
        borehole.layers.push_back({ige, text, readFloatOr(text, 0)});
    }
}

std::vector<LogLayer> TableBoreholeLogs::layers(const std::wstring& borehole) const
{
    auto it = boreholes.find(borehole);
    return it == boreholes.end() ? std::vector<LogLayer>{} : it->second.layers;
}

std::wstring TableBoreholeLogs::zText(const std::wstring& borehole) const
{
    auto it = boreholes.find(borehole);
    return it == boreholes.end() ? std::wstring{} : it->second.zText;
}

ExcavationKind TableBoreholeLogs::excavationKind(const std::wstring& borehole) const
{
    auto it = boreholes.find(borehole);
    return it == boreholes.end() ? ExcavationKind::Borehole : it->second.kind;
}

int TableBoreholeLogs::layerOrder(const std::wstring& ige) const
{
    auto it = orders.find(ige);
    return it == orders.end() ? 0 : it->second;
}

float TableBoreholeLogs::pointDistance(const std::wstring& a, const std::wstring& b) const
{
    auto first = boreholes.find(a);
    auto second = boreholes.find(b);
    if (first == boreholes.end() || second == boreholes.end())
        return 0;
    return std::fabs(first->second.position - second->second.position);
}

std::wstring TableBoreholeLogs::kindLabel(const std::wstring& borehole) const
{
    return excavationKindLabel(excavationKind(borehole), Language::Russian);
}

std::vector<LogLayer> ProjectBoreholeLogs::layers(const std::wstring& borehole) const
{
    std::vector<LogLayer> result;
    const auto [first, last] = project_.getLithology().equal_range(PointRows{borehole});
    // The depth text is part of the row's key and the IGE part of its value. Layers keep the
    // table's order; nothing is sorted here.
    for (auto row = first; row != last; ++row)
        result.push_back({row->second.first, row->first.second, readFloatOr(row->first.second, 0)});
    return result;
}

// Null stands both for an unknown point and for one without records, so callers need a single
// check. The pointer refers to the project's own record and must not outlive a change to the
// points table.
const PointRecord* ProjectBoreholeLogs::firstRecord(const std::wstring& borehole) const
{
    const PointTable& points = project_.getPoints();
    auto it = points.find(borehole);
    return it == points.end() || it->second.records.empty() ? nullptr : &it->second.records.front();
}

std::wstring ProjectBoreholeLogs::zText(const std::wstring& borehole) const
{
    const PointRecord* record = firstRecord(borehole);
    return record ? record->z : std::wstring{};
}

float ProjectBoreholeLogs::pointDistance(const std::wstring& a, const std::wstring& b) const
{
    const PointRecord* first = firstRecord(a);
    const PointRecord* second = firstRecord(b);
    if (!first || !second)
        return 0;
    // The cast makes the subtraction and the squares run in double; only the result is narrowed. A
    // coordinate that is no number counts as 0.
    const double dx = double(readFloatOr(first->x, 0)) - readFloatOr(second->x, 0);
    const double dy = double(readFloatOr(first->y, 0)) - readFloatOr(second->y, 0);
    return float(std::sqrt(dx * dx + dy * dy));
}

std::wstring ProjectBoreholeLogs::kindLabel(const std::wstring& borehole) const
{
    return excavationKindLabel(excavationKind(borehole), language_);
}

ExcavationKind ProjectBoreholeLogs::excavationKind(const std::wstring& borehole) const
{
    const PointTable& points = project_.getPoints();
    auto it = points.find(borehole);
    // The kind belongs to the point, not to a record, so a point without records still reports its
    // own.
    return it == points.end() ? ExcavationKind::Borehole : it->second.kind;
}

int ProjectBoreholeLogs::layerOrder(const std::wstring& ige) const
{
    if (!project_.isStratigraphicIndexEmpty())
        return project_.getIgeStratigraphicOrder(ige);
    // Without a stratigraphic column the soil names of static probing give the order.
    const SoundingSoilTypeTable& names = project_.getSoundingSoilTypes();
    auto it = names.find(ige);
    // The order is the name's position in the table counted from 0, so the third name gives 2.
    return it == names.end() ? 0 : int(std::distance(names.begin(), it));
}

} // namespace kv
