#pragma once

#include "constants/codes.h"

#include <QWidget>

class QTextBrowser;

namespace kv {

/// The user guide, installed as HTML pages in the program's resources, in a window of its own.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent);

    /// Shows the guide's page (a file name of the guide) and brings the window to the front.
    void showGuide(const QString& page = QStringLiteral("index.html"));
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

/// The page of the guide that describes the module; the contents for a module without a page.
QString guidePageOf(KV_Modes mode);

} // namespace kv
