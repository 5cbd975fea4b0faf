#pragma once

#include "base/mexception.h"
#include "cad/cad_controller.h"
#include "model/entities/gl_object.h"

#include <string>
#include <vector>

namespace kv {

/// A quarter turn as the drawings have always been written: the decimal 1.5708, not π/2.
inline constexpr double kCadQuarterTurn = 1.5708;

/// The box of a text: its upper-left corner (least x, greatest y) and lower-right corner, z 0.
struct TextExtent
{
    SpacePoint upperLeft;
    SpacePoint lowerRight;
};

/// Writes lines, polylines, solids, circles and texts into the model space of the open drawing,
/// inserts blocks and moves what it wrote. An object is created by one call and then given its
/// colour, layer and other properties; it is either remembered, so that everything written can be
/// moved as a whole, or let go at once. A colour is red, green and blue in 0..1, and exactly
/// (0, 0, 0) keeps the program's default colour. An empty layer or style name sets nothing.
class CADWriteController : public CADController
{
public:
    /// With `remember`, every created object is kept in `rememberedObjects`.
    CADWriteController(ISettings* settings, bool remember, std::ostream* logStream,
                       QString installation = {});
    ~CADWriteController() override;

    void addLine(const SpacePoint& start, const SpacePoint& end, const std::wstring& layer);
    void addColouredLine(const SpacePoint& start, const SpacePoint& end, const SpacePoint& colour,
                         const std::wstring& layer);
    /// Line type 0 is dashed, 4 keeps the line type of the layer, any other is dotted.
    void addStyledLine(const SpacePoint& start, const SpacePoint& end, const int& lineType,
                       const std::wstring& layer);
    /// A flat polyline with `width` at every vertex.
    void addPolyline(const std::vector<SpacePoint>& points, const SpacePoint& colour, float width,
                     bool closed, const std::wstring& layer);
    void addLightweightPolyline(const std::vector<SpacePoint>& points, const SpacePoint& colour, float width,
                                bool closed, const std::wstring& layer);
    /// The outline of `rectangle` as an open polyline of five points whose last repeats the first.
    void addRectangle(const PlaneRect& rectangle, const std::wstring& layer);
    /// A filled solid of the first four points; nothing with fewer.
    void addSolid(const std::vector<SpacePoint>& points, const SpacePoint& colour, const std::wstring& layer);
    /// A filled triangle on the current layer; throws std::out_of_range with fewer than three points.
    void addTriangle(const std::vector<SpacePoint>& points, const SpacePoint& colour);
    void addCircle(const SpacePoint& centre, float radius, const SpacePoint& colour,
                   const std::wstring& layer);
    /// A single-line text whose position is the left end of its base line; `rotate` turns it upright.
    void addText(const std::wstring& text, const SpacePoint& position, float height, bool rotate,
                 const std::wstring& layer);
    void addColouredText(const std::wstring& text, const SpacePoint& position, float height,
                         const SpacePoint& colour, const std::wstring& layer);
    /// A multi-line text of `width`, centred on `position`.
    void addMText(const std::wstring& text, const SpacePoint& position, float width, float height,
                  bool rotate, const SpacePoint& colour, const std::wstring& styleName,
                  const std::wstring& layer);
    /// The box of the text as the program lays it out; nothing stays in the drawing.
    TextExtent addMeasuredText(const std::wstring& text, const SpacePoint& position, float height);
    /// The box of the multi-line text in the text style `styleName` (the default style for an empty
    /// name); it stays in the drawing only while texts are remembered.
    TextExtent addMeasuredMText(const std::wstring& text, const SpacePoint& position, float width,
                                float height, const std::wstring& styleName = {});

    /// A bare line, neither coloured, put on a layer nor remembered; the caller owns it.
    Ref<AutomationObject> addLineObject(const SpacePoint& start, const SpacePoint& end);
    /// A coloured circle without a layer, not remembered; the caller owns it.
    Ref<AutomationObject> createCircle(const SpacePoint& centre, float radius, const SpacePoint& colour);
    /// A hatch of `patternName` in `colour`; the caller owns it.
    Ref<AutomationObject> createHatch(int patternType, const std::wstring& patternName, bool associative,
                                      int objectType, const SpacePoint& colour);
    /// Lines from each point to the next and the closing line from the first point to the last.
    std::vector<Ref<AutomationObject>> addClosedOutline(const std::vector<SpacePoint>& points);

    /// Inserts the drawing file or block `name` at `position` and answers its insertion point.
    SpacePoint insertBlockAt(const SpacePoint& position, const std::wstring& name);
    /// Inserts `name`; with a text, the block is exploded and every single-line text "???" in it
    /// gets that text.
    void insertBlock(const SpacePoint& position, const std::wstring& name, const std::wstring& text);
    void explodeTextBlock(AutomationObject* block, const std::wstring& text);

    /// Moves every remembered object by from → to; they stay remembered.
    void moveRemembered(const SpacePoint& from, const SpacePoint& to);
    /// Moves every entity wholly inside the window of the two corners by from → to.
    void moveSelection(const SpacePoint& corner1, const SpacePoint& corner2, const SpacePoint& from,
                       const SpacePoint& to);
    /// The number of entities in the model space: where the entities written next will begin.
    int countEntities();
    /// Moves by from → to every entity of the model space from the `first` on, that is those written
    /// since `countEntities` answered `first` (the model space keeps its entities in the order they
    /// were made).
    void moveEntitiesFrom(int first, const SpacePoint& from, const SpacePoint& to);
    /// Deletes each object from the drawing.
    void deleteObjects(const std::vector<Ref<AutomationObject>>& objects);
    /// Lets go of the remembered objects; they stay in the drawing.
    void releaseRemembered();

    const std::vector<Ref<AutomationObject>>& rememberedObjects() const { return rememberedObjects_; }
    /// While on, the multi-line texts written are also collected in `rememberedTexts`.
    void setRememberTexts(bool remember) { rememberTexts_ = remember; }
    bool rememberTexts() const { return rememberTexts_; }
    std::vector<Ref<AutomationObject>>& rememberedTexts() { return rememberedTexts_; }

protected:
    /// Runs `work`; an MException reaches the caller, any other failure ends the work quietly.
    template <class Work>
    static void passOnlyMExceptions(Work&& work)
    {
        try {
            work();
        } catch (const MException&) {
            throw;
        } catch (...) {
        }
    }

    /// Gives the object its colour unless the colour is (0, 0, 0).
    void applyColour(AutomationObject* object, const SpacePoint& colour);
    /// Puts the object on the layer and updates it, unless the layer name is empty.
    void applyLayer(AutomationObject* object, const std::wstring& layer);
    /// Remembers the object or lets it go.
    void keep(Ref<AutomationObject> object);
    void putLayerIfAny(AutomationObject* object, const std::wstring& layer);
    Ref<AutomationObject> addToModelSpace(const std::wstring& member, Arguments arguments);
    void moveObject(AutomationObject* object, const SpacePoint& from, const SpacePoint& to);
    /// A reference to the block or drawing file `name` at `position`, unscaled and not turned.
    Ref<AutomationObject> insertAt(const SpacePoint& position, const std::wstring& name);
    /// The object's box as the program reports it: upper left and lower right, z 0.
    TextExtent measure(AutomationObject* object);
    /// Drops `objects` from the remembered ones, so that a later move does not reach for objects
    /// deleted since. They are looked for from the newest on, where they were kept.
    void forgetRemembered(const std::vector<Ref<AutomationObject>>& objects);

private:
    void addPolylineOf(const std::wstring& member, int coordinates, const std::vector<SpacePoint>& points,
                       const SpacePoint& colour, float width, bool closed, const std::wstring& layer);
    /// Puts the middle-centre attachment and the height, updates, and puts the position again, so
    /// that the text's middle lies at `position`.
    void placeMText(AutomationObject* text, const SpacePoint& position, float height, bool rotate,
                    const std::wstring& styleName);

    std::vector<Ref<AutomationObject>> rememberedObjects_;
    bool rememberObjects_;
    bool rememberTexts_ = false;
    std::vector<Ref<AutomationObject>> rememberedTexts_;
};

} // namespace kv
