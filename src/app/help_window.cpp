#include "app/help_window.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kv {

namespace {

const QUrl kGuideStart{QStringLiteral("qrc:/help/index.html")};
const QSize kGuideSize{900, 700};

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Kelvora - Справка"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenExternalLinks(true);
    resize(kGuideSize);
}

void HelpWindow::showGuide()
{
    browser_->setSource(kGuideStart);
    show();
    raise();
    activateWindow();
}

} // namespace kv
