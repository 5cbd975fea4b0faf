/*
 * Checks the opening bytes of a project file and converts geological-index texts between wide
 * strings and the counted one-byte codes the file stores.
 */
#include "model/project/file/project_file_fields.h"

#include "constants/kv_index.h"

#include <stdexcept>

namespace kv {

bool isCurrentProjectHeader(std::string_view bytes, std::size_t& offset)
{
    if (offset > bytes.size() || bytes.size() - offset < kProjectHeaderSize)
        throw std::out_of_range("invalid vector<T> subscript");
    ByteReader header{std::string(bytes.substr(offset, kProjectHeaderSize))};
    // The offset moves before the comparison, so a false result also leaves it past the header.
    offset += kProjectHeaderSize;
    const std::string magic = header.readBytes(kProjectFileMagic.size());
    return magic.compare(0, 11, kProjectFileMagic.substr(0, 11)) == 0 &&
           header.readInt32() == kProjectFileVersion;
}

void writeIndexText(std::ostream& out, std::wstring_view text)
{
    // Collected first because the count precedes the bytes and covers the kept characters: U+0041,
    // U+0416, U+0042 give a count of 2, then 41 and 42 hex.
    std::string codes;
    for (const wchar_t c : text) {
        if (c >= 0 && c <= 0xFF)
            codes.push_back(static_cast<char>(c));
    }
    writeInt32(out, static_cast<std::int32_t>(codes.size()));
    writeBytes(out, codes);
}

std::wstring readIndexText(ByteReader& reader)
{
    const std::string codes = reader.readBytes(reader.readCount(1));
    std::wstring text;
    for (const char code : codes) {
        const auto found = kKVIndexCodeMap.find(static_cast<std::uint8_t>(code));
        if (found != kKVIndexCodeMap.end())
            text.push_back(found->second);
    }
    return text;
}

} // namespace kv
