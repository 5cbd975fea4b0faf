/*
 * Searches an archive held in memory for one file and unpacks only that. libarchive lists the
 * entries in order, and the first regular file whose last name component matches is read in chunks
 * under a size limit. For RAR 4 a separate pass over the raw blocks first collects the stored
 * checksums, and the entry's running number picks the one its unpacked data must match. Failures
 * become exceptions that carry the library's own reason where it gives one.
 */
#include "platform/storage/archive_entry.h"

#include <QString>

#include <archive.h>
#include <archive_entry.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace kv {

namespace {

struct ReaderCloser
{
    void operator()(archive* a) const { archive_read_free(a); }
};

[[noreturn]] void fail(archive* a, const char* what)
{
    // Null when the library recorded no error, as can happen when a check made here fails; the
    // message then ends after the colon. The text is copied before unwinding frees the reader that
    // owns it.
    const char* reason = archive_error_string(a);
    throw ArchiveDamage(QStringLiteral("%1: %2")
                            .arg(QString::fromLatin1(what), QString::fromUtf8(reason ? reason : ""))
                            .toStdWString());
}

/// The last component of an entry's name; both separators count, as the archives come from Windows.
QString lastComponent(archive_entry* entry)
{
    const char* utf8 = archive_entry_pathname_utf8(entry);
    const char* plain = archive_entry_pathname(entry);
    const QString name = utf8 ? QString::fromUtf8(utf8) : QString::fromLocal8Bit(plain ? plain : "");
    // lastIndexOf gives -1 for a missing separator, so a bare name is taken whole; `a\b/c.txt` has
    // separators at 1 and 3 and yields `c.txt`.
    const int separator = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return name.mid(separator + 1);
}

std::uint32_t crc32Of(const std::string& bytes)
{
    // Built once, on the first call; each slot holds the effect of one byte value, which spares
    // eight shifts per byte.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char b : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(b)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// The caller ensures that `size` bytes, at most 8, lie at `position`. Reads from the highest byte
// down: 34 12 gives 0x12, then 0x1234.
std::uint64_t littleEndianAt(const std::string& bytes, std::size_t position, int size)
{
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[position + static_cast<std::size_t>(i)]);
    return value;
}

bool isRar4(const std::string& bytes)
{
    // The explicit length keeps the closing zero byte in the comparison; shorter input simply
    // compares unequal.
    return bytes.compare(0, 7, std::string("Rar!\x1A\x07\x00", 7)) == 0;
}

/// The stored CRC-32 of each file block of a RAR 4 archive, in their order. The unpacking library
/// leaves the checksums of stored files untested, so the reader tests them itself. The walk ends
/// at the first block it cannot follow; the library reports that damage.
std::vector<std::uint32_t> rar4FileChecksums(const std::string& bytes)
{
    constexpr unsigned kFileBlock = 0x74;
    constexpr unsigned kLongBlock = 0x8000;
    constexpr unsigned kLargeFile = 0x100;
    constexpr std::size_t kFileHeadSize = 32;
    std::vector<std::uint32_t> checksums;
    std::size_t position = 7;
    while (position + 7 <= bytes.size()) {
        const auto type = static_cast<unsigned>(littleEndianAt(bytes, position + 2, 1));
        const auto flags = static_cast<unsigned>(littleEndianAt(bytes, position + 3, 2));
        const std::size_t headSize = littleEndianAt(bytes, position + 5, 2);
        std::uint64_t dataSize = 0;
        if ((flags & kLongBlock) && position + 11 <= bytes.size())
            dataSize = littleEndianAt(bytes, position + 7, 4);
        if (type == kFileBlock) {
            if (headSize < kFileHeadSize || position + kFileHeadSize + 8 > bytes.size())
                break;
            checksums.push_back(static_cast<std::uint32_t>(littleEndianAt(bytes, position + 16, 4)));
            if (flags & kLargeFile)
                dataSize |= littleEndianAt(bytes, position + kFileHeadSize, 4) << 32;
        }
        // A head of at least 7 bytes makes each round advance, so the walk ends; the bound on
        // dataSize keeps the sum from overflowing.
        if (headSize < 7 || dataSize > bytes.size())
            break;
        position += headSize + static_cast<std::size_t>(dataSize);
    }
    return checksums;
}

std::string readCurrentFile(archive* a, std::size_t limit)
{
    std::string data;
    char buffer[64 * 1024];
    for (;;) {
        const la_ssize_t read = archive_read_data(a, buffer, sizeof buffer);
        if (read < 0)
            fail(a, "the file cannot be unpacked");
        if (read == 0)
            return data;
        // The data held never exceeds `limit`, so the subtraction cannot wrap: with a limit of
        // 100000 and 65536 bytes held, 34464 more may come.
        if (static_cast<std::size_t>(read) > limit - data.size())
            fail(a, "the file is larger than allowed");
        data.append(buffer, static_cast<std::size_t>(read));
    }
}

} // namespace

std::optional<std::string> readArchiveFile(const std::string& archiveBytes, const std::wstring& fileName,
                                           std::size_t limit)
{
    const std::unique_ptr<archive, ReaderCloser> reader(archive_read_new());
    archive* a = reader.get();
    archive_read_support_format_zip(a);
    archive_read_support_format_rar(a);
    if (archive_read_open_memory(a, archiveBytes.data(), archiveBytes.size()) != ARCHIVE_OK)
        fail(a, "the archive cannot be opened");
    const QString wanted = QString::fromStdWString(fileName);
    const bool rar = isRar4(archiveBytes);
    const std::vector<std::uint32_t> checksums =
        rar ? rar4FileChecksums(archiveBytes) : std::vector<std::uint32_t>();
    archive_entry* entry = nullptr;
    // The index also counts entries skipped below, which keeps it in step with the checksums,
    // gathered for every file block and not just the wanted one.
    for (std::size_t index = 0;; ++index) {
        const int status = archive_read_next_header(a, &entry);
        if (status == ARCHIVE_EOF)
            return std::nullopt;
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            fail(a, "the archive's entries cannot be read");
        if (archive_entry_filetype(entry) != AE_IFREG ||
            lastComponent(entry).compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        // Refuses a declared size before any unpacking; readCurrentFile enforces the limit again
        // for entries that declare none or too little.
        if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > static_cast<la_int64_t>(limit))
            fail(a, "the file is larger than allowed");
        std::string data = readCurrentFile(a, limit);
        if (rar && (index >= checksums.size() || crc32Of(data) != checksums[index]))
            fail(a, "the file's checksum fails");
        return data;
    }
}

} // namespace kv
