#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kv::test {

// Assembles RAR 4 archives whose files are stored without compression, for the tests that unpack
// the archives embedded in older projects; the common archive writer cannot write this format.

struct RarFile
{
    std::string name; // with "\" between folders, as the archives made on Windows hold them
    std::string bytes;
};

/// CRC-32 bit by bit, apart from the reader's table, so that the two cannot share a mistake.
inline std::uint32_t crc32Of(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

namespace detail {

inline void putLittleEndian(std::string& out, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

/// A block: its checksum (the low half of the CRC-32 of what follows it), then type to end.
inline std::string rarBlock(const std::string& fromType)
{
    std::string block;
    putLittleEndian(block, crc32Of(fromType) & 0xFFFF, 2);
    return block + fromType;
}

} // namespace detail

/// The archive. `breakChecksum` stores a wrong CRC-32 for every file's data.
inline std::string buildStoredRar4(const std::vector<RarFile>& files, bool breakChecksum = false)
{
    using detail::putLittleEndian;
    std::string archive("Rar!\x1A\x07\x00", 7);
    std::string main;
    putLittleEndian(main, 0x73, 1);
    putLittleEndian(main, 0, 2);  // flags
    putLittleEndian(main, 13, 2); // size of the block
    putLittleEndian(main, 0, 6);  // reserved
    archive += detail::rarBlock(main);
    for (const RarFile& file : files) {
        std::string head;
        putLittleEndian(head, 0x74, 1);
        putLittleEndian(head, 0x8000, 2); // the data follows the block
        putLittleEndian(head, 32 + file.name.size(), 2);
        putLittleEndian(head, file.bytes.size(), 4); // packed
        putLittleEndian(head, file.bytes.size(), 4); // unpacked
        putLittleEndian(head, 2, 1);                 // made on Windows
        putLittleEndian(head, crc32Of(file.bytes) ^ (breakChecksum ? 1u : 0u), 4);
        putLittleEndian(head, 0x5A210000, 4); // 2025-01-01 in the DOS time layout
        putLittleEndian(head, 20, 1);         // version needed to unpack: 2.0
        putLittleEndian(head, 0x30, 1);       // stored
        putLittleEndian(head, file.name.size(), 2);
        putLittleEndian(head, 0x20, 4); // an ordinary file
        head += file.name;
        archive += detail::rarBlock(head) + file.bytes;
    }
    std::string end;
    putLittleEndian(end, 0x7B, 1);
    putLittleEndian(end, 0x4000, 2);
    putLittleEndian(end, 7, 2);
    return archive + detail::rarBlock(end);
}

} // namespace kv::test
