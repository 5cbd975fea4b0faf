#pragma once

#include "base/id.h"

namespace kv {

/// What the views of a loaded drawing ask their controller before they report a hit.
enum class DrawCheck : int {
    Text = 2,          ///< texts, with the null id
    LongPolyline = 4,  ///< polylines of more than four points, with the polyline's id
    VerticalEnds = 15, ///< the end grips of two-point vertical polylines, with the null id
};

class ICheckDrawMode
{
public:
    virtual ~ICheckDrawMode() = default;
    virtual bool checkDrawMode(DrawCheck check, const Id& itemId) = 0;
};

/// Answers false to every question.
class CheckDrawModeController : public ICheckDrawMode
{
public:
    bool checkDrawMode(DrawCheck, const Id&) override { return false; }
};

} // namespace kv
