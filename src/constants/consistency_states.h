#pragma once

#include <map>
#include <string>

namespace kv {

// The consistency states of the consistency table: the project stores a code 0 to 7, the table shows
// and edits its Russian text. There are no Ukrainian texts.

/// The code of a new row's state, "Твердая (Маловлажная)".
constexpr int kDefaultConsistencyState = 1;

/// Code to text, in code order: the order of the state editor's entries.
extern const std::map<int, std::wstring> kConsistencyStateTexts;
/// Text to code, the inverse of kConsistencyStateTexts.
extern const std::map<std::wstring, int> kConsistencyStateCodes;

/// The text of a state code; an empty text for a code outside the table, which a converted project
/// may hold.
std::wstring consistencyStateText(int code);
/// The code of a state text, matched exactly; 0 ("Без консистенции") for any other text.
int consistencyStateCode(const std::wstring& text);

} // namespace kv
