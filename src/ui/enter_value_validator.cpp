/*
 * Checks typed text against a pattern, with the empty text accepted ahead of it. However a pattern
 * is set, the change signal leads to `keepUnicodeOption`, which adds the Unicode option if it is
 * missing.
 */
#include "ui/enter_value_validator.h"

#include "platform/text.h"

namespace kv {

// Takes "12", "12,5" and ".75"; a ninth digit before the mark or a third after it is refused.
const QString kDecimalPattern = QStringLiteral("([0-9]{1,8})?([,.][0-9]{1,2})?");

QString storableWordClass()
{
    QString characters = QStringLiteral("[0-9_A-Za-z");
    // The ASCII characters are in the class already, so the loop decodes just the upper half of
    // the code page and keeps its letters.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::wstring character = fromNarrowString(std::string(1, char(byte)));
        if (QString::fromStdWString(character).front().isLetter())
            characters += QString::fromStdWString(character);
    }
    return characters + QLatin1Char(']');
}

EnterValueValidator::EnterValueValidator(QObject* parent) : QRegularExpressionValidator(parent)
{
    // Connected before the other constructor calls `setPattern`, so that the first pattern gets
    // the option too.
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
