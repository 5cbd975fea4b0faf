/*
 * Draws into the model space of the open drawing by sending member names and packed arguments to
 * automation objects. A typical write creates the entity through addToModelSpace, sets its colour
 * and other properties, then its layer, and ends in keep, which stores the reference or drops it.
 * Two lists are shared: moveRemembered works on rememberedObjects_, while rememberedTexts_
 * collects multi-line texts as long as rememberTexts_ is on. Much of the work runs inside
 * passOnlyMExceptions, so a quiet failure shows up as a null reference or a default result.
 * Entities that were not remembered can still be moved, by window or by their index in the model
 * space.
 */
#include "cad/cad_write_controller.h"

#include <algorithm>

namespace kv {

namespace {

/// Multi-line texts hang from their middle centre.
constexpr int kMiddleCentre = 5;
/// Selection mode: the entities wholly inside a window.
constexpr int kSelectWindow = 0;

// Scales a 0..1 component to 0..255. The cast cuts the fraction off and does not round: 1.0 gives
// 255, 0.5 gives 127.5 and so 127. Nothing is clamped, so the caller keeps the value in range.
std::int32_t colourComponent(float value)
{
    return static_cast<std::int32_t>(value * 255.0f);
}

// The comparison is exact, so (0, 0, 0) cannot ask for black. A tiny component can: (0.001, 0, 0)
// passes as a colour, and 0.001 * 255 is cut to 0, so the entity gets an explicit 0, 0, 0.
bool isNoColour(const SpacePoint& colour)
{
    return colour.x == 0 && colour.y == 0 && colour.z == 0;
}

ComVariant fromFloat(float value)
{
    return ComVariant::fromDouble(static_cast<double>(value));
}

} // namespace

CADWriteController::CADWriteController(ISettings* settings, bool remember, std::ostream* logStream,
                                       QString installation)
    : CADController(settings, logStream, std::move(installation)), rememberObjects_(remember)
{}

// Both lists give up their references here, while the base class part of the controller still
// exists. The entities themselves stay in the drawing.
CADWriteController::~CADWriteController()
{
    releaseRemembered();
    rememberedTexts_.clear();
}

// Leaves rememberedTexts_ alone; a text held in both lists is still referenced from there.
void CADWriteController::releaseRemembered()
{
    rememberedObjects_.clear();
}

// Has no guard of its own: a failure goes to the caller, and the writing methods wrap the call in
// passOnlyMExceptions.
Ref<AutomationObject> CADWriteController::addToModelSpace(const std::wstring& member, Arguments arguments)
{
    return callForObject(getModelSpace(), member, std::move(arguments));
}

void CADWriteController::applyColour(AutomationObject* object, const SpacePoint& colour)
{
    if (isNoColour(colour))
        return;
    // The colour is an object of its own: it is fetched from the entity, changed, and put back at
    // the end. An entity that yields no colour object keeps the colour it has.
    Ref<AutomationObject> trueColor = getObjectProperty(object, kCadTrueColor);
    if (!trueColor)
        return;
    callMethod(trueColor.get(), kCadSetRGB,
               {ComVariant::fromLong(colourComponent(colour.x)),
                ComVariant::fromLong(colourComponent(colour.y)),
                ComVariant::fromLong(colourComponent(colour.z))});
    putProperty(object, kCadTrueColor, {ComVariant::fromDispatch(trueColor.get(), true)});
}

// Sets the layer without an update; applyLayer adds that step.
void CADWriteController::putLayerIfAny(AutomationObject* object, const std::wstring& layer)
{
    if (!layer.empty())
        putProperty(object, kCadLayer, {ComVariant::fromString(layer)});
}

// An empty name skips the update too, so a method that changed something else and needs it shown
// must call the update itself, as addText does after a rotation.
void CADWriteController::applyLayer(AutomationObject* object, const std::wstring& layer)
{
    if (layer.empty())
        return;
    putLayerIfAny(object, layer);
    callMethod(object, kCadUpdate);
}

// Takes the reference over. With remembering off it is released on return, which ends this
// program's hold on the entity but does not remove it from the drawing. Null is ignored, so the
// list holds no empty references.
void CADWriteController::keep(Ref<AutomationObject> object)
{
    if (rememberObjects_ && object)
        rememberedObjects_.push_back(std::move(object));
}

// Only the difference between the points counts: from (2, 1, 0) to (12, 6, 0) shifts the object by
// 10 in x and 5 in y, wherever it lies.
void CADWriteController::moveObject(AutomationObject* object, const SpacePoint& from, const SpacePoint& to)
{
    callMethod(object, kCadMove, {ComVariant::fromPoint(from), ComVariant::fromPoint(to)});
}

// The result is declared outside the guarded work, so a quietly ended failure returns null and
// callers have to test for it.
Ref<AutomationObject> CADWriteController::addLineObject(const SpacePoint& start, const SpacePoint& end)
{
    Ref<AutomationObject> line;
    passOnlyMExceptions([&] {
        line = addToModelSpace(kCadAddLine, {ComVariant::fromPoint(start), ComVariant::fromPoint(end)});
    });
    return line;
}

// The zero colour makes applyColour return at once, so the line keeps the default colour.
void CADWriteController::addLine(const SpacePoint& start, const SpacePoint& end, const std::wstring& layer)
{
    addColouredLine(start, end, {0, 0, 0}, layer);
}

void CADWriteController::addColouredLine(const SpacePoint& start, const SpacePoint& end,
                                         const SpacePoint& colour, const std::wstring& layer)
{
    passOnlyMExceptions([&] {
        Ref<AutomationObject> line = addLineObject(start, end);
        if (!line)
            return;
        applyColour(line.get(), colour);
        applyLayer(line.get(), layer);
        // Remembering comes last because it moves the reference away; the line must not be used
        // after this.
        keep(std::move(line));
    });
}

void CADWriteController::addStyledLine(const SpacePoint& start, const SpacePoint& end, const int& lineType,
                                       const std::wstring& layer)
{
    passOnlyMExceptions([&] {
        Ref<AutomationObject> line = addLineObject(start, end);
        if (!line)
            return;
        // The pattern name and a scale of 1.0 are set together. The update belongs to this branch
        // because applyLayer performs none when the layer name is empty.
        if (lineType != static_cast<int>(LineType::KeepsPattern)) {
            const std::wstring& name =
                lineType == static_cast<int>(LineType::Dashed) ? getDashedLinetype() : getDottedLinetype();
            putProperty(line.get(), kCadLinetype, {ComVariant::fromString(name)});
            putProperty(line.get(), kCadLinetypeScale, {ComVariant::fromDouble(1.0)});
            callMethod(line.get(), kCadUpdate);
        }
        applyLayer(line.get(), layer);
        keep(std::move(line));
    });
}

// Shared by both polyline kinds. `coordinates` says how many numbers per point go into the list: 3
// for the member used by addPolyline, 2 for the lightweight one, which therefore drops z.
void CADWriteController::addPolylineOf(const std::wstring& member, int coordinates,
                                       const std::vector<SpacePoint>& points, const SpacePoint& colour,
                                       float width, bool closed, const std::wstring& layer)
{
    passOnlyMExceptions([&] {
        Ref<AutomationObject> polyline =
            addToModelSpace(member, {ComVariant::fromPointList(points, coordinates)});
        if (!polyline)
            return;
        applyColour(polyline.get(), colour);
        // Widths are set by zero-based vertex index, with the same value as start and end width,
        // so the stroke does not taper. This costs one automation call per point.
        for (std::size_t i = 0; i < points.size(); ++i)
            callMethod(
                polyline.get(), kCadSetWidth,
                {ComVariant::fromLong(static_cast<std::int32_t>(i)), fromFloat(width), fromFloat(width)});
        if (closed)
            putProperty(polyline.get(), kCadClosed, {ComVariant::fromBool(true)});
        applyLayer(polyline.get(), layer);
        keep(std::move(polyline));
    });
}

void CADWriteController::addPolyline(const std::vector<SpacePoint>& points, const SpacePoint& colour,
                                     float width, bool closed, const std::wstring& layer)
{
    addPolylineOf(kCadAddPolyline, 3, points, colour, width, closed, layer);
}

void CADWriteController::addLightweightPolyline(const std::vector<SpacePoint>& points,
                                                const SpacePoint& colour, float width, bool closed,
                                                const std::wstring& layer)
{
    addPolylineOf(kCadAddLightWeightPolyline, 2, points, colour, width, closed, layer);
}

// Starts at the corner with least x and greatest y. Origin (1, 2) with size (3, 4) gives (1, 6),
// (4, 6), (4, 2), (1, 2), (1, 6). The repeated point already closes the outline, so `closed` stays
// false and no extra segment of zero length is added.
void CADWriteController::addRectangle(const PlaneRect& rectangle, const std::wstring& layer)
{
    const float x = rectangle.origin.x;
    const float y = rectangle.origin.y;
    const float w = rectangle.size.x;
    const float h = rectangle.size.y;
    addPolyline({{x, y + h, 0}, {x + w, y + h, 0}, {x + w, y, 0}, {x, y, 0}, {x, y + h, 0}}, {0, 0, 0}, 0.0f,
                false, layer);
}

void CADWriteController::addSolid(const std::vector<SpacePoint>& points, const SpacePoint& colour,
                                  const std::wstring& layer)
{
    // Guards the four index accesses below; points after the fourth are ignored, and the order is
    // passed on as given.
    if (points.size() < 4)
        return;
    passOnlyMExceptions([&] {
        Ref<AutomationObject> solid = addToModelSpace(
            kCadAddSolid, {ComVariant::fromPoint(points[0]), ComVariant::fromPoint(points[1]),
                           ComVariant::fromPoint(points[2]), ComVariant::fromPoint(points[3])});
        if (!solid)
            return;
        applyColour(solid.get(), colour);
        putLayerIfAny(solid.get(), layer);
        keep(std::move(solid));
    });
}

// Repeats the third point as the fourth corner, so (a, b, c) becomes (a, b, c, c) and meets the
// four-point minimum of addSolid. The checked accesses run before addSolid, outside its guard,
// which is why a short list throws to the caller.
void CADWriteController::addTriangle(const std::vector<SpacePoint>& points, const SpacePoint& colour)
{
    addSolid({points.at(0), points.at(1), points.at(2), points.at(2)}, colour, {});
}

Ref<AutomationObject> CADWriteController::createCircle(const SpacePoint& centre, float radius,
                                                       const SpacePoint& colour)
{
    Ref<AutomationObject> circle;
    passOnlyMExceptions([&] {
        // The circle is stored before it is coloured, so if the colouring fails quietly the caller
        // still receives the circle that was drawn.
        circle = addToModelSpace(kCadAddCircle, {ComVariant::fromPoint(centre), fromFloat(radius)});
        if (circle)
            applyColour(circle.get(), colour);
    });
    return circle;
}

void CADWriteController::addCircle(const SpacePoint& centre, float radius, const SpacePoint& colour,
                                   const std::wstring& layer)
{
    Ref<AutomationObject> circle = createCircle(centre, radius, colour);
    if (!circle)
        return;
    applyLayer(circle.get(), layer);
    keep(std::move(circle));
}

void CADWriteController::addText(const std::wstring& text, const SpacePoint& position, float height,
                                 bool rotate, const std::wstring& layer)
{
    passOnlyMExceptions([&] {
        Ref<AutomationObject> object = addToModelSpace(
            kCadAddText, {ComVariant::fromString(text), ComVariant::fromPoint(position), fromFloat(height)});
        if (!object)
            return;
        // The angle is in radians. The update is made here because the layer may be empty, and
        // then applyLayer makes none.
        if (rotate) {
            putProperty(object.get(), kCadRotation, {ComVariant::fromDouble(kCadQuarterTurn)});
            callMethod(object.get(), kCadUpdate);
        }
        applyLayer(object.get(), layer);
        keep(std::move(object));
    });
}

void CADWriteController::addColouredText(const std::wstring& text, const SpacePoint& position, float height,
                                         const SpacePoint& colour, const std::wstring& layer)
{
    passOnlyMExceptions([&] {
        Ref<AutomationObject> object = addToModelSpace(
            kCadAddText, {ComVariant::fromString(text), ComVariant::fromPoint(position), fromFloat(height)});
        if (!object)
            return;
        applyColour(object.get(), colour);
        applyLayer(object.get(), layer);
        keep(std::move(object));
    });
}

// The order matters: attachment, rotation, style and height all affect how the text is laid out,
// so they come first and are updated. The height follows the style so that the height given here
// is written last, and the position is put once the layout is settled.
void CADWriteController::placeMText(AutomationObject* text, const SpacePoint& position, float height,
                                    bool rotate, const std::wstring& styleName)
{
    putProperty(text, kCadAttachmentPoint, {ComVariant::fromInt(kMiddleCentre)});
    if (rotate)
        putProperty(text, kCadRotation, {ComVariant::fromDouble(kCadQuarterTurn)});
    if (!styleName.empty())
        putProperty(text, kCadStyleName, {ComVariant::fromString(styleName)});
    putProperty(text, kCadHeight, {fromFloat(height)});
    callMethod(text, kCadUpdate);
    putProperty(text, kCadInsertionPoint, {ComVariant::fromPoint(position)});
}

void CADWriteController::addMText(const std::wstring& text, const SpacePoint& position, float width,
                                  float height, bool rotate, const SpacePoint& colour,
                                  const std::wstring& styleName, const std::wstring& layer)
{
    passOnlyMExceptions([&] {
        Ref<AutomationObject> object = addToModelSpace(
            kCadAddMText, {ComVariant::fromPoint(position), fromFloat(width), ComVariant::fromString(text)});
        if (!object)
            return;
        applyColour(object.get(), colour);
        placeMText(object.get(), position, height, rotate, styleName);
        applyLayer(object.get(), layer);
        // The text is copied into this list before keep takes the reference over, so one text can
        // be held by both lists, and clearing one does not affect the other.
        if (rememberTexts_)
            rememberedTexts_.push_back(object);
        keep(std::move(object));
    });
}

// The two variants are passed by reference and the call fills them with the least and greatest
// corners. These are regrouped: least (1, 2) and greatest (5, 3) give upper left (1, 3) and lower
// right (5, 2).
TextExtent CADWriteController::measure(AutomationObject* object)
{
    ComVariant minimum = ComVariant::fromDouble(0.0);
    ComVariant maximum = ComVariant::fromDouble(0.0);
    callMethod(object, kCadGetBoundingBox,
               {ComVariant::fromVariantRef(&minimum), ComVariant::fromVariantRef(&maximum)});
    const SpacePoint low = minimum.toPoint();
    const SpacePoint high = maximum.toPoint();
    return {{low.x, high.y, 0}, {high.x, low.y, 0}};
}

// Draws the text for real, since its size is known only to the program that lays it out. If
// creation fails quietly, the result is a default TextExtent.
TextExtent CADWriteController::addMeasuredText(const std::wstring& text, const SpacePoint& position,
                                               float height)
{
    TextExtent extent;
    passOnlyMExceptions([&] {
        Ref<AutomationObject> object = addToModelSpace(
            kCadAddText, {ComVariant::fromString(text), ComVariant::fromPoint(position), fromFloat(height)});
        if (!object)
            return;
        // The box must be read before the deletion below, while the entity still exists.
        extent = measure(object.get());
        callMethod(object.get(), kCadDelete);
    });
    return extent;
}

TextExtent CADWriteController::addMeasuredMText(const std::wstring& text, const SpacePoint& position,
                                                float width, float height, const std::wstring& styleName)
{
    TextExtent extent;
    passOnlyMExceptions([&] {
        Ref<AutomationObject> object = addToModelSpace(
            kCadAddMText, {ComVariant::fromPoint(position), fromFloat(width), ComVariant::fromString(text)});
        if (!object)
            return;
        // Style and height must be in place before measuring, because they decide the size of the
        // box.
        placeMText(object.get(), position, height, false, styleName);
        extent = measure(object.get());
        // A kept text goes into rememberedTexts_ alone, not through keep, so moveRemembered does
        // not reach it.
        if (rememberTexts_)
            rememberedTexts_.push_back(std::move(object));
        else
            callMethod(object.get(), kCadDelete);
    });
    return extent;
}

// Creates and colours the hatch; no boundary is attached and keep is not called here.
Ref<AutomationObject> CADWriteController::createHatch(int patternType, const std::wstring& patternName,
                                                      bool associative, int objectType,
                                                      const SpacePoint& colour)
{
    Ref<AutomationObject> hatch;
    passOnlyMExceptions([&] {
        hatch = addToModelSpace(kCadAddHatch,
                                {ComVariant::fromLong(patternType), ComVariant::fromString(patternName),
                                 ComVariant::fromBool(associative), ComVariant::fromLong(objectType)});
        if (hatch)
            applyColour(hatch.get(), colour);
    });
    return hatch;
}

// Three points a, b, c give the lines a-b, b-c and a-c. A single point gives one line from the
// point to itself, and an empty list gives none. A line that could not be made is left out, so the
// result may be shorter than the list of points.
std::vector<Ref<AutomationObject>> CADWriteController::addClosedOutline(const std::vector<SpacePoint>& points)
{
    std::vector<Ref<AutomationObject>> lines;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (Ref<AutomationObject> line = addLineObject(points[i - 1], points[i]))
            lines.push_back(std::move(line));
    }
    if (!points.empty()) {
        if (Ref<AutomationObject> closing = addLineObject(points.front(), points.back()))
            lines.push_back(std::move(closing));
    }
    return lines;
}

// The three ones are the scales in x, y and z and the last zero is the rotation. Unguarded: the
// callers wrap it.
Ref<AutomationObject> CADWriteController::insertAt(const SpacePoint& position, const std::wstring& name)
{
    return addToModelSpace(kCadInsertBlock, {ComVariant::fromPoint(position), ComVariant::fromString(name),
                                             ComVariant::fromDouble(1.0), ComVariant::fromDouble(1.0),
                                             ComVariant::fromDouble(1.0), ComVariant::fromDouble(0.0)});
}

SpacePoint CADWriteController::insertBlockAt(const SpacePoint& position, const std::wstring& name)
{
    SpacePoint inserted;
    passOnlyMExceptions([&] {
        Ref<AutomationObject> block = insertAt(position, name);
        if (!block)
            return;
        // Read back from the inserted reference, not copied from the argument, and before keep
        // takes the reference. After a quiet failure the answer is a default point.
        inserted = getPointProperty(block.get(), kCadInsertionPoint);
        keep(std::move(block));
    });
    return inserted;
}

void CADWriteController::insertBlock(const SpacePoint& position, const std::wstring& name,
                                     const std::wstring& text)
{
    passOnlyMExceptions([&] {
        Ref<AutomationObject> block = insertAt(position, name);
        if (!block)
            return;
        // With a text the reference itself is not remembered, because explodeTextBlock deletes it
        // and keeps its parts instead.
        if (!text.empty())
            explodeTextBlock(block.get(), text);
        else
            keep(std::move(block));
    });
}

void CADWriteController::explodeTextBlock(AutomationObject* block, const std::wstring& text)
{
    passOnlyMExceptions([&] {
        const ComVariant parts = callForVariant(block, kCadExplode);
        callMethod(block, kCadUpdate);
        for (Ref<AutomationObject>& part : objectsOfArray(parts)) {
            // The class name is tested first, so the text is read only from single-line texts. The
            // whole string has to equal the placeholder; a text that merely contains it is left as
            // it is.
            if (getStringProperty(part.get(), kCadObjectName) == kCadClassText &&
                getStringProperty(part.get(), kCadTextString) == kCadTextPlaceholder) {
                putProperty(part.get(), kCadTextString, {ComVariant::fromString(text)});
                callMethod(part.get(), kCadUpdate);
            }
            // Each part is kept, changed or not, so that moveRemembered can shift the whole
            // exploded block.
            keep(std::move(part));
        }
        // The parts take the reference's place in the drawing.
        callMethod(block, kCadDelete);
    });
}

void CADWriteController::moveRemembered(const SpacePoint& from, const SpacePoint& to)
{
    for (const Ref<AutomationObject>& object : rememberedObjects_)
        moveObject(object.get(), from, to);
}

void CADWriteController::moveSelection(const SpacePoint& corner1, const SpacePoint& corner2,
                                       const SpacePoint& from, const SpacePoint& to)
{
    // Here an MException is swallowed as well, unlike in methods that use passOnlyMExceptions, so
    // the caller is not told when the move ended early.
    try {
        Ref<AutomationObject> sets = getObjectProperty(getDocument(), kCadSelectionSets);
        if (!sets)
            return;
        Ref<AutomationObject> set =
            callForObject(sets.get(), kCadAdd, {ComVariant::fromString(kCadMoveSelectionSet)});
        if (!set)
            return;
        callMethod(set.get(), kCadSelect,
                   {ComVariant::fromLong(kSelectWindow), ComVariant::fromPoint(corner1),
                    ComVariant::fromPoint(corner2)});
        const int count = getIntProperty(set.get(), kCadCount);
        for (int i = 0; i < count; ++i) {
            if (Ref<AutomationObject> item = callForObject(set.get(), kCadItem, {ComVariant::fromInt(i)}))
                moveObject(item.get(), from, to);
        }
        // Deletes the selection set, not the entities in it, which frees its fixed name for the
        // next call.
        callMethod(set.get(), kCadDelete);
    } catch (...) {
    }
}

int CADWriteController::countEntities()
{
    return getIntProperty(getModelSpace(), kCadCount);
}

// Goes by index, so it moves entities whether or not they were remembered. With first = 10 and 12
// entities, items 10 and 11 move; a negative start counts as 0, and a start at or past the count
// moves nothing.
void CADWriteController::moveEntitiesFrom(int first, const SpacePoint& from, const SpacePoint& to)
{
    const int count = countEntities();
    for (int i = std::max(first, 0); i < count; ++i)
        if (Ref<AutomationObject> entity = callForObject(getModelSpace(), kCadItem, {ComVariant::fromInt(i)}))
            moveObject(entity.get(), from, to);
}

// Newly written objects sit at the end, so the backward search can stop early: from A, B, C, D,
// forgetting C and D ends without looking at A or B. An object that is not in the list keeps
// `left` above zero and the search runs to the front. `objects` must not be rememberedObjects_
// itself, since erasing would change the list being searched.
void CADWriteController::forgetRemembered(const std::vector<Ref<AutomationObject>>& objects)
{
    std::size_t left = objects.size();
    for (auto kept = rememberedObjects_.end(); left > 0 && kept != rememberedObjects_.begin();) {
        --kept;
        if (std::ranges::find(objects, *kept) != objects.end()) {
            // erase answers the position after the removed element, and the decrement at the top
            // of the loop then steps to the element before it, so none is skipped.
            kept = rememberedObjects_.erase(kept);
            --left;
        }
    }
}

// Null entries are skipped. The remembered lists are not touched, so objects held there also have
// to go through forgetRemembered before the next moveRemembered.
void CADWriteController::deleteObjects(const std::vector<Ref<AutomationObject>>& objects)
{
    for (const Ref<AutomationObject>& object : objects) {
        if (object)
            deleteObject(object.get());
    }
}

} // namespace kv
