/*
 * Works out size hints for a scroll area from its page plus the frame and scroll bar, with
 * fallbacks for an area without a page.
 */
#include "plugins/prefsheet/page_hints.h"

#include <QScrollArea>
#include <QScrollBar>

namespace kv {

namespace {

/// The frame and the vertical scroll bar around the page.
QSize chromeOf(const QScrollArea& area)
{
    // The frame lies on both sides: a frame width of 1 adds 2.
    const int frame = 2 * area.frameWidth();
    return {frame + area.verticalScrollBar()->sizeHint().width(), frame};
}

} // namespace

QSize wholePageSize(const QScrollArea& area)
{
    const QWidget* page = area.widget();
    // The qualified call bypasses virtual overrides, so an override that calls this function
    // cannot recurse.
    return page ? page->sizeHint() + chromeOf(area) : area.QAbstractScrollArea::sizeHint();
}

QSize narrowestPageSize(const QScrollArea& area)
{
    const QWidget* page = area.widget();
    const int height = area.QAbstractScrollArea::minimumSizeHint().height();
    return {page ? page->sizeHint().width() + chromeOf(area).width() : 0, height};
}

} // namespace kv
