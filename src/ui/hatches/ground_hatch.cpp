/*
 * Turns a set of hatch codes into a picture, an SVG document or a drawing on a given painter. The
 * two pattern tables are built on first use and looked up by code. Image and SVG output both go
 * through paintGroundHatch, which paints the ground and then the feature on one canvas, so brush
 * state passes from the first to the second.
 */
#include "ui/hatches/ground_hatch.h"

#include "constants/backgrounds.h"
#include "ui/hatches/hatch_patterns.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace kv {
namespace {

const HatchPatterns& groundPatterns()
{
    static const HatchPatterns patterns = [] {
        HatchPatterns all;
        addSedimentaryPatterns(all);
        addRockPatterns(all);
        return all;
    }();
    return patterns;
}

// Asking groundPatterns() for its table here makes sure the grounds exist before a mark copies one
// of them, whichever table is requested first.
const HatchPatterns& featureMarks()
{
    static const HatchPatterns marks = [] {
        HatchPatterns all;
        addFeatureMarks(all, groundPatterns());
        return all;
    }();
    return marks;
}

// Each pattern starts from the standard pen; the brush is left as the previous one set it.
void paintPattern(const HatchPatterns& patterns, int code, HatchCanvas& canvas)
{
    const auto pattern = patterns.find(code);
    if (pattern != patterns.end()) {
        canvas.setStandardPen();
        pattern->second(canvas);
    }
}

} // namespace

QColor hatchColorOf(int backgroundCode)
{
    const auto colour = kSoilColors.find(backgroundCode);
    if (colour == kSoilColors.end()) {
        return Qt::black;
    }
    return QColor(colour->second.red, colour->second.green, colour->second.blue, 255);
}

QImage makeBlankHatchImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool hasGroundPattern(int groundCode)
{
    return groundPatterns().contains(groundCode);
}

bool hasFeatureMark(int featureCode)
{
    return featureMarks().contains(featureCode);
}

// Just the size of `area` counts, not its position. The picture is opaque, so its white paper
// covers what `target` held there.
void paintGroundHatch(QPainter& target, const QRect& area, const GroundHatch& hatch)
{
    QImage image = makeBlankHatchImage(area.width(), area.height());
    {
        // The inner scope ends the painter before the picture is read below. A new painter has no
        // brush, so grounds start with unfilled shapes.
        QPainter painter(&image);
        HatchCanvas canvas(painter, hatch.frame, hatch.color);
        paintPattern(groundPatterns(), hatch.groundCode, canvas);
        paintPattern(featureMarks(), hatch.featureCode, canvas);
    }
    target.drawImage(QPoint(0, 0), image);
}

QImage groundHatchImage(const GroundHatch& hatch)
{
    QImage image = makeBlankHatchImage(hatch.frame.width(), hatch.frame.height());
    QPainter painter(&image);
    paintGroundHatch(painter, hatch.frame, hatch);
    return image;
}

QByteArray groundHatchSvg(const GroundHatch& hatch)
{
    QByteArray document;
    QBuffer buffer(&document);
    QSvgGenerator generator;
    // Device, size and view box must be set before painting starts, as the generator refuses to
    // change them while it is active.
    generator.setOutputDevice(&buffer);
    generator.setSize(hatch.frame.size());
    generator.setViewBox(hatch.frame);
    generator.setResolution(300);
    {
        // The generator writes the document out when its painter ends, so the scope must close
        // before `document` is returned.
        QPainter painter(&generator);
        paintGroundHatch(painter, hatch.frame, hatch);
    }
    return document;
}

} // namespace kv
