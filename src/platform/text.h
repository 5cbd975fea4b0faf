#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Texts are wide inside the program. Files, logs and drawings keep 8-bit texts in Windows-1251
// ("ANSI" everywhere in this system), whatever the machine's own locale is.

/// One Windows-1251 byte per character, so a stored character count is also the byte count.
/// A character that the code page lacks becomes "?".
std::string toNarrowString(std::wstring_view text);
/// The inverse: one character per byte. The byte 0x98, which the code page leaves unassigned,
/// stands for U+0098, so every byte string survives a round trip.
std::wstring fromNarrowString(std::string_view bytes);

// Parts of a path. Both "/" and "\" separate, because stored paths contain backslashes.

/// The last component; a single trailing separator is dropped first ("C:\data\" gives "data").
std::wstring getFileName(std::wstring_view path);
/// `getFileName` without what follows its last "."; the whole name when it has none.
std::wstring getBaseName(std::wstring_view path);
/// What follows the last "." of the whole path, a dot in a folder name included
/// ("C:\a.b\file" gives "b\file"); empty when the path has no ".".
std::wstring getExtension(std::wstring_view path);

/// Appends the pieces between the delimiters: a final delimiter gives no empty last piece, two
/// delimiters in a row give an empty piece between them, an empty text gives none.
void splitWideString(std::wstring_view text, wchar_t delimiter, std::vector<std::wstring>& pieces);
std::vector<std::wstring> makeSplitVector(std::wstring_view text, wchar_t delimiter);
/// With selector 1 the last piece (the text itself when it holds no delimiter); with any other
/// selector the first piece. An empty text is returned as it is.
std::wstring pickDelimitedPart(std::wstring_view text, wchar_t delimiter, int selector);

bool containsChar(std::wstring_view text, wchar_t c);
/// True when the text holds a letter of any script, Cyrillic included, whatever the C locale.
bool containsLetter(std::wstring_view text);
std::wstring replaceChar(std::wstring_view text, wchar_t from, wchar_t to);
/// A copy without the first occurrence of `c`.
std::wstring removeFirstChar(std::wstring_view text, wchar_t c);

/// Fixed-point with `decimals` decimals and a point, whatever the locale. When more than four
/// characters follow the point, the text is cut to n + 1 characters, n being their number; with
/// eight decimals that keeps the first nine characters ("12345.500"). Stored texts were cut so.
std::wstring floatToString(double value, int decimals);
/// The values with three decimals each, joined by ", " ("1.500, 2.250").
std::wstring floatListToString(std::initializer_list<float> values);
/// Lower-case hexadecimal without prefix or leading zeros; "0" for zero.
std::wstring uint64ToHexString(std::uint64_t value);

} // namespace kv
