#pragma once

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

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

/// Makes the window of `widget` the active one, as a click on its frame does, and waits until the
/// window manager has given it the focus: only the active window gets the keys and shortcuts. A
/// window that was active and lost the focus to a window since closed is asked again. The window
/// itself must be the active one: while a window of its own (a help window just closed) still
/// holds the focus, the window counts as active to Qt but its shortcuts take no key. False when it
/// never became active.
[[nodiscard]] inline bool activate(QWidget* widget)
{
    QWidget* top = widget->window();
    if (!top->isVisible())
        top->show();
    if (!QTest::qWaitForWindowExposed(top, 5000))
        return false;
    const auto active = [top] { return QApplication::activeWindow() == top; };
    for (int attempt = 0; attempt < 3 && !active(); ++attempt) {
        top->raise();
        top->activateWindow();
        if (QTest::qWaitFor(active, 2000))
            return true;
    }
    return active();
}

/// Gives the window of `widget` the size `size`, as a drag of its frame does, and waits until it
/// keeps it: under a window manager a new size is a request that the manager grants later, and a
/// maximised window is first brought back to its normal state, else the manager gives it the
/// screen again. A window shown maximised just before may get the manager's late answer to that
/// after the new size, and is then asked again. False when the window never kept the size.
[[nodiscard]] inline bool resizeWindow(QWidget* widget, QSize size)
{
    QWidget* top = widget->window();
    const auto sized = [top, size] { return top->size() == size; };
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (top->isMaximized() || top->isFullScreen()) {
            top->showNormal();
            static_cast<void>(
                QTest::qWaitFor([top] { return !top->isMaximized() && !top->isFullScreen(); }, 2000));
        }
        top->resize(size);
        if (!QTest::qWaitFor(sized, 5000))
            continue;
        QTest::qWait(300); // an answer of the manager that undoes the size comes within this time
        if (sized())
            return true;
    }
    return false;
}

/// Scrolls each scroll area around `widget` until the widget shows in it, as the user scrolls a
/// panel to a control below its fold before clicking it.
inline void scrollIntoView(QWidget* widget)
{
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(parent))
            area->ensureWidgetVisible(widget);
    QApplication::processEvents();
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

/// True when `point` of `widget` lies inside the window that shows it: a control laid out beyond
/// its window's edge, or scrolled out of it, takes no click of the user's.
inline bool insideItsWindow(QWidget* widget, QPoint point)
{
    return widget->window()->rect().contains(inWindow(widget, point));
}

/// Clicks `widget` at `point` (its middle by default) through its window. False when the widget
/// is not shown in a window or the point lies beyond the window's edge, as no user could click it
/// then.
inline bool clickAt(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* window = windowOf(widget);
    if (!window || !widget->isVisible() || !insideItsWindow(widget, point))
        return false;
    QTest::mouseClick(window, button, modifiers, inWindow(widget, point));
    return true;
}

inline bool click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return widget && clickAt(widget, middleOf(widget), button, modifiers);
}

/// Clicks a check box or radio button on its mark: it takes a click only on its mark and its text,
/// which may end well before its middle. Other buttons take the click there too.
inline bool clickMark(QAbstractButton* button)
{
    return button && clickAt(button, QPoint(std::min(8, button->width() / 2), button->height() / 2));
}

inline bool doubleClickAt(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    QWindow* window = windowOf(widget);
    if (!window || !widget->isVisible() || !insideItsWindow(widget, point))
        return false;
    QTest::mouseDClick(window, button, Qt::NoModifier, inWindow(widget, point));
    return true;
}

/// Presses and releases a mouse button at two points of `widget`, moving between them: a drag.
/// False when either point lies beyond the window's edge.
inline bool dragWithin(QWidget* widget, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    QWindow* window = windowOf(widget);
    if (!window || !widget->isVisible() || !insideItsWindow(widget, from) || !insideItsWindow(widget, to))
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

/// The window that the keys typed for `widget` reach: an open popup (a menu, a combo box's list)
/// holds the keyboard until it closes, as it grabs it from the window system.
inline QWindow* keyWindowOf(QWidget* widget)
{
    if (QWidget* popup = QApplication::activePopupWidget(); popup && popup->windowHandle())
        return popup->windowHandle();
    return windowOf(widget);
}

/// Puts the caret into `widget` when it is a field that takes the focus and lacks it, as the user
/// first clicks into the field to type there; a selection the field holds is kept.
inline void focusField(QWidget* widget)
{
    if (QApplication::activePopupWidget())
        return;
    if (widget != widget->window() && widget->focusPolicy() != Qt::NoFocus && widget->isEnabled() &&
        widget->window()->focusWidget() != widget && !widget->isAncestorOf(widget->window()->focusWidget()))
        widget->setFocus(Qt::MouseFocusReason);
}

/// The window that the window manager gives the keyboard once the window that had it has closed:
/// the one below it. Null when none takes it within a second (no window manager), as the screen
/// then takes the keys unseen.
inline QWindow* windowFocusedNext()
{
    const auto focused = [] {
        QWindow* window = QGuiApplication::focusWindow();
        return window && window->isVisible();
    };
    return QTest::qWaitFor(focused, 1000) ? QGuiApplication::focusWindow() : nullptr;
}

/// Waits until the window of `widget` holds the keyboard again once a box over it has closed, as
/// the window manager gives it back. Qt may miss that focus (its focus-out of the box can come after
/// the window's focus-in): the window then holds the keyboard of the screen and still counts as
/// inactive, and it is asked again. False when it never became active.
[[nodiscard]] inline bool keyboardBackIn(QWidget* widget)
{
    QWidget* top = widget->window();
    return QTest::qWaitFor([top] { return QApplication::activeWindow() == top; }, 2000) || activate(top);
}

/// One event of a key: its press or release, or that of a modifier held with it.
struct KeyStroke
{
    bool press;
    int key;
    Qt::KeyboardModifiers state;
    QString text;
};

/// What is left of a key whose press closed the window it was struck in (Escape or Enter on a box):
/// the hand still holds it while the program handles the press.
inline std::vector<KeyStroke>& heldKeys()
{
    static std::vector<KeyStroke> held;
    return held;
}

/// Whether a test keeps the held keys down until it lets go of them itself (`KeyHold`).
inline int& keysKeptDown()
{
    static int kept = 0;
    return kept;
}

/// Lets go of the keys still held: they reach the window that the window manager activated once
/// the box closed, its focus widget taking them as if it had seen their press. A key struck later
/// and the event loop (once the program has handled the press) let go of them too.
inline void releaseHeldKeys()
{
    if (heldKeys().empty())
        return;
    const std::vector<KeyStroke> rest = std::exchange(heldKeys(), {});
    if (QWindow* window = windowFocusedNext())
        for (const KeyStroke& stroke : rest)
            QTest::simulateEvent(window, stroke.press, stroke.key, stroke.state, stroke.text, false);
}

/// One key pressed and released with `modifiers` held, as the keyboard gives it. An event may close
/// `window` (Escape on a popup menu, on a box); the rest of the key then goes where the window
/// system sends it: a popup only grabbed the keyboard, so after it the keys reach the window that
/// has the focus at once, while a closed window's keys reach the window that the window manager
/// activates next, once the program has handled the press (`releaseHeldKeys`).
inline void strike(QWindow* window, Qt::Key code, const QString& text, Qt::KeyboardModifiers modifiers)
{
    releaseHeldKeys();
    const bool popup = window->type() == Qt::Popup;
    QPointer<QWindow> target(window);
    const auto send = [&target, popup](bool press, int key, Qt::KeyboardModifiers state,
                                       const QString& keyText) {
        if ((!target || !target->isVisible()) && popup)
            target = QGuiApplication::focusWindow();
        if (target && target->isVisible()) {
            QTest::simulateEvent(target, press, key, state, keyText, false);
            return;
        }
        target = nullptr;
        if (heldKeys().empty() && keysKeptDown() == 0)
            QTimer::singleShot(0, releaseHeldKeys);
        heldKeys().push_back({press, key, state, keyText});
    };
    static const std::pair<Qt::KeyboardModifier, Qt::Key> held[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                                                                    {Qt::ControlModifier, Qt::Key_Control},
                                                                    {Qt::AltModifier, Qt::Key_Alt},
                                                                    {Qt::MetaModifier, Qt::Key_Meta}};
    Qt::KeyboardModifiers down;
    for (const auto& [flag, modifierKey] : held)
        if (modifiers & flag) {
            send(true, modifierKey, down, {});
            down |= flag;
        }
    send(true, code, modifiers, text);
    send(false, code, modifiers, text);
    for (auto it = std::rbegin(held); it != std::rend(held); ++it)
        if (modifiers & it->first) {
            send(false, it->second, down, {});
            down &= ~it->first;
        }
}

/// While it lives, a key that closed its box stays down until `letGo`, or a key struck later: a test
/// sees the table as the answer left it before the rest of the key reaches it.
class KeyHold
{
public:
    KeyHold() { ++keysKeptDown(); }
    ~KeyHold()
    {
        --keysKeptDown();
        releaseHeldKeys();
    }
    KeyHold(const KeyHold&) = delete;
    KeyHold& operator=(const KeyHold&) = delete;
    /// Lets go of the held keys and lets the program handle them.
    void letGo() const
    {
        releaseHeldKeys();
        QApplication::processEvents();
    }
};

/// The display's word that a popup (a menu of the menu bar) took the keyboard. A user picks an item
/// only after the menu has shown, and by then the program has that word; given at once, the pick
/// closes the menu before the word comes, and the program takes it late for a window activated over
/// the main window, which loses its focus and its open cell editor. Made before the input that
/// opens the popup, `wait` then holds the next input back until the word has come.
class PopupGrabWatch : public QAbstractNativeEventFilter
{
public:
    PopupGrabWatch() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~PopupGrabWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    PopupGrabWatch(const PopupGrabWatch&) = delete;
    PopupGrabWatch& operator=(const PopupGrabWatch&) = delete;

    /// False when the word did not come within two seconds (a display without grabs).
    bool wait() const
    {
        return QTest::qWaitFor([this] { return grabbed_; }, 2000);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, long*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The grab moves the keyboard's focus into the popup.
        if ((event->response_type & ~0x80) == XCB_FOCUS_IN &&
            reinterpret_cast<const xcb_focus_in_event_t*>(event)->mode == XCB_NOTIFY_MODE_GRAB)
            grabbed_ = true;
        return false;
    }

private:
    bool grabbed_ = false;
};

/// A key pressed and released in the window of `widget`: it reaches `widget` when it takes the
/// focus (else the window's focus widget), as the keyboard's keys do, and passes the window's
/// shortcuts first.
inline bool key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* window = keyWindowOf(widget);
    if (!window)
        return false;
    focusField(widget);
    const char ascii = QTest::keyToAscii(key);
    strike(window, key, ascii ? QString(QLatin1Char(ascii)) : QString(), modifiers);
    return true;
}

/// Opens the context menu of `widget` by a right click at `point` and closes it by Escape, whose
/// release then reaches the window below at once. False when no menu opened or it stayed open.
[[nodiscard]] inline bool escapeContextMenu(QWidget* widget, QPoint point)
{
    const auto shown = std::make_shared<bool>(false);
    QTimer::singleShot(0, [shown] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            *shown = true;
            static_cast<void>(key(menu, Qt::Key_Escape));
        }
    });
    if (!clickAt(widget, point, Qt::RightButton))
        return false;
    QApplication::processEvents();
    return *shown && QApplication::activePopupWidget() == nullptr;
}

/// Types `text` into `widget` through its window, one key a character of any script.
inline bool type(QWidget* widget, const QString& text)
{
    const QPointer<QWindow> window(keyWindowOf(widget));
    if (!window)
        return false;
    focusField(widget);
    for (const QChar c : text) {
        if (!window)
            return false; // a key before closed the window
        const auto code =
            c.isLetterOrNumber() && c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        strike(window, code, QString(c), Qt::NoModifier);
    }
    return true;
}

/// Gives `widget` the focus as a user does: a click on it through its window.
inline bool focusByClick(QWidget* widget)
{
    return click(widget) && QTest::qWaitFor([widget] { return widget->hasFocus(); }, 2000);
}

/// Fails the test and closes `window` should it still show two seconds after it was given its
/// answer, so that the test ends rather than hangs on a window that takes no input.
inline void failUnlessClosed(QWidget* window, const char* what)
{
    QPointer<QWidget> shown(window);
    QTimer::singleShot(2000, [shown, what] {
        if (!shown || !shown->isVisible())
            return;
        ADD_FAILURE() << "the window \"" << shown->windowTitle().toStdString() << "\" took no " << what;
        shown->close();
        if (shown && shown->isVisible())
            shown->hide();
    });
}

/// Clicks `button` once control is back in the event loop, so that the modal window it belongs
/// to may run its own loop meanwhile. Should the window still show two seconds after the click,
/// it took none: the test fails and the window is closed. The two seconds start once the click
/// is given, as a window manager may map the window later than it was shown.
inline void clickLater(QAbstractButton* button)
{
    QPointer<QAbstractButton> target(button);
    QPointer<QWidget> window(button->window());
    QTimer::singleShot(0, [target, window] {
        if (!target || !window || !window->isVisible())
            return;
        if (!click(target))
            ADD_FAILURE() << "the button \"" << target->text().toStdString() << "\" is not shown";
        failUnlessClosed(window, "click on its button");
    });
}

/// Presses `code` in the modal window `window` once control is back in the event loop, with the
/// same check as `clickLater`.
inline void keyLater(QWidget* window, Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QPointer<QWidget> target(window);
    QTimer::singleShot(0, [target, code, modifiers] {
        // The user strikes the key once the box holds the keyboard: struck before the window
        // manager has given it the focus, the key would reach the window below it.
        const auto focused = [&target] {
            return !target || QApplication::activeWindow() == target->window();
        };
        static_cast<void>(QTest::qWaitFor(focused, 2000));
        if (!target || !target->isVisible())
            return;
        if (!key(target, code, modifiers))
            ADD_FAILURE() << "the window \"" << target->windowTitle().toStdString() << "\" is not shown";
        failUnlessClosed(target, "key");
    });
}

} // namespace kv::test
