#pragma once

#include "cad/cad_controller.h"
#include "model/entities/gl_block.h"
#include "model/entities/gl_object.h"
#include "model/entities/gl_plane.h"
#include "platform/drawing/plane_axes.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class QProgressBar;

namespace kv {

/// Layer names by group: 0 every layer of a drawing, 1 the layers that carry the relief.
using LayerGroups = std::map<int, std::vector<std::wstring>>;

/// Reads a drawing's model space into drawing-entity records: every visible entity with the relief
/// faces apart (terrain), or the block references exploded into blocks whose line pieces are joined
/// into polylines (profiles). Both reads keep the interface alive after each entity, skip an
/// entity that cannot be read, and answer nothing when the user stops them.
class CADReadController : public CADController
{
public:
    /// The reader writes no log of its own.
    explicit CADReadController(ISettings* settings, QString installation = {});

    /// {0: every layer name in the drawing's order}; empty without layers.
    LayerGroups readLayers();
    /// Whether the drawing holds entities whose value under `code` matches "GcDb*".
    bool selectEntities(int code);
    /// Every entity of a visible layer, in drawing order; faces on a layer of group 1 go to the
    /// plane list instead. Empty after a stop.
    GLObjectList readEntities(const LayerGroups& groups, QProgressBar* bar);
    /// The planes of the last `readEntities`.
    std::vector<Ref<GLPlaneDB>> getEntities() const { return planes_; }
    /// The block references exploded into blocks, their pieces joined. Empty after a stop.
    GLObjectList readModelSpace(QProgressBar* referenceBar, QProgressBar* partBar);

    /// Joins the two-point polylines and then the lines of a profile block into polylines; a lone
    /// vertical line becomes a two-point polyline, whose ends a pick can take.
    static void joinBlockLines(GLBlockDB& block);
    /// The lines strung into polylines, each chain in connected order; the chains' lines are
    /// replaced by their polyline at the end of the list, lone and vertical lines stay.
    static GLObjectList joinLines(const GLObjectList& lines);
    /// The same for two-point polylines.
    static GLObjectList joinPolylines(const GLObjectList& polylines);

protected:
    bool stopRequested_ = false;

private:
    /// The records of one entity: none for a kind that is not read, one a line of a multi-line text.
    GLObjectList convertEntity(AutomationObject* entity, const std::wstring& className, const Id& ownerId,
                               QProgressBar* bar);
    Ref<GLObjectDB> convertShape(AutomationObject* entity, const std::wstring& className, const Id& ownerId,
                                 QProgressBar* bar);
    Ref<GLObjectDB> explodeBlock(AutomationObject* reference, QProgressBar* bar, const Id& id);
    /// The plane that a two-dimensional figure lies in; the plan shows its projection.
    drawing::PlaneAxes planeOf(AutomationObject* entity);
    Ref<GLPlaneDB> convertFace(AutomationObject* entity, const Id& ownerId);
    Ref<GLObjectDB> convertLine(AutomationObject* entity, const Id& ownerId);
    Ref<GLObjectDB> convertText(AutomationObject* entity, const Id& ownerId);
    /// A multi-line text as one text a line, each on its own base line as CAD programs lay it out
    /// from the attachment point, side by side with the other records, so that a block holds them
    /// as it holds its other texts.
    GLObjectList convertMText(AutomationObject* entity, const Id& ownerId);
    Ref<GLObjectDB> convertSolid(AutomationObject* entity, const Id& ownerId);
    Ref<GLObjectDB> convertPolyline(AutomationObject* entity, const Id& ownerId, bool threeNumbersAPoint);
    Ref<GLObjectDB> convertPoint(AutomationObject* entity, const Id& ownerId);
    Ref<GLObjectDB> convertCircle(AutomationObject* entity, const Id& ownerId);
    Ref<GLObjectDB> convertArc(AutomationObject* entity, const Id& ownerId);
    Ref<GLObjectDB> convertSpline(AutomationObject* entity, const Id& ownerId);
    Ref<GLObjectDB> convertEllipse(AutomationObject* entity, const Id& ownerId);

    std::map<std::wstring, bool> readLayerVisibility();
    SpacePoint entityColor(AutomationObject* entity);
    /// The colour of a layer, read once a read; none when the layer or its colour is missing.
    std::optional<SpacePoint> layerColor(const std::wstring& name);
    Ref<AutomationObject> findLayer(const std::wstring& name);
    SpacePoint colorOf(AutomationObject* trueColor);
    LineType lineTypeOf(AutomationObject* entity);
    /// A selection set of the model space filtered by `code` and `filter`, or null.
    Ref<AutomationObject> selectFiltered(AutomationObject* sets, const std::wstring& setName, int code,
                                         const std::wstring& filter);
    /// Starts a read: the layer colours are read anew.
    void beginRead();
    /// Ends a read: a stop request ends with it.
    void endRead();

    std::vector<Ref<GLPlaneDB>> planes_;
    std::map<std::wstring, std::optional<SpacePoint>> layerColors_;
    /// The blocks being exploded, outermost first: a block found inside itself is not exploded again.
    std::vector<std::wstring> explodingBlocks_;
};

/// The reader that the terrain and profile loaders create; its stop button calls `setLoadFlags`.
class CADLoadModelController : public CADReadController
{
public:
    explicit CADLoadModelController(ISettings* settings, QString installation = {});

    /// With true, the read under way stops at its next entity and answers nothing; the request
    /// ends with that read.
    void setLoadFlags(bool stop) { stopRequested_ = stop; }
};

} // namespace kv
