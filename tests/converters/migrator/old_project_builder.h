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

/// The chemistry of point "1" at depth 2.0 with the values "0.1".."3.0", in the later layout.
inline CompoundEntry chemistrySection(std::int32_t count = 1)
{
    OldRecordBuilder data;
    data.int32(count).int32(0).int32(0).line("1").line("\xD6 2.0");
    for (int i = 1; i <= 30; ++i)
        data.line(std::to_string(i / 10) + "." + std::to_string(i % 10));
    return oldSection(L"STORAGE_CHEMISTRY", L"STORAGE_CHEMISTRY_DATA", 102, data.data());
}

/// The column "ИГК:1" drawn for excavation "1", in the first layout.
inline CompoundEntry igkSection()
{
    OldRecordBuilder data;
    data.countedText("\xC8\xC3\xCA:1")
        .int32(1)
        .countedText("1")
        .int32(0)
        .int32(0)
        .int32(0)
        .int32(0)
        .int32(777);
    data.countedText("888");
    return oldSection(L"STORAGE_IGK", L"STORAGE_IGK_ADD_DATA", 100, data.data());
}
} // namespace kv::test
