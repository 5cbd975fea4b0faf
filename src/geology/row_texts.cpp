/*
 * Checks and rewrites the texts of table rows without keeping any state: typed numbers are brought
 * to one form or tested as integers, rows are compared or searched for gaps, and a water-level
 * date is formatted.
 */
#include "geology/row_texts.h"

#include "model/project/project_records.h"
#include "platform/numbers.h"

#include <QDate>

#include <algorithm>

namespace kv {

std::wstring normalizeDecimalText(std::wstring_view text)
{
    std::wstring normalized(text);
    if (normalized.empty())
        return normalized;
    std::replace(normalized.begin(), normalized.end(), L',', L'.');
    // Tested after the replacement, so a leading comma counts too: ",5" is already ".5" here.
    if (normalized.front() == L'.')
        normalized.insert(normalized.begin(), L'0');
    if (normalized.find(L'.') == std::wstring::npos)
        normalized += L".0";
    return normalized;
}

bool hasEmptyText(const TextRow& row)
{
    return std::any_of(row.begin(), row.end(), [](const std::wstring& cell) { return cell.empty(); });
}

bool textVectorsEqual(const TextRow& a, const TextRow& b)
{
    return a == b;
}

bool isIntegerText(std::wstring_view text)
{
    std::wstring_view digits = text;
    if (!digits.empty() && (digits.front() == L'-' || digits.front() == L'+'))
        digits.remove_prefix(1);
    const bool onlyDigits = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                           [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    // The digit test rules out stray characters and `readInt` adds the range: "99999999999" is all
    // digits but does not fit an int.
    return onlyDigits && readInt(text).has_value();
}

bool allTextsAreIntegers(const std::vector<std::wstring>& texts)
{
    return std::all_of(texts.begin(), texts.end(),
                       [](const std::wstring& text) { return isIntegerText(text); });
}

std::wstring waterDateText(const WaterLevelValue& value)
{
    const int year = value.year < 2000 ? value.year + 2000 : value.year;
    // Numbers that form no real date, such as month 13, give an empty text.
    return QDate(year, value.month, value.day).toString(QStringLiteral("dd.MM.yyyy")).toStdWString();
}

} // namespace kv
