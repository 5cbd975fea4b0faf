#pragma once

#include "base/mexception.h"

#include <cstddef>
#include <optional>
#include <string>

namespace kv {

/// The damage of an archive; its message names what is wrong, for a log.
class ArchiveDamage : public MException
{
public:
    using MException::MException;
};

/// Unpacks, in memory, the first file of a ZIP or RAR archive whose last name component is
/// `fileName` in any letter case; folders in the entry names count for nothing, so no entry can
/// reach beyond the archive. None when the archive holds no such file. An archive that cannot be
/// read, a file whose checksum fails, or one of more than `limit` bytes throws ArchiveDamage.
/// Nothing is written to disc and no other file is unpacked.
std::optional<std::string> readArchiveFile(const std::string& archiveBytes, const std::wstring& fileName,
                                           std::size_t limit);

} // namespace kv
