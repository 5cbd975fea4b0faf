#pragma once

#include "converters/migrator/converted_project_writer.h"
#include "converters/migrator/old_project_file.h"
#include "converters/migrator/old_section.h"
#include "model/project/file/db_from_file_v104_factory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace kv::test {

/// An older project file converted, and the converted project written and read back by the
/// program's own project reader.
struct RoundTrip
{
    std::unique_ptr<DBProjectProxy> converted;
    Ref<DBProject> readBack;
};

inline RoundTrip convertAndReadBack(const std::string& oldFile)
{
    RoundTrip trip;
    trip.converted = readOldProject(oldFile, L"obj.KVR", [](const std::wstring& message) {
        ADD_FAILURE() << "reported: " << QString::fromStdWString(message).toStdString();
    });
    if (!trip.converted)
        throw std::runtime_error("not converted");
    std::ostringstream written;
    writeConvertedProject(written, *trip.converted);
    trip.readBack = makeRef<DBFromFilev104Factory>(QStringLiteral("obj.KVR"), written.str())->create();
    return trip;
}

/// The storage with `bytes` as its data stream (the last element, as `oldDataStorage` builds it).
inline CompoundEntry withData(CompoundEntry storage, std::string bytes)
{
    storage.children.back().children.front().bytes = std::move(bytes);
    return storage;
}

inline const std::string& dataOf(const CompoundEntry& storage)
{
    return storage.children.back().children.front().bytes;
}

/// Checks that `read` fails as damaged on each storage with its data stream cut one byte short and
/// at half its length.
inline void expectCutStreamsDamaged(const std::vector<CompoundEntry>& storages,
                                    const std::function<void(const CompoundEntry&)>& read)
{
    for (const CompoundEntry& storage : storages)
        for (const std::size_t cut : {dataOf(storage).size() - 1, dataOf(storage).size() / 2})
            EXPECT_TRUE(failsAsDamaged([&] { read(withData(storage, dataOf(storage).substr(0, cut))); }))
                << QString::fromStdWString(storage.name).toStdString() << " cut at " << cut;
}

/// Checks that `read` fails as damaged on each storage with a byte after the records of its data
/// stream, as a count lowered by damage leaves them: a counted stream ends with its last record.
inline void expectLengthenedStreamsDamaged(const std::vector<CompoundEntry>& storages,
                                           const std::function<void(const CompoundEntry&)>& read)
{
    for (const CompoundEntry& storage : storages)
        EXPECT_TRUE(failsAsDamaged([&] { read(withData(storage, dataOf(storage) + '\0')); }))
            << QString::fromStdWString(storage.name).toStdString();
}

} // namespace kv::test
