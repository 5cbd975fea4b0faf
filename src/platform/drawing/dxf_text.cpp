/*
 * Turns text values into wide strings and back in two layers. TextCodec maps between bytes and
 * characters, by UTF-8 or a code page, with \U+XXXX escapes for what the code page cannot hold.
 * decodeTextCodes() and encodeTextCodes() work on wide text and handle the %% and ^ codes in it.
 * Reading therefore decodes the bytes first and the codes second, and writing goes the other way.
 */
#include "platform/drawing/dxf_text.h"

#include "platform/text.h"

#include <QString>
#include <QTextCodec>

#include <cstdio>

namespace kv::drawing::dxf {

namespace {

bool isAscii(std::string_view bytes)
{
    for (unsigned char c : bytes)
        if (c >= 0x80)
            return false;
    return true;
}

int hexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

// Makes one pass and never rescans its output, so \U+005CU+0041 gives the literal text \U+0041,
// not the letter A. A malformed escape stays as written.
std::wstring decodeUnicodeEscapes(std::wstring text)
{
    if (text.find(L"\\U+") == std::wstring::npos && text.find(L"\\u+") == std::wstring::npos)
        return text;
    std::wstring result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape takes seven characters, so the last hex digit at i + 6 must exist.
        if (text[i] == L'\\' && i + 6 < text.size() + 0 && (text[i + 1] == L'U' || text[i + 1] == L'u') &&
            text[i + 2] == L'+') {
            int value = 0;
            bool valid = true;
            for (std::size_t k = i + 3; k < i + 7; ++k) {
                const int digit = hexDigit(text[k]);
                valid = valid && digit >= 0;
                // A bad digit adds -1 here, but value is used only when all four digits were
                // valid.
                value = value * 16 + digit;
            }
            if (valid) {
                result += static_cast<wchar_t>(value);
                i += 6;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

std::string unicodeEscape(wchar_t c)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "\\U+%04X", static_cast<unsigned>(c) & 0xFFFFu);
    return buffer;
}

} // namespace

// Only the digits of the name count: "ANSI_1252" gives windows-1252, "ANSI_932" gives cp932, and a
// name without digits means 1252.
TextCodec::TextCodec(std::string_view codePage, bool utf8) : utf8_(utf8)
{
    std::string digits;
    for (char c : codePage)
        if (c >= '0' && c <= '9')
            digits += c;
    if (digits.empty())
        digits = "1252";
    cp1251_ = digits == "1251";
    codecName_ = (digits.size() == 4 && digits[0] == '1' ? "windows-" : "cp") + digits;
    // decode() relies on Qt knowing this name, so an unknown one is replaced here. UTF-8 and 1251
    // need no check, as they never look up codecName_.
    if (!utf8_ && !cp1251_ && !QTextCodec::codecForName(codecName_.c_str()))
        codecName_ = "windows-1252";
}

std::wstring TextCodec::decode(std::string_view bytes) const
{
    std::wstring text;
    if (isAscii(bytes))
        text.assign(bytes.begin(), bytes.end());
    else if (utf8_)
        text = fromUtf8(bytes);
    else if (cp1251_)
        text = fromNarrowString(bytes);
    else
        text = QTextCodec::codecForName(codecName_.c_str())
                   ->toUnicode(bytes.data(), static_cast<int>(bytes.size()))
                   .toStdWString();
    // encode() writes escapes only in code page mode, so only there are they turned back. ASCII
    // bytes come through here too, since an escape is itself ASCII.
    return utf8_ ? text : decodeUnicodeEscapes(std::move(text));
}

std::string TextCodec::encode(std::wstring_view text) const
{
    std::string bytes;
    bytes.reserve(text.size());
    bool plain = true;
    // A zero character is not plain: with a code page it becomes \U+0000 instead of a zero byte,
    // which the tokenizer refuses.
    for (wchar_t c : text)
        plain = plain && c > 0 && c < 0x80;
    if (plain) {
        bytes.assign(text.begin(), text.end());
        return bytes;
    }
    if (utf8_)
        return toUtf8(text);
    QTextCodec* codec = QTextCodec::codecForName(cp1251_ ? "windows-1251" : codecName_.c_str());
    for (wchar_t c : text) {
        if (c > 0 && c < 0x80) {
            bytes += static_cast<char>(c);
            continue;
        }
        const QChar qc(static_cast<char16_t>(c));
        if (codec && c <= 0xFFFF && codec->canEncode(qc)) {
            const QByteArray encoded = codec->fromUnicode(QString(qc));
            // A character that takes two bytes, as in cp932, becomes an escape, so no second byte
            // can pass for a backslash.
            if (encoded.size() == 1) {
                bytes += encoded[0];
                continue;
            }
        }
        bytes += unicodeEscape(c);
    }
    return bytes;
}

std::string toUtf8(std::wstring_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (wchar_t wc : text) {
        auto c = static_cast<std::uint32_t>(wc); // NOLINT(bugprone-signed-char-misuse): a code point, no byte
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+0416 gives 0xD0 0x96: the upper bits, 0x10, join 0xC0 and the lower six, 0x16,
            // join 0x80.
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

std::wstring fromUtf8(std::string_view bytes)
{
    if (isAscii(bytes))
        return {bytes.begin(), bytes.end()};
    return QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size())).toStdWString();
}

std::wstring decodeTextCodes(std::wstring_view value)
{
    if (value.find(L'%') == std::wstring_view::npos && value.find(L'^') == std::wstring_view::npos)
        return std::wstring(value);
    std::wstring text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const wchar_t c = value[i];
        if (c == L'^' && i + 1 < value.size()) {
            const wchar_t next = value[++i];
            if (next == L' ')
                text += L'^';
            else if (next >= L'@' && next <= L'_')
                text += static_cast<wchar_t>(next - L'@');
            else
                text += c, text += next;
            continue;
        }
        if (c != L'%' || i + 2 >= value.size() || value[i + 1] != L'%') {
            text += c;
            continue;
        }
        const wchar_t code = value[i + 2];
        const wchar_t lower = code | 0x20;
        if (code == L'%' || lower == L'd' || lower == L'p' || lower == L'c') {
            text += code == L'%' ? L'%' : lower == L'd' ? L'\u00B0' : lower == L'p' ? L'\u00B1' : L'\u2300';
            i += 2;
        } else if (i + 4 < value.size() && iswdigit(code) && iswdigit(value[i + 3]) &&
                   iswdigit(value[i + 4])) {
            // Three decimal digits name a character code: %%065 gives 65, the letter A.
            text += static_cast<wchar_t>((code - L'0') * 100 + (value[i + 3] - L'0') * 10 +
                                         (value[i + 4] - L'0'));
            i += 4;
        } else {
            // Only the first percent sign goes out and the scan resumes at the second, so %%u
            // comes through unchanged.
            text += c;
        }
    }
    return text;
}

// With escapeBackslash set, a backslash before u or U becomes \U+005C, so code page decoding gives
// a literal \U+0041 back instead of the letter A.
std::wstring encodeTextCodes(std::wstring_view literal, bool escapeBackslash)
{
    std::wstring value;
    value.reserve(literal.size());
    for (std::size_t i = 0; i < literal.size(); ++i) {
        const wchar_t c = literal[i];
        // A percent sign needs escaping only beside another: "50%" stays, while "%%d" becomes
        // "%%%%%%d", which decodes to "%%d" and not to a degree sign.
        const bool inPercentRun = c == L'%' && ((i + 1 < literal.size() && literal[i + 1] == L'%') ||
                                                (i > 0 && literal[i - 1] == L'%'));
        if (inPercentRun)
            value += L"%%%";
        else if (c == L'^')
            value += L"^ ";
        else if (c >= 0 && c < 0x20)
            value += L'^', value += static_cast<wchar_t>(c + L'@');
        else if (escapeBackslash && c == L'\\' && i + 1 < literal.size() && (literal[i + 1] | 0x20) == L'u')
            value += L"\\U+005C";
        else
            value += c;
    }
    return value;
}

} // namespace kv::drawing::dxf
