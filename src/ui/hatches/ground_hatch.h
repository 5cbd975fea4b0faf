#pragma once

#include "model/layer_records.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

namespace kv {

// The hatch of a stratigraphic unit, painted from its ground type, ground feature and background
// codes. The codes have names in `kRockNames` and colours in `kSoilColors`.

/// The size of every stored hatch picture and of the frame the patterns are laid out in.
constexpr QSize kHatchSize{170, 40};

/// What a hatch is painted from.
struct GroundHatch
{
    int groundCode = kNoGroundCode;
    int featureCode = kNoFeatureCode;
    /// Every line, shape and symbol of the hatch; the paper stays white.
    QColor color = Qt::black;
    /// The frame the patterns are laid out in: positions that follow the frame come from its right
    /// and bottom, the rest are fixed pixels. The picture itself may be larger or smaller.
    QRect frame{QPoint(0, 0), kHatchSize};
};

/// The colour of a background code; black for 777 and for a code without a colour.
QColor hatchColorOf(int backgroundCode);

/// A white picture of the size, in the format the hatches are painted in.
QImage makeBlankHatchImage(int width, int height);

/// True when the ground type, or the feature, has a pattern of its own to paint.
bool hasGroundPattern(int groundCode);
bool hasFeatureMark(int featureCode);

/// Paints the hatch into a white picture of the size of `area` and draws that onto `target` at
/// (0, 0): the ground pattern first, then the feature mark over it. Codes without a pattern paint
/// nothing; what falls outside the picture is clipped.
void paintGroundHatch(QPainter& target, const QRect& area, const GroundHatch& hatch);

/// The hatch as a picture of the frame's size.
QImage groundHatchImage(const GroundHatch& hatch);

/// The hatch as the SVG document that rows store: the frame's size and view box, resolution 300,
/// holding the painted picture.
QByteArray groundHatchSvg(const GroundHatch& hatch);

} // namespace kv
