#pragma once

#include "base/geometry.h"
#include "base/id.h"
#include "base/mobject.h"

#include <string>
#include <vector>

namespace kv {

/// A drawing entity held in memory: its id, a type tag, four state flags, the id of the record it
/// belongs to and, in each kind, its geometry. Colours are red, green and blue in 0..1.
class GLObjectDB : public MObject
{
public:
    /// `typeTag` is the kind's class name by convention; a block read from a drawing carries the name
    /// of its CAD block. `ownerId` is the null id when the entity belongs to nothing.
    GLObjectDB(const Id& id, std::wstring typeTag, const Id& ownerId);

    const Id& getId() const { return id_; }
    const std::wstring& getTypeTag() const { return typeTag_; }
    const Id& getOwnerId() const { return ownerId_; }

    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }
    /// The entity under the pointer.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    /// Already chained into a polyline by the CAD writer.
    bool isProcessed() const { return processed_; }
    void setProcessed(bool processed) { processed_ = processed; }
    /// Toggled by a click on a point symbol of the plan.
    bool isPicked() const { return picked_; }
    void setPicked(bool picked) { picked_ = picked; }

    virtual const SpacePoint& getColor() const = 0;
    virtual void setColor(const SpacePoint& color) = 0;

private:
    bool selected_ = false;
    Id id_;
    std::wstring typeTag_;
    bool highlighted_ = false;
    bool processed_ = false;
    bool picked_ = false;
    Id ownerId_;
};

/// The records of a block or a well, in drawing order; the list holds one reference to each.
using GLObjectList = std::vector<Ref<GLObjectDB>>;

/// Line type code of lines and polylines. Drawings bring other codes as well; the views draw them
/// solid.
enum class LineType : int {
    Dashed = 0,
    Dotted = 1,
    /// A dash and a dot, as the dash-dot types of a drawing are read.
    DashDot = 2,
    /// A dash and two dots, as the divide types of a drawing are read.
    DashDotDot = 3,
    /// Leaves the line pattern that was set before in force.
    KeepsPattern = 4,
};

} // namespace kv
