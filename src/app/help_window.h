#pragma once

#include <QWidget>

class QTextBrowser;

namespace kv {

/// The user guide, installed as HTML pages in the program's resources, in a window of its own.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent);

    /// Shows the guide's first page and brings the window to the front.
    void showGuide();
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

} // namespace kv
