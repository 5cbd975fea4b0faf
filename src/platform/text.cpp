/*
 * Converts between wide text and Windows-1251 bytes, takes paths and delimited lists apart, and
 * formats numbers. Both narrowing and widening rest on one table of the upper 128 characters;
 * narrowing searches a copy of it sorted by character. The functions keep no state between calls
 * except that sorted copy, and they return new strings or, in `splitWideString`, append to the
 * caller's vector. Number formatting sets the classic locale on its own stream, so the process
 * locale does not reach the result.
 */
#include "platform/text.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <iomanip>
#include <locale>
#include <sstream>
#include <utility>

namespace kv {

namespace {

constexpr char kMissingCharacter = '?';

/// The characters of the bytes 0x80 to 0xFF of Windows-1251; bytes below 0x80 are ASCII.
constexpr std::array<wchar_t, 128> kUpperHalf = {
    // 0x80
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, //
    // 0x90; 0x98 is unassigned and stands for itself
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, //
    // 0xA0
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, //
    // 0xB0
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, //
    // 0xC0 to 0xFF: А to я in alphabetical order
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, //
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, //
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, //
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, //
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, //
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, //
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, //
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, //
};

using ReverseEntry = std::pair<wchar_t, unsigned char>;

/// The upper half, keyed by character, for the narrowing direction.
const std::array<ReverseEntry, 128>& reverseUpperHalf()
{
    // Built once, on the first call. Pairs sort by character first, which the binary search in
    // `narrowCharacter` needs; index 0x40 holds U+0410, so its entry is {0x0410, 0xC0}.
    static const std::array<ReverseEntry, 128> table = [] {
        std::array<ReverseEntry, 128> entries{};
        for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
            entries[i] = {kUpperHalf[i], static_cast<unsigned char>(0x80 + i)};
        std::sort(entries.begin(), entries.end());
        return entries;
    }();
    return table;
}

char narrowCharacter(wchar_t c)
{
    // `wchar_t` is signed on some platforms, so a negative value must be kept out of the ASCII
    // branch.
    if (c >= 0 && c < 0x80)
        return static_cast<char>(c);
    const auto& table = reverseUpperHalf();
    // The 0 sorts below every stored byte (0x80 and up), so the search lands on the entry of `c`
    // itself when there is one, not past it.
    const auto found = std::lower_bound(table.begin(), table.end(), ReverseEntry{c, 0});
    // For an absent character the search stops at the next greater entry or at the end, so the
    // character found has to be compared as well.
    if (found == table.end() || found->first != c)
        return kMissingCharacter;
    return static_cast<char>(found->second);
}

bool isSeparator(wchar_t c)
{
    return c == L'/' || c == L'\\';
}

} // namespace

std::string toNarrowString(std::wstring_view text)
{
    std::string bytes(text.size(), '\0');
    std::transform(text.begin(), text.end(), bytes.begin(), narrowCharacter);
    return bytes;
}

std::wstring fromNarrowString(std::string_view bytes)
{
    std::wstring text(bytes.size(), L'\0');
    std::transform(bytes.begin(), bytes.end(), text.begin(), [](char byte) {
        // `char` may be signed: without the cast the byte 0xC0 would be -64 and index outside the
        // table. As 192 it gives index 64, which is U+0410.
        const auto code = static_cast<unsigned char>(byte);
        return code < 0x80 ? static_cast<wchar_t>(code) : kUpperHalf[code - 0x80];
    });
    return text;
}

std::wstring getFileName(std::wstring_view path)
{
    if (!path.empty() && isSeparator(path.back()))
        path.remove_suffix(1);
    // `base()` of the reverse iterator points just behind the separator found. With no separator
    // it is the beginning, and the whole path is the name.
    const auto last = std::find_if(path.rbegin(), path.rend(), isSeparator);
    return std::wstring(last.base(), path.end());
}

std::wstring getBaseName(std::wstring_view path)
{
    std::wstring name = getFileName(path);
    // The last dot counts, even a leading one: "a.tar.gz" gives "a.tar", ".cfg" gives an empty
    // name.
    const auto dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.resize(dot);
    return name;
}

std::wstring getExtension(std::wstring_view path)
{
    const auto dot = path.rfind(L'.');
    if (dot == std::wstring_view::npos)
        return {};
    return std::wstring(path.substr(dot + 1));
}

void splitWideString(std::wstring_view text, wchar_t delimiter, std::vector<std::wstring>& pieces)
{
    // For "a;;b;" the pieces are "a", "" and "b"; `start` is then 5, the text's size, and the loop
    // ends without a last empty piece. Pieces already in the vector stay.
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find(delimiter, start);
        if (end == std::wstring_view::npos) {
            pieces.emplace_back(text.substr(start));
            return;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::wstring> makeSplitVector(std::wstring_view text, wchar_t delimiter)
{
    std::vector<std::wstring> pieces;
    splitWideString(text, delimiter, pieces);
    return pieces;
}

std::wstring pickDelimitedPart(std::wstring_view text, wchar_t delimiter, int selector)
{
    if (selector == 1 && !containsChar(text, delimiter))
        return std::wstring(text);
    const auto pieces = makeSplitVector(text, delimiter);
    // Without pieces `front` and `back` would be undefined. This happens for an empty text; a lone
    // delimiter still gives one empty piece.
    if (pieces.empty())
        return std::wstring(text);
    return selector == 1 ? pieces.back() : pieces.front();
}

bool containsChar(std::wstring_view text, wchar_t c)
{
    return text.find(c) != std::wstring_view::npos;
}

bool containsLetter(std::wstring_view text)
{
    // Unicode's own categories: the C library's test depends on the locale and misses Cyrillic under "C".
    return std::any_of(text.begin(), text.end(),
                       [](wchar_t c) { return c >= 0 && QChar::isLetter(static_cast<uint>(c)); });
}

std::wstring replaceChar(std::wstring_view text, wchar_t from, wchar_t to)
{
    std::wstring copy(text);
    std::replace(copy.begin(), copy.end(), from, to);
    return copy;
}

std::wstring removeFirstChar(std::wstring_view text, wchar_t c)
{
    std::wstring copy(text);
    const auto found = copy.find(c);
    if (found != std::wstring::npos)
        copy.erase(found, 1);
    return copy;
}

std::wstring floatToString(double value, int decimals)
{
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(decimals) << value;
    std::wstring text = out.str();
    const auto point = text.find(L'.');
    if (point != std::wstring::npos) {
        // The length is counted from the beginning of the text, so the integer digits use up part
        // of it: 1.5 with five decimals is "1.50000", five characters follow the point, and six
        // remain, "1.5000". With up to four decimals nothing is cut.
        const std::size_t after = text.size() - point - 1;
        if (after > 4)
            text.resize(after + 1);
    }
    return text;
}

std::wstring floatListToString(std::initializer_list<float> values)
{
    std::wstring text;
    for (const float value : values) {
        // An empty text marks the first value, which works because a formatted number is never
        // empty.
        if (!text.empty())
            text += L", ";
        text += floatToString(value, 3);
    }
    return text;
}

std::wstring uint64ToHexString(std::uint64_t value)
{
    std::wostringstream out;
    // A locale with digit grouping could otherwise put separators between the digits.
    out.imbue(std::locale::classic());
    out << std::hex << value;
    return out.str();
}

} // namespace kv
