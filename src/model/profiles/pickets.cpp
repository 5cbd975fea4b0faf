#include "model/profiles/pickets.h"

#include "platform/numbers.h"
#include "platform/text.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace kv {
namespace {

constexpr double kMetresPerPicket = 100.0;
// Metres are written to the centimetre, so a number of pickets needs four decimals; two more keep
// the millimetres of a hand-typed picket.
constexpr int kPicketNumberDecimals = 6;

/// Fixed-point in the classic locale, trailing zeros and a bare point removed.
std::wstring shortNumberText(double value)
{
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(kPicketNumberDecimals) << (value == 0.0 ? 0.0 : value);
    std::wstring text = out.str();
    text.erase(text.find_last_not_of(L'0') + 1);
    if (text.back() == L'.')
        text.pop_back();
    return text == L"-0" ? L"0" : text;
}

} // namespace

std::optional<double> readProfileNumber(std::wstring_view text)
{
    return readDouble(replaceChar(text, L',', L'.'));
}

std::optional<double> readPicket(std::wstring_view text)
{
    const auto plus = text.find(L'+');
    if (plus == std::wstring_view::npos)
        return readProfileNumber(text);
    const std::optional<double> whole = readProfileNumber(text.substr(0, plus));
    if (!whole)
        return std::nullopt;
    return *whole + readProfileNumber(text.substr(plus + 1)).value_or(0.0) / kMetresPerPicket;
}

std::wstring normalizePicketText(std::wstring_view text)
{
    const std::optional<double> pickets = readPicket(text);
    return pickets ? shortNumberText(*pickets) : std::wstring(text);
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

std::wstring picketText(double pickets)
{
    return formatPicketText(floatToString(pickets, 4));
}

} // namespace kv
