#pragma once

#include <QStandardItem>
#include <QSurfaceFormat>

#include <string>

namespace kv {

/// The surface of the module's two canvases, the plan and the preset preview: the default format
/// with a 24-bit depth buffer, an 8-bit stencil buffer and 32 samples (a request; the display may
/// give fewer).
QSurfaceFormat logviewSurfaceFormat();

/// A list row that the user cannot edit; the model that takes it owns it.
QStandardItem* newReadOnlyItem(const std::wstring& text);

} // namespace kv
