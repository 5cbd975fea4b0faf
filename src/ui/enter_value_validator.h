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

} // namespace kv
