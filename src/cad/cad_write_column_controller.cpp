#include "cad/cad_write_column_controller.h"

#include "model/entities/gl_arc.h"
#include "model/entities/gl_line.h"
#include "model/geometry_functions.h"

#include <cmath>

namespace kv {

namespace {

/// The pattern types of "AddHatch": the program's own patterns and the system's installed ones.
constexpr int kPredefinedPattern = 1;
constexpr int kCustomPattern = 2;

/// The temporary block that turns the texts of a geological index.
const std::wstring kIndexBlockName = L"KVIndex";
/// The rebuilt texts hang from their middle centre.
constexpr int kMiddleCentre = 5;

ComVariant loopOf(const std::vector<Ref<AutomationObject>>& objects)
{
    std::vector<AutomationObject*> plain;
    plain.reserve(objects.size());
    for (const Ref<AutomationObject>& object : objects) {
        if (object)
            plain.push_back(object.get());
    }
    return ComVariant::fromDispatchList(plain);
}

SpacePoint flat(const SpacePoint& point)
{
    return {point.x, point.y, 0};
}

} // namespace

CADWriteColumnController::CADWriteColumnController(ISettings* settings, bool remember,
                                                   std::ostream* logStream, QString installation)
    : CADWriteController(settings, remember, logStream, std::move(installation)), rememberHatches_(remember)
{}

CADWriteColumnController::~CADWriteColumnController()
{
    releaseAllRemembered();
}

void CADWriteColumnController::keepHatch(Ref<AutomationObject> hatch)
{
    if (rememberHatches_ && hatch)
        rememberedHatches_.push_back(std::move(hatch));
}

void CADWriteColumnController::fillAndFinish(Ref<AutomationObject> hatch,
                                             const std::vector<Ref<AutomationObject>>& outline,
                                             const std::vector<Ref<AutomationObject>>* islands, double scale,
                                             const HatchKindEntry* angled, const std::wstring& layer)
{
    try {
        callMethod(hatch.get(), kCadAppendOuterLoop, {loopOf(outline)});
        if (islands)
            callMethod(hatch.get(), kCadAppendInnerLoop, {loopOf(*islands)});
        putProperty(hatch.get(), kCadPatternScale, {ComVariant::fromDouble(angled ? angled->scale : scale)});
        if (angled)
            putProperty(hatch.get(), kCadPatternAngle, {ComVariant::fromDouble(angled->angle)});
        putLayerIfAny(hatch.get(), layer);
        callMethod(hatch.get(), kCadEvaluate);
        callMethod(hatch.get(), kCadUpdate);
        keepHatch(std::move(hatch));
    } catch (...) {
        deleteObjects(outline);
        if (islands)
            deleteObjects(*islands);
        throw;
    }
    deleteObjects(outline);
    if (islands)
        deleteObjects(*islands);
}

void CADWriteColumnController::addHatchFromPoints(const std::vector<SpacePoint>& points, const int& code,
                                                  double scale, const SpacePoint& colour,
                                                  const std::wstring& layer)
{
    const auto pattern = kCadHatchPatterns.find(code);
    if (pattern == kCadHatchPatterns.end() || pattern->second.empty())
        return;
    passOnlyMExceptions([&] {
        Ref<AutomationObject> hatch = createHatch(kCustomPattern, pattern->second, true, 0, colour);
        if (!hatch)
            return;
        fillAndFinish(std::move(hatch), addClosedOutline(points), nullptr, scale, nullptr, layer);
    });
}

void CADWriteColumnController::addHatchWithAngle(const std::vector<SpacePoint>& points, const int& kind,
                                                 const std::wstring& layer)
{
    const auto entry = kCadHatchKinds.find(kind);
    if (entry == kCadHatchKinds.end() || entry->second.pattern.empty())
        return;
    passOnlyMExceptions([&] {
        Ref<AutomationObject> hatch =
            createHatch(kPredefinedPattern, entry->second.pattern, true, 0, {0, 0, 0});
        if (!hatch)
            return;
        fillAndFinish(std::move(hatch), addClosedOutline(points), nullptr, entry->second.scale,
                      &entry->second, layer);
    });
}

void CADWriteColumnController::addHatch(const std::vector<GLObjectDB*>& outer,
                                        const std::vector<GLObjectDB*>& inner, const int& code, double scale,
                                        const SpacePoint& colour, const std::wstring& layer)
{
    const auto pattern = kCadHatchPatterns.find(code);
    const std::wstring name = pattern == kCadHatchPatterns.end() ? std::wstring() : pattern->second;
    passOnlyMExceptions([&] {
        Ref<AutomationObject> hatch = createHatch(kCustomPattern, name, true, 0, colour);
        if (!hatch)
            return;
        std::vector<Ref<AutomationObject>> outline;
        std::vector<Ref<AutomationObject>> islands;
        try {
            for (GLObjectDB* record : outer) {
                if (const auto* line = dynamic_cast<const GLLineDB*>(record))
                    outline.push_back(addLineObject(flat(line->getStart()), flat(line->getEnd())));
            }
            for (GLObjectDB* record : inner) {
                if (const auto* line = dynamic_cast<const GLLineDB*>(record))
                    islands.push_back(addLineObject(flat(line->getStart()), flat(line->getEnd())));
                else if (const auto* circle = dynamic_cast<const GLCircleDB*>(record))
                    islands.push_back(
                        createCircle(flat(circle->getCentre()), circle->getDiameter() * 0.5f, colour));
            }
        } catch (...) {
            deleteObjects(outline);
            deleteObjects(islands);
            throw;
        }
        fillAndFinish(std::move(hatch), outline, &islands, scale, nullptr, layer);
    });
}

void CADWriteColumnController::addFilledCircle(const SpacePoint& centre, float radius,
                                               const SpacePoint& colour, const std::wstring& layer)
{
    passOnlyMExceptions([&] {
        Ref<AutomationObject> circle = createCircle(centre, radius, colour);
        if (!circle)
            return;
        if (Ref<AutomationObject> hatch =
                createHatch(kPredefinedPattern, kCadSolidPattern, true, 0, colour)) {
            callMethod(hatch.get(), kCadAppendOuterLoop, {ComVariant::fromDispatchAsArray(circle.get())});
            callMethod(hatch.get(), kCadEvaluate);
            putLayerIfAny(hatch.get(), layer);
            callMethod(hatch.get(), kCadUpdate);
            keepHatch(std::move(hatch));
        }
        // The circle stays in the drawing, on the current layer.
        keepHatch(std::move(circle));
    });
}

void CADWriteColumnController::moveObjects(const SpacePoint& from, const SpacePoint& to)
{
    moveRemembered(from, to);
    for (const Ref<AutomationObject>& hatch : rememberedHatches_)
        moveObject(hatch.get(), from, to);
    releaseAllRemembered();
}

void CADWriteColumnController::releaseAllRemembered()
{
    releaseRemembered();
    rememberedHatches_.clear();
}

void CADWriteColumnController::addPlainLine(const SpacePoint& from, const SpacePoint& to)
{
    addLine(from, to, {});
}

void CADWriteColumnController::addLegendBox(bool filled, const std::vector<SpacePoint>& corners,
                                            const SpacePoint& colour)
{
    if (corners.size() < 3)
        return;
    constexpr float kMargin = 0.5f;
    const SpacePoint a{corners[0].x - kMargin, corners[0].y + kMargin, 0};
    const SpacePoint c{corners[2].x + kMargin, corners[2].y - kMargin, 0};
    const SpacePoint b{c.x, a.y, 0};
    const SpacePoint d{a.x, c.y, 0};
    if (filled) {
        // A solid's third point lies beside its first.
        addSolid({a, b, d, c}, colour, {});
        return;
    }
    const SpacePoint centre = computePolygonCentroid({a, b, c, d});
    addFilledCircle(centre, 0.5f * std::hypot(c.x - a.x, c.y - a.y), colour, {});
}

void CADWriteColumnController::beginIndexCollection()
{
    rememberedTexts().clear();
    setRememberTexts(true);
}

void CADWriteColumnController::endIndexCollection()
{
    setRememberTexts(false);
}

Ref<AutomationObject> CADWriteColumnController::addBlockDefinition(const SpacePoint& origin,
                                                                   const std::wstring& name)
{
    Ref<AutomationObject> blocks = getObjectProperty(getDocument(), kCadBlocks);
    if (!blocks)
        return nullptr;
    return callForObject(blocks.get(), kCadAdd,
                         {ComVariant::fromPoint(origin), ComVariant::fromString(name)});
}

std::vector<Ref<AutomationObject>>
CADWriteColumnController::rebuildCollectedTexts(AutomationObject* block, const std::wstring& styleName)
{
    std::vector<Ref<AutomationObject>> rebuilt;
    for (const Ref<AutomationObject>& collected : rememberedTexts()) {
        const SpacePoint position = getPointProperty(collected.get(), kCadInsertionPoint);
        const double height = getFloatProperty(collected.get(), kCadHeight);
        const std::wstring text = getStringProperty(collected.get(), kCadTextString);
        // As wide as it is high: index parts have no blanks, so nothing wraps.
        if (Ref<AutomationObject> copy =
                callForObject(block, kCadAddMText,
                              {ComVariant::fromPoint(position), ComVariant::fromDouble(height),
                               ComVariant::fromString(text)})) {
            putProperty(copy.get(), kCadAttachmentPoint, {ComVariant::fromInt(kMiddleCentre)});
            putProperty(copy.get(), kCadStyleName, {ComVariant::fromString(styleName)});
            putProperty(copy.get(), kCadHeight, {ComVariant::fromDouble(height)});
            callMethod(copy.get(), kCadUpdate);
            putProperty(copy.get(), kCadInsertionPoint, {ComVariant::fromPoint(position)});
            rebuilt.push_back(std::move(copy));
        }
        callMethod(collected.get(), kCadDelete);
    }
    // The collected texts are gone from the drawing, so nothing may move them later.
    forgetRemembered(rememberedTexts());
    rememberedTexts().clear();
    return rebuilt;
}

Ref<AutomationObject> CADWriteColumnController::insertTurnedIndexBlock(const SpacePoint& origin)
{
    Ref<AutomationObject> reference = insertAt(origin, kIndexBlockName);
    if (reference)
        putProperty(reference.get(), kCadRotation, {ComVariant::fromDouble(kCadQuarterTurn)});
    return reference;
}

void CADWriteColumnController::insertRotatedIndexBlock(const SpacePoint& origin,
                                                       const std::wstring& styleName)
{
    Ref<AutomationObject> block = addBlockDefinition(origin, kIndexBlockName);
    if (!block)
        return;
    rebuildCollectedTexts(block.get(), styleName);
    if (Ref<AutomationObject> reference = insertTurnedIndexBlock(origin)) {
        const ComVariant parts = callForVariant(reference.get(), kCadExplode);
        for (Ref<AutomationObject>& part : objectsOfArray(parts))
            keep(std::move(part));
        callMethod(reference.get(), kCadUpdate);
        callMethod(reference.get(), kCadDelete);
    }
    callMethod(block.get(), kCadDelete);
}

TextExtent CADWriteColumnController::measureRotatedIndexBlock(const SpacePoint& origin,
                                                              const std::wstring& styleName)
{
    Ref<AutomationObject> block = addBlockDefinition(origin, kIndexBlockName);
    if (!block) {
        // Measuring texts never stay in the drawing.
        deleteObjects(rememberedTexts());
        forgetRemembered(rememberedTexts());
        rememberedTexts().clear();
        return {};
    }
    const std::vector<Ref<AutomationObject>> rebuilt = rebuildCollectedTexts(block.get(), styleName);
    TextExtent extent;
    if (Ref<AutomationObject> reference = insertTurnedIndexBlock(origin)) {
        extent = measure(reference.get());
        callMethod(reference.get(), kCadDelete);
    }
    callMethod(block.get(), kCadDelete);
    deleteObjects(rebuilt);
    return extent;
}

} // namespace kv
