#pragma once

#include <QStandardItem>
#include <QSurfaceFormat>

#include <functional>
#include <string>
#include <string_view>

class QListView;

namespace kv {

/// A text with the number it stands for.
struct TextEntry
{
    std::wstring text;
    int value = 0;
};

/// A text of the program's 8-bit code page (Windows-1251) as a wide text, up to its first zero byte.
std::wstring ansiToWide(std::string_view text);
TextEntry makeTextEntry(std::string_view text, int value);

/// The folder part of `path` with its closing "/" or "\"; a separator at the very end does not
/// count, so a folder's path gives its parent. A path without a separator is returned whole.
std::wstring parentPath(std::wstring_view path);

/// Removes the file also when it is read-only: it is made writable and emptied first. False when
/// it could not be removed, a missing file among them.
bool removeFileForced(const std::wstring& path);

/// The surface of the module's two canvases, the plan and the preset preview: the default format
/// with a 24-bit depth buffer, an 8-bit stencil buffer and 32 samples (a request; the display may
/// give fewer).
QSurfaceFormat logviewSurfaceFormat();

/// A list row that the user cannot edit; the model that takes it owns it.
QStandardItem* newReadOnlyItem(const std::wstring& text);

/// Calls `take` for a row of `view` clicked, and for its current row whose box a key (Space) ticked
/// or unticked: the keyboard marks a head or a preset as the mouse does, so the store hears of it.
void onRowMarked(QListView* view, std::function<void(const QModelIndex&)> take);

} // namespace kv
