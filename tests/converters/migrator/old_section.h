#pragma once

#include "constants/old_format.h"
#include "converters/common/kv_exception.h"
#include "converters/migrator/converted_project.h"
#include "platform/storage/compound_file.h"

#include "support/compound_file_builder.h"
#include "support/old_record_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kv::test {

// Section storages of an older project, built as compound documents, for the tests of the
// section readers.

/// A data storage as the older program wrote it: its version stream (the record version and the
/// number after it) and its data stream, each in a storage of the same name; either may be left out.
inline CompoundEntry oldDataStorage(const std::wstring& name, std::optional<std::int32_t> version,
                                    std::optional<std::string> data)
{
    std::vector<CompoundEntry> children;
    if (version)
        children.push_back(compoundStorage(
            kRecordVersionName,
            {compoundStream(kRecordVersionName, OldRecordBuilder().int32(*version).int32(0).data())}));
    if (data)
        children.push_back(
            compoundStorage(kRecordDataName, {compoundStream(kRecordDataName, std::move(*data))}));
    return compoundStorage(name, std::move(children));
}

/// The section storage holding `storages`, opened from a built document.
inline CompoundStorage oldSection(std::vector<CompoundEntry> storages)
{
    const std::string file = buildCompoundFile({compoundStorage(L"SECTION", std::move(storages))});
    return CompoundFile::open(file)->root().storage(L"SECTION").value();
}

using SectionReader = void (*)(const CompoundStorage&, DBProjectProxy&);

/// Lets `read` read the data storage `name`, of the given version and data, into `project`.
inline void readOldStorage(SectionReader read, DBProjectProxy& project, const std::wstring& name,
                           std::optional<std::int32_t> version, std::optional<std::string> data)
{
    read(oldSection({oldDataStorage(name, version, std::move(data))}), project);
}

/// What `run` writes to standard error.
inline std::string standardErrorOf(const std::function<void()>& run)
{
    testing::internal::CaptureStderr();
    run();
    return testing::internal::GetCapturedStderr();
}

/// True when `run` fails with the damaged-project text.
inline bool failsAsDamaged(const std::function<void()>& run)
{
    try {
        run();
    } catch (const KVException& failure) {
        return failure.getMessage() == kOldProjectDamagedError;
    }
    return false;
}

/// The entries of a converted table in its order.
template <class Key, class Value>
std::vector<std::pair<Key, Value>> entriesOf(const ConvertedTable<Key, Value>& table)
{
    std::vector<std::pair<Key, Value>> entries;
    for (const auto& entry : table.entries())
        entries.push_back(entry);
    return entries;
}

/// The keys of a converted table in its order.
template <class Key, class Value>
std::vector<Key> keysOf(const ConvertedTable<Key, Value>& table)
{
    std::vector<Key> keys;
    for (const auto& entry : table.entries())
        keys.push_back(entry.first);
    return keys;
}

/// The values of a converted table in its order.
template <class Key, class Value>
std::vector<Value> valuesOf(const ConvertedTable<Key, Value>& table)
{
    std::vector<Value> values;
    for (const auto& entry : table.entries())
        values.push_back(entry.second);
    return values;
}

} // namespace kv::test
