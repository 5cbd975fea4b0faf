#include "plugins/casefolder/path_project_label.h"

namespace kv {

namespace {

constexpr int kBaseline = 40;

} // namespace

PathProjectLabel::PathProjectLabel(QWidget* parent) : MiddleElidedLabel({}, kBaseline, parent)
{
    setStyleSheet(QStringLiteral("QLabel { color : blue; }"));
    setFont(QFont(QStringLiteral("Impact"), 14));
    setMinimumHeight(50);
}

} // namespace kv
