/*
 * Reads a ZIP archive into a list of named byte strings and writes such a list back as an archive,
 * using libarchive. Reading from a path checks the file's size, loads it whole and hands the bytes
 * to the in-memory reader, which enforces the limits on count and size while it unpacks. Every
 * failure goes through `fail`, which throws, so no partial list or archive is returned. The
 * libarchive handles are held by `unique_ptr`, which frees them on that path too.
 */
#include "platform/workbook/package.h"

#include "base/mexception.h"
#include "platform/workbook/workbook_fault.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <set>

namespace kv {

namespace {

const std::wstring kNotAWorkbook = L"Файл не является рабочей книгой: ";
const std::wstring kUnreadable = L"Не удалось прочитать файл: ";
const std::wstring kPackError = L"Не удалось собрать рабочую книгу: ";

[[noreturn]] void fail(WorkbookFault fault, const std::wstring& message, const QString& source,
                       const std::string& reason = {})
{
    std::wstring text = message + source.toStdWString();
    if (!reason.empty())
        text += L" (" + QString::fromStdString(reason).toStdWString() + L")";
    throw MException(text, faultCode(fault));
}

struct ArchiveCloser
{
    void operator()(archive* a) const { archive_read_free(a); }
};

struct ArchiveWriterCloser
{
    void operator()(archive* a) const { archive_write_free(a); }
};

// libarchive may have no message and return null, from which a `std::string` must not be built.
std::string errorOf(archive* a)
{
    const char* text = archive_error_string(a);
    return text ? text : "";
}

/// Reads the data of the current entry, never past `limit` bytes.
std::string readEntryData(archive* a, std::size_t limit, const QString& source, const std::string& name)
{
    std::string data;
    char buffer[64 * 1024];
    for (;;) {
        const la_ssize_t read = archive_read_data(a, buffer, sizeof buffer);
        // The negative result has to be caught before the cast below, which would turn it into a
        // huge size.
        if (read < 0)
            fail(WorkbookFault::NotAWorkbook, kNotAWorkbook, source, name + ": " + errorOf(a));
        if (read == 0)
            return data;
        // `data` never exceeds `limit`, so the subtraction cannot wrap. The check runs before the
        // append, so memory stays bounded even when the entry declares no size or a wrong one.
        if (static_cast<std::size_t>(read) > limit - data.size())
            fail(WorkbookFault::NotAWorkbook, kNotAWorkbook, source, name + ": part too large");
        data.append(buffer, static_cast<std::size_t>(read));
    }
}

} // namespace

std::vector<PackagePart> readPackage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(WorkbookFault::Unreadable, kUnreadable, path, file.errorString().toStdString());
    // Checked before `readAll`, so that an oversized file is never loaded.
    if (static_cast<std::size_t>(file.size()) > kMaxPackageFileSize)
        fail(WorkbookFault::NotAWorkbook, kNotAWorkbook, path, "file too large");
    const QByteArray bytes = file.readAll();
    // `readAll` has no failure result of its own: after an error it returns what it got, so the
    // file has to be asked.
    if (file.error() != QFileDevice::NoError)
        fail(WorkbookFault::Unreadable, kUnreadable, path, file.errorString().toStdString());
    return readPackageBytes(bytes.toStdString(), path);
}

std::vector<PackagePart> readPackageBytes(const std::string& bytes, const QString& source)
{
    const std::unique_ptr<archive, ArchiveCloser> reader(archive_read_new());
    archive* a = reader.get();
    // ZIP is the one format enabled, so libarchive does not accept other archive types here.
    archive_read_support_format_zip(a);
    if (archive_read_open_memory(a, bytes.data(), bytes.size()) != ARCHIVE_OK)
        fail(WorkbookFault::NotAWorkbook, kNotAWorkbook, source, errorOf(a));

    std::vector<PackagePart> parts;
    std::set<std::string> names;
    std::size_t total = 0;
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(a, &entry);
        if (status == ARCHIVE_EOF)
            break;
        // Stricter than the writer: even a header that libarchive reads with a warning makes the
        // archive damaged.
        if (status != ARCHIVE_OK)
            fail(WorkbookFault::NotAWorkbook, kNotAWorkbook, source, errorOf(a));
        // Tested before the folder check, so once 10000 parts are kept any further entry is
        // refused, even a folder.
        if (parts.size() == kMaxPartCount)
            fail(WorkbookFault::NotAWorkbook, kNotAWorkbook, source, "too many parts");
        const char* pathname = archive_entry_pathname(entry);
        std::string name = pathname ? pathname : "";
        if (archive_entry_filetype(entry) == AE_IFDIR)
            continue; // a folder entry carries nothing; the parts' names hold their folders
        // `insert` reports a name already seen. Two parts of one name would leave it open which of
        // them the name means.
        if (name.empty() || !names.insert(name).second)
            fail(WorkbookFault::NotAWorkbook, kNotAWorkbook, source, "bad or repeated part name: " + name);
        // `total` never passes `kMaxPackageSize`, so the difference cannot wrap. After 230 MiB the
        // next part may have min(64, 26) = 26 MiB.
        const std::size_t limit = std::min(kMaxPartSize, kMaxPackageSize - total);
        // Refuses by the declared size before anything is unpacked; `readEntryData` still counts
        // the real bytes.
        if (archive_entry_size_is_set(entry) && static_cast<std::size_t>(archive_entry_size(entry)) > limit)
            fail(WorkbookFault::NotAWorkbook, kNotAWorkbook, source, name + ": part too large");
        std::string data = readEntryData(a, limit, source, name);
        total += data.size();
        parts.push_back({std::move(name), std::move(data)});
    }
    return parts;
}

std::string writePackageBytes(const std::vector<PackagePart>& parts)
{
    std::string out;
    // Declared after `out`, so it is destroyed first: freeing an archive left open by an exception
    // may still write through the callback into `out`.
    const std::unique_ptr<archive, ArchiveWriterCloser> writer(archive_write_new());
    archive* a = writer.get();
    // libarchive's error codes are negative and grow worse downwards, so a warning passes and
    // failures below it throw.
    const auto check = [&](int status) {
        if (status < ARCHIVE_WARN)
            fail(WorkbookFault::NotSaved, kPackError, QString(), errorOf(a));
    };
    check(archive_write_set_format_zip(a));
    check(archive_write_zip_set_compression_deflate(a));
    // No padding after the archive's end: readers look for its directory at the very end.
    check(archive_write_set_bytes_in_last_block(a, 1));
    // libarchive takes the returned count as the bytes consumed, so the whole length is reported.
    const auto append = [](archive*, void* target, const void* buffer, std::size_t length) -> la_ssize_t {
        static_cast<std::string*>(target)->append(static_cast<const char*>(buffer), length);
        return static_cast<la_ssize_t>(length);
    };
    check(archive_write_open(a, &out, nullptr, append, nullptr));
    for (const PackagePart& part : parts) {
        const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                                  archive_entry_free);
        archive_entry_set_pathname(entry.get(), part.name.c_str());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        // The size belongs to the header and must be set before `archive_write_header`.
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(part.bytes.size()));
        // A fixed time, so the same workbook always gives the same file.
        archive_entry_set_mtime(entry.get(), 946684800, 0);
        check(archive_write_header(a, entry.get()));
        if (!part.bytes.empty() && archive_write_data(a, part.bytes.data(), part.bytes.size()) !=
                                       static_cast<la_ssize_t>(part.bytes.size()))
            fail(WorkbookFault::NotSaved, kPackError, QString(), errorOf(a));
    }
    // Closing writes the archive's directory, so it must come before `out` is returned. An
    // explicit close also lets a failure be reported, which the deleter could not do.
    check(archive_write_close(a));
    return out;
}

} // namespace kv
