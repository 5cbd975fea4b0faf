#include "model/profiles/pickets.h"

#include "platform/numbers.h"
#include "platform/text.h"

namespace kv {

std::wstring normalizePicketText(std::wstring_view text)
{
    std::wstring normal = replaceChar(replaceChar(text, L'.', L' '), L'+', L'.');
    return removeFirstChar(normal, L' ');
}

std::wstring formatPicketText(std::wstring_view text)
{
    const std::wstring_view hundreds = text.substr(0, text.find(L'.'));
    const auto lastPoint = text.rfind(L'.');
    std::wstring metres(lastPoint == std::wstring_view::npos ? std::wstring_view()
                                                             : text.substr(lastPoint + 1));
    // A number with four decimals always has two whole metres; a shorter text keeps what it has.
    if (metres.size() >= 2)
        metres.insert(2, 1, L'.');
    return std::wstring(hundreds) + L'+' + metres;
}

std::optional<float> readPicket(std::wstring_view text)
{
    return readFloat(normalizePicketText(text));
}

std::wstring picketText(double pickets)
{
    return formatPicketText(floatToString(pickets, 4));
}

} // namespace kv
