#pragma once

#include <QSize>

class QScrollArea;

namespace kv {

// A settings page scrolls up and down, never sideways: it asks the dialog for room for all of it,
// and needs at least its own width beside the vertical scroll bar.

/// Room for the whole page of `area`.
QSize wholePageSize(const QScrollArea& area);
/// The page's own width beside the scroll bar, and the height of the area alone.
QSize narrowestPageSize(const QScrollArea& area);

} // namespace kv
