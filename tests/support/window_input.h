#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace kv::test {

// The user's input as the window system gives it: every event enters at the widget's top-level
// `QWindow` and meets on its way what a real click or key meets (application event filters, the
// input gate, modality, the focus). A widget that is hidden, disabled or behind a modal window
// does not receive it, so a test sees the fault that a user meets.

/// The window that carries `widget`, shown and exposed; null when the widget has no window.
inline QWindow* windowOf(QWidget* widget)
{
    QWidget* top = widget ? widget->window() : nullptr;
    if (!top)
        return nullptr;
    if (!top->windowHandle() || !top->isVisible())
        return nullptr;
    if (!top->windowHandle()->isExposed())
        (void)QTest::qWaitForWindowExposed(top->windowHandle(), 2000);
    return top->windowHandle();
}

/// `point` of `widget` in the coordinates of its window.
inline QPoint inWindow(QWidget* widget, QPoint point)
{
    return widget->mapTo(widget->window(), point);
}

/// The middle of `widget`, in its own coordinates.
inline QPoint middleOf(const QWidget* widget)
{
    return widget->rect().center();
}

/// Clicks `widget` at `point` (its middle by default) through its window. False when the widget
/// is not shown in a window, as no user could click it then.
inline bool clickAt(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* window = windowOf(widget);
    if (!window || !widget->isVisible())
        return false;
    QTest::mouseClick(window, button, modifiers, inWindow(widget, point));
    return true;
}

inline bool click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return widget && clickAt(widget, middleOf(widget), button, modifiers);
}

inline bool doubleClickAt(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    QWindow* window = windowOf(widget);
    if (!window || !widget->isVisible())
        return false;
    QTest::mouseDClick(window, button, Qt::NoModifier, inWindow(widget, point));
    return true;
}

/// Presses and releases a mouse button at two points of `widget`, moving between them: a drag.
inline bool dragWithin(QWidget* widget, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    QWindow* window = windowOf(widget);
    if (!window || !widget->isVisible())
        return false;
    QTest::mousePress(window, button, Qt::NoModifier, inWindow(widget, from));
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step)
        QTest::mouseMove(window, inWindow(widget, from + (to - from) * step / kSteps));
    QTest::mouseRelease(window, button, Qt::NoModifier, inWindow(widget, to));
    return true;
}

inline bool moveTo(QWidget* widget, QPoint point)
{
    QWindow* window = windowOf(widget);
    if (!window)
        return false;
    QTest::mouseMove(window, inWindow(widget, point));
    return true;
}

/// A key pressed and released in the window of `widget`: it reaches that window's focus widget,
/// as the keyboard's keys do, and passes its shortcuts first.
inline bool key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* window = windowOf(widget);
    if (!window)
        return false;
    QTest::keyClick(window, key, modifiers);
    return true;
}

/// Types `text` into the window of `widget`, one key a character of any script.
inline bool type(QWidget* widget, const QString& text)
{
    QWindow* window = windowOf(widget);
    if (!window)
        return false;
    for (const QChar c : text) {
        const auto code =
            c.isLetterOrNumber() && c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, window, code, QString(c), Qt::NoModifier);
    }
    return true;
}

/// Gives `widget` the focus as a user does: a click on it through its window.
inline bool focusByClick(QWidget* widget)
{
    return click(widget) && QTest::qWaitFor([widget] { return widget->hasFocus(); }, 2000);
}

/// Clicks `button` once control is back in the event loop, so that the modal window it belongs
/// to may run its own loop meanwhile. Should the window still show two seconds later, it took no
/// click: the test fails and the window is closed, so that the test ends rather than hangs.
inline void clickLater(QAbstractButton* button)
{
    QPointer<QAbstractButton> target(button);
    QPointer<QWidget> window(button->window());
    QTimer::singleShot(0, [target] {
        if (target)
            click(target);
    });
    QTimer::singleShot(2000, [window] {
        if (!window || !window->isVisible())
            return;
        ADD_FAILURE() << "the window \"" << window->windowTitle().toStdString()
                      << "\" took no click on its button";
        window->close();
        if (window && window->isVisible())
            window->hide();
    });
}

/// Presses `code` in the modal window `window` once control is back in the event loop, with the
/// same check as `clickLater`.
inline void keyLater(QWidget* window, Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QPointer<QWidget> target(window);
    QTimer::singleShot(0, [target, code, modifiers] {
        if (target)
            key(target, code, modifiers);
    });
    QTimer::singleShot(2000, [target] {
        if (!target || !target->isVisible())
            return;
        ADD_FAILURE() << "the window \"" << target->windowTitle().toStdString() << "\" took no key";
        target->hide();
    });
}

} // namespace kv::test
