/*
 * Builds older project files in memory as compound documents and checks the three ways reading
 * them can end: a converted project, null, or a KVException with the damaged-project text. The
 * section helpers supply small valid data, which the damage cases then cut or alter. The fixture's
 * `read` takes bytes and gathers what the reader reports, while the last test saves files in a
 * temporary folder to check how the path is judged.
 */
#include "converters/migrator/old_project_file.h"

#include "constants/old_format.h"
#include "converters/common/kv_exception.h"
#include "platform/files.h"

#include "converters/migrator/old_project_builder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv {
namespace {

using test::compoundStorage;
using test::compoundStream;
using test::OldRecordBuilder;

/// The IGK section with one column, under the section storage `section`.
test::CompoundEntry igkSection(const std::wstring& section = L"STORAGE_IGK")
{
    // The hex escape ends at the colon, which is no hex digit, so the line is the byte 0xC8
    // followed by ":1".
    OldRecordBuilder data;
    data.int32(0).int32(1).int32(0).int32(1).line("\xC8:1");
    data.int32(0).int32(0).int32(0).int32(0).int32(0).int32(0).line("1");
    return test::oldSection(section, L"STORAGE_IGK_ADD_DATA", 102, data.data());
}

test::CompoundEntry chemistrySection(const std::string& depth)
{
    // One record: the count 1, a line "1", the caller's depth as text, then thirty values. The
    // depth is written unchanged, so a test chooses its exact spelling.
    OldRecordBuilder data;
    data.int32(1).line("1").line(depth);
    for (int i = 0; i < 30; ++i)
        data.line("0.5");
    return test::oldSection(L"STORAGE_CHEMISTRY", L"STORAGE_CHEMISTRY_DATA", 101, data.data());
}

class OldProjectFile : public testing::Test
{
protected:
    std::unique_ptr<DBProjectProxy> read(const std::string& bytes)
    {
        // Nothing is opened at this path, as the bytes come from memory; it only has to turn up in
        // the project. Messages add up over several calls within one test.
        return readOldProject(bytes, L"/data/obj.KVR",
                              [this](const std::wstring& m) { messages_.push_back(m); });
    }

    std::vector<std::wstring> messages_;
};

TEST_F(OldProjectFile, ReadsTheSectionsOfEachVersionWithTheObjectTypeOfItsVersionStream)
{
    // The builder is given object type 2 for versions 100 and 101, yet 1 is expected, as their
    // version stream carries no type. From 102 on the given type comes through: 2 stays 2 and 3
    // stays 3.
    const struct
    {
        std::int32_t version;
        std::int32_t objectType;
        int typeObject;
    } cases[] = {{100, 2, 1}, {101, 2, 1}, {102, 2, 2}, {103, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const auto project =
            read(test::oldProjectFile(c.version, {igkSection(), chemistrySection("2.0")}, c.objectType));
        ASSERT_NE(project, nullptr);
        EXPECT_EQ(project->typeObject, c.typeObject);
        EXPECT_EQ(project->path, L"/data/obj.KVR");
        EXPECT_EQ(project->igkColumns.size(), 1u);
        EXPECT_EQ(project->chemistry.size(), 1u);
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(OldProjectFile, SectionsEightAndNineteenAndMissingOnesReadNothing)
{
    testing::internal::CaptureStderr();
    // Both storages hold the data that gives one column under STORAGE_IGK, so the empty result
    // comes from the section name alone. The expected lines follow the order of the sections in
    // the file.
    const auto project =
        read(test::oldProjectFile(101, {igkSection(L"STORAGE_IGE"), igkSection(L"STORAGE_SLUMP")}));
    ASSERT_NE(project, nullptr);
    EXPECT_TRUE(project->igkColumns.empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "STORAGE_IGE: section, not converted\nSTORAGE_SLUMP: section, not converted\n");
    testing::internal::CaptureStderr();
    EXPECT_NE(read(test::oldProjectFile(101, {compoundStorage(L"STORAGE_IGE", {})})), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "an empty section holds nothing to name";

    // A version stream and an empty project storage are enough for a project: the type comes from
    // the stream and the layers keep their defaults.
    const auto withoutSections =
        read(test::buildCompoundFile({compoundStream(L"VERSION_PROJECT", test::projectVersionStream(103, 2)),
                                      compoundStorage(L"STORAGE_PRJ", {})}));
    ASSERT_NE(withoutSections, nullptr);
    EXPECT_EQ(withoutSections->typeObject, 2);
    EXPECT_EQ(withoutSections->sectionLayers, kSectionLayers);
}

TEST_F(OldProjectFile, WhatIsNoOlderProjectGivesNoneAndOnlyANonCompoundFileIsTold)
{
    const struct
    {
        const char* what;
        // The first case passes its length because the literal holds zero bytes and would
        // otherwise end at the first: 11 letters, a zero and the four bytes of 0x68, which is 104,
        // make 16. Versions 99 and 104 lie just outside the range that is converted.
        std::string bytes;
        std::vector<std::wstring> messages;
    } cases[] = {
        {"a current project", std::string("KelvoraData\0\x68\0\0\0", 16), {kOldProjectOldFormatError}},
        {"version 104", test::oldProjectFile(104, {igkSection()}), {}},
        {"version 99", test::oldProjectFile(99, {igkSection()}), {}},
        {"no version stream", test::buildCompoundFile({compoundStorage(L"STORAGE_PRJ", {})}), {}},
        {"no project storage",
         test::buildCompoundFile({compoundStream(L"VERSION_PROJECT", test::projectVersionStream(101))}),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture keeps messages for the whole test, so those of the previous case must go
        // before the exact comparison.
        messages_.clear();
        EXPECT_EQ(read(c.bytes), nullptr);
        EXPECT_EQ(messages_, c.messages);
    }
}

TEST_F(OldProjectFile, DamageThrowsTheDamagedProjectText)
{
    // The file is altered after it is built, so the directory still lists the data stream but
    // reading it fails.
    std::string unopenable = test::oldProjectFile(101, {chemistrySection("1")});
    test::pointEntryBeyondFile(unopenable, L"STORAGE_DATA", 1);
    // The length of the version stream must fit its version: three numbers are too few for 102,
    // and four are too many for 101.
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a short version stream",
         test::buildCompoundFile(
             {compoundStream(L"VERSION_PROJECT", OldRecordBuilder().int32(102).int32(0).int32(0).data()),
              compoundStorage(L"STORAGE_PRJ", {})})},
        {"a version 101 stream with the object type of the later versions",
         test::buildCompoundFile(
             {compoundStream(L"VERSION_PROJECT",
                             OldRecordBuilder().int32(101).int32(0).int32(0).int32(2).data()),
              compoundStorage(L"STORAGE_PRJ", {})})},
        {"a listed data stream that cannot be read", unopenable},
        {"a depth without its line end",
         test::oldProjectFile(101,
                              {test::oldSection(L"STORAGE_CHEMISTRY", L"STORAGE_CHEMISTRY_DATA", 101,
                                                OldRecordBuilder().int32(1).line("1").bytes("2.0").data())})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            read(c.bytes);
            // Reached only when nothing was thrown; without it a damaged file that reads quietly
            // would pass.
            ADD_FAILURE() << "read";
        } catch (const KVException& failure) {
            EXPECT_EQ(failure.getMessage(), kOldProjectDamagedError);
        }
    }
}

TEST(OldProjectFileOnDisk, TakesOnlyExistingFilesWithTheProjectExtension)
{
    QTemporaryDir home;
    const std::string file = test::oldProjectFile(101, {igkSection()});
    // The same valid bytes are saved under each name, so the name alone decides the result. A
    // refused name must give null without a message, since the handler fails the test.
    const auto readAt = [&](const QString& name) {
        saveFile(home.filePath(name), file);
        return readOldProjectFile(home.filePath(name), [](const std::wstring&) { ADD_FAILURE(); }) != nullptr;
    };
    EXPECT_TRUE(readAt(QStringLiteral("obj.kvr")));
    EXPECT_TRUE(readAt(QStringLiteral("Участок.KvR")));
    EXPECT_FALSE(readAt(QStringLiteral("obj.kvr.bak")));
    EXPECT_FALSE(readAt(QStringLiteral("obj")));
    EXPECT_EQ(readOldProjectFile(home.filePath(QStringLiteral("missing.KVR")), {}), nullptr);
    EXPECT_EQ(readOldProjectFile(QString(), {}), nullptr);
}

} // namespace
} // namespace kv
