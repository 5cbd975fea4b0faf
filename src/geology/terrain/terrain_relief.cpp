#include "geology/terrain/terrain_relief.h"

#include "model/entities/gl_plane.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kv {

namespace {

struct PlanBox
{
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;

    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
};

PlanBox planBoxOf(const GLPlaneDB& face)
{
    const SpacePoint& a = face.getP1();
    const SpacePoint& b = face.getP2();
    const SpacePoint& c = face.getP3();
    return {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
            std::max({a.y, b.y, c.y})};
}

bool isFinite(const SpacePoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

/// A face that the vertical through a plan point meets in one point. A wall or a sliver seen edge
/// on has (almost) no plan area, and rounding alone would give it a height far off the terrain.
bool hasPlanExtent(const GLPlaneDB& face)
{
    return isFinite(face.getP1()) && isFinite(face.getP2()) && isFinite(face.getP3()) &&
           std::fabs(face.getNormal().z) > kGeometryTolerance;
}

double planDistance(const SpacePoint& a, const SpacePoint& b)
{
    return std::hypot(double(b.x) - a.x, double(b.y) - a.y);
}

} // namespace

TerrainIndex::TerrainIndex(TerrainPlaneList planes)
{
    std::vector<PlanBox> boxes;
    for (Ref<GLPlaneDB>& face : planes) {
        if (face && hasPlanExtent(*face)) {
            boxes.push_back(planBoxOf(*face));
            faces_.push_back(std::move(face));
        }
    }
    if (faces_.empty())
        return;

    std::vector<float> sizes;
    sizes.reserve(boxes.size());
    PlanBox bounds = boxes.front();
    for (const PlanBox& box : boxes) {
        bounds = {std::min(bounds.minX, box.minX), std::min(bounds.minY, box.minY),
                  std::max(bounds.maxX, box.maxX), std::max(bounds.maxY, box.maxY)};
        sizes.push_back(std::max(box.width(), box.height()));
    }
    minX_ = bounds.minX;
    minY_ = bounds.minY;
    maxX_ = bounds.maxX;
    maxY_ = bounds.maxY;
    originX_ = bounds.minX;
    originY_ = bounds.minY;
    // The typical face sets the finest cells; larger faces go to coarser levels.
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    baseCellSize_ = std::max(double(sizes[sizes.size() / 2]), double(kGeometryTolerance));

    for (std::size_t face = 0; face < boxes.size(); ++face) {
        const PlanBox& box = boxes[face];
        int level = 0;
        while (std::ldexp(baseCellSize_, level) < std::max(box.width(), box.height()))
            ++level;
        if (std::find(levels_.begin(), levels_.end(), level) == levels_.end())
            levels_.push_back(level);
        // A face no larger than its cells meets at most two of them each way.
        for (std::int64_t row = cellAlong(box.minY - originY_, level);
             row <= cellAlong(box.maxY - originY_, level); ++row) {
            for (std::int64_t column = cellAlong(box.minX - originX_, level);
                 column <= cellAlong(box.maxX - originX_, level); ++column)
                cells_[{level, column, row}].push_back(std::uint32_t(face));
        }
    }
}

std::size_t TerrainIndex::CellHash::operator()(const Cell& cell) const
{
    const std::hash<std::int64_t> hash;
    return hash(cell.column) * 0x9E3779B97F4A7C15ULL ^ hash(cell.row) * 0xC2B2AE3D27D4EB4FULL ^
           std::size_t(cell.level);
}

// A face's cells and a point's cell come from the same monotone mapping, so a point within a
// face's plan box always lies in one of the face's cells, on cell borders too.
std::int64_t TerrainIndex::cellAlong(double offset, int level) const
{
    return static_cast<std::int64_t>(offset / std::ldexp(baseCellSize_, level));
}

std::optional<float> TerrainIndex::elevationAt(float x, float y) const
{
    // Written so that NaN falls outside as well.
    if (!(x >= minX_ && x <= maxX_ && y >= minY_ && y <= maxY_))
        return std::nullopt;
    std::optional<float> lowest;
    const SpacePoint point{x, y, 0};
    for (const int level : levels_) {
        const auto cell =
            cells_.find({level, cellAlong(x - originX_, level), cellAlong(y - originY_, level)});
        if (cell == cells_.end())
            continue;
        for (const std::uint32_t face : cell->second) {
            SpacePoint onFace;
            if (faces_[face]->coversPoint(point, onFace) && (!lowest || onFace.z < *lowest))
                lowest = onFace.z;
        }
    }
    return lowest;
}

std::vector<TextPair> makeNeighbourPairs(const SectionPoints& excavations)
{
    std::vector<TextPair> pairs;
    for (std::size_t i = 1; i < excavations.size(); ++i)
        pairs.push_back({excavations[i - 1].excavation, excavations[i].excavation});
    return pairs;
}

int reliefSampleCount(float distance, float intervalMm)
{
    const double count = double(distance) * 1000 / intervalMm;
    if (!(intervalMm > 0) || !(count >= 0))
        return 0;
    return count >= double(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

std::vector<SpacePoint> sampleRelief(const TerrainIndex& terrain, const SpacePoint& from,
                                     const SpacePoint& to, float intervalMm, const ReliefGoOn& goOn)
{
    const int count = reliefSampleCount(static_cast<float>(planDistance(from, to)), intervalMm);
    std::vector<SpacePoint> points;
    if (count < 2)
        return points;
    // t is a running float sum of the steps; the count bound and t < 1 both end the pair.
    const float step = 1.0f / float(count);
    float t = step;
    for (int index = 0; index < count - 1 && t < 1; ++index, t += step) {
        const SpacePoint plan{from.x + t * (to.x - from.x), from.y + t * (to.y - from.y), 0};
        if (goOn && !goOn({index, count, plan}))
            break;
        if (const std::optional<float> height = terrain.elevationAt(plan.x, plan.y))
            points.push_back({static_cast<float>(planDistance(from, plan)), *height, 0});
    }
    return points;
}

std::vector<TerrainRelief> readSectionRelief(const TerrainIndex& terrain, const SectionPoints& excavations,
                                             const std::function<SpacePoint(const std::wstring&)>& planOf,
                                             float intervalMm, const ReliefGoOn& goOn)
{
    std::vector<TerrainRelief> reliefs;
    for (TextPair& pair : makeNeighbourPairs(excavations)) {
        const SpacePoint from = planOf(pair.first);
        const SpacePoint to = planOf(pair.second);
        std::vector<SpacePoint> points = sampleRelief(terrain, from, to, intervalMm, goOn);
        if (!points.empty())
            reliefs.push_back({std::move(pair), std::move(points)});
    }
    return reliefs;
}

} // namespace kv
