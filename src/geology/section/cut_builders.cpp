#include "geology/section/cut_builders.h"

#include <algorithm>
#include <functional>

namespace kv {

namespace {

// The records a body of a stack carries, in their order. Body j of a stack of n entries lies between
// the levels j and j + 1: the foot (j = 0) between the side's end and the lowest boundary, the
// closing strip (j = n) between the highest boundary and the side's start.
enum class Rule {
    Top,      // A on the top line
    Bottom,   // B on the bottom line
    CutLower, // the cut point at the body's lower boundary, on the cut line
    CutUpper, // the cut point at its upper boundary, on the cut line
    EndUpper  // the same point on the piece from A to it
};
using StackRules = std::function<std::vector<Rule>(PairSide side, std::size_t j, std::size_t n)>;

std::vector<CornerRecord> recordsOf(const std::vector<Rule>& rules, const ColumnPair& pair,
                                    const CutLine& cut, const CutStack& stack, std::size_t j)
{
    std::vector<CornerRecord> records;
    for (Rule rule : rules) {
        switch (rule) {
        case Rule::Top:
            records.push_back(topLineRecord(cut, pair));
            break;
        case Rule::Bottom:
            records.push_back(bottomLineRecord(cut, pair));
            break;
        case Rule::CutLower:
            records.push_back(cutLineRecord(cut, stack.cutPoints.at(j - 1)));
            break;
        case Rule::CutUpper:
            records.push_back(cutLineRecord(cut, stack.cutPoints.at(j)));
            break;
        case Rule::EndUpper: {
            const SpacePoint& c = stack.cutPoints.at(j);
            records.push_back({{{c, CornerFlag::PinchOut}, fractionAlong(cut.top, c, c)},
                               {{cut.top, CornerFlag::PinchOut}, {c, CornerFlag::PinchOut}}});
            break;
        }
        }
    }
    return records;
}

/// One column of `stackPair` cut at `cut`, its bodies ended through `bodies` as bodies of `pair`.
void appendStack(const ColumnPair& pair, const ColumnPair& stackPair, PairSide side, const CutLine& cut,
                 const std::wstring& footName, const std::vector<SpacePoint>& ground, const StackRules& rules,
                 const BodyBuilder& bodies, LayerCases& out)
{
    CutStack stack = buildCutStack(stackPair, side, cut, footName, ground);
    const std::size_t n = stack.bodies.size() - 1;
    for (std::size_t j = 0; j <= n; ++j) {
        BodyDraft& body = stack.bodies[j];
        if (rules)
            body.corners = recordsOf(rules(side, j, n), stackPair, cut, stack, j);
        bodies.add(pair, std::move(body), out);
    }
}

// The records of several left entries against a filled right side: the end rule of the second left
// cut point, the lower cut point first in the right strips above the lowest one.
std::vector<Rule> manyToAnyRules(PairSide side, std::size_t j, std::size_t n)
{
    if (j == 0)
        return {Rule::CutUpper, Rule::Bottom, Rule::Top};
    if (j == n)
        return {Rule::CutLower, Rule::Top, Rule::Bottom};
    if (side == PairSide::Left)
        return {j == 1 ? Rule::EndUpper : Rule::CutUpper, Rule::CutLower, Rule::Bottom, Rule::Top};
    return j == 1 ? std::vector{Rule::CutUpper, Rule::CutLower, Rule::Bottom, Rule::Top}
                  : std::vector{Rule::CutLower, Rule::CutUpper, Rule::Bottom, Rule::Top};
}

// The records of a stack of wedges; the host, a stack without entries, carries the two ends.
std::vector<Rule> wedgeRules(PairSide side, std::size_t j, std::size_t n)
{
    if (n == 0)
        return {Rule::Top, Rule::Bottom};
    if (j == 0)
        return {Rule::Bottom, Rule::CutUpper, Rule::Top};
    if (j == n)
        return side == PairSide::Left ? std::vector{Rule::CutLower, Rule::Top, Rule::Bottom}
                                      : std::vector{Rule::Top, Rule::CutLower, Rule::Bottom};
    return {Rule::CutUpper, Rule::CutLower, Rule::Top, Rule::Bottom};
}

/// Both columns cut at one line, left bodies first.
void appendBothStacks(const ColumnPair& pair, const ColumnPair& stackPair, const CutLine& cut,
                      const FootNames& feet, const std::vector<SpacePoint>& ground, const StackRules& rules,
                      const BodyBuilder& bodies, LayerCases& out)
{
    appendStack(pair, stackPair, PairSide::Left, cut, feet.left, ground, rules, bodies, out);
    appendStack(pair, stackPair, PairSide::Right, cut, feet.right, ground, rules, bodies, out);
}

int relationAt(const ColumnPair& pair, std::size_t k)
{
    if (k >= pair.right.entries.size())
        return 0;
    return pair.left.entries[k].number < pair.right.entries[k].number ? 2 : 1;
}

/// One column of a group: from the boundary at index `first` (the side's end for the lowest group)
/// up to the boundary at index `next` (the side's start for the highest, which takes every entry
/// above `first`), with the entries between.
ColumnSide groupSide(const ColumnSide& side, std::size_t first, std::size_t next, bool lowest, bool highest)
{
    ColumnSide group = side;
    if (!lowest) {
        group.end = side.entries[first].bottom;
        group.bottomDepthText = side.entries[first].depthText;
    }
    if (!highest) {
        group.start = side.entries[next].bottom;
        group.topDepthText = side.entries[next].depthText;
    }
    const std::size_t from = std::min(lowest ? first : first + 1, side.entries.size());
    const std::size_t to = highest ? side.entries.size() : next;
    group.entries.assign(side.entries.begin() + std::ptrdiff_t(from),
                         side.entries.begin() + std::ptrdiff_t(to));
    return group;
}

} // namespace

std::vector<CutGroup> cutGroupsOf(const ColumnPair& pair)
{
    const std::size_t nL = pair.left.entries.size();
    ColumnPair numbers(pair);
    numbers.collectEntryNumbers(PairSide::Left);
    numbers.collectEntryNumbers(PairSide::Right);
    const int code = numbers.compareSideNumbersReverse();
    if (nL == 0)
        return {};
    if (code != 3 || pair.right.entries.empty())
        return {{0, nL - 1, code == 3 ? 2 : code}};
    std::vector<CutGroup> groups;
    for (std::size_t k = 0; k < nL; ++k) {
        const int relation = relationAt(pair, k);
        if (relation == 0 || (!groups.empty() && groups.back().relation == relation))
            groups.back().last = k;
        else
            groups.push_back({k, k, relation});
    }
    return groups;
}

LayerCases buildLayerManyToManyLast(const ColumnPair& pair, const FootNames& feet, const BodyBuilder& bodies)
{
    const std::vector<CutGroup> groups = cutGroupsOf(pair);
    LayerCases result;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const CutGroup& group = groups[g];
        const bool lowest = g == 0;
        const bool highest = g + 1 == groups.size();
        // The group meets the one above along the boundaries at the index where that one opens.
        const std::size_t next = highest ? 0 : groups[g + 1].first;
        ColumnPair groupPair(pair);
        groupPair.left = groupSide(pair.left, group.first, next, lowest, highest);
        groupPair.right = groupSide(pair.right, group.first, next, lowest, highest);
        // Above the lowest group each foot is the layer of the boundary the group starts at.
        const FootNames groupFeet =
            lowest ? feet
                   : FootNames{pair.left.entries[group.first].code, pair.right.entries[group.first].code};
        const std::vector<SpacePoint> ground = highest ? bodies.ground() : std::vector<SpacePoint>{};
        const CutLine cut = placeCutLine(groupPair, cutFractionsOf(group.relation), ground);
        appendBothStacks(pair, groupPair, cut, groupFeet, ground, {}, bodies, result);
    }
    return result;
}

LayerCases buildLayerManyToAny(const ColumnPair& pair, const FootNames& feet, const BodyBuilder& bodies)
{
    ColumnPair numbers(pair);
    numbers.collectNumbersDescending(PairSide::Left);
    numbers.collectNumbersDescending(PairSide::Right);
    const CutLine cut = placeCutLine(pair, cutFractionsOf(numbers.compareSideNumbers()), bodies.ground());
    LayerCases result;
    appendBothStacks(pair, pair, cut, feet, bodies.ground(), manyToAnyRules, bodies, result);
    return result;
}

LayerCases buildWedgesMany(const ColumnPair& pair, PairSide side, const std::wstring& footName,
                           const BodyBuilder& bodies)
{
    // The cut line lies at 0.7 of the top line from the entries' column (0.3 of the bottom line) when
    // every entry lies above the pair's layer, else at 0.3 (0.7).
    const bool entriesAbove = pair.areLayersNotAfter(side);
    const int code = (side == PairSide::Left) == entriesAbove ? 2 : 1;
    const CutLine cut = placeCutLine(pair, cutFractionsOf(code), bodies.ground());
    LayerCases result;
    appendStack(pair, pair, side, cut, footName, bodies.ground(), wedgeRules, bodies, result);
    appendStack(pair, pair, otherSide(side), cut, pair.key, bodies.ground(), wedgeRules, bodies, result);
    return result;
}

void registerCutCaseBuilders(LayerCaseDispatcher& dispatcher)
{
    auto feetOf = [](const LayerCaseContext& context, const ColumnPair& pair) {
        return FootNames{footNameOf(context, pair, PairSide::Left),
                         footNameOf(context, pair, PairSide::Right)};
    };
    auto bodiesOf = [](const LayerCaseContext& context, const ColumnPair& pair) {
        return makeBodyBuilder(context, pair);
    };
    using Build = LayerCases (*)(const ColumnPair&, const FootNames&, const BodyBuilder&);
    for (const auto& [kind, build] :
         {std::pair<LayerCaseKind, Build>{LayerCaseKind::ManyToManyLast, buildLayerManyToManyLast},
          {LayerCaseKind::ManyToAny, buildLayerManyToAny}})
        dispatcher.setBuilder(kind,
                              [=, build = build](const LayerCaseContext& context, const ColumnPair& pair) {
                                  return build(pair, feetOf(context, pair), bodiesOf(context, pair));
                              });
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        const LayerCaseKind kind =
            side == PairSide::Left ? LayerCaseKind::WedgesLeftMany : LayerCaseKind::WedgesRightMany;
        dispatcher.setBuilder(kind, [=](const LayerCaseContext& context, const ColumnPair& pair) {
            return buildWedgesMany(pair, side, footNameOf(context, pair, side), bodiesOf(context, pair));
        });
    }
}

} // namespace kv
