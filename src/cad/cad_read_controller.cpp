/*
 * Turns what the CAD program holds in its open drawing into the program's own records: plan
 * shapes, texts, relief planes and blocks. A read clears the caches, walks the entities through
 * the automation interface, and passes each by its class name to a converter, which projects
 * shapes from tilted planes onto the plan. Block references are exploded recursively, and a stack
 * of block names guards against self-reference. One path reads the model space item by item; the
 * other collects the block references through a selection set and strings their short lines into
 * polylines. Progress calls process events, so a stop flag can change during a read; a stopped
 * read returns nothing.
 */
#include "cad/cad_read_controller.h"

#include "base/mexception.h"
#include "cad/chain_joining.h"
#include "model/entities/gl_arc.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_polygon.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_spline.h"
#include "model/entities/gl_text.h"
#include "platform/drawing/drawing.h"
#include "platform/fonts/drawing_fonts.h"
#include "platform/fonts/text_layout.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace kv {

namespace {

/// Radians to degrees, as the text records keep their rotation.
constexpr float kDegreesPerRadian = 57.29578f;
/// The diameter of the circle that stands for a point.
constexpr float kPointDiameter = 0.5f;
/// The type code of the typed array of a selection filter: 16-bit integers.
constexpr int kFilterTypeArray = 2;
/// Selection mode: every entity of the drawing.
constexpr int kSelectAll = 5;
/// The group code of an entity's class in a selection filter.
constexpr int kBlockClassCode = 100;

// Processes pending events even without a bar, so handlers of the user interface run in the middle
// of a read. The loops therefore look at `stopRequested_` again after calling this.
void showProgress(QProgressBar* bar, int value)
{
    if (bar)
        bar->setValue(value);
    QCoreApplication::processEvents();
}

// A null bar is accepted, so converters can pass their bar on without checking it.
void setRange(QProgressBar* bar, int maximum)
{
    if (bar)
        bar->setRange(0, maximum);
}

// Works on its own copy, because the parameter is taken by value; the caller's points keep their
// heights.
std::vector<SpacePoint> flattened(std::vector<SpacePoint> points)
{
    for (SpacePoint& point : points)
        point.z = 0;
    return points;
}

/// Chords enough for an arc of a polyline to look round: this many a full turn.
constexpr double kArcChordsPerTurn = 128;

/// Appends the arc from `from` to `to` whose bulge is the tangent of a quarter of its angle,
/// counter-clockwise when positive, without its first point.
void appendArc(std::vector<SpacePoint>& points, const SpacePoint& from, const SpacePoint& to, double bulge)
{
    // The ends are widened to double before subtracting, so that nearby points with large
    // coordinates don't lose more digits in float arithmetic.
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    // The bulge must be finite and not zero, since the centre's offset divides by it; `withArcs`
    // checks this. Going from (0, 0) to (2, 0), a bulge of 1 gives an angle of pi, an offset of 0
    // and the centre (1, 0). A bulge of about 0.414 gives a quarter turn, an offset of 0.5 and the
    // centre (1, 1).
    const double angle = 4 * std::atan(bulge);
    // The centre lies off the chord's middle, to the left of it for a counter-clockwise arc.
    const double offset = (1 - bulge * bulge) / (4 * bulge);
    // (-dy, dx) is the chord turned left by 90 degrees, so a negative bulge, whose offset changes
    // sign, puts the centre on the other side.
    const double cx = from.x + dx / 2 - dy * offset, cy = from.y + dy / 2 + dx * offset;
    const double vx = from.x - cx, vy = from.y - cy;
    // The count grows with the angle: a half circle gets 64 chords. At least two are used, so that
    // even a very flat arc keeps one point between its ends.
    const int chords =
        std::max(2, int(std::ceil(std::abs(angle) * kArcChordsPerTurn / (2 * std::numbers::pi))));
    for (int i = 1; i < chords; ++i) {
        // Turns the vector from the centre to the start by a growing share of the angle. For the
        // half circle from (0, 0) to (2, 0) the middle step is a turn of pi/2 and gives (1, -1): a
        // counter-clockwise arc passes below a chord that runs to the right.
        const double turn = angle * i / chords, c = std::cos(turn), s = std::sin(turn);
        points.push_back({float(cx + vx * c - vy * s), float(cy + vx * s + vy * c), from.z});
    }
    // The end is added as given instead of being computed, so rounding can't open a gap before the
    // next segment.
    points.push_back(to);
}

/// The points of a polyline whose segments may be arcs: vertex i's bulge bends the segment that
/// starts at it, the last one's the closing segment of a closed polyline.
std::vector<SpacePoint> withArcs(const std::vector<SpacePoint>& vertices, const std::vector<double>& bulges,
                                 bool closed)
{
    // Infinite and NaN bulges count as straight, like zero. `bulges` is indexed by vertex and must
    // be at least as long as `vertices`.
    const auto bends = [&bulges](std::size_t i) { return bulges[i] != 0 && std::isfinite(bulges[i]); };
    bool bent = false;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        bent = bent || bends(i);
    // Straight polylines come back unchanged. An empty list leaves here too, which is what makes
    // `vertices.front()` below valid.
    if (!bent)
        return vertices;
    std::vector<SpacePoint> points{vertices.front()};
    // Each step adds a segment without its first point, which the step before has already added;
    // the start vertex is put in beforehand.
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        if (bends(i))
            appendArc(points, vertices[i], vertices[i + 1], bulges[i]);
        else
            points.push_back(vertices[i + 1]);
    }
    // Only a bent closing segment needs points of its own; a straight one follows from the closed
    // flag that the record gets. The arc ends on the first vertex, which is already in the list,
    // so that repeated point is removed.
    if (closed && vertices.size() > 1 && bends(vertices.size() - 1)) {
        appendArc(points, vertices.back(), vertices.front(), bulges.back());
        points.pop_back(); // the loop closes itself
    }
    return points;
}

/// How a one-line text lies on the point that its alignment places: 0 left, 1 centre, 2 right,
/// 3 aligned and 5 fitted between two points, 4 middle; 0 on the base line, 1 bottom, 2 middle, 3 top.
struct TextAlignment
{
    int horizontal = 0;
    int vertical = 0;

    /// Whether the text hangs from its alignment point rather than starting at its insertion point.
    bool placesByAlignmentPoint() const
    {
        // Aligned (3) and fitted (5) texts start at their insertion point as long as their
        // vertical alignment is 0; any vertical alignment other than 0 moves the text to its
        // alignment point.
        return (horizontal != 0 && horizontal != 3 && horizontal != 5) || vertical != 0;
    }
};

/// Where the base line of a text `advance` long and `height` high starts when its alignment puts
/// it at `at`, turned by `rotation` radians. The bottom is taken for the base line.
SpacePoint alignedTextOrigin(const SpacePoint& at, TextAlignment alignment, double advance, double height,
                             double rotation)
{
    // `along` is the way back on the base line from the alignment point to the text's start,
    // `across` the way down from it. Horizontal 4 centres the text in both directions, whatever
    // the vertical value is.
    const double along = alignment.horizontal == 1 || alignment.horizontal == 4 ? advance / 2
                         : alignment.horizontal == 2                            ? advance
                                                                                : 0;
    const double across = alignment.vertical == 2 || alignment.horizontal == 4 ? height / 2
                          : alignment.vertical == 3                            ? height
                                                                               : 0;
    const double cosine = std::cos(rotation), sine = std::sin(rotation);
    // Steps back by `along` and down by `across` in the text's turned axes. A right, top text of
    // advance 4 and height 2 at (10, 5) starts at (6, 3) without rotation, and at (12, 1) when
    // turned by 90 degrees.
    return {float(at.x - along * cosine + across * sine), float(at.y - along * sine - across * cosine), at.z};
}

/// Where a point of a figure's plane shows on the plan.
SpacePoint onPlan(const drawing::PlaneAxes& plane, const SpacePoint& point, double elevation)
{
    // The elevation is the distance from the origin along the plane's normal. In a tilted plane it
    // shifts the point on the plan as well, so it has to enter before the height is dropped.
    const drawing::Vec3 world = plane.toWorld({point.x, point.y, elevation});
    return {float(world.x), float(world.y), 0};
}

std::vector<SpacePoint> onPlan(const drawing::PlaneAxes& plane, std::vector<SpacePoint> points,
                               double elevation)
{
    // The call with a single point picks the other overload, so this is no recursion.
    for (SpacePoint& point : points)
        point = onPlan(plane, point, elevation);
    return points;
}

/// The direction on the plan, in radians, of the direction `angle` of a figure's plane.
double planAngle(const drawing::PlaneAxes& plane, double angle)
{
    // The height of the direction is ignored, so what comes back is the angle of its projection,
    // between -pi and pi.
    const drawing::Vec3 direction = plane.direction(angle);
    return std::atan2(direction.y, direction.x);
}

/// The record of an ellipse of the plan, whose minor axis turns counter-clockwise from its major.
Ref<GLObjectDB> ellipseRecord(const drawing::Ellipse& ellipse, const SpacePoint& colour, const Id& ownerId)
{
    // A major axis of (3, 4) with ratio 0.5 gives half-axes 5 and 2.5. The sweep takes the axis
    // direction first, then the start and end parameters, all in radians.
    const double major = std::hypot(ellipse.majorAxis.x, ellipse.majorAxis.y);
    const EllipseSweep sweep{float(std::atan2(ellipse.majorAxis.y, ellipse.majorAxis.x)),
                             float(ellipse.startParameter), float(ellipse.endParameter)};
    return makeRef<GLEllipseDB>(newId(), SpacePoint{float(ellipse.center.x), float(ellipse.center.y), 0},
                                float(major), float(major * ellipse.ratio), sweep, colour, ownerId);
}

/// The plan of the arc of `radius` about `centre` (a point of the plan) in a tilted plane: an
/// ellipse, or a part of one, squeezed across the plane's slope.
drawing::Ellipse arcOnPlan(const drawing::PlaneAxes& plane, const SpacePoint& centre, double radius,
                           double start, double end)
{
    // A point of the arc at angle t is centre + u cos t + v sin t, and dropping the heights of u
    // and v projects it. The arc's own angles can therefore be handed on as parameters of these
    // two conjugate half-diameters.
    const drawing::Vec3 u{plane.xAxis.x * radius, plane.xAxis.y * radius, 0};
    const drawing::Vec3 v{plane.yAxis.x * radius, plane.yAxis.y * radius, 0};
    return drawing::ellipseOfConjugates({centre.x, centre.y, 0}, u, v, start, end);
}

/// Takes the records of kind `Record` that `wanted` accepts out of the block, in order.
template <class Record, class Wanted>
GLObjectList takeRecordsOf(GLBlockDB& block, Wanted&& wanted)
{
    // Sorts the entities into two lists and keeps their order in both. The taken records are no
    // longer in the block afterwards, so the caller has to put them, or what was made of them,
    // back.
    GLObjectList taken;
    GLObjectList kept;
    for (const Ref<GLObjectDB>& entity : block.getEntities()) {
        const auto* record = dynamic_cast<const Record*>(entity.get());
        if (record && wanted(*record))
            taken.push_back(entity);
        else
            kept.push_back(entity);
    }
    block.setEntities(std::move(kept));
    return taken;
}

/// The records strung by `findChains`: lone pieces keep their places, and each chain's polyline,
/// with the width, colour and owner of its earliest piece, follows them.
template <class Piece, class Ends, class Points>
GLObjectList joinPieces(const GLObjectList& records, Ends&& endsOf, Points&& pointsOf)
{
    // `pieces` and `typed` run parallel to `records`, because the chains refer to pieces by index.
    // A record of another kind therefore still gets an entry: null in `typed`, and a piece flagged
    // like a vertical one.
    std::vector<ChainPiece> pieces;
    std::vector<Piece*> typed;
    for (const Ref<GLObjectDB>& record : records) {
        auto* piece = dynamic_cast<Piece*>(record.get());
        typed.push_back(piece);
        pieces.push_back(piece ? endsOf(*piece) : ChainPiece{{}, {}, true});
    }
    // The loop below dereferences `typed` for each link without a check, so it relies on
    // `findChains` leaving out flagged pieces and returning no empty chain.
    const auto chains = findChains(pieces);
    std::vector<bool> chained(records.size(), false);
    GLObjectList polylines;
    for (const auto& chain : chains) {
        std::vector<SpacePoint> points;
        // The earliest piece is the one with the lowest index in `records`, which need not be the
        // one where the chain starts.
        std::size_t earliest = chain.front().piece;
        for (const ChainLink& link : chain) {
            chained[link.piece] = true;
            earliest = std::min(earliest, link.piece);
            std::vector<SpacePoint> own = pointsOf(*typed[link.piece]);
            // A reversed link is a piece met at its far end, so its points are turned round to run
            // in the chain's direction.
            if (link.reversed)
                std::reverse(own.begin(), own.end());
            // Each piece contributes all its points, both ends included. A line from (0, 0) to (1,
            // 0) followed by a reversed one from (2, 0) to (1, 0) gives (0, 0), (1, 0), (1, 0),
            // (2, 0).
            points.insert(points.end(), own.begin(), own.end());
        }
        const Piece& first = *typed[earliest];
        polylines.push_back(makeRef<GLPolyLineDB>(newId(), points, first.getColor(), first.getWidth(), false,
                                                  LineType::KeepsPattern, first.getOwnerId()));
    }
    GLObjectList joined;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Records that are not vertical are marked as processed whether or not they became part of
        // a chain; vertical ones and those of other kinds stay unmarked. The mark is set on the
        // caller's own objects.
        if (typed[i] && !typed[i]->isVertical())
            typed[i]->setProcessed(true);
        if (!chained[i])
            joined.push_back(records[i]);
    }
    joined.insert(joined.end(), polylines.begin(), polylines.end());
    return joined;
}

} // namespace

// The base constructor gets no log stream. It checks the installed support files and throws
// MException when one is missing, so constructing a reader can fail.
CADReadController::CADReadController(ISettings* settings, QString installation)
    : CADController(settings, nullptr, std::move(installation))
{}

CADLoadModelController::CADLoadModelController(ISettings* settings, QString installation)
    : CADReadController(settings, std::move(installation))
{}

void CADReadController::beginRead()
{
    // Layer colours are kept for a single read, since layers can be recoloured or another drawing
    // opened before the next one. The stop flag is not touched here.
    layerColors_.clear();
    explodingBlocks_.clear();
}

void CADReadController::endRead()
{
    // Resets the stop flag for the next read. The readers must test the flag before calling this,
    // or a stopped read would pass for a complete one.
    stopRequested_ = false;
}

// Puts all the layer names in group 0. `readEntities` takes relief faces from the layers of group
// 1, which is not filled here, so it is up to the caller to sort layers into it.
LayerGroups CADReadController::readLayers()
{
    Ref<AutomationObject> layers = getObjectProperty(getDocument(), kCadLayers);
    if (!layers)
        return {};
    std::vector<std::wstring> names;
    const int count = getIntProperty(layers.get(), kCadCount);
    for (int i = 0; i < count; ++i) {
        if (Ref<AutomationObject> layer = callForObject(layers.get(), kCadItem, {ComVariant::fromInt(i)}))
            names.push_back(getStringProperty(layer.get(), kCadName));
    }
    // A drawing without readable layers gives an empty map, not a group 0 without names.
    if (names.empty())
        return {};
    return {{0, std::move(names)}};
}

// Maps each layer's name to whether it is switched on and not frozen. A failure ends the walk
// without an exception and keeps the layers read so far; `readEntities` then skips entities on the
// layers that are absent.
std::map<std::wstring, bool> CADReadController::readLayerVisibility()
{
    std::map<std::wstring, bool> visible;
    try {
        Ref<AutomationObject> layers = getObjectProperty(getDocument(), kCadLayers);
        const int count = layers ? getIntProperty(layers.get(), kCadCount) : 0;
        for (int i = 0; i < count; ++i) {
            Ref<AutomationObject> layer = callForObject(layers.get(), kCadItem, {ComVariant::fromInt(i)});
            if (!layer)
                continue;
            const std::wstring name = getStringProperty(layer.get(), kCadName);
            const bool on = getGatedBoolProperty(layer.get(), kCadLayerOn);
            const bool frozen = getGatedBoolProperty(layer.get(), kCadFreeze);
            visible.emplace(name, on && !frozen);
        }
    } catch (...) {
    }
    return visible;
}

// Makes a named selection set in the drawing and fills it with the entities whose group `code`
// matches `filter`. The caller must delete the set when done, so that its name is free for the
// next call. Null means that no set was made.
Ref<AutomationObject> CADReadController::selectFiltered(AutomationObject* sets, const std::wstring& setName,
                                                        int code, const std::wstring& filter)
{
    Ref<AutomationObject> set = callForObject(sets, kCadAdd, {ComVariant::fromString(setName)});
    if (!set)
        return nullptr;
    // Without the utility object the filter can't be built, and the set is returned with nothing
    // selected.
    if (Ref<AutomationObject> utility = getObjectProperty(getDocument(), kCadUtility)) {
        ComVariant filterTypes;
        // The program writes the 16-bit array of group codes into `filterTypes` through the
        // reference, so this call must come before the selection that uses it. The array holds one
        // code, matching the one string of the filter list.
        callWithArguments(utility.get(), kCadCreateTypedArray,
                          {ComVariant::fromVariantRef(&filterTypes), ComVariant::fromLong(kFilterTypeArray),
                           ComVariant::fromInt(code)});
        callMethod(set.get(), kCadSelect,
                   {ComVariant::fromLong(kSelectAll), ComVariant::fromPoint({0, 0, 0}),
                    ComVariant::fromPoint({1000, 1000, 0}), filterTypes,
                    ComVariant::fromStringList({filter})});
    }
    return set;
}

// Tells whether the drawing holds at least one entity that matches the filter under `code`. The
// set serves just for counting and is deleted before returning.
bool CADReadController::selectEntities(int code)
{
    Ref<AutomationObject> sets = getObjectProperty(getDocument(), kCadSelectionSets);
    if (!sets)
        return false;
    Ref<AutomationObject> set =
        selectFiltered(sets.get(), kCadTypedSelectionSet, code, kCadTypedSelectionFilter);
    if (!set)
        return false;
    const bool found = getIntProperty(set.get(), kCadCount) != 0;
    callMethod(set.get(), kCadDelete);
    return found;
}

// Returns the shapes of visible layers as records, while the relief's faces go to `planes_`. Lines
// are not joined here, unlike in `readModelSpace`.
GLObjectList CADReadController::readEntities(const LayerGroups& groups, QProgressBar* bar)
{
    planes_.clear();
    beginRead();
    GLObjectList entities;
    // The count is taken once, outside the loop's try block: a failure here reaches the caller,
    // and objects that exploding a block may add behind it are not read as further entities.
    const int count = getIntProperty(getModelSpace(), kCadCount);
    const std::map<std::wstring, bool> visible =
        count > 0 ? readLayerVisibility() : std::map<std::wstring, bool>{};
    const auto relief = groups.find(1);
    const auto isRelief = [&](const std::wstring& layer) {
        return relief != groups.end() &&
               std::find(relief->second.begin(), relief->second.end(), layer) != relief->second.end();
    };
    setRange(bar, count);
    for (int i = 0; i < count; ++i) {
        showProgress(bar, i);
        // Tested right after the progress call, whose event processing is where a stop can come
        // in.
        if (stopRequested_)
            break;
        try {
            Ref<AutomationObject> entity = callForObject(getModelSpace(), kCadItem, {ComVariant::fromInt(i)});
            if (!entity)
                continue;
            const std::wstring layer = getStringProperty(entity.get(), kCadLayer);
            const std::wstring className = getStringProperty(entity.get(), kCadObjectName);
            const auto state = visible.find(layer);
            // An entity is skipped when its layer is hidden and also when the layer is not in the
            // map, for instance after its reading failed.
            if (state == visible.end() || !state->second)
                continue;
            // Faces become planes on relief layers and are dropped on all others; they never reach
            // the returned list.
            if (className == kCadClassFace) {
                if (isRelief(layer))
                    planes_.push_back(convertFace(entity.get(), Id{}));
                continue;
            }
            // The null owner marks an entity that lies directly in the model space. With a null
            // bar, exploding a block leaves the range of the outer bar alone.
            for (Ref<GLObjectDB>& record : convertEntity(entity.get(), className, Id{}, nullptr))
                entities.push_back(std::move(record));
        } catch (...) {
            // Only this entity is lost; a stop ends the read below.
        }
    }
    // A stop discards both results, so the caller never gets half of a drawing.
    if (stopRequested_) {
        entities.clear();
        planes_.clear();
    }
    endRead();
    return entities;
}

// Reads the block references alone and returns a block record for each that yields shapes. It has
// no early return once the undo mark is set: a stop merely ends the loop, so that the set is
// deleted and the mark closed in that case too.
GLObjectList CADReadController::readModelSpace(QProgressBar* referenceBar, QProgressBar* partBar)
{
    beginRead();
    GLObjectList blocks;
    AutomationObject* document = getDocument();
    callMethod(document, kCadStartUndoMark);
    if (Ref<AutomationObject> sets = getObjectProperty(document, kCadSelectionSets)) {
        // nanoCAD is given another filter string than the other programs for selecting block
        // references.
        const std::wstring& filter =
            getCadKind() == CadKind::NanoCad ? kCadInsertFilter : kCadBlockReferenceFilter;
        if (Ref<AutomationObject> set =
                selectFiltered(sets.get(), kCadBlocksSelectionSet, kBlockClassCode, filter)) {
            const int count = getIntProperty(set.get(), kCadCount);
            setRange(referenceBar, count);
            for (int i = 0; i < count && !stopRequested_; ++i) {
                try {
                    Ref<AutomationObject> reference =
                        callForObject(set.get(), kCadItem, {ComVariant::fromInt(i)});
                    if (!reference)
                        continue;
                    showProgress(referenceBar, i);
                    Ref<GLObjectDB> block = explodeBlock(reference.get(), partBar, newId());
                    // The cast also covers a null result, which `explodeBlock` gives when no part
                    // could be converted; such a reference is left out.
                    if (auto* read = dynamic_cast<GLBlockDB*>(block.get())) {
                        // Lines are joined in the outer block alone; a nested block is one record
                        // of its entities and is not opened here.
                        joinBlockLines(*read);
                        blocks.push_back(std::move(block));
                    }
                } catch (...) {
                    // Only this reference is lost; a stop ends the read.
                }
            }
            callMethod(set.get(), kCadDelete);
        }
    }
    callMethod(document, kCadEndUndoMark);
    if (stopRequested_)
        blocks.clear();
    endRead();
    return blocks;
}

// Explodes a reference and converts its parts, which get `id` as their owner. One failing part
// fails the whole block, and through the nesting also the blocks around it, since the exception
// passes up to the loop that reads the references.
Ref<GLObjectDB> CADReadController::explodeBlock(AutomationObject* reference, QProgressBar* bar, const Id& id)
{
    const std::wstring name = getStringProperty(reference, kCadName);
    // A block that contains itself would be exploded without end: such a reference fails.
    if (std::find(explodingBlocks_.begin(), explodingBlocks_.end(), name) != explodingBlocks_.end())
        throw MException(kCadModelLoadError);
    const ComVariant answer = callForVariant(reference, kCadExplode);
    callMethod(reference, kCadUpdate);
    const std::vector<Ref<AutomationObject>> parts = objectsOfArray(answer);
    // The bar counts from 0, so five parts give the range 0 to 4.
    setRange(bar, parts.empty() ? 0 : int(parts.size()) - 1);

    // The name stays on the stack just while the block's parts are converted. Each way out below
    // takes it off again; if one didn't, later references to the same block would be taken for
    // self-reference and fail. Two references side by side are therefore allowed, while A inside B
    // inside A is not.
    explodingBlocks_.push_back(name);
    GLObjectList records;
    try {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // A stop leaves through an exception, so that all nested levels end at once.
            if (stopRequested_)
                throw MException(kCadModelLoadError);
            // Without a bar no events are processed between the parts, as `showProgress` would do
            // it even for a null bar.
            if (bar)
                showProgress(bar, int(i));
            const std::wstring className = getStringProperty(parts[i].get(), kCadObjectName);
            // A nested reference is given the same `id`, so its block record and its parts carry
            // the id of the outer block.
            for (Ref<GLObjectDB>& record : convertEntity(parts[i].get(), className, id, bar))
                records.push_back(std::move(record));
        }
    } catch (const MException&) {
        explodingBlocks_.pop_back();
        throw;
    } catch (...) {
        explodingBlocks_.pop_back();
        throw MException(kCadModelLoadError);
    }
    explodingBlocks_.pop_back();
    if (records.empty())
        return nullptr;
    return makeRef<GLBlockDB>(id, std::move(records), Id{}, name);
}

// Returns a list because a multi-line text becomes one record a line; the other classes give one
// record or, when unknown or empty, none.
GLObjectList CADReadController::convertEntity(AutomationObject* entity, const std::wstring& className,
                                              const Id& ownerId, QProgressBar* bar)
{
    if (className == kCadClassMText)
        return convertMText(entity, ownerId);
    Ref<GLObjectDB> record = convertShape(entity, className, ownerId, bar);
    return record ? GLObjectList{std::move(record)} : GLObjectList{};
}

// Chooses the converter by the exact class name. Faces have no case here, so a face inside a block
// gives no record.
Ref<GLObjectDB> CADReadController::convertShape(AutomationObject* entity, const std::wstring& className,
                                                const Id& ownerId, QProgressBar* bar)
{
    if (className == kCadClassLine)
        return convertLine(entity, ownerId);
    if (className == kCadClassText)
        return convertText(entity, ownerId);
    if (className == kCadClassSolid)
        return convertSolid(entity, ownerId);
    // A lightweight polyline gives two numbers a point, a 2-D polyline three, as it was written.
    if (className == kCadClassPolyline || className == kCadClassLWPolyline)
        return convertPolyline(entity, ownerId, false);
    if (className == kCadClass2dPolyline)
        return convertPolyline(entity, ownerId, true);
    if (className == kCadClassPoint)
        return convertPoint(entity, ownerId);
    if (className == kCadClassCircle)
        return convertCircle(entity, ownerId);
    if (className == kCadClassArc)
        return convertArc(entity, ownerId);
    if (className == kCadClassSpline)
        return convertSpline(entity, ownerId);
    if (className == kCadClassEllipse)
        return convertEllipse(entity, ownerId);
    if (className == kCadClassBlockReference)
        return explodeBlock(entity, bar, ownerId.isNull() ? newId() : ownerId);
    return nullptr;
}

// A normal that doesn't consist of three numbers, as for an entity that has none, gives the
// default axes.
drawing::PlaneAxes CADReadController::planeOf(AutomationObject* entity)
{
    const std::vector<double> normal = getVariantProperty(entity, kCadNormal).doubles();
    return normal.size() == 3 ? drawing::PlaneAxes::of({normal[0], normal[1], normal[2]})
                              : drawing::PlaneAxes{};
}

LineType CADReadController::lineTypeOf(AutomationObject* entity)
{
    // The cast relies on `cadLineStyle` returning the numbers of `LineType`; a change to either
    // must keep them in step.
    return static_cast<LineType>(cadLineStyle(getStringProperty(entity, kCadLinetype)));
}

Ref<GLPlaneDB> CADReadController::convertFace(AutomationObject* entity, const Id& ownerId)
{
    // Three corners make the plane and a fourth is ignored. The exception for fewer is caught in
    // `readEntities`, where it costs just this face.
    const std::vector<SpacePoint> corners = getPointListProperty(entity, kCadCoordinates);
    if (corners.size() < 3)
        throw std::out_of_range("a face has fewer than three corners");
    // Unlike in the other converters, `ownerId` serves here as the record's own id when it is not
    // null.
    return makeRef<GLPlaneDB>(ownerId.isNull() ? newId() : ownerId, corners[0], corners[1], corners[2],
                              SpacePoint{});
}

Ref<GLObjectDB> CADReadController::convertLine(AutomationObject* entity, const Id& ownerId)
{
    const SpacePoint start = getPointProperty(entity, kCadStartPoint);
    const SpacePoint end = getPointProperty(entity, kCadEndPoint);
    const LineType lineType = lineTypeOf(entity);
    // The record's width is taken from the thickness property of the CAD line.
    const float width = static_cast<float>(getFloatProperty(entity, kCadThickness));
    return makeRef<GLLineDB>(newId(), start, end, width, entityColor(entity), lineType, ownerId);
}

// The record keeps the start of the base line and degrees, while the CAD entity gives radians and,
// for most alignments, another point. `turn` stays in radians for placing the text, and pi/2 is
// stored as 90.
Ref<GLObjectDB> CADReadController::convertText(AutomationObject* entity, const Id& ownerId)
{
    // The points come in the drawing's coordinates, the rotation in the text's own plane.
    const double turn = planAngle(planeOf(entity), getFloatProperty(entity, kCadRotation));
    const float rotation = static_cast<float>(turn) * kDegreesPerRadian;
    const float height = static_cast<float>(getFloatProperty(entity, kCadHeight));
    std::wstring text = getStringProperty(entity, kCadTextString);
    const TextAlignment alignment{getIntProperty(entity, kCadHorizontalAlignment),
                                  getIntProperty(entity, kCadVerticalAlignment)};
    // Only a left text starts at its insertion point for every writer of drawings.
    const SpacePoint position =
        alignment.placesByAlignmentPoint()
            ? alignedTextOrigin(getPointProperty(entity, kCadTextAlignmentPoint), alignment,
                                textAdvance(drawingFont(kCadTextFont), text, height), height, turn)
            : getPointProperty(entity, kCadInsertionPoint);
    // The string is moved into the record only now, after its length was measured for the position
    // above.
    return makeRef<GLTextDB>(newId(), std::move(text), position, height, entityColor(entity), rotation,
                             ownerId);
}

// Breaks the text at the entity's width and gives each line a text record of its own, placed so
// that the whole box hangs from the insertion point by its attachment.
GLObjectList CADReadController::convertMText(AutomationObject* entity, const Id& ownerId)
{
    const SpacePoint at = getPointProperty(entity, kCadInsertionPoint);
    const double rotation = planAngle(planeOf(entity), getFloatProperty(entity, kCadRotation));
    const double height = getFloatProperty(entity, kCadHeight);
    // The attachment counts the nine places of the box row by row, so 5 is column 1, row 1: the
    // middle. Values outside are moved to the nearest end, which keeps column and row between 0
    // and 2.
    const int attachment = std::clamp(getIntProperty(entity, kCadAttachmentPoint), 1, 9);
    const TrueTypeFont& font = drawingFont(kCadTextFont);
    const std::vector<std::wstring> lines =
        wrapTextLines(font, drawing::plainMText(getStringProperty(entity, kCadTextString)), height,
                      getFloatProperty(entity, kCadWidth));
    // The attachment's column (left, centre, right) and row (top, middle, bottom) on the text's box.
    const int column = (attachment - 1) % 3;
    const int row = (attachment - 1) / 3;
    const double spacing = multiLineSpacing(height);
    // The top edge's height above the insertion point: 0 for the top row, the whole height of the
    // box for the bottom one. Three lines of height 2 with spacing 3 make a box of 8; in the
    // bottom row the base lines then lie at 6, 3 and 0, in the middle row at 2, -1 and -4.
    const double top = (height + spacing * double(lines.size() - 1)) * row / 2.0;
    const double cosine = std::cos(rotation), sine = std::sin(rotation);
    const SpacePoint colour = entityColor(entity);
    GLObjectList texts;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each line is shifted by its own length, nothing for the left column, half for the centre
        // and all for the right, so lines of different length align.
        const double x = -textAdvance(font, lines[i], height) * column / 2.0;
        const double y = top - height - spacing * double(i);
        // The offsets are in the text's own axes and are turned before being added to the
        // insertion point.
        const SpacePoint origin{float(at.x + x * cosine - y * sine), float(at.y + x * sine + y * cosine),
                                at.z};
        texts.push_back(makeRef<GLTextDB>(newId(), lines[i], origin, float(height), colour,
                                          float(rotation) * kDegreesPerRadian, ownerId));
    }
    return texts;
}

Ref<GLObjectDB> CADReadController::convertSolid(AutomationObject* entity, const Id& ownerId)
{
    // The corners lie in the solid's own plane, each at its own height.
    const drawing::PlaneAxes plane = planeOf(entity);
    // After the projection, four corners are put in order round the outline. Corners listed as (0,
    // 0), (1, 0), (0, 1), (1, 1) would draw a shape that crosses itself; swapping the last two
    // gives a square. Three corners need no change.
    std::vector<SpacePoint> points = getPointListProperty(entity, kCadCoordinates);
    for (SpacePoint& point : points)
        point = onPlan(plane, point, point.z);
    // A solid lists its corners as 1, 2, 4, 3: its third point lies beside its first.
    if (points.size() == 4)
        std::swap(points[2], points[3]);
    return makeRef<GLPolygonDB>(newId(), std::move(points), entityColor(entity), 0.0f, ownerId);
}

Ref<GLObjectDB> CADReadController::convertPolyline(AutomationObject* entity, const Id& ownerId,
                                                   bool threeNumbersAPoint)
{
    // The flag must match the entity's class: read with the wrong number of values per point, the
    // flat coordinate list would be split into false vertices.
    const std::vector<SpacePoint> vertices = threeNumbersAPoint
                                                 ? flattened(getPointListProperty(entity, kCadCoordinates))
                                                 : getPointList2DProperty(entity, kCadCoordinates);
    const bool closed = getGatedBoolProperty(entity, kCadClosed);
    // The bulges are asked for one vertex at a time and end up as many as the vertices, as
    // `withArcs` requires.
    std::vector<double> bulges;
    bulges.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        bulges.push_back(callForVariant(entity, kCadGetBulge, {ComVariant::fromInt(int(i))}).doubleValue());
    // The vertices lie in the polyline's own plane, at its elevation; the plan shows their
    // projection, its arcs squeezed into parts of ellipses where the plane is tilted.
    const drawing::PlaneAxes plane = planeOf(entity);
    // In a level plane the elevation changes nothing but the height, which the plan drops, so it
    // isn't asked for.
    const double elevation = plane.isLevel() ? 0 : getFloatProperty(entity, kCadElevation);
    // Arcs are broken into chords in the polyline's own plane, where they are still circular, and
    // the points are projected afterwards. The other order would bend circles between projected
    // vertices.
    std::vector<SpacePoint> points = onPlan(plane, withArcs(vertices, bulges, closed), elevation);
    double width = 0;
    // Asks for the width of segment 0 alone. The start and end widths are written to the same
    // variable, so a single number stands for the whole polyline.
    callWithArguments(
        entity, kCadGetWidth,
        {ComVariant::fromLong(0), ComVariant::fromDoubleRef(&width), ComVariant::fromDoubleRef(&width)});
    const LineType lineType = lineTypeOf(entity);
    return makeRef<GLPolyLineDB>(newId(), std::move(points), entityColor(entity), static_cast<float>(width),
                                 closed, lineType, ownerId);
}

Ref<GLObjectDB> CADReadController::convertPoint(AutomationObject* entity, const Id& ownerId)
{
    // A point becomes a filled disc of fixed size, so that it can be seen on the plan.
    const SpacePoint centre = getPointProperty(entity, kCadCoordinates);
    return makeRef<GLCircleDB>(newId(), centre, std::vector<SpacePoint>{}, kPointDiameter, CircleFill::Disk,
                               entityColor(entity), ownerId);
}

Ref<GLObjectDB> CADReadController::convertCircle(AutomationObject* entity, const Id& ownerId)
{
    const SpacePoint centre = getPointProperty(entity, kCadCenter);
    const float diameter = static_cast<float>(getFloatProperty(entity, kCadDiameter));
    const drawing::PlaneAxes plane = planeOf(entity);
    // A tilted circle is seen as a full ellipse: with radius 2 and a plane tilted by 60 degrees
    // its half-axes are 2 and 1. A circle in a level plane looks the same from both sides, so
    // facing down needs no case of its own.
    if (!plane.isLevel())
        return ellipseRecord(arcOnPlan(plane, centre, diameter / 2.0, 0, 2 * std::numbers::pi),
                             entityColor(entity), ownerId);
    return makeRef<GLCircleDB>(newId(), centre, std::vector<SpacePoint>{}, diameter, CircleFill::Ring,
                               entityColor(entity), ownerId);
}

Ref<GLObjectDB> CADReadController::convertArc(AutomationObject* entity, const Id& ownerId)
{
    const SpacePoint centre = getPointProperty(entity, kCadCenter);
    const float radius = static_cast<float>(getFloatProperty(entity, kCadRadius));
    // The angles are measured in the arc's own plane, the centre in the drawing's.
    const double start = getFloatProperty(entity, kCadStartAngle);
    const double end = getFloatProperty(entity, kCadEndAngle);
    const drawing::PlaneAxes plane = planeOf(entity);
    if (!plane.isLevel())
        return ellipseRecord(arcOnPlan(plane, centre, radius, start, end), entityColor(entity), ownerId);
    // A plane facing down mirrors the angles about the y axis and runs them the other way.
    const bool flipped = plane.normal.z < 0;
    const float half = std::numbers::pi_v<float>;
    // Mirroring turns an angle a into pi - a and reverses the direction, so start and end trade
    // places to keep the arc counter-clockwise. An arc from 0 to pi/2 in a plane facing down is
    // stored as pi/2 to pi.
    return makeRef<GLArcDB>(newId(), centre, radius, flipped ? half - float(end) : float(start),
                            flipped ? half - float(start) : float(end), entityColor(entity), ownerId);
}

Ref<GLObjectDB> CADReadController::convertSpline(AutomationObject* entity, const Id& ownerId)
{
    // Each spline has its own control points: one whose points cannot be read has none.
    std::vector<float> xs;
    std::vector<float> ys;
    const ComVariant controlPoints = getVariantProperty(entity, kCadControlPoints);
    const std::vector<double> numbers = controlPoints.doubles();
    // The numbers come as x, y, z for each point, and z is dropped. Both lists grow together, so
    // they stay equally long; a single leftover number is ignored, so seven numbers give two
    // points.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 3) {
        xs.push_back(static_cast<float>(numbers[i]));
        ys.push_back(static_cast<float>(numbers[i + 1]));
    }
    const LineType lineType = lineTypeOf(entity);
    std::vector<float> knots = getFloatListProperty(entity, kCadKnots);
    const float weight = static_cast<float>(getFloatProperty(entity, kCadLineweight));
    return makeRef<GLSplineDB>(newId(), std::move(xs), std::move(ys), std::move(knots), entityColor(entity),
                               lineType, weight, ownerId);
}

Ref<GLObjectDB> CADReadController::convertEllipse(AutomationObject* entity, const Id& ownerId)
{
    const SpacePoint centre = getPointProperty(entity, kCadCenter);
    std::vector<double> axis = getVariantProperty(entity, kCadMajorAxis).doubles();
    // Guarantees three elements for the accesses below: missing ones become 0, extra ones are cut
    // off.
    axis.resize(3);
    const double major = getFloatProperty(entity, kCadMajorRadius);
    // A major radius of 0 gives ratio 0 instead of a division by zero.
    const double ratio = major == 0 ? 0 : getFloatProperty(entity, kCadMinorRadius) / major;
    // The major axis is given in the drawing, the minor one turns from it about the plane's normal;
    // the plan shows both projected, as two conjugate half-diameters of the ellipse it sees.
    const drawing::Vec3 u{axis[0], axis[1], axis[2]};
    // Binding the reference to a member keeps the whole temporary returned by `planeOf` alive
    // until the end of the function.
    const drawing::Vec3& n = planeOf(entity).normal;
    // The cross product of the normal and the major axis, scaled by the ratio; its height is left
    // out as the plan doesn't show it. Normal (0, 0, 1), axis (2, 0, 0) and ratio 0.5 give (0, 1,
    // 0). A normal facing down reverses the minor axis and with it the direction of the sweep.
    const drawing::Vec3 v{ratio * (n.y * u.z - n.z * u.y), ratio * (n.z * u.x - n.x * u.z), 0};
    return ellipseRecord(drawing::ellipseOfConjugates({centre.x, centre.y, 0}, {u.x, u.y, 0}, v,
                                                      getFloatProperty(entity, kCadStartParameter),
                                                      getFloatProperty(entity, kCadEndParameter)),
                         entityColor(entity), ownerId);
}

// Scales the components from 0-255 to 0-1, so 255 becomes 1 and 51 becomes 0.2.
SpacePoint CADReadController::colorOf(AutomationObject* trueColor)
{
    return {static_cast<float>(getIntProperty(trueColor, kCadRed)) / 255.0f,
            static_cast<float>(getIntProperty(trueColor, kCadGreen)) / 255.0f,
            static_cast<float>(getIntProperty(trueColor, kCadBlue)) / 255.0f};
}

// An entity without a colour object is white. One that takes its layer's colour is black when that
// layer or its colour isn't found.
SpacePoint CADReadController::entityColor(AutomationObject* entity)
{
    Ref<AutomationObject> trueColor = getObjectProperty(entity, kCadTrueColor);
    if (!trueColor)
        return {1, 1, 1};
    if (getIntProperty(trueColor.get(), kCadColorMethod) != kCadColorByLayer)
        return colorOf(trueColor.get());
    return layerColor(getStringProperty(entity, kCadLayer)).value_or(SpacePoint{0, 0, 0});
}

// Looks the layer up once a read and then answers from the cache, since finding it walks the
// drawing's layers with several calls to the program for each.
std::optional<SpacePoint> CADReadController::layerColor(const std::wstring& name)
{
    const auto known = layerColors_.find(name);
    if (known != layerColors_.end())
        return known->second;
    std::optional<SpacePoint> color;
    if (Ref<AutomationObject> layer = findLayer(name)) {
        if (Ref<AutomationObject> trueColor = getObjectProperty(layer.get(), kCadTrueColor))
            color = colorOf(trueColor.get());
    }
    // A missing colour is cached too, so a layer that can't be found isn't searched for again with
    // each of its entities.
    layerColors_.emplace(name, color);
    return color;
}

// Compares names exactly, with regard to case. An exception from the program ends the search and
// counts as not found.
Ref<AutomationObject> CADReadController::findLayer(const std::wstring& name)
{
    try {
        Ref<AutomationObject> layers = getObjectProperty(getDocument(), kCadLayers);
        const int count = layers ? getIntProperty(layers.get(), kCadCount) : 0;
        for (int i = 0; i < count; ++i) {
            Ref<AutomationObject> layer = callForObject(layers.get(), kCadItem, {ComVariant::fromInt(i)});
            if (layer && getStringProperty(layer.get(), kCadName) == name)
                return layer;
        }
    } catch (...) {
    }
    return nullptr;
}

namespace {

/// A vertical line that joins nothing becomes a two-point polyline of the same id, so that a pick
/// can take either of its ends (a picket's tick, a mark of the elevation scale).
GLObjectList verticalLinesAsPolylines(GLObjectList records)
{
    // Runs on the result of `joinLines`, where vertical lines are still lines because their flag
    // keeps them out of the chains. The new record is complete before the assignment releases the
    // old one, so `line` stays valid while its values are read.
    for (Ref<GLObjectDB>& record : records) {
        const auto* line = dynamic_cast<const GLLineDB*>(record.get());
        if (line && line->isVertical())
            record = makeRef<GLPolyLineDB>(
                line->getId(), std::vector<SpacePoint>{line->getStart(), line->getEnd()}, line->getColor(),
                line->getWidth(), false, line->getLineType(), line->getOwnerId());
    }
    return records;
}

} // namespace

// Takes the two-point polylines and then the lines out of the block, joins each kind by itself and
// appends the results, so joined records move behind the others. Polylines come first on purpose
// of order: those made from lines are added later and are not joined a second time. Longer
// polylines stay as they are.
void CADReadController::joinBlockLines(GLBlockDB& block)
{
    const auto appendJoined = [&block](const GLObjectList& joined) {
        if (joined.empty())
            return;
        // Puts the records back that `takeRecordsOf` removed. Lone pieces return this way too, as
        // `joinPieces` hands them back along with the chains.
        GLObjectList entities = block.getEntities();
        entities.insert(entities.end(), joined.begin(), joined.end());
        block.setEntities(std::move(entities));
    };
    const auto twoPoints = [](const GLPolyLineDB& polyline) { return polyline.getPoints().size() == 2; };
    appendJoined(joinPolylines(takeRecordsOf<GLPolyLineDB>(block, twoPoints)));
    appendJoined(verticalLinesAsPolylines(
        joinLines(takeRecordsOf<GLLineDB>(block, [](const GLLineDB&) { return true; }))));
}

GLObjectList CADReadController::joinLines(const GLObjectList& lines)
{
    return joinPieces<GLLineDB>(
        lines,
        [](const GLLineDB& line) {
            // A vertical line is flagged so that it is kept out of the chains.
            return ChainPiece{line.getStart(), line.getEnd(), line.isVertical()};
        },
        [](const GLLineDB& line) {
            return std::vector<SpacePoint>{line.getStart(), line.getEnd()};
        });
}

GLObjectList CADReadController::joinPolylines(const GLObjectList& polylines)
{
    return joinPieces<GLPolyLineDB>(
        polylines,
        [](const GLPolyLineDB& polyline) {
            const auto& points = polyline.getPoints();
            // An empty polyline has no ends to read; the flag keeps it out of the chains, and it
            // is returned as it came.
            if (points.empty())
                return ChainPiece{{}, {}, true};
            return ChainPiece{points.front(), points.back(), polyline.isVertical()};
        },
        [](const GLPolyLineDB& polyline) { return polyline.getPoints(); });
}

} // namespace kv
