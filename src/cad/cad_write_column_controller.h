#pragma once

#include "cad/cad_write_controller.h"

#include <vector>

namespace kv {

class GLObjectDB;

/// The writer of sections and columns: the writer's drawing operations and the hatches, which it
/// builds on temporary boundary lines that it deletes again, and the move that ends a drawing.
class CADWriteColumnController : public CADWriteController
{
public:
    /// With `remember`, hatches are kept in `rememberedHatches` as objects are in `rememberedObjects`.
    CADWriteColumnController(ISettings* settings, bool remember, std::ostream* logStream,
                             QString installation = {});
    ~CADWriteColumnController() override;

    /// A hatch of the ground `code`'s pattern inside the closed outline of `points`. A code
    /// without a pattern draws nothing.
    void addHatchFromPoints(const std::vector<SpacePoint>& points, const int& code, double scale,
                            const SpacePoint& colour, const std::wstring& layer);
    /// A hatch of the legend hatch `kind` (its pattern, angle and scale) in the default colour.
    void addHatchWithAngle(const std::vector<SpacePoint>& points, const int& kind, const std::wstring& layer);
    /// A hatch bounded by the lines of `outer`, with the lines and circles of `inner` as its
    /// islands; the boundary lies at z 0.
    void addHatch(const std::vector<GLObjectDB*>& outer, const std::vector<GLObjectDB*>& inner,
                  const int& code, double scale, const SpacePoint& colour, const std::wstring& layer);
    /// A circle filled with a solid hatch; only the hatch goes on the layer.
    void addFilledCircle(const SpacePoint& centre, float radius, const SpacePoint& colour,
                         const std::wstring& layer);
    /// Moves everything remembered by from → to and forgets it (it stays in the drawing).
    void moveObjects(const SpacePoint& from, const SpacePoint& to);
    /// Forgets the remembered objects and hatches.
    void releaseAllRemembered();

    // ---- What only the column sheets draw ----

    /// A line without layer or colour of its own; remembered like every object.
    void addPlainLine(const SpacePoint& from, const SpacePoint& to);
    /// The colour box of a legend over the rectangle of `corners` (upper left, upper right, lower
    /// right, lower left), grown by 0.5 on every side: a filled box, or with `filled` false a dot
    /// of half the box's diagonal at its centre.
    void addLegendBox(bool filled, const std::vector<SpacePoint>& corners, const SpacePoint& colour);

    /// From now on the multi-line texts written are collected, for a turned index block.
    void beginIndexCollection();
    void endIndexCollection();
    /// A new block definition `name` with its base at `origin`; null when the drawing has none.
    Ref<AutomationObject> addBlockDefinition(const SpacePoint& origin, const std::wstring& name);
    /// Rebuilds the collected texts as the temporary block "KVIndex", inserts it at `origin` turned
    /// a quarter turn and explodes it; the block, its reference and the collected texts are gone
    /// afterwards, the turned texts stay (remembered when objects are).
    void insertRotatedIndexBlock(const SpacePoint& origin, const std::wstring& styleName);
    /// The box the same insertion would give; nothing of it stays in the drawing, and the collected
    /// texts are deleted. All zero when no block can be made.
    TextExtent measureRotatedIndexBlock(const SpacePoint& origin, const std::wstring& styleName);

    const std::vector<Ref<AutomationObject>>& rememberedHatches() const { return rememberedHatches_; }

private:
    /// Hatches `hatch` inside the lines of `outline` (and `islands`, when given), then deletes the
    /// boundary, also when a step fails.
    void fillAndFinish(Ref<AutomationObject> hatch, const std::vector<Ref<AutomationObject>>& outline,
                       const std::vector<Ref<AutomationObject>>* islands, double scale,
                       const HatchKindEntry* angled, const std::wstring& layer);
    void keepHatch(Ref<AutomationObject> hatch);
    /// Writes each collected text again into `block`, in `styleName`, and deletes the collected
    /// texts from the drawing; answers the texts written into the block.
    std::vector<Ref<AutomationObject>> rebuildCollectedTexts(AutomationObject* block,
                                                             const std::wstring& styleName);
    /// The reference to the index block at `origin`, turned a quarter turn; null when none is made.
    Ref<AutomationObject> insertTurnedIndexBlock(const SpacePoint& origin);

    std::vector<Ref<AutomationObject>> rememberedHatches_;
    bool rememberHatches_;
};

} // namespace kv
