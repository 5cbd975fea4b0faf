#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace kv::test {

// Builds compound documents for the tests of the converters, and lists them with an independent
// reader, so that builder and reader do not share a mistake.

/// A stream with its bytes, or a storage with its elements.
struct CompoundEntry
{
    std::wstring name;
    bool isStorage = false;
    std::string bytes;
    std::vector<CompoundEntry> children;
};

inline CompoundEntry compoundStream(std::wstring name, std::string bytes)
{
    return {std::move(name), false, std::move(bytes), {}};
}

inline CompoundEntry compoundStorage(std::wstring name, std::vector<CompoundEntry> children)
{
    return {std::move(name), true, {}, std::move(children)};
}

namespace detail {

inline void writeCompoundEntries(GsfOutfile* parent, const std::vector<CompoundEntry>& entries)
{
    for (const CompoundEntry& entry : entries) {
        const QByteArray name = QString::fromStdWString(entry.name).toUtf8();
        GsfOutput* child = gsf_outfile_new_child(parent, name.constData(), entry.isStorage);
        if (!child)
            throw std::runtime_error("the builder cannot add an element");
        if (entry.isStorage)
            writeCompoundEntries(GSF_OUTFILE(child), entry.children);
        else if (!entry.bytes.empty())
            gsf_output_write(child, entry.bytes.size(), reinterpret_cast<const guint8*>(entry.bytes.data()));
        gsf_output_close(child);
        g_object_unref(child);
    }
}

} // namespace detail

/// The bytes of a compound document whose root storage holds `root`.
inline std::string buildCompoundFile(const std::vector<CompoundEntry>& root)
{
    GsfOutput* memory = gsf_output_memory_new();
    GsfOutfile* document = gsf_outfile_msole_new(memory);
    detail::writeCompoundEntries(document, root);
    gsf_output_close(GSF_OUTPUT(document));
    g_object_unref(document);
    if (!gsf_output_is_closed(memory))
        gsf_output_close(memory);
    const auto* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory));
    std::string file(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(gsf_output_size(memory)));
    g_object_unref(memory);
    return file;
}

/// The fields of a directory entry that the tests damage, by their offset in the entry.
enum class EntryField : std::size_t {
    NameLength = 64,
    Type = 66,
    Colour = 67,
    Left = 68,
    Right = 72,
    Child = 76,
    Start = 116,
    Size = 120
};

/// The offset of the directory entry of the element `name` (the given occurrence, counted from 0,
/// when a storage and its stream share the name).
inline std::size_t directoryEntryOffset(const std::string& file, const std::wstring& name, int occurrence = 0)
{
    std::string utf16;
    for (wchar_t c : name) {
        utf16.push_back(static_cast<char>(c & 0xFF));
        utf16.push_back(static_cast<char>((c >> 8) & 0xFF));
    }
    utf16.append(2, '\0');
    std::size_t entry = file.find(utf16);
    for (; occurrence > 0 && entry != std::string::npos; --occurrence)
        entry = file.find(utf16, entry + 1);
    if (entry == std::string::npos || entry % 128 != 0)
        throw std::runtime_error("no directory entry of that name");
    return entry;
}

/// Sets one field of the directory entry of `name` to `value`.
inline void damageEntry(std::string& file, const std::wstring& name, EntryField field, std::uint32_t value,
                        int occurrence = 0)
{
    const std::size_t width = field == EntryField::NameLength                            ? 2
                              : field == EntryField::Type || field == EntryField::Colour ? 1
                                                                                         : 4;
    const std::size_t at = directoryEntryOffset(file, name, occurrence) + static_cast<std::size_t>(field);
    for (std::size_t i = 0; i < width; ++i)
        file[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

/// Gives the directory entry of the element `name` the name `renamed`, its length field with it.
inline void renameEntry(std::string& file, const std::wstring& name, const std::wstring& renamed,
                        int occurrence = 0)
{
    const std::size_t entry = directoryEntryOffset(file, name, occurrence);
    std::fill(file.begin() + static_cast<std::ptrdiff_t>(entry),
              file.begin() + static_cast<std::ptrdiff_t>(entry + 64), '\0');
    for (std::size_t i = 0; i < renamed.size(); ++i) {
        file[entry + 2 * i] = static_cast<char>(renamed[i] & 0xFF);
        file[entry + 2 * i + 1] = static_cast<char>((renamed[i] >> 8) & 0xFF);
    }
    const std::size_t length = 2 * renamed.size() + 2;
    file[entry + 64] = static_cast<char>(length & 0xFF);
    file[entry + 65] = static_cast<char>(length >> 8);
}

/// Links the directory's sector at `from` in its chain straight to the one at `to`, so that the
/// sectors between leave the directory: the entries after them then stand at other indices. For a
/// document of 512-byte sectors whose first sector of the table of sectors lists the directory.
inline void skipDirectorySectors(std::string& file, std::size_t from, std::size_t to)
{
    const auto u32 = [&](std::size_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, file.data() + at, 4);
        return value;
    };
    const std::size_t fat = 512 + std::size_t{u32(76)} * 512;
    std::vector<std::uint32_t> chain;
    for (std::uint32_t sector = u32(48); sector < 128 && chain.size() <= to; sector = u32(fat + 4 * sector))
        chain.push_back(sector);
    if (chain.size() <= to)
        throw std::runtime_error("the directory has fewer sectors");
    std::memcpy(file.data() + fat + 4 * chain[from], &chain[to], 4);
}

/// Damages the directory entry of the element `name`: the first sector of a stream then lies far
/// beyond the end of the file, so the stream stays listed but cannot be opened.
inline void pointEntryBeyondFile(std::string& file, const std::wstring& name, int occurrence = 0)
{
    damageEntry(file, name, EntryField::Start, 0x00FFFFF0, occurrence);
}

/// Every byte position after the header of a document: names, name lengths, directory, sector
/// tables and streams alike.
inline std::vector<std::size_t> positionsAfterHeader(const std::string& file)
{
    std::vector<std::size_t> positions;
    for (std::size_t i = 512; i < file.size(); ++i)
        positions.push_back(i);
    return positions;
}

/// For each byte of an undamaged document of 512-byte sectors, as the builder writes it, whether
/// it holds the content of a stream, within the stream's size. A change there changes a value in a
/// record, which the format has no checksum to show.
inline std::vector<bool> streamContent(const std::string& file)
{
    const auto u32 = [&](std::size_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, file.data() + at, sizeof value);
        return value;
    };
    const auto sectorAt = [](std::uint32_t sector) { return 512 + std::size_t{sector} * 512; };
    std::vector<std::uint32_t> fat;
    for (std::uint32_t i = 0; i < u32(44) && i < 109; ++i)
        for (std::size_t j = 0; j < 128; ++j)
            fat.push_back(u32(sectorAt(u32(76 + 4 * i)) + 4 * j));
    const auto chain = [&](std::uint32_t start, const std::vector<std::uint32_t>& table) {
        std::vector<std::uint32_t> units;
        for (std::uint32_t unit = start; unit < table.size(); unit = table[unit])
            units.push_back(unit);
        return units;
    };
    std::vector<std::uint32_t> miniFat;
    for (const std::uint32_t sector : chain(u32(60), fat))
        for (std::size_t j = 0; j < 128; ++j)
            miniFat.push_back(u32(sectorAt(sector) + 4 * j));
    std::vector<bool> content(file.size(), false);
    const std::vector<std::uint32_t> directory = chain(u32(48), fat);
    const std::size_t root = sectorAt(directory.front());
    const std::vector<std::uint32_t> miniArea = chain(u32(root + 116), fat);
    for (const std::uint32_t sector : directory)
        for (std::size_t entry = sectorAt(sector); entry < sectorAt(sector) + 512; entry += 128) {
            if (file[entry + 66] != 2)
                continue;
            const std::uint32_t size = u32(entry + 120);
            const bool small = size < 4096;
            const std::size_t unit = small ? 64 : 512;
            std::size_t left = size;
            for (const std::uint32_t n : chain(u32(entry + 116), small ? miniFat : fat)) {
                const std::size_t at = small ? sectorAt(miniArea[n * 64 / 512]) + n * 64 % 512 : sectorAt(n);
                for (std::size_t i = 0; i < std::min(unit, left); ++i)
                    content[at + i] = true;
                left -= std::min(unit, left);
            }
        }
    return content;
}

/// Every element of the document at `path` as the independent reader lists it, one a line, in
/// the order of their paths: "storage a/b" or "stream a/b <size> <bytes in hex>". Empty when the
/// reader fails.
inline QString listWithOlefile(const QString& path)
{
    static const char* script = R"(
import sys, olefile
ole = olefile.OleFileIO(sys.argv[1])
for entry in sorted(ole.listdir(streams=True, storages=True)):
    name = '/'.join(entry)
    if ole.get_type(entry) == olefile.STGTY_STORAGE:
        print('storage', name)
    else:
        data = ole.openstream(entry).read()
        print('stream', name, len(data), data.hex())
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(script), path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    return QString::fromUtf8(python.readAllStandardOutput());
}

} // namespace kv::test
