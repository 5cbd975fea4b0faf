#include "plugins/casefolder/path_project_label.h"

#include <QPainter>

namespace kv {

namespace {

constexpr int kBaseline = 40;

} // namespace

PathProjectLabel::PathProjectLabel(QWidget* parent) : QLabel(parent)
{
    setStyleSheet(QStringLiteral("QLabel { color : blue; }"));
    setFont(QFont(QStringLiteral("Impact"), 14));
    setMinimumHeight(50);
}

void PathProjectLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, width());
    painter.drawText(0, kBaseline, shown);
}

} // namespace kv
