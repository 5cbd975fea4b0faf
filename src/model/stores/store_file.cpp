/*
 * Reads and writes the header shared by the store files, and decides by extension whether a file
 * counts as one.
 */
#include "model/stores/store_file.h"

#include "platform/binary.h"
#include "platform/text.h"

#include <stdexcept>

namespace kv {

bool isStoreFileHeader(std::string_view bytes, std::size_t& offset, std::string_view magic,
                       std::size_t headerSize)
{
    if (offset > bytes.size() || bytes.size() - offset < headerSize)
        throw std::out_of_range("invalid vector<T> subscript");
    ByteReader header{std::string(bytes.substr(offset, headerSize))};
    // The offset moves before any comparison, so it has advanced also when the answer is false.
    offset += headerSize;
    const bool magicMatches = header.readBytes(magic.size()) == magic;
    // For "IgkPresetDB" and 16 bytes this skips 16 - 11 - 4 = 1 fill byte without checking it;
    // headerSize must cover the magic and the version.
    header.readBytes(headerSize - magic.size() - 4);
    return magicMatches && header.readInt32() == kStoreFileVersion;
}

void writeStoreFileHeader(std::ostream& out, std::string_view magic, std::size_t headerSize)
{
    writeBytes(out, magic);
    writeBytes(out, std::string(headerSize - magic.size() - 4, '\0'));
    writeInt32(out, kStoreFileVersion);
}

bool hasStoreFileExtension(const QString& path)
{
    return QString::fromStdWString(getExtension(path.toStdWString())).toUpper() == QStringLiteral("DAT");
}

} // namespace kv
