#include "cad/chain_joining.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace kv {

namespace {

/// The exact bits of a point, with -0 counted as 0 so that equal points share a key.
struct PointKey
{
    std::uint32_t x, y, z;
    friend bool operator==(const PointKey&, const PointKey&) = default;
};

PointKey keyOf(const SpacePoint& point)
{
    return {std::bit_cast<std::uint32_t>(point.x + 0.0f), std::bit_cast<std::uint32_t>(point.y + 0.0f),
            std::bit_cast<std::uint32_t>(point.z + 0.0f)};
}

struct PointKeyHash
{
    std::size_t operator()(const PointKey& key) const
    {
        std::uint64_t hash = key.x;
        hash = hash * 0x9E3779B97F4A7C15ull ^ key.y;
        hash = hash * 0x9E3779B97F4A7C15ull ^ key.z;
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }
};

bool isJoinable(const ChainPiece& piece)
{
    const auto finite = [](const SpacePoint& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    };
    return !piece.vertical && finite(piece.first) && finite(piece.last);
}

/// The pieces at each end point, in list order, with a cursor past those already taken.
class EndIndex
{
public:
    explicit EndIndex(const std::vector<ChainPiece>& pieces)
    {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (!isJoinable(pieces[i]))
                continue;
            at_[keyOf(pieces[i].first)].pieces.push_back(i);
            if (!(pieces[i].last == pieces[i].first))
                at_[keyOf(pieces[i].last)].pieces.push_back(i);
        }
    }

    /// The earliest piece at `point` that is not taken yet, or npos.
    std::size_t nextFree(const SpacePoint& point, const std::vector<bool>& taken)
    {
        const auto found = at_.find(keyOf(point));
        if (found == at_.end())
            return npos;
        Entry& entry = found->second;
        while (entry.cursor < entry.pieces.size() && taken[entry.pieces[entry.cursor]])
            ++entry.cursor;
        return entry.cursor < entry.pieces.size() ? entry.pieces[entry.cursor] : npos;
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    struct Entry
    {
        std::vector<std::size_t> pieces;
        std::size_t cursor = 0;
    };
    std::unordered_map<PointKey, Entry, PointKeyHash> at_;
};

} // namespace

std::vector<std::vector<ChainLink>> findChains(const std::vector<ChainPiece>& pieces)
{
    EndIndex ends(pieces);
    std::vector<bool> taken(pieces.size(), false);
    std::vector<std::vector<ChainLink>> chains;
    for (std::size_t seed = 0; seed < pieces.size(); ++seed) {
        if (taken[seed] || !isJoinable(pieces[seed]))
            continue;
        taken[seed] = true;
        std::deque<ChainLink> chain{{seed, false}};
        // Backwards from the seed's first point each new piece must end where the chain begins,
        // forwards from its last point begin where the chain ends; a piece that meets it the
        // other way round is turned.
        for (const bool backwards : {true, false}) {
            SpacePoint end = backwards ? pieces[seed].first : pieces[seed].last;
            for (std::size_t next; (next = ends.nextFree(end, taken)) != EndIndex::npos;) {
                taken[next] = true;
                const SpacePoint& meeting = backwards ? pieces[next].last : pieces[next].first;
                const SpacePoint& far = backwards ? pieces[next].first : pieces[next].last;
                const bool reversed = !(meeting == end);
                const ChainLink link{next, reversed};
                backwards ? chain.push_front(link) : chain.push_back(link);
                end = reversed ? meeting : far;
            }
        }
        if (chain.size() > 1)
            chains.emplace_back(chain.begin(), chain.end());
    }
    return chains;
}

} // namespace kv
