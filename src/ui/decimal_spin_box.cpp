#include "ui/decimal_spin_box.h"

namespace kv {

QValidator::State DecimalSpinBox::validate(QString& text, int& position) const
{
    // Only the number between the prefix and the suffix: their own marks stay as they are.
    const int from = text.startsWith(prefix()) ? int(prefix().size()) : 0;
    const int to = text.endsWith(suffix()) ? int(text.size() - suffix().size()) : int(text.size());
    const QChar point = locale().decimalPoint();
    for (int i = from; i < to; ++i)
        if (text[i] == QLatin1Char('.') || text[i] == QLatin1Char(','))
            text[i] = point;
    return QDoubleSpinBox::validate(text, position);
}

} // namespace kv
