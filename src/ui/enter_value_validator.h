#pragma once

#include <QRegularExpressionValidator>

namespace kv {

/// The validator of the line edits and table editors: what its pattern accepts, and the empty text,
/// so that a field can always be cleared.
///
/// Patterns are matched with Unicode properties, so "\w" and "\d" take Cyrillic letters and all
/// digits too; a pattern set through the base class gets the option as well.
class EnterValueValidator : public QRegularExpressionValidator
{
    Q_OBJECT

public:
    explicit EnterValueValidator(QObject* parent = nullptr);
    EnterValueValidator(const QString& pattern, QObject* parent);

    void setPattern(const QString& pattern);

    State validate(QString& input, int& pos) const override;

private:
    void keepUnicodeOption();
};

/// What "\\w" stands for in a stored name, as a character class: the letters of Windows-1251 (the
/// project file's code page), the digits 0 to 9 and the underscore. Unicode's "\\w" would also take
/// letters the file cannot hold.
QString storableWordClass();

/// A typed decimal number of the tables: up to eight digits, then a comma or a point and up to two
/// digits, either part optional.
extern const QString kDecimalPattern;

} // namespace kv
