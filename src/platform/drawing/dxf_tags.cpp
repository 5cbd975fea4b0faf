/*
 * Cuts the content into group code and value pairs, one pair ahead of the caller. advance() takes
 * two lines through nextLine() and parses them into current_, whose value is a view, so the
 * content must outlive the tags. Damaged input ends in fail(), which throws with a line number.
 */
#include "platform/drawing/dxf_tags.h"

#include "base/mexception.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace kv::drawing::dxf {

[[noreturn]] void fail(const std::wstring& what, std::size_t line)
{
    throw MException(L"Файл DXF повреждён: " + what + L" (строка " + std::to_wstring(line) + L").");
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool Tokenizer::nextLine(std::string_view& line)
{
    if (position_ >= bytes_.size())
        return false;
    const std::size_t end = bytes_.find('\n', position_);
    const std::size_t stop = end == std::string_view::npos ? bytes_.size() : end;
    line = bytes_.substr(position_, stop - position_);
    // Drops the CR of a CRLF file but keeps spaces, which may belong to a text value; the number
    // parsers trim for themselves.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    position_ = stop + 1;
    ++line_;
    return true;
}

void Tokenizer::advance()
{
    std::string_view codeLine;
    // Cleared first, so that running out of lines leaves atEnd() true.
    hasCurrent_ = false;
    if (!nextLine(codeLine))
        return;
    const std::string_view codeText = trim(codeLine);
    if (codeText.empty() && position_ >= bytes_.size())
        return; // a final empty line
    int code = 0;
    const auto [end, error] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
    // The whole text must parse: "10x" is refused, not read as 10.
    if (error != std::errc() || end != codeText.data() + codeText.size())
        fail(L"неверный код группы", line_);
    std::string_view value;
    if (!nextLine(value))
        fail(L"после кода группы нет значения", line_);
    // The content check looks only at the head of a file, and a value with a zero byte would be
    // written back into a head that it then refuses.
    if (value.find('\0') != std::string_view::npos)
        fail(L"в значении нулевой байт", line_);
    current_ = {code, value, line_};
    hasCurrent_ = true;
}

} // namespace kv::drawing::dxf
