#pragma once

#include "base/geometry.h"
#include "model/project/project_records.h"
#include "model/records.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kv {

/// The terrain model's faces, found by plan position. A relief reading asks for one height per
/// millimetre of a section at the finest interval, so a point looks only at the faces whose plan
/// box meets its cell. Faces are filed by size on grids of doubling cells, each face in at most
/// four cells of its own grid, so that large and small faces, or a stray face far off the model,
/// cost neither memory nor time. The index keeps the faces it was built from.
class TerrainIndex
{
public:
    /// Linear in the faces. Faces without plan extent (walls, slivers, missing or unreadable
    /// corners) give no height and are left out.
    explicit TerrainIndex(TerrainPlaneList planes);

    /// The terrain's height at the plan point (x, y): the smallest height of the faces that cover
    /// the point, edges and corners included; none when no face does. Heights at or below 0 count.
    std::optional<float> elevationAt(float x, float y) const;

    std::size_t faceCount() const { return faces_.size(); }

private:
    struct Cell
    {
        int level = 0;
        std::int64_t column = 0;
        std::int64_t row = 0;

        friend bool operator==(const Cell&, const Cell&) = default;
    };
    struct CellHash
    {
        std::size_t operator()(const Cell& cell) const;
    };

    std::int64_t cellAlong(double offset, int level) const;

    TerrainPlaneList faces_;
    double originX_ = 0;
    double originY_ = 0;
    double baseCellSize_ = 1;
    float minX_ = 0;
    float minY_ = 0;
    float maxX_ = 0;
    float maxY_ = 0;
    std::vector<int> levels_; // the levels that hold faces
    std::unordered_map<Cell, std::vector<std::uint32_t>, CellHash> cells_;
};

/// The terrain along one pair of neighbouring excavations of a section: points (plan distance from
/// the first excavation in metres, terrain height, 0) by increasing distance.
struct TerrainRelief
{
    TextPair excavations;
    std::vector<SpacePoint> points;
};

/// The sample about to be read: its number from 0, the pair's sample count n (samples 0 to n - 2
/// at most) and its plan point.
struct ReliefSample
{
    int index = 0;
    int count = 0;
    SpacePoint plan;
};

/// Asked before each sample; false stops the reading of the pair there. A caller that keeps
/// answering false after a stop request ends every later pair at its first sample too.
using ReliefGoOn = std::function<bool(const ReliefSample&)>;

/// The neighbours of a section's excavation list: (1st, 2nd), (2nd, 3rd), ...; none for fewer than two.
std::vector<TextPair> makeNeighbourPairs(const SectionPoints& excavations);

/// The number of intervals between two excavations `distance` metres apart, for an interval in
/// millimetres: distance × 1000 / interval, truncated; 0 for an interval that is not positive.
int reliefSampleCount(float distance, float intervalMm);

/// The terrain between the plan points `from` and `to` at t = step, 2 step, ... while t < 1, with
/// step = 1 / n (`reliefSampleCount`) and at most n - 1 samples: the excavations themselves are not
/// sampled, and n below 2 gives no sample. A sample without terrain gives no point.
std::vector<SpacePoint> sampleRelief(const TerrainIndex& terrain, const SpacePoint& from,
                                     const SpacePoint& to, float intervalMm, const ReliefGoOn& goOn = {});

/// The relief of every neighbouring pair of a section with at least one point, in pair order;
/// `planOf` gives an excavation's plan position.
std::vector<TerrainRelief> readSectionRelief(const TerrainIndex& terrain, const SectionPoints& excavations,
                                             const std::function<SpacePoint(const std::wstring&)>& planOf,
                                             float intervalMm, const ReliefGoOn& goOn = {});

} // namespace kv
