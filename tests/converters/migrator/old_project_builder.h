#pragma once

#include "support/compound_file_builder.h"
#include "support/old_record_builder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv::test {

// Older project files as the tests build them: the version stream, and the section storages in
// "STORAGE_PRJ"/"PRJ_DATA", each holding data storages of a record version and a data stream.

/// A data storage of a section; without a version, it lacks its version stream.
inline CompoundEntry oldDataStorage(const std::wstring& name, std::optional<std::int32_t> version,
                                    std::string data)
{
    const auto nested = [](const std::wstring& nestedName, std::string bytes) {
        return compoundStorage(nestedName, {compoundStream(nestedName, std::move(bytes))});
    };
    std::vector<CompoundEntry> children;
    if (version)
        children.push_back(nested(L"STORAGE_VER", OldRecordBuilder().int32(*version).int32(0).data()));
    children.push_back(nested(L"STORAGE_DATA", std::move(data)));
    return compoundStorage(name, std::move(children));
}

/// The version stream: the version, two numbers, and from version 102 on the object type.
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
