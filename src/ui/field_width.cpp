#include "ui/field_width.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace kv {

int fieldWidthFor(const QLineEdit* edit, const QString& sample)
{
    // QLineEdit keeps two pixels on each side of its text, inside the frame and the text margins.
    constexpr int kInnerMargins = 4;
    QStyleOptionFrame option;
    option.initFrom(edit);
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QMargins margins = edit->textMargins();
    // One more pixel for the cursor behind the last character.
    return edit->fontMetrics().horizontalAdvance(sample) + 2 * frame + kInnerMargins + margins.left() +
           margins.right() + 1;
}

void fitFieldTo(QLineEdit* edit, const QString& sample, int width)
{
    const int needed = fieldWidthFor(edit, sample);
    edit->setMinimumWidth(needed);
    edit->setMaximumWidth(std::max(width, needed));
}

} // namespace kv
