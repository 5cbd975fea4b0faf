#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

namespace kv {

// A workbook file is a ZIP archive of named parts, most of them XML. The parts are kept as bytes in
// their stored order, so that whatever is not edited is written back exactly as it was read.

/// One entry of the archive: its name ("xl/styles.xml") and its uncompressed bytes.
struct PackagePart
{
    std::string name;
    std::string bytes;
};

/// Limits on what is read from an archive, so that a damaged or hostile file cannot make the
/// reader allocate without bound.
constexpr std::size_t kMaxPackageFileSize = std::size_t(256) << 20;
constexpr std::size_t kMaxPartSize = std::size_t(64) << 20;
constexpr std::size_t kMaxPackageSize = std::size_t(256) << 20;
constexpr std::size_t kMaxPartCount = 10000;

/// The parts of the archive at `path`. Throws MException with the code
/// `WorkbookFault::Unreadable` when the file cannot be read, and `WorkbookFault::NotAWorkbook`
/// when it is no ZIP archive, is damaged or passes a limit above.
std::vector<PackagePart> readPackage(const QString& path);
/// The same for an archive already in memory; `source` names it in messages.
std::vector<PackagePart> readPackageBytes(const std::string& bytes, const QString& source);

/// The parts as a ZIP archive, each deflated, in the given order.
std::string writePackageBytes(const std::vector<PackagePart>& parts);

} // namespace kv
