/*
 * Checks how one data storage of a section is opened, using compound files built in memory. The
 * tests separate two outcomes: an element that is absent leaves an empty optional, while one that
 * is present but too short or unreadable raises KVException with the damaged text. The helpers
 * nest the pieces as the reader expects them: section, data storage, then a version and a data
 * storage that each hold a stream of their own name.
 */
#include "converters/common/old_storage.h"

#include "constants/old_format.h"
#include "converters/common/kv_exception.h"

#include "support/compound_file_builder.h"
#include "support/old_record_builder.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using test::compoundStorage;
using test::compoundStream;
using test::OldRecordBuilder;

test::CompoundEntry dataStorage(std::wstring name, std::vector<test::CompoundEntry> children)
{
    return compoundStorage(std::move(name), std::move(children));
}

test::CompoundEntry versionOf(std::int32_t version)
{
    // Two numbers: the record version, and a second one that comes back as `extra`.
    return compoundStorage(
        L"STORAGE_VER", {compoundStream(L"STORAGE_VER", OldRecordBuilder().int32(version).int32(7).data())});
}

test::CompoundEntry records(std::string bytes)
{
    // Storage and stream share the name, so a search of the directory by name meets it twice.
    return compoundStorage(L"STORAGE_DATA", {compoundStream(L"STORAGE_DATA", std::move(bytes))});
}

/// A section storage holding the given data storages, opened from a built document.
CompoundStorage section(const std::vector<test::CompoundEntry>& storages, std::string* bytes = nullptr)
{
    std::string built = test::buildCompoundFile({compoundStorage(L"1", storages)});
    // Hands out a copy of the file's bytes, so that a test can damage them and open them again.
    if (bytes)
        *bytes = built;
    // No caller keeps the opened file, so the returned storage has to stay usable on its own.
    return CompoundFile::open(built)->root().storage(L"1").value();
}

TEST(OldRecords, ReadsTheRecordVersionAndTheDataStream)
{
    const auto found =
        openOldRecords(section({dataStorage(L"STORAGE_LITOLOGY_DATA", {versionOf(101), records("abc")})}),
                       L"STORAGE_LITOLOGY_DATA");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->version, std::optional<std::int32_t>(101));
    EXPECT_EQ(found->extra, 7);
    EXPECT_EQ(found->data, std::optional<std::string>("abc"));
}

TEST(OldRecords, WhatIsMissingIsSkipped)
{
    // Storages of the older files' own names: beside a name no reader knows, a missing one is damage.
    const CompoundStorage storages = section({
        dataStorage(kOldLithologyData, {records("abc")}),
        dataStorage(kOldSamplesData, {versionOf(100)}),
        dataStorage(kOldConsistencyData, {versionOf(100), compoundStorage(L"STORAGE_DATA", {})}),
    });
    EXPECT_FALSE(openOldRecords(storages, kOldChemistryData));
    const auto unversioned = openOldRecords(storages, kOldLithologyData);
    ASSERT_TRUE(unversioned);
    EXPECT_FALSE(unversioned->version);
    EXPECT_EQ(unversioned->data, std::optional<std::string>("abc")); // for the line that names it
    // The data is missing in two ways: no storage for it at all, or a storage without its stream.
    for (const std::wstring& name : {kOldSamplesData, kOldConsistencyData}) {
        const auto found = openOldRecords(storages, name);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->version, std::optional<std::int32_t>(100));
        EXPECT_FALSE(found->data);
    }
}

TEST(OldRecords, DamageGivesTheDamagedTextNeverMissing)
{
    // Passes only for a KVException with this text; an exception of another type escapes and fails
    // the test.
    const auto expectDamaged = [](const std::function<void()>& open, const char* label) {
        try {
            open();
            ADD_FAILURE() << label << ": no failure";
        } catch (const KVException& failure) {
            EXPECT_EQ(failure.getMessage(), kOldProjectDamagedError) << label;
        }
    };
    // The stream holds 4 bytes, while the default reading needs two int32, 8 bytes.
    const CompoundStorage shortVersion = section({dataStorage(
        L"D", {compoundStorage(L"STORAGE_VER",
                               {compoundStream(L"STORAGE_VER", OldRecordBuilder().int32(101).data())})})});
    expectDamaged([&] { openOldRecords(shortVersion, L"D"); }, "a version stream of one number");
    const auto versionOnly = openOldRecords(shortVersion, L"D", VersionFields::VersionOnly);
    ASSERT_TRUE(versionOnly);
    EXPECT_EQ(versionOnly->version, std::optional<std::int32_t>(101)); // enough for who reads one

    std::string bytes;
    // Called only for the bytes. The 5000 characters exceed the 4096 below which compound files
    // usually keep a stream in the shared mini stream.
    section({dataStorage(L"D", {versionOf(101), records(std::string(5000, 'x'))})}, &bytes);
    test::pointEntryBeyondFile(bytes, L"STORAGE_DATA", 1); // the stream, not its storage
    expectDamaged(
        [&] {
            // Opening the file is part of the attempt, so the damage may be noticed there or at
            // the stream.
            const auto damaged = CompoundFile::open(bytes);
            openOldRecords(damaged->root().storage(L"1").value(), L"D");
        },
        "a listed data stream that cannot be opened");
}

TEST(OldRecords, AStorageLeftOutIsNamedInOneLine)
{
    testing::internal::CaptureStderr();
    reportNotConverted(L"STORAGE_STATZ_SCALE_DATA", 100);
    reportNotConverted(L"STORAGE_SWELL_DATA", std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "STORAGE_STATZ_SCALE_DATA: record version 100, not converted\n"
              "STORAGE_SWELL_DATA: no record version, not converted\n");
}

} // namespace
} // namespace kv
