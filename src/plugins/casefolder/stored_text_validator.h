#pragma once

#include <QValidator>

namespace kv {

/// True when every character of the text has a byte in Windows-1251, the code page in which the
/// project file stores its names and code.
bool isStorableText(const QString& text);

/// Refuses what the project file cannot store and asks `inner` about the rest.
class StoredTextValidator : public QValidator
{
    Q_OBJECT

public:
    /// Takes `inner` as its child.
    StoredTextValidator(QValidator* inner, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    QValidator* inner_;
};

} // namespace kv
