#pragma once

#include "base/geometry.h"

#include <string>

namespace kv {

/// Registering the message filter of the CAD connection failed; the failure's text follows.
extern const std::wstring kMessageFilterRegistrationError;
/// The canvas has no widget to make its font display lists in.
extern const std::wstring kOpenGlInitError;
extern const std::wstring kGraphUpdateUnknownError;
extern const std::wstring kModeUndefinedMessage;

/// The view rectangle of a canvas that was not yet fitted. Its height is 0, so it is empty, and a
/// view rectangle equal to it counts as not set.
extern const PlaneRect kDefaultViewRect;
/// The canvas size assumed until the widget reports its own.
extern const PlanePoint kDefaultCanvasSize;
extern const PlanePoint kPlanePointA;
extern const PlanePoint kPlanePointB;

} // namespace kv
