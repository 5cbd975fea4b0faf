#include "ui/canvas/view_projection.h"

namespace kv {

ViewProjection projectView(const PlaneRect& view, KV_Modes mode, int width, int height)
{
    ViewProjection result;
    result.view = view;
    result.viewportWidth = width;
    if (width <= 0 || height <= 0)
        return result; // nothing to show on: the view stays as it is
    PlaneRect& v = result.view;
    if (mode == KV_Modes::StaticProbing) {
        // The sheet: the viewport takes the sheet's shape across the widget's width; the four
        // numbers are left, top, right and bottom.
        const int sheetHeight = int(float(width) / kSheetRatio);
        result.viewportHeight = sheetHeight;
        const float left = v.origin.x, top = v.origin.y, right = v.size.x;
        if (left != 0 && v.size.y != 0 &&
            float(width) / (right - left) != float(sheetHeight) / (v.size.y - top))
            v.size.y = top - (right - left) * float(sheetHeight) / float(width);
        if (right != left && v.size.y != top)
            result.projection.ortho(left, right, v.size.y, top, -1, 1);
        return result;
    }
    result.viewportHeight = height;
    // The height decides the scale; the width follows the widget.
    v.size.x = v.size.y / (float(height) / float(width));
    if (v.size.x != 0 && v.size.y != 0)
        result.projection.ortho(v.origin.x, v.origin.x + v.size.x, v.origin.y, v.origin.y + v.size.y, -1, 1);
    return result;
}

PlanePoint unprojectScreenPoint(const ViewProjection& projection, const QMatrix4x4& modelView,
                                int widgetHeight, const PlanePoint& widgetPoint)
{
    if (projection.viewportWidth <= 0 || projection.viewportHeight <= 0)
        return {};
    // Window coordinates run up from the widget's lower edge, where the viewport starts.
    const double windowY = double(widgetHeight) - widgetPoint.y;
    const double ndcX = 2.0 * widgetPoint.x / projection.viewportWidth - 1;
    const double ndcY = 2.0 * windowY / projection.viewportHeight - 1;
    bool invertible = false;
    const QMatrix4x4 inverse = (projection.projection * modelView).inverted(&invertible);
    if (!invertible)
        return {};
    const QVector4D p = inverse * QVector4D(float(ndcX), float(ndcY), 0, 1);
    return p.w() != 0 ? PlanePoint{p.x() / p.w(), p.y() / p.w()} : PlanePoint{};
}

QMatrix4x4 makeZoomMatrix(float factor, const PlanePoint& point)
{
    QMatrix4x4 m;
    m.translate(point.x, point.y);
    m.scale(factor, factor, 1);
    m.translate(-point.x, -point.y);
    return m;
}

} // namespace kv
