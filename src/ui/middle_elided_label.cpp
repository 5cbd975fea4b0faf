/*
 * Replaces QLabel's painting; the text is elided afresh from the whole text at each paint, so a
 * new width needs no extra step.
 */
#include "ui/middle_elided_label.h"

#include <QPainter>

namespace kv {

MiddleElidedLabel::MiddleElidedLabel(const QString& text, int baseline, QWidget* parent)
    : QLabel(text, parent), baseline_(baseline)
{}

void MiddleElidedLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(0, baseline_, fontMetrics().elidedText(text(), Qt::ElideMiddle, width()));
}

} // namespace kv
