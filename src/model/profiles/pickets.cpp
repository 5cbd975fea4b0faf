#include "model/profiles/pickets.h"

#include "platform/numbers.h"
#include "platform/text.h"

#include <algorithm>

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
    std::wstring metres(lastPoint == std::wstring_view::npos ? text : text.substr(lastPoint + 1));
    // Fewer than two decimals cannot come from a number with four; the point then goes at the end.
    metres.insert(std::min<std::size_t>(2, metres.size()), 1, L'.');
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
