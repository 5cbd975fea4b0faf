#pragma once

#include <string>
#include <string_view>

// How the texts of a DXF file are spelled: the 8-bit code page of files before 2007 or UTF-8,
// "\U+XXXX" for characters the code page lacks, and the special codes of single-line texts.

namespace kv::drawing::dxf {

class TextCodec
{
public:
    /// `codePage` is the header's name ("ANSI_1251"); `utf8` holds from 2007 on.
    TextCodec(std::string_view codePage, bool utf8);

    bool utf8() const { return utf8_; }

    /// The characters of a value; before 2007 "\U+" escapes are decoded.
    std::wstring decode(std::string_view bytes) const;
    /// The bytes of a text; what the code page lacks becomes "\U+XXXX".
    std::string encode(std::wstring_view text) const;

private:
    std::string codecName_;
    bool utf8_ = false;
    bool cp1251_ = false;
};

std::string toUtf8(std::wstring_view text);
std::wstring fromUtf8(std::string_view bytes);

/// A single-line text as it shows: "%%d", "%%p", "%%c", "%%%", "%%nnn" and "^" codes decoded.
std::wstring decodeTextCodes(std::wstring_view value);
/// The inverse for a literal text: every "%" of a run of two or more, "^" and control characters
/// are escaped; with `escapeBackslash` (files before 2007) a "\" that would start a "\U+" escape
/// is spelled "\U+005C".
std::wstring encodeTextCodes(std::wstring_view literal, bool escapeBackslash);

} // namespace kv::drawing::dxf
