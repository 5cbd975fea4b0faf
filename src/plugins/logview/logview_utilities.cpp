/*
 * Small helpers for the module's texts, files, canvases and lists. The text, path and item
 * functions keep no state. onRowMarked attaches a RowMarks object to a list view, and that object
 * reports clicks directly and key presses one event-loop turn later, once the list has handled the
 * key.
 */
#include "plugins/logview/logview_utilities.h"

#include "platform/text.h"

#include <QEvent>
#include <QFile>
#include <QListView>
#include <QPersistentModelIndex>
#include <QString>
#include <QTimer>

#include <utility>

namespace kv {

std::wstring ansiToWide(std::string_view text)
{
    // A zero byte ends the text, as it ends a C string.
    return fromNarrowString(text.substr(0, text.find('\0')));
}

TextEntry makeTextEntry(std::string_view text, int value)
{
    return {ansiToWide(text), value};
}

std::wstring parentPath(std::wstring_view path)
{
    // For a shorter path the unsigned size() - 2 below would wrap around.
    if (path.size() < 2)
        return std::wstring(path);
    // The search starts before the last character, which skips a closing separator: "C:\a\b\" has
    // 7 characters, is searched from index 5, finds index 4 and gives "C:\a\".
    const std::size_t separator = path.find_last_of(L"/\\", path.size() - 2);
    return std::wstring(separator == std::wstring_view::npos ? path : path.substr(0, separator + 1));
}

bool removeFileForced(const std::wstring& path)
{
    QFile file(QString::fromStdWString(path));
    if (!file.exists())
        return false;
    // Only the result of remove() is reported, so after false the file may still exist but already
    // be empty.
    file.setPermissions(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    file.resize(0);
    return file.remove();
}

QSurfaceFormat logviewSurfaceFormat()
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSamples(32);
    return format;
}

QStandardItem* newReadOnlyItem(const std::wstring& text)
{
    auto* item = new QStandardItem(QString::fromStdWString(text));
    item->setEditable(false);
    return item;
}

namespace {

/// Passes on the rows of a list that are clicked or whose box a key changed.
class RowMarks : public QObject
{
public:
    RowMarks(QListView* view, std::function<void(const QModelIndex&)> take)
        : QObject(view), view_(view), take_(std::move(take))
    {
        connect(view, &QListView::clicked, this, [this](const QModelIndex& index) { take_(index); });
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == view_ && event->type() == QEvent::KeyPress) {
            // The index is persistent because the model may drop the row before the timer fires;
            // it then turns invalid and nothing is reported.
            const QPersistentModelIndex current = view_->currentIndex();
            const QVariant before = current.data(Qt::CheckStateRole);
            // The list ticks the box while it handles the key, after this filter.
            QTimer::singleShot(0, this, [this, current, before] {
                // Space changes Unchecked to Checked, so the row is passed on; an arrow key leaves
                // this row's box as it was, so nothing is.
                if (current.isValid() && current.data(Qt::CheckStateRole) != before)
                    take_(current);
            });
        }
        return false;
    }

private:
    QListView* view_;
    std::function<void(const QModelIndex&)> take_;
};

} // namespace

void onRowMarked(QListView* view, std::function<void(const QModelIndex&)> take)
{
    // The view is the parent and deletes the object, so no pointer is kept.
    new RowMarks(view, std::move(take));
}

} // namespace kv
