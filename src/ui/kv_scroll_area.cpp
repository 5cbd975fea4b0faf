/*
 * Lets a slider jump to the point where its groove is pressed. The press handler takes the
 * handle's rectangle from the style, and valueAt turns the pointer position into a value. Other
 * presses go to QSlider, and signalClick follows on both paths.
 */
#include "ui/kv_scroll_area.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

namespace kv {

KVScrollArea::KVScrollArea(QWidget* parent) : QScrollArea(parent) {}

KVSlider::KVSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

void KVSlider::mousePressEvent(QMouseEvent* event)
{
    const QRect handle = handleRect();
    // A press on the handle itself has to reach QSlider, which starts the drag.
    if (event->button() == Qt::LeftButton && !handle.contains(event->pos())) {
        setValue(valueAt(event->pos(), handle));
        event->accept();
    } else {
        QSlider::mousePressEvent(event);
    }
    emit signalClick(value());
}

QRect KVSlider::handleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

int KVSlider::valueAt(const QPoint& position, const QRect& handle) const
{
    const bool vertical = orientation() == Qt::Vertical;
    const double half = (vertical ? handle.height() : handle.width()) * 0.5 + 0.5;
    const int extent = vertical ? height() : width();
    // The minimum of a vertical slider lies at the bottom while y grows downwards, so y is
    // flipped.
    double pos = vertical ? extent - position.y() : position.x();
    if (pos < half)
        pos = int(half);
    if (pos > extent - half)
        pos = int(extent - half);
    // The handle's centre travels only extent - 2 * half pixels. With width 100, a handle 10 wide
    // and range 0 to 100, half is 5.5, so x = 50 gives 100 * 44.5 / 89 = 50.
    int result = minimum() + int((maximum() - minimum()) * (pos - half) / (extent - 2 * half));
    if (invertedAppearance())
        result = maximum() - result;
    return result;
}

} // namespace kv
