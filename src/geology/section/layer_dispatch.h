#pragma once

#include "geology/section/body_builder.h"
#include "geology/section/cut_construction.h"
#include "geology/section/relief_line.h"
#include "geology/section/ruler.h"

#include <array>
#include <functional>
#include <string>

namespace kv {

// Which case builder draws a pair, by the entries on each side and the pair's kind.

enum class LayerCaseKind : int {
    None, // no body
    OneToOne,
    OneToMany,
    ManyToManyLast,
    ManyToAny,
    WedgeLeftOne,
    WedgesLeftTwo,
    WedgesLeftMany,
    WedgeRightOne,
    WedgesRightTwo,
    WedgesRightMany,
    EmptyBothSides,
    EmptyPinchedLeft,
    EmptyPinchedRight,
    SplitLine, // both columns cut along one line, each foot after its own borehole
    Count
};

/// The builder for the pair. Kind 20, facing edges that touch or overlap, and a pair without
/// entries that pinches out at both columns get none. A pair without a common layer (kind 18) with
/// no entry on a side, or with one on each, takes the split line, where its own builder would name a
/// body "-1" and lose the last layers.
LayerCaseKind chooseLayerCase(const ColumnPair& pair);

/// What the builders read besides the pair.
struct LayerCaseContext
{
    const RulerMarks* marks = nullptr;
    ReliefSources relief;
    bool lensesSection = false; // "isLensesSection": columns only, no bodies
    bool nameNearHole = false;  // "isNameIgeNearHoleSection"
    /// The IGE a borehole has at a depth (a depth text as the pair stores it); empty when none.
    std::function<std::wstring(const std::wstring& borehole, const std::wstring& depthText)> lithologyAt;
    /// The ground between the columns of the couple being built, from top to top; empty outside a
    /// couple. Every body of the couple is cut off above it, also in pairs below the surface.
    std::vector<SpacePoint> coupleGround;
};

/// The ground between the pair's columns when the layer starts at the ground in both, else empty.
std::vector<SpacePoint> groundOfPair(const LayerCaseContext& context, const ColumnPair& pair);
/// The context for the pairs of one couple: its ground is that of the pair that starts at the ground.
LayerCaseContext coupleContext(const LayerCaseContext& context, const std::vector<ColumnPair>& couplePairs);
/// The ground above which the pair's bodies are cut off: the couple's, else the pair's own.
std::vector<SpacePoint> cutGroundOf(const LayerCaseContext& context, const ColumnPair& pair);
/// The body builder of a pair: its own ground for the construction, `cutGroundOf` to cut its bodies.
BodyBuilder makeBodyBuilder(const LayerCaseContext& context, const ColumnPair& pair);
/// The IGE of the side's own borehole at the side's bottom; the pair's key when the log has none.
std::wstring footNameOf(const LayerCaseContext& context, const ColumnPair& pair, PairSide side);

/// The layers that one column shows inside the pair, lowest first: the side's own layer from its
/// end up to the lowest entry, then each entry up to the next one or to the start.
struct LoggedLayer
{
    SpacePoint lower;
    SpacePoint upper;
    std::wstring code;
};
std::vector<LoggedLayer> loggedLayers(const LayerCaseContext& context, const ColumnPair& pair, PairSide side);

/// One logged layer judged beside its column: `at` is the point of the facing edge at the middle
/// depth of the part of the layer that lies under the ground there, `body` the body whose outline
/// runs along the column through that point (none: null).
struct LoggedLayerCheck
{
    PairSide side = PairSide::Left;
    LoggedLayer layer;
    SpacePoint at;
    const LayerCase* body = nullptr;
    bool agrees() const { return body != nullptr && body->text == layer.code; }
};

/// The logged layers of both columns, each judged on the body that lies against its column at its
/// middle. Only what the log shows counts: a layer without thickness, one that the ground removes
/// entirely beside its column, and the part of a side below its borehole's depth are not judged. The
/// checks point into `bodies`.
std::vector<LoggedLayerCheck> checkLoggedLayers(const LayerCaseContext& context, const ColumnPair& pair,
                                                const LayerCases& bodies);
/// The same under a given ground instead of the pair's own.
std::vector<LoggedLayerCheck> checkLoggedLayers(const LayerCaseContext& context, const ColumnPair& pair,
                                                const LayerCases& bodies,
                                                const std::vector<SpacePoint>& ground);

/// True when a body against a column carries another IGE than the column's log shows at the middle
/// of one of its layers, or no body lies there.
bool contradictsLogs(const LayerCaseContext& context, const ColumnPair& pair, const LayerCases& bodies);
bool contradictsLogs(const LayerCaseContext& context, const ColumnPair& pair, const LayerCases& bodies,
                     const std::vector<SpacePoint>& ground);

using LayerCaseBuilder = std::function<LayerCases(const LayerCaseContext&, const ColumnPair&)>;

/// Calls the builder that `chooseLayerCase` names and hands back its bodies in order. Where those
/// bodies contradict a log, the pair is divided along the split line instead. The split line is
/// built in; every other builder is registered by its owner.
class LayerCaseDispatcher
{
public:
    LayerCaseDispatcher();

    void setBuilder(LayerCaseKind kind, LayerCaseBuilder builder);
    bool hasBuilder(LayerCaseKind kind) const { return bool(builders_.at(std::size_t(kind))); }
    /// Replaces the test that sends a contradicting result to the split line.
    void setSplitLineCheck(
        std::function<bool(const LayerCaseContext&, const ColumnPair&, LayerCaseKind, const LayerCases&)>
            check);

    /// std::logic_error when the builder the pair needs is not registered.
    LayerCases buildLayerCases(const LayerCaseContext& context, const ColumnPair& pair) const;

private:
    std::array<LayerCaseBuilder, std::size_t(LayerCaseKind::Count)> builders_;
    std::function<bool(const LayerCaseContext&, const ColumnPair&, LayerCaseKind, const LayerCases&)>
        needsSplitLine_;
};

/// The split line as a registered builder: ground from the context, feet after their boreholes.
LayerCases buildSplitLineCase(const LayerCaseContext& context, const ColumnPair& pair);

} // namespace kv
