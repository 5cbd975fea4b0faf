/*
 * Answers questions about a pair of neighbouring columns, whose sides hold numbered layer entries,
 * and cuts the outline between them. The number queries search both sides' entries and in places
 * count the pair's own number too; the collect methods store number lists that the compare methods
 * then read. Cutting works in a fixed order: buildEdgeSegments lays the outline out as a closed
 * chain, buildContourPoints replaces part of it by a chord, and buildSidePoints reads the new side
 * ends and lower boundary back from the result. The next cut therefore starts from the outline the
 * last one left.
 */
#include "geology/section/column_pair.h"

#include "model/geometry_functions.h"

#include <algorithm>
#include <stdexcept>

namespace kv {

namespace {

const char* const kSubscriptError = "invalid vector<T> subscript";

// A number may occur more than once on a side; this takes the uppermost in list order,
// lastIndexWithNumber the last. The pointer leads into `entries` and dies when that list changes.
const LayerEntry* firstEntryWithNumber(const ColumnSide& side, int n)
{
    auto it =
        std::find_if(side.entries.begin(), side.entries.end(), [n](const auto& e) { return e.number == n; });
    return it == side.entries.end() ? nullptr : &*it;
}

std::optional<std::size_t> lastIndexWithNumber(const ColumnSide& side, int n)
{
    for (std::size_t i = side.entries.size(); i-- > 0;)
        if (side.entries[i].number == n)
            return i;
    return std::nullopt;
}

const LayerEntry* firstEntryWithBottom(const ColumnSide& side, const SpacePoint& p)
{
    auto it = std::find_if(side.entries.begin(), side.entries.end(),
                           [&p](const auto& e) { return pointsEqual3(e.bottom, p); });
    return it == side.entries.end() ? nullptr : &*it;
}

/// Walks the numbers from `hi` down, one past `lo`, while at most `count` have been found; the
/// side lists take every number found on the way, the pair's list only the first `count`.
enum class Overflow {
    Keep,
    Drop
};
// `hi` is listed without a test. With hi 5, lo 2, count 3 and the numbers 5, 3, 2 present, the
// walk still tries 1 after the third find; if 1 is present too, Keep lists it and Drop does not.
template <typename Contains>
std::vector<int> numbersDownFrom(int hi, int lo, std::size_t count, Overflow overflow, Contains contains)
{
    std::vector<int> result{hi};
    std::size_t found = 1;
    int k = hi;
    do {
        --k;
        if (contains(k)) {
            ++found;
            if (overflow == Overflow::Keep || found <= count)
                result.push_back(k);
        }
    } while (k >= lo && found <= count);
    return result;
}

// Gives 1 when the left list ends in the greater number, 2 when the right one does. Equal ends
// give 3, except for two single numbers: {4, 2} against {3} gives 2, {5, 2} against {3, 2} gives
// 3, {5} against {5} the passed value.
int compareLastNumbers(const std::vector<int>& l, const std::vector<int>& r, int whenEmptyOrEqualSingles)
{
    if (l.empty() || r.empty())
        return whenEmptyOrEqualSingles;
    if (l.size() == 1 && r.size() == 1) {
        if (l[0] == r[0])
            return whenEmptyOrEqualSingles;
        return l[0] > r[0] ? 1 : 2;
    }
    if (l.back() == r.back())
        return 3;
    return l.back() > r.back() ? 1 : 2;
}

/// The pair's own number and all entries' numbers folded by `pick`.
template <typename Pick>
int extremeLayerNumber(const ColumnPair& pair, Pick pick)
{
    int result = pair.number;
    for (const ColumnSide* s : {&pair.left, &pair.right})
        for (const LayerEntry& e : s->entries)
            result = pick(result, e.number);
    return result;
}

// A positive `dy` lowers y.
void shiftPoint(SpacePoint& p, float dy)
{
    p.y -= dy;
}

} // namespace

SpacePoint dividePoint(const SpacePoint& p, float s)
{
    if (s == 0)
        return p;
    return {p.x / s, p.y / s, p.z / s};
}

// The ratio of two lengths has no sign, so it tells a place along the segment only for a point
// that lies on it. From x 0 to 10, a point at 4 gives 0.4; a segment of no length gives 0 instead
// of dividing by it.
float fractionAlong(const SpacePoint& a, const SpacePoint& b, const SpacePoint& p)
{
    const float length = subtractPoints(b, a).length();
    return length == 0 ? 0.f : subtractPoints(p, a).length() / length;
}

// The check also catches size() - 1 on an empty side, which wraps to a huge index and throws here.
const LayerEntry& ColumnSide::entry(std::size_t index) const
{
    if (index >= entries.size())
        throw std::out_of_range(kSubscriptError);
    return entries[index];
}

// Later entries move up by one, so indexes and entry pointers taken before the call no longer fit.
void ColumnSide::removeLayer(std::size_t index)
{
    if (index >= entries.size())
        throw std::out_of_range(kSubscriptError);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
}

// Only these five members are taken over. The target keeps its own points, number lists and
// segments, which then need collecting or building for the new data.
ColumnPair& ColumnPair::operator=(const ColumnPair& other)
{
    kind = other.kind;
    key = other.key;
    number = other.number;
    left = other.left;
    right = other.right;
    return *this;
}

// Gives 1 for the left side, 2 for the right, 0 for neither; a number on both sides counts as
// left.
int ColumnPair::findLayerSide(int n) const
{
    if (firstEntryWithNumber(left, n))
        return 1;
    return firstEntryWithNumber(right, n) ? 2 : 0;
}

int ColumnPair::getRightNumberState(int n) const
{
    return firstEntryWithNumber(right, n) ? 2 : 1;
}

// The right side wins, and the last entry where the number repeats. Since 0 also means not found,
// the caller has to know that the number is there and on which side.
std::size_t ColumnPair::findLayerIndex(int n) const
{
    if (auto i = lastIndexWithNumber(right, n))
        return *i;
    return lastIndexWithNumber(left, n).value_or(0);
}

std::wstring ColumnPair::findLayerCode(int n) const
{
    for (const ColumnSide* s : {&right, &left})
        if (const LayerEntry* e = firstEntryWithNumber(*s, n))
            return e->code;
    return {};
}

bool ColumnPair::containsSideNumber(PairSide s, int n) const
{
    if (firstEntryWithNumber(side(s), n))
        return true;
    // The pair's own number counts as present on either side, except in a pair of kind 0 with
    // entries on both sides, where only the entries count.
    return n == number && !(kind == 0 && !left.entries.empty() && !right.entries.empty());
}

bool ColumnPair::containsNumber(int n) const
{
    return containsSideNumber(PairSide::Left, n) || containsSideNumber(PairSide::Right, n);
}

int ColumnPair::getMaxLayerNumber() const
{
    return extremeLayerNumber(*this, [](int a, int b) { return std::max(a, b); });
}

int ColumnPair::getMinLayerNumber() const
{
    return extremeLayerNumber(*this, [](int a, int b) { return std::min(a, b); });
}

// Throws std::out_of_range for a side without entries.
bool ColumnPair::isBeforeLastLayer(PairSide s) const
{
    return number < side(s).entry(side(s).entries.size() - 1).number;
}

// True for a side without entries.
bool ColumnPair::areLayersNotAfter(PairSide s) const
{
    const auto& entries = side(s).entries;
    return std::none_of(entries.begin(), entries.end(), [this](const auto& e) { return e.number > number; });
}

bool ColumnPair::isSecondEntryOfKey(PairSide s) const
{
    return side(s).entry(1).code == key;
}

bool ColumnPair::hasTextsOnBothSides() const
{
    return left.topDepthText == L"0.0" && right.topDepthText == L"0.0";
}

// Later matches overwrite earlier ones: an entry's code beats the key at a side's end, and the
// right side beats the left.
std::wstring ColumnPair::findCodeAtPoint(const SpacePoint& p) const
{
    std::wstring code;
    if (pointsEqual3(p, left.end) || pointsEqual3(p, right.end))
        code = key;
    for (const ColumnSide* s : {&left, &right})
        if (const LayerEntry* e = firstEntryWithBottom(*s, p))
            code = e->code;
    return code;
}

std::wstring ColumnPair::findNeighbourCodeAtPoint(const SpacePoint& p) const
{
    std::wstring code;
    for (const ColumnSide* s : {&left, &right}) {
        const LayerEntry* e = firstEntryWithBottom(*s, p);
        if (!e)
            continue;
        const std::size_t i = static_cast<std::size_t>(e - s->entries.data());
        // The neighbour is the entry before; the first entry takes the one after it, and a lone
        // entry gives its own code.
        const std::size_t neighbour = i > 0 ? i - 1 : std::min<std::size_t>(1, s->entries.size() - 1);
        code = s->entries[neighbour].code;
    }
    return code;
}

// Lists each occurrence after the first: 3, 5, 3, 3 gives 3, 3. The entry count less this list's
// size is thus the count of distinct numbers.
std::vector<int> ColumnPair::collectRepeatedNumbers(PairSide s) const
{
    std::vector<int> repeats;
    const auto& entries = side(s).entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto seen = std::find_if(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(i),
                                 [&](const auto& e) { return e.number == entries[i].number; });
        if (seen != entries.begin() + static_cast<std::ptrdiff_t>(i))
            repeats.push_back(entries[i].number);
    }
    return repeats;
}

void ColumnPair::collectNumbersDescending(PairSide s)
{
    const auto& entries = side(s).entries;
    const std::size_t count = entries.size() - collectRepeatedNumbers(s).size();
    int hi = 0;
    int lo = entries.empty() ? 0 : entries.front().number;
    for (const LayerEntry& e : entries) {
        hi = std::max(hi, e.number);
        lo = std::min(lo, e.number);
    }
    // An empty side lists the single number 0.
    const auto found =
        numbersDownFrom(hi, lo, count, Overflow::Keep, [&](int k) { return containsSideNumber(s, k); });
    // The numbers are added to what the list already holds, whereas collectEntryNumbers clears its
    // list first.
    auto& target = sideNumbers(s);
    target.insert(target.end(), found.begin(), found.end());
}

std::size_t ColumnPair::collectEntryNumbers(PairSide s)
{
    auto& target = sideEntryNumbers(s);
    target.clear();
    for (const LayerEntry& e : side(s).entries)
        target.push_back(e.number);
    return target.size();
}

void ColumnPair::collectLayerNumbers()
{
    // Repeats count here, and so the limit is the number of entries, not of distinct numbers. For
    // entries 1, 3 and 2 and the pair's number 4 it is 3, and the list becomes 4, 3, 2.
    const std::size_t total = left.entries.size() + right.entries.size();
    numbers = numbersDownFrom(getMaxLayerNumber(), getMinLayerNumber(), total, Overflow::Drop,
                              [this](int k) { return containsNumber(k); });
}

void ColumnPair::removeNumber(PairSide s, int n)
{
    auto& list = sideNumbers(s);
    if (auto it = std::find(list.begin(), list.end(), n); it != list.end())
        list.erase(it);
}

// These lists are collected in descending order, so their last numbers are the lowest of each
// side; the reverse comparison reads the last entries in side order instead.
int ColumnPair::compareSideNumbers() const
{
    return compareLastNumbers(leftNumbers, rightNumbers, 0);
}

int ColumnPair::compareSideNumbersReverse() const
{
    return compareLastNumbers(leftEntryNumbers, rightEntryNumbers, 3);
}

// The chain runs along the top, down the right column, back through `points` from right to left
// and up the left column, giving four segments plus one for each point. It appends, which is why
// cut clears the list first.
void ColumnPair::buildEdgeSegments()
{
    std::vector<SpacePoint> chain{left.start, right.start, right.end};
    chain.insert(chain.end(), points.begin(), points.end());
    chain.push_back(left.end);
    chain.push_back(left.start);
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        edgeSegments.push_back({chain[i], chain[i + 1]});
}

void ColumnPair::buildContourPoints(const SpacePoint& p, const SpacePoint& q)
{
    // Where an end of the chord meets the outline: its segment and its place along it.
    const auto meet = [this](const SpacePoint& x) -> std::optional<std::pair<std::size_t, float>> {
        // A vertex shared by two segments is credited to the earlier one, at its far end.
        for (std::size_t i = 0; i < edgeSegments.size(); ++i) {
            const Segment& s = edgeSegments[i];
            if (isPointOnSegment(s[0], s[1], x))
                return std::pair{i, fractionAlong(s[0], s[1], x)};
        }
        return std::nullopt;
    };
    const auto atP = meet(p);
    const auto atQ = meet(q);
    // A chord whose ends do not both lie on the outline cuts nothing.
    if (!atP || !atQ) {
        contourSegments = edgeSegments;
        return;
    }
    // The outline from the left start up to the first end met, the chord, then on from the other
    // end: what lay between the two ends is the part cut off.
    const bool pFirst = *atP <= *atQ;
    const SpacePoint& first = pFirst ? p : q;
    const SpacePoint& second = pFirst ? q : p;
    const std::size_t from = std::min(atP->first, atQ->first);
    const std::size_t to = std::max(atP->first, atQ->first);
    // With no lower points the segments are top 0, right 1, bottom 2, left 3. A chord from the
    // right column to the left keeps 0, shortens 1 and 3, and drops 2.
    std::vector<Segment> result(edgeSegments.begin(), edgeSegments.begin() + std::ptrdiff_t(from));
    for (Segment piece : {Segment{edgeSegments[from][0], first}, Segment{first, second},
                          Segment{second, edgeSegments[to][1]}})
        if (pointsDiffer3(piece[0], piece[1]))
            result.push_back(std::move(piece));
    result.insert(result.end(), edgeSegments.begin() + std::ptrdiff_t(to) + 1, edgeSegments.end());
    contourSegments = std::move(result);
}

void ColumnPair::cut(const SpacePoint& p, const SpacePoint& q)
{
    edgeSegments.clear();
    buildEdgeSegments();
    buildContourPoints(p, q);
    buildSidePoints();
}

bool ColumnPair::isCornerPoint(const SpacePoint& p) const
{
    for (const SpacePoint* c : {&left.start, &left.end, &right.start, &right.end})
        if (pointsEqual3(*c, p))
            return true;
    return false;
}

void ColumnPair::buildSidePoints()
{
    std::optional<std::size_t> rightEndSegment;
    for (std::size_t i = 0; i < contourSegments.size(); ++i) {
        const Segment& s = contourSegments[i];
        // These segments touch the top line's corners from the top line's side and say nothing
        // about the side ends.
        if (pointsEqual3(s[0], left.start) || pointsEqual3(s[1], right.start))
            continue;
        // The segment leaving the right start is what remains of the right column, and the one
        // arriving at the left start what remains of the left, so their other ends are the new
        // side ends.
        if (pointsEqual3(s[0], right.start)) {
            right.end = s[1];
            rightEndSegment = i;
        }
        if (pointsEqual3(s[1], left.start))
            left.end = s[0];
    }
    // The remaining lower boundary: the chain that leaves the new right end, up to the new left end.
    points.clear();
    if (!rightEndSegment)
        return;
    SpacePoint at = right.end;
    for (std::size_t i = *rightEndSegment + 1; i < contourSegments.size(); ++i) {
        const Segment& s = contourSegments[i];
        // Only segments that continue from the current point are followed, which keeps `points` in
        // order from right to left.
        if (!pointsEqual3(s[0], at))
            continue;
        at = s[1];
        if (pointsEqual3(at, left.end))
            break;
        if (!isCornerPoint(at) && std::find_if(points.begin(), points.end(), [&](const auto& p) {
                                      return pointsEqual3(p, at);
                                  }) == points.end())
            points.push_back(at);
    }
}

// Both segment lists move along with the sides and points, so the outline still matches them
// without being rebuilt.
void ColumnPair::shiftVertically(float dy)
{
    for (ColumnSide* s : {&left, &right}) {
        shiftPoint(s->start, dy);
        shiftPoint(s->end, dy);
        for (LayerEntry& e : s->entries) {
            shiftPoint(e.top, dy);
            shiftPoint(e.bottom, dy);
        }
    }
    for (SpacePoint& p : points)
        shiftPoint(p, dy);
    for (auto* list : {&edgeSegments, &contourSegments})
        for (Segment& s : *list)
            for (SpacePoint& p : s)
                shiftPoint(p, dy);
}

// Divides the side into count + 1 equal parts and lists the inner points from the bottom up: for a
// side from y 0 down to -8 and count 3 they are -6, -4, -2. A count of 0 gives none.
std::vector<SpacePoint> placeLayerEnds(const ColumnSide& side, std::size_t count)
{
    std::vector<SpacePoint> ends;
    const SpacePoint up = subtractPoints(side.start, side.end);
    for (std::size_t k = 1; k <= count; ++k) {
        const float t = float(k) / float(count + 1);
        ends.push_back({side.end.x + up.x * t, side.end.y + up.y * t, side.end.z + up.z * t});
    }
    return ends;
}

// A point on a shared vertex belongs to the earlier segment. Fewer than two points give none;
// testing i + 1 keeps an empty polyline from wrapping the size.
std::optional<SegmentHit> findSegmentOf(const std::vector<SpacePoint>& polyline, const SpacePoint& p)
{
    for (std::size_t i = 0; i + 1 < polyline.size(); ++i)
        if (isPointOnSegment(polyline[i], polyline[i + 1], p))
            return SegmentHit{polyline[i], i};
    return std::nullopt;
}

} // namespace kv
