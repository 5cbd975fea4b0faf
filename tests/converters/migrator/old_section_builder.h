#pragma once

#include "converters/common/kv_exception.h"
#include "platform/storage/compound_file.h"

#include "support/compound_file_builder.h"
#include "support/old_record_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kv::test {

// Section storages of an older project for the tests of its readers.

/// A data storage: its version stream (the version and a number after it) and its data stream,
/// each left out when not given, and any further elements.
inline CompoundEntry oldDataStorage(std::wstring name, std::optional<std::int32_t> version,
                                    std::optional<std::string> data, std::vector<CompoundEntry> more = {})
{
    std::vector<CompoundEntry> children = std::move(more);
    if (version)
        children.push_back(compoundStorage(
            L"STORAGE_VER",
            {compoundStream(L"STORAGE_VER", OldRecordBuilder().int32(*version).int32(0).data())}));
    if (data)
        children.push_back(
            compoundStorage(L"STORAGE_DATA", {compoundStream(L"STORAGE_DATA", std::move(*data))}));
    return compoundStorage(std::move(name), std::move(children));
}

inline std::string buildSectionFile(const std::vector<CompoundEntry>& storages)
{
    return buildCompoundFile({compoundStorage(L"SECTION", storages)});
}

/// The section storage of a document that `buildSectionFile` built.
inline CompoundStorage openSection(const std::string& file)
{
    return CompoundFile::open(file)->root().storage(L"SECTION").value();
}

inline CompoundStorage openSection(const std::vector<CompoundEntry>& storages)
{
    return openSection(buildSectionFile(storages));
}

/// The message of the KVException that `read` throws; none when it throws none.
inline std::optional<std::wstring> failureOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const KVException& failure) {
        return failure.getMessage();
    }
    return std::nullopt;
}

/// What `read` writes to standard error.
inline std::string standardErrorOf(const std::function<void()>& read)
{
    testing::internal::CaptureStderr();
    read();
    return testing::internal::GetCapturedStderr();
}

} // namespace kv::test
