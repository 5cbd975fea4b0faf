/*
 * Shows the user guide in a browser widget that fills a separate window, and maps program modules
 * to guide pages. guidePageOf turns a mode into a file name of the kind showGuide takes and loads
 * from the built-in resources. Repeated calls of showGuide reuse the same browser.
 */
#include "app/help_window.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <map>

namespace kv {

namespace {

// The closing slash matters because the page name is appended directly: "strata.html" becomes
// "qrc:/help/strata.html".
const QString kGuideFolder = QStringLiteral("qrc:/help/");
const QSize kGuideSize{900, 700};

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Kelvora - Справка"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // Web links open in the system's browser, while links between guide pages stay in this window.
    browser_->setOpenExternalLinks(true);
    resize(kGuideSize);
}

QString guidePageOf(KV_Modes mode)
{
    using M = KV_Modes;
    static const std::map<M, QString> pages{
        {M::Projects, QStringLiteral("projects.html")},
        {M::Setup, QStringLiteral("settings.html")},
        {M::Coordinates, QStringLiteral("coordinates.html")},
        {M::Lithology, QStringLiteral("intervals.html")},
        {M::Samples, QStringLiteral("intervals.html")},
        {M::GroundWater, QStringLiteral("intervals.html")},
        {M::Consistency, QStringLiteral("intervals.html")},
        {M::StratigraphicColumns, QStringLiteral("strata.html")},
        {M::StratigraphicColumn, QStringLiteral("strata.html")},
        {M::Section, QStringLiteral("sections.html")},
        {M::Relief, QStringLiteral("sections.html")},
        {M::TerrainSection, QStringLiteral("sections.html")},
        {M::LongitudinalProfile, QStringLiteral("profiles.html")},
        {M::CrossProfile, QStringLiteral("profiles.html")},
        {M::Igk, QStringLiteral("logcolumns.html")},
        {M::IgkSetup, QStringLiteral("logcolumns.html")},
    };
    // A mode absent from the table falls back to the contents page, so a new module needs an entry
    // only once it has a page.
    const auto found = pages.find(mode);
    return found == pages.end() ? QStringLiteral("index.html") : found->second;
}

void HelpWindow::showGuide(const QString& page)
{
    browser_->setSource(QUrl(kGuideFolder + page));
    show();
    raise();
    activateWindow();
}

} // namespace kv
