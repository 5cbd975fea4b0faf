/*
 * Looks up prompts in a constant table and shortens texts by font metrics.
 */
#include "ui/property_grid/property_grid_texts.h"

#include "constants/profile_picks.h"

#include <QFontMetrics>
#include <QLabel>

namespace kv {

std::wstring lookupConstantText(int key)
{
    const auto found = kProfilePickPrompts.find(key);
    return found != kProfilePickPrompts.end() ? found->second : std::wstring();
}

std::wstring elideText(const std::wstring& text, const Qt::TextElideMode& mode, float width)
{
    // Never shown, it only supplies the default label font; creating a widget needs a running
    // QApplication.
    const QLabel label;
    return QFontMetrics(label.font())
        .elidedText(QString::fromStdWString(text), mode, int(width))
        .toStdWString();
}

} // namespace kv
