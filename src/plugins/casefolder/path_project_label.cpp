/*
 * Fixes the label's look at construction and starts with an empty text; the path is set later with
 * setText().
 */
#include "plugins/casefolder/path_project_label.h"

#include "platform/fonts/font_families.h"

namespace kv {

namespace {

constexpr int kBaseline = 40;

} // namespace

PathProjectLabel::PathProjectLabel(QWidget* parent) : MiddleElidedLabel({}, kBaseline, parent)
{
    setStyleSheet(QStringLiteral("QLabel { color : blue; }"));
    setFont(shownFont(QStringLiteral("Impact"), 14));
    setMinimumHeight(50);
}

} // namespace kv
