#pragma once

#include "base/geometry.h"
#include "constants/codes.h"

#include <QMatrix4x4>

namespace kv {

/// The width over the height of a sheet (the float nearest 297/210): the shape of the static
/// probing sheet and of a zoom window.
inline constexpr float kSheetRatio = 1.4142857f;

/// What a canvas of `width` x `height` pixels shows of the view rectangle.
struct ViewProjection
{
    /// The rectangle after fitting it to the widget. Outside the sheet form the height decides the
    /// scale and the width follows the widget; in the sheet form the four numbers are the left,
    /// top, right and bottom of the sheet.
    PlaneRect view;
    /// The viewport, from the widget's lower left corner, in the same pixels as the size given.
    int viewportWidth = 0;
    int viewportHeight = 0;
    /// Drawing units to clip space, before the model-view matrix.
    QMatrix4x4 projection;
};

/// Fits `view` to a widget of `width` x `height`; the sheet form (static probing) gives the
/// viewport the sheet's shape at the widget's full width.
ViewProjection projectView(const PlaneRect& view, KV_Modes mode, int width, int height);

/// The drawing point under a widget position (pixels, y down), by arithmetic from the projection
/// and the model-view matrix; the widget is `width` x `height` in the same pixels.
PlanePoint unprojectScreenPoint(const ViewProjection& projection, const QMatrix4x4& modelView,
                                int widgetHeight, const PlanePoint& widgetPoint);

/// A scaling of x and y by `factor` about `point`.
QMatrix4x4 makeZoomMatrix(float factor, const PlanePoint& point);

} // namespace kv
