#include "ui/enter_value_validator.h"

namespace kv {

EnterValueValidator::EnterValueValidator(QObject* parent) : QRegularExpressionValidator(parent)
{
    connect(this, &QRegularExpressionValidator::regularExpressionChanged, this,
            &EnterValueValidator::keepUnicodeOption);
}

EnterValueValidator::EnterValueValidator(const QString& pattern, QObject* parent)
    : EnterValueValidator(parent)
{
    setPattern(pattern);
}

void EnterValueValidator::setPattern(const QString& pattern)
{
    setRegularExpression(QRegularExpression(pattern));
}

QValidator::State EnterValueValidator::validate(QString& input, int& pos) const
{
    if (input.isEmpty())
        return Acceptable;
    return QRegularExpressionValidator::validate(input, pos);
}

void EnterValueValidator::keepUnicodeOption()
{
    QRegularExpression expression = regularExpression();
    if (expression.patternOptions() & QRegularExpression::UseUnicodePropertiesOption)
        return;
    expression.setPatternOptions(expression.patternOptions() |
                                 QRegularExpression::UseUnicodePropertiesOption);
    setRegularExpression(expression); // emits again, and returns above
}

} // namespace kv
