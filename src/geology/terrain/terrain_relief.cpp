#include "geology/terrain/terrain_relief.h"

#include "model/entities/gl_plane.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kv {

namespace {

// The grid holds at most this many cells per face, so that a few large faces over a wide model
// cannot make it outgrow the model itself.
constexpr double kMaxCellsPerFace = 2;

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

std::size_t cellIndex(double offset, double cellSize, std::size_t count)
{
    return std::min(count - 1, static_cast<std::size_t>(offset / cellSize));
}

std::size_t cellsAlong(double extent, double cellSize)
{
    return std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(extent / cellSize)));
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

    PlanBox bounds = boxes.front();
    double sizeSum = 0;
    for (const PlanBox& box : boxes) {
        bounds = {std::min(bounds.minX, box.minX), std::min(bounds.minY, box.minY),
                  std::max(bounds.maxX, box.maxX), std::max(bounds.maxY, box.maxY)};
        sizeSum += std::max(box.width(), box.height());
    }

    // Cells of about a face's size hold a few faces each; the cap keeps the grid linear.
    const double width = bounds.width();
    const double height = bounds.height();
    const double cellLimit = kMaxCellsPerFace * double(faces_.size()) + 1;
    double cellSize = std::max(sizeSum / double(faces_.size()), double(kGeometryTolerance));
    while (double(cellsAlong(width, cellSize)) * double(cellsAlong(height, cellSize)) > cellLimit)
        cellSize *= 2;
    grid_ = {bounds.minX, bounds.minY, cellSize, cellsAlong(width, cellSize), cellsAlong(height, cellSize)};

    // Counted first, then filled: one flat array of face numbers, cell after cell.
    cellStart_.assign(grid_.columns * grid_.rows + 1, 0);
    std::vector<CellRange> ranges;
    ranges.reserve(boxes.size());
    for (const PlanBox& box : boxes) {
        const CellRange& r = ranges.emplace_back(cellsOf(box.minX, box.minY, box.maxX, box.maxY));
        for (std::size_t row = r.firstRow; row <= r.lastRow; ++row) {
            for (std::size_t column = r.firstColumn; column <= r.lastColumn; ++column)
                ++cellStart_[row * grid_.columns + column + 1];
        }
    }
    for (std::size_t cell = 1; cell < cellStart_.size(); ++cell)
        cellStart_[cell] += cellStart_[cell - 1];
    faceOrder_.resize(cellStart_.back());
    std::vector<std::size_t> filled(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t face = 0; face < ranges.size(); ++face) {
        const CellRange& r = ranges[face];
        for (std::size_t row = r.firstRow; row <= r.lastRow; ++row) {
            for (std::size_t column = r.firstColumn; column <= r.lastColumn; ++column)
                faceOrder_[filled[row * grid_.columns + column]++] = face;
        }
    }
}

// A face's cells and a point's cell come from the same monotone mapping, so a point within a
// face's plan box always lies in one of the face's cells, on cell borders too.
std::size_t TerrainIndex::columnOf(float x) const
{
    return cellIndex(double(x) - grid_.originX, grid_.cellSize, grid_.columns);
}

std::size_t TerrainIndex::rowOf(float y) const
{
    return cellIndex(double(y) - grid_.originY, grid_.cellSize, grid_.rows);
}

TerrainIndex::CellRange TerrainIndex::cellsOf(float minX, float minY, float maxX, float maxY) const
{
    return {columnOf(minX), columnOf(maxX), rowOf(minY), rowOf(maxY)};
}

std::optional<float> TerrainIndex::elevationAt(float x, float y) const
{
    if (faces_.empty())
        return std::nullopt;
    const double offsetX = double(x) - grid_.originX;
    const double offsetY = double(y) - grid_.originY;
    // Written so that NaN falls outside as well.
    if (!(offsetX >= 0 && offsetY >= 0 && offsetX <= grid_.columns * grid_.cellSize &&
          offsetY <= grid_.rows * grid_.cellSize))
        return std::nullopt;

    const std::size_t cell = rowOf(y) * grid_.columns + columnOf(x);
    std::optional<float> lowest;
    const SpacePoint point{x, y, 0};
    for (std::size_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
        SpacePoint onFace;
        if (faces_[faceOrder_[k]]->coversPoint(point, onFace) && (!lowest || onFace.z < *lowest))
            lowest = onFace.z;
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
