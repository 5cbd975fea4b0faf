/*
 * Tests text by a round trip through the narrow encoding: a character with no byte there comes
 * back changed, so the strings differ and the input is refused before the inner validator sees it.
 */
#include "plugins/casefolder/stored_text_validator.h"

#include "platform/text.h"

namespace kv {

bool isStorableText(const QString& text)
{
    const std::wstring wide = text.toStdWString();
    return fromNarrowString(toNarrowString(wide)) == wide;
}

StoredTextValidator::StoredTextValidator(QValidator* inner, QObject* parent)
    : QValidator(parent), inner_(inner)
{
    inner_->setParent(this);
}

QValidator::State StoredTextValidator::validate(QString& input, int& pos) const
{
    if (!isStorableText(input))
        return Invalid;
    return inner_->validate(input, pos);
}

} // namespace kv
