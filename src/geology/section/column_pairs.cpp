#include "geology/section/column_pairs.h"

#include "platform/numbers.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kv {

namespace {

constexpr float kDepthTolerance = 1e-5f;
constexpr int kDepthDecimals = 2;
/// Moves a point from a column's left side to the side that faces its right neighbour.
constexpr SpacePoint kColumnEdgeOffset{3, 0, 0};

SpacePoint addPoints(const SpacePoint& a, const SpacePoint& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

std::wstring depthText(float depth)
{
    return floatToString(depth, kDepthDecimals);
}

bool sameDepth(float a, float b)
{
    return std::fabs(a - b) < kDepthTolerance;
}

/// One column of a couple while its pairs are built: its logged layers, which of them a pair has
/// taken, and the offset that every point of its side of a pair gets.
struct SideLog
{
    PairSide side;
    BoreholeRef ref;
    std::vector<LogLayer> layers;
    std::vector<bool> used;
    float depth = 0;
    SpacePoint offset;
    const std::vector<LayerCell>& cells; // the column's cells, one a layer in the log's order
    /// (depth, index) of every layer, by depth: the look-ups by depth take a logarithmic time.
    std::vector<std::pair<float, std::size_t>> byDepth;
    /// For each IGE its layers, the shallowest first, so that the lowest free one is found at the back.
    std::map<std::wstring, std::vector<std::size_t>> byIge;

    SideLog(PairSide side_, const BoreholeRef& ref_, const BoreholeLogs& logs,
            const std::vector<LayerCell>& cells_)
        : side(side_), ref(ref_), layers(logs.layers(ref_.name)), used(layers.size(), false),
          depth(logs.depth(ref_.name)), cells(cells_)
    {
        for (std::size_t i = 0; i < layers.size(); ++i) {
            byDepth.emplace_back(layers[i].depth, i);
            byIge[layers[i].ige].push_back(i);
        }
        std::sort(byDepth.begin(), byDepth.end());
        // The left column's points face the right one, unless it is a virtual column without width.
        if (side == PairSide::Left && ref.kind != int(ExcavationKind::Virtual))
            offset = kColumnEdgeOffset;
    }

    /// The first layer whose bottom lies within the tolerance of `d`.
    std::optional<std::size_t> layerAt(float d) const
    {
        auto it =
            std::lower_bound(byDepth.begin(), byDepth.end(), std::pair(d - kDepthTolerance, std::size_t(0)));
        if (it == byDepth.end() || !sameDepth(it->first, d))
            return std::nullopt;
        return it->second;
    }
    const LayerCell* cellAt(float d) const
    {
        // The cells are made from the same log, one a layer in its order.
        const std::optional<std::size_t> i = layerAt(d);
        return i && cells.size() == layers.size() ? &cells[*i] : nullptr;
    }
    /// The depth as the log writes it where a layer ends there, so that a look-up by the text finds
    /// the layer; two decimals elsewhere.
    std::wstring depthTextAt(float d) const
    {
        const std::optional<std::size_t> i = layerAt(d);
        return i ? layers[*i].depthText : depthText(d);
    }
    SpacePoint columnBottom() const { return cells.empty() ? SpacePoint{} : cells.back().bottomEdge[0]; }

    void markAtDepth(float d)
    {
        if (const std::optional<std::size_t> i = layerAt(d))
            used[*i] = true;
    }

    /// The layers strictly between two depths, the deepest first.
    template <class Visit>
    void forEachBetween(float from, float to, Visit visit) const
    {
        auto first = std::upper_bound(byDepth.begin(), byDepth.end(), from,
                                      [](float value, const auto& entry) { return value < entry.first; });
        auto last = std::lower_bound(byDepth.begin(), byDepth.end(), to,
                                     [](const auto& entry, float value) { return entry.first < value; });
        for (auto it = last; it > first;)
            visit((--it)->second);
    }

    /// Takes the lowest layer of the IGE that no pair has taken yet.
    std::optional<std::size_t> takeLowestFree(const std::wstring& ige)
    {
        auto it = byIge.find(ige);
        if (it == byIge.end())
            return std::nullopt;
        std::vector<std::size_t>& free = it->second;
        while (!free.empty() && used[free.back()])
            free.pop_back();
        if (free.empty())
            return std::nullopt;
        const std::size_t j = free.back();
        free.pop_back();
        used[j] = true;
        return j;
    }
};

class CouplePairing
{
public:
    CouplePairing(const ColumnCouple& couple, const PairingSource& source)
        : source_(source), left_(PairSide::Left, couple.left, source.logs, source.cells.at(couple.left)),
          right_(PairSide::Right, couple.right, source.logs, source.cells.at(couple.right))
    {}

    std::vector<ColumnPair> build()
    {
        for (std::size_t i = left_.layers.size(); i-- > 0;) {
            const std::optional<std::size_t> match = takeMatchingLayer(left_.layers[i].ige);
            if (!match)
                continue;
            left_.used[i] = true;
            const float vL = left_.layers[i].depth;
            const float vR = right_.layers[*match].depth;
            if (pairs_.empty())
                addDeepestCommonLayer(left_.layers[i].ige, vL, vR);
            else
                addFurtherCommonLayer(left_.layers[i].ige, vL, vR);
        }
        if (pairs_.empty())
            pairs_.push_back(noCommonLayerPair());
        else
            completeTopmostPair();
        return std::move(pairs_);
    }

private:
    /// The right layer of that IGE, the lowest one not taken yet.
    std::optional<std::size_t> takeMatchingLayer(const std::wstring& ige)
    {
        return right_.takeLowestFree(ige);
    }

    SpacePoint layerBottom(const SideLog& s, float depth) const
    {
        const LayerCell* cell = s.cellAt(depth);
        return addPoints(cell ? cell->bottomEdge[0] : s.columnBottom(), s.offset);
    }
    SpacePoint layerTop(const SideLog& s, float depth) const
    {
        const LayerCell* cell = s.cellAt(depth);
        return addPoints(cell ? cell->topEdge[0] : s.columnBottom(), s.offset);
    }
    /// The column's mouth on the side's own edge.
    SpacePoint mouth(const SideLog& s) const
    {
        return s.layers.empty() ? addPoints(s.columnBottom(), s.offset) : layerTop(s, s.layers.front().depth);
    }
    float mouthY(const SideLog& s) const
    {
        auto it = source_.mouths.find(s.ref);
        return it == source_.mouths.end() ? 0.f : it->second.y;
    }

    /// The boundaries strictly between two depths, the deepest first, taken by the pair. The
    /// bounds are the rows' own depths, never their rounded texts.
    std::vector<LayerEntry> collectLayersBetween(SideLog& s, float from, float to)
    {
        std::vector<LayerEntry> entries;
        s.forEachBetween(from, to, [&](std::size_t i) {
            const LogLayer& layer = s.layers[i];
            entries.emplace_back(layer.ige, source_.logs.layerOrder(layer.ige), layer.depthText,
                                 layerTop(s, layer.depth), layerBottom(s, layer.depth));
            s.markAtDepth(layer.depth);
        });
        return entries;
    }

    ColumnSide makeSide(const SideLog& s, std::wstring top, std::wstring bottom, SpacePoint start,
                        SpacePoint end, std::vector<LayerEntry> entries) const
    {
        return {s.ref.name, s.ref.kind, std::move(top), std::move(bottom), start, end, std::move(entries)};
    }

    /// The pair of a common layer from its bottom; its top and entries come with the next layer up.
    ColumnPair plainPair(const std::wstring& ige, float vL, float vR) const
    {
        return {ige, source_.logs.layerOrder(ige), kPairPlain,
                makeSide(left_, L"", left_.depthTextAt(vL), left_.offset, layerBottom(left_, vL), {}),
                makeSide(right_, L"", right_.depthTextAt(vR), SpacePoint{}, layerBottom(right_, vR), {})};
    }

    void push(ColumnPair pair, float leftBottom, float rightBottom)
    {
        pairs_.push_back(std::move(pair));
        bottoms_.push_back({leftBottom, rightBottom});
    }

    void addDeepestCommonLayer(const std::wstring& ige, float vL, float vR)
    {
        if (!(sameDepth(left_.depth, vL) && sameDepth(right_.depth, vR))) {
            push(bottomPair(vL, vR), left_.depth, right_.depth);
            right_.markAtDepth(right_.depth);
        }
        push(plainPair(ige, vL, vR), vL, vR);
    }

    /// The region below the deepest common layer, down to the lower of the two bottoms. Both ends lie
    /// at that level on their own facing edges, except that a borehole ending with the common layer
    /// and reaching lower has no thickness there while the other ends at its own bottom.
    ColumnPair bottomPair(float vL, float vR)
    {
        const bool leftEnds = sameDepth(left_.depth, vL);
        const bool rightEnds = sameDepth(right_.depth, vR);
        const SpacePoint leftStart = layerBottom(left_, vL);
        const SpacePoint rightStart = layerBottom(right_, vR);
        const SpacePoint leftBottom = layerBottom(left_, left_.depth);
        const SpacePoint rightBottom = layerBottom(right_, right_.depth);
        const float low = std::min(leftBottom.y, rightBottom.y);
        SpacePoint leftEnd{leftStart.x, low, 0};
        SpacePoint rightEnd{rightStart.x, low, 0};
        if (leftEnds && leftBottom.y <= rightBottom.y) {
            leftEnd = leftStart;
            rightEnd = rightBottom;
        } else if (rightEnds && rightBottom.y <= leftBottom.y) {
            rightEnd = rightStart;
            leftEnd = leftBottom;
        }

        // Named after the soil the continuing borehole ends in.
        const bool rightHigher = mouthY(right_) > mouthY(left_);
        const SideLog& named = leftEnds || (!rightEnds && rightHigher) ? right_ : left_;
        const std::wstring key = source_.logs.igeAtDepth(named.ref.name, named.depth);
        const bool leftHigher = mouthY(left_) > mouthY(right_);
        const int kind = leftHigher && rightEnds ? kPairBottomRightEnds : kPairPlain;

        ColumnSide leftSide = makeSide(left_, left_.depthTextAt(vL), left_.depthTextAt(left_.depth),
                                       leftStart, leftEnd, collectLayersBetween(left_, vL, left_.depth));
        ColumnSide rightSide = makeSide(right_, right_.depthTextAt(vR), right_.depthTextAt(right_.depth),
                                        rightStart, rightEnd, collectLayersBetween(right_, vR, right_.depth));
        return {key, source_.logs.layerOrder(key), kind, std::move(leftSide), std::move(rightSide)};
    }

    /// Closes the last pair at this layer and opens the pair of this layer below it.
    void addFurtherCommonLayer(const std::wstring& ige, float vL, float vR)
    {
        closeLastPair(left_.depthTextAt(vL), right_.depthTextAt(vR), layerBottom(left_, vL),
                      layerBottom(right_, vR), vL, vR);
        push(plainPair(ige, vL, vR), vL, vR);
    }

    void closeLastPair(std::wstring leftTop, std::wstring rightTop, SpacePoint leftStart,
                       SpacePoint rightStart, float fromL, float fromR)
    {
        ColumnPair& last = pairs_.back();
        const auto [bottomL, bottomR] = bottoms_.back();
        last.left.topDepthText = std::move(leftTop);
        last.left.start = leftStart;
        last.left.entries = collectLayersBetween(left_, fromL, bottomL);
        last.right.topDepthText = std::move(rightTop);
        last.right.start = rightStart;
        last.right.entries = collectLayersBetween(right_, fromR, bottomR);
        right_.markAtDepth(bottomR);
    }

    void completeTopmostPair()
    {
        closeLastPair(kSurfaceDepthText, kSurfaceDepthText, mouth(left_), mouth(right_), 0, 0);
        pairs_.back().kind = kPairPlain;
    }

    ColumnPair noCommonLayerPair()
    {
        ColumnSide leftSide =
            makeSide(left_, kSurfaceDepthText, left_.depthTextAt(left_.depth), mouth(left_),
                     layerBottom(left_, left_.depth), collectLayersBetween(left_, 0, left_.depth));
        ColumnSide rightSide =
            makeSide(right_, kSurfaceDepthText, right_.depthTextAt(right_.depth), mouth(right_),
                     layerBottom(right_, right_.depth), collectLayersBetween(right_, 0, right_.depth));
        return {kNoLayerKey, 0, kPairNoCommonLayer, std::move(leftSide), std::move(rightSide)};
    }

    const PairingSource& source_;
    SideLog left_;
    SideLog right_;
    std::vector<ColumnPair> pairs_;
    std::vector<std::pair<float, float>> bottoms_; // each pair's bottom depths in the two logs
};

} // namespace

std::vector<ColumnCouple> buildCouples(const std::vector<BoreholeRef>& boreholes, bool startEdge,
                                       bool endEdge)
{
    std::vector<ColumnCouple> couples;
    if (boreholes.empty())
        return couples;
    const auto edgeOf = [](const BoreholeRef& b) {
        return BoreholeRef{b.name, int(ExcavationKind::Virtual), true};
    };
    if (startEdge)
        couples.push_back({edgeOf(boreholes.front()), boreholes.front()});
    for (std::size_t i = 0; i + 1 < boreholes.size(); ++i)
        couples.push_back({boreholes[i], boreholes[i + 1]});
    if (endEdge)
        couples.push_back({boreholes.back(), edgeOf(boreholes.back())});
    return couples;
}

std::vector<ColumnPair> buildCouplePairs(const ColumnCouple& couple, const PairingSource& source)
{
    if (!source.cells.contains(couple.left) || !source.cells.contains(couple.right))
        return {};
    return CouplePairing(couple, source).build();
}

PairMap buildColumnPairs(const std::vector<ColumnCouple>& couples, const PairingSource& source)
{
    PairMap pairs;
    for (const ColumnCouple& couple : couples)
        if (!pairs.contains(couple))
            pairs.emplace(couple, buildCouplePairs(couple, source));
    return pairs;
}

} // namespace kv
