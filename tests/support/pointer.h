#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QTest>
#include <QWidget>

namespace kv::test {

/// Moves the real pointer onto `point` of `widget` and waits until the widget has been told of it;
/// false when it never was. The window system hands the move on later, so one round of the event
/// loop is not enough on a loaded machine.
[[nodiscard]] inline bool movePointer(QWidget* widget, QPoint point)
{
    const QPoint target = widget->mapToGlobal(point);
    if (QCursor::pos() == target)
        return true;
    // The application's filters hear every move, also those that a widget without mouse tracking
    // is not sent.
    struct Arrival : QObject
    {
        QWidget* widget = nullptr;
        QPoint expected;
        bool arrived = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == widget && event->type() == QEvent::MouseMove &&
                static_cast<QMouseEvent*>(event)->pos() == expected)
                arrived = true;
            return false;
        }
    } arrival;
    arrival.widget = widget;
    arrival.expected = point;
    QCoreApplication::instance()->installEventFilter(&arrival);
    QCursor::setPos(target);
    const bool arrived = QTest::qWaitFor([&] { return arrival.arrived; }, 5000);
    QCoreApplication::instance()->removeEventFilter(&arrival);
    return arrived;
}

} // namespace kv::test
