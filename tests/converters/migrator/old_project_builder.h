#pragma once

#include "old_section.h"

#include "support/compound_file_builder.h"
#include "support/old_record_builder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv::test {

// Older project files as the tests build them: the version stream, and the section storages in
// "STORAGE_PRJ"/"PRJ_DATA", each holding data storages of a record version and a data stream.

inline std::string projectVersionStream(std::int32_t version, std::int32_t objectType = 1)
{
    OldRecordBuilder stream;
    stream.int32(version).int32(0).int32(0);
    if (version == 102 || version == 103)
        stream.int32(objectType);
    return stream.data();
}

/// An older project file of `version` holding `sections` in "PRJ_DATA".
inline std::string oldProjectFile(std::int32_t version, std::vector<CompoundEntry> sections,
                                  std::int32_t objectType = 1)
{
    return buildCompoundFile(
        {compoundStream(L"VERSION_PROJECT", projectVersionStream(version, objectType)),
         compoundStorage(L"STORAGE_PRJ", {compoundStorage(L"PRJ_DATA", std::move(sections))})});
}

/// A section storage holding one data storage.
inline CompoundEntry oldSection(const std::wstring& section, const std::wstring& data,
                                std::optional<std::int32_t> version, std::string records)
{
    return compoundStorage(section, {oldDataStorage(data, version, std::move(records))});
}

} // namespace kv::test
