#include "plugins/prefsheet/method_diagram.h"

#include <QPainter>

namespace kv {

namespace {

constexpr int kBar = 5;       // thickness of a bar
constexpr int kGap = 5;       // space between stacked bars
constexpr int kStepBar = 20;  // length of each level of the step
constexpr int kStepRise = 15; // height of the step from its top bar to its bottom bar

const QColor kUpperCurve = Qt::darkGreen;
const QColor kLowerCurve = Qt::blue;

/// A filled bar with a raised edge: light above and left, dark below and right.
void drawBar(QPainter& painter, const QRect& bar, const QColor& colour)
{
    painter.fillRect(bar, colour);
    painter.setPen(colour.lighter(160));
    painter.drawLine(bar.topLeft(), bar.topRight());
    painter.drawLine(bar.topLeft(), bar.bottomLeft());
    painter.setPen(colour.darker(160));
    painter.drawLine(bar.bottomLeft(), bar.bottomRight());
    painter.drawLine(bar.topRight(), bar.bottomRight());
}

/// The one-curve step with its top-left corner at `origin`: a green level, a blue riser, a blue level.
void drawStep(QPainter& painter, QPoint origin)
{
    drawBar(painter, QRect(origin, QSize(kStepBar, kBar)), kUpperCurve);
    drawBar(painter, QRect(origin + QPoint(kStepBar, 0), QSize(kBar, kStepRise + kBar)), kLowerCurve);
    drawBar(painter, QRect(origin + QPoint(kStepBar + kBar, kStepRise), QSize(kStepBar, kBar)), kLowerCurve);
}

constexpr int stepWidth()
{
    return 2 * kStepBar + kBar;
}

} // namespace

MethodDiagram::MethodDiagram(CurveMethod method, int barLength, QWidget* parent)
    : QWidget(parent), method_(method), barLength_(barLength)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize MethodDiagram::sizeHint() const
{
    switch (method_) {
    case CurveMethod::TwoCurves:
        return {barLength_, 2 * kBar + kGap};
    case CurveMethod::OneCurve:
        return {stepWidth(), kStepRise + kBar};
    case CurveMethod::Combined:
        break;
    }
    return {std::max(barLength_, stepWidth()), kBar + kGap + kStepRise + kBar};
}

void MethodDiagram::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    switch (method_) {
    case CurveMethod::TwoCurves:
        drawBar(painter, QRect(0, 0, barLength_, kBar), kUpperCurve);
        drawBar(painter, QRect(0, kBar + kGap, barLength_, kBar), kLowerCurve);
        break;
    case CurveMethod::OneCurve:
        drawStep(painter, {0, 0});
        break;
    case CurveMethod::Combined:
        drawBar(painter, QRect(0, 0, barLength_, kBar), kLowerCurve);
        drawStep(painter, {0, kBar + kGap});
        break;
    }
}

} // namespace kv
