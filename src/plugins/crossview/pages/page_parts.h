#pragma once

#include <QString>
#include <QStyle>

#include <string>

class QDockWidget;
class QGroupBox;
class QPushButton;
class QWidget;

namespace kv {

/// A model text as Qt shows it.
inline QString qt(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

/// A push button captioned `caption`, at most `maximumWidth` wide (no limit for 0).
QPushButton* makeButton(const std::wstring& caption, QWidget* parent, int maximumWidth = 0);

/// A group box titled `title`, at most `maximumWidth` wide.
QGroupBox* makeGroup(const std::wstring& title, QWidget* parent, int maximumWidth);

/// Where a folding dock stands: its area, the arrows of its button and the extent it keeps shown
/// and folded.
struct DockSide
{
    Qt::DockWidgetArea area;
    QStyle::StandardPixmap shownArrow;
    QStyle::StandardPixmap foldedArrow;
    void (*fit)(QDockWidget* dock, bool shown);
};

/// On the right, 500 pixels wide, folded to room for its button.
extern const DockSide kRightDock;
/// At the bottom, at most 250 pixels high, folded to its title bar.
extern const DockSide kBottomDock;

/// A dock of `owner` without features that shows `content` and folds it away and back with the
/// flat button on its title bar (tool tip `toolTip`, followed by the caption `caption` when it is
/// not empty). Folding takes the content out of the dock without destroying it, so it comes back
/// as it was.
QDockWidget* makeFoldingDock(QWidget* owner, QWidget* content, const DockSide& side,
                             const std::wstring& toolTip, const std::wstring& caption = {});

} // namespace kv
