#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace kv {

/// The fields that open a project file of the current version, before its tables.
struct ProjectHeader
{
    std::uint8_t granGostLaboratory = 0;
    std::uint8_t headerOptionB = 0;
    std::wstring fileName;
    std::wstring code;
    std::wstring name;
    std::wstring folder;
    std::uint8_t typeObject = 0;
};

/// The header of the project file at `path`, read without the tables behind it, so that a folder of
/// projects is listed quickly. Nothing when the file cannot be read, is too short, or is not a
/// project file of the current version (an older project is one of those).
std::optional<ProjectHeader> readProjectHeader(const QString& path);

/// Stores a new folder and file name in the header of the project file at `path` and keeps every
/// other byte as it was, so a copied or renamed project is saved where it now lies. The file is
/// replaced safely; throws MException when it is not a current project file or cannot be written.
void storeProjectLocation(const QString& path, const std::wstring& folder, const std::wstring& fileName);

} // namespace kv
