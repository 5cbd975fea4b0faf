#pragma once

#include <QKeyEvent>
#include <QWidget>

namespace kv {

// A key pressed in a box, a menu or another window that closes on the press is released once the
// window system has given the keyboard to the window below, so its release reaches a widget that
// never saw the press. Widgets that act on a key's release ask where its press went.

/// Starts following where the program's key presses go, once for the application. A widget that
/// acts on a key's release calls it when it is built.
void followKeyPresses();

/// Whether the press of the key that `release` lets go went to `widget` or to a widget inside it
/// (a table's cell editor), and the keyboard has stayed with that window since.
bool pressedWithin(const QWidget* widget, const QKeyEvent* release);

} // namespace kv
