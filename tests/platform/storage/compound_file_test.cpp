/*
 * Builds a compound document from a small tree of storages and streams, reads it back, and then
 * damages its bytes in chosen places to see how the reader answers. The sound document is checked
 * twice, through the reader under test and through an independent one. The damage tests keep three
 * answers apart: no document at all when the signature is missing, nothing for a name that is not
 * listed, and CompoundFileDamage when the structure contradicts itself. The sample tree and the
 * expected streams describe the same content and must be changed together.
 */
#include "platform/storage/compound_file.h"

#include <QFile>
#include <QTemporaryDir>

#include "support/compound_file_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace kv {
namespace {

using test::compoundStorage;
using test::compoundStream;

// The i / 251 term keeps the sequence from repeating every 256 bytes: byte 0 is 0, byte 256 is 1
// and byte 512 is 2. Without it every 512-byte sector would look alike, and sectors read in the
// wrong order would pass unnoticed.
std::string pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

/// Streams below 4096 bytes lie in the small-sector area, longer ones in whole sectors; the
/// names hold Cyrillic letters and nest three deep.
std::vector<test::CompoundEntry> sampleTree()
{
    // The sizes probe the borders: 4096 is the first length stored in whole sectors, 10000 fills
    // 19 sectors of 512 bytes and part of a twentieth, and 0 needs none. The explicit length 8
    // keeps the zero bytes, at which a plain C string would end.
    return {
        compoundStream(L"VERSION_PROJECT", std::string("\x67\0\0\0\x01\0\0\0", 8)),
        compoundStorage(
            L"STORAGE_PRJ",
            {compoundStorage(L"PRJ_DATA",
                             {compoundStorage(L"Участок", {compoundStream(L"long", pattern(10000))}),
                              compoundStream(L"empty", ""), compoundStream(L"edge", pattern(4096))}),
             compoundStream(L"short", pattern(100))}),
    };
}

/// Every stream of the storage by its path, read through the reader under test.
void collectStreams(const CompoundStorage& storage, const std::string& prefix,
                    std::map<std::string, std::string>& streams)
{
    // Each name is tried as a storage first and walked recursively, then as a stream. A name that
    // is listed but opens as neither fails the test, while damage is thrown on to the caller.
    for (const std::wstring& name : storage.elementNames()) {
        const std::string path = prefix + QString::fromStdWString(name).toStdString();
        if (const auto child = storage.storage(name))
            collectStreams(*child, path + "/", streams);
        else if (const auto content = storage.stream(name))
            streams[path] = *content;
        else
            ADD_FAILURE() << "listed but neither storage nor stream: " << path;
    }
}

std::map<std::string, std::string> expectedStreams()
{
    // Keys are the paths as collectStreams joins them, so storages appear only as prefixes.
    return {{"VERSION_PROJECT", std::string("\x67\0\0\0\x01\0\0\0", 8)},
            {"STORAGE_PRJ/PRJ_DATA/Участок/long", pattern(10000)},
            {"STORAGE_PRJ/PRJ_DATA/empty", ""},
            {"STORAGE_PRJ/PRJ_DATA/edge", pattern(4096)},
            {"STORAGE_PRJ/short", pattern(100)}};
}

TEST(CompoundFile, ReadsEveryStorageAndStreamOfABuiltDocument)
{
    const auto file = CompoundFile::open(test::buildCompoundFile(sampleTree()));
    ASSERT_TRUE(file);
    std::map<std::string, std::string> streams;
    collectStreams(file->root(), "", streams);
    EXPECT_EQ(streams, expectedStreams());
}

TEST(CompoundFile, TheIndependentReaderSeesTheSameDocument)
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("built.kvr"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    const std::string bytes = test::buildCompoundFile(sampleTree());
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    // Closed before the other reader opens the file, so that no bytes are still waiting in the
    // buffer.
    out.close();

    // One line for each storage and one for each stream with its path, size and content in
    // hexadecimal; STORAGE_PRJ/short, for instance, gives size 100 and hex digits that begin
    // 00070e.
    QString expected;
    for (const char* storage : {"STORAGE_PRJ", "STORAGE_PRJ/PRJ_DATA", "STORAGE_PRJ/PRJ_DATA/Участок"})
        expected += QStringLiteral("storage %1\n").arg(QString::fromUtf8(storage));
    for (const auto& [name, content] : expectedStreams())
        expected += QStringLiteral("stream %1 %2 %3\n")
                        .arg(QString::fromStdString(name))
                        .arg(content.size())
                        .arg(QString::fromLatin1(QByteArray::fromStdString(content).toHex()));
    QStringList expectedLines = expected.split('\n', Qt::SkipEmptyParts);
    QStringList seenLines = test::listWithOlefile(path).split('\n', Qt::SkipEmptyParts);
    // Both lists are sorted because the order in which the two sides list elements is not part of
    // the check.
    expectedLines.sort();
    seenLines.sort();
    EXPECT_EQ(seenLines, expectedLines);
}

TEST(CompoundFile, FindsNamesOfTheRightKindWithoutRegardToLetterCase)
{
    const auto file = CompoundFile::open(test::buildCompoundFile(sampleTree()));
    ASSERT_TRUE(file);
    const CompoundStorage root = file->root();
    EXPECT_TRUE(root.storage(L"storage_prj"));
    EXPECT_TRUE(root.stream(L"Version_Project"));
    const auto data = root.storage(L"STORAGE_PRJ")->storage(L"PRJ_DATA");
    ASSERT_TRUE(data);
    // Case is ignored for Cyrillic letters too, not just for ASCII.
    EXPECT_TRUE(data->storage(L"УЧАСТОК"));
    // A stream is no storage and a storage no stream; an unlisted name is missing.
    EXPECT_FALSE(root.storage(L"VERSION_PROJECT"));
    EXPECT_FALSE(root.stream(L"STORAGE_PRJ"));
    // The beginning of a listed name is not a match.
    EXPECT_FALSE(root.stream(L"VERSION"));
    // PRJ_DATA exists, but one level down; a lookup does not descend into child storages.
    EXPECT_FALSE(root.storage(L"PRJ_DATA"));
}

TEST(CompoundFile, BytesWithoutTheSignatureAreNoDocument)
{
    // The 600 zero bytes are longer than the 512-byte header, so it is the missing signature that
    // rules them out, not their length.
    for (const std::string& bytes :
         {std::string(), std::string("KelvoraData\0h\0\0\0", 16), std::string(600, '\0')})
        EXPECT_FALSE(CompoundFile::open(bytes));
}

TEST(CompoundFile, AListedElementThatCannotBeOpenedIsDamageNotMissing)
{
    // Pairs the entry to damage with the calls that reach it. "long" lies in whole sectors and
    // "short" in the small-sector area, so both ways of finding a stream's bytes are covered.
    struct Case
    {
        std::wstring damaged;
        std::function<void(const CompoundStorage&)> open;
    };
    const std::vector<Case> cases = {
        {L"long",
         [](const CompoundStorage& root) {
             root.storage(L"STORAGE_PRJ")->storage(L"PRJ_DATA")->storage(L"Участок")->stream(L"long");
         }},
        {L"short", [](const CompoundStorage& root) { root.storage(L"STORAGE_PRJ")->stream(L"short"); }},
    };
    for (const Case& c : cases) {
        std::string bytes = test::buildCompoundFile(sampleTree());
        test::pointEntryBeyondFile(bytes, c.damaged);
        // Opening the file, walking to the storage and reading the stream all stand inside the
        // try, since damage may be reported at any of these steps. Coming through without an
        // exception, even with an empty result, is the failure.
        try {
            const auto file = CompoundFile::open(bytes);
            ASSERT_TRUE(file);
            c.open(file->root());
            ADD_FAILURE() << "no damage reported for " << QString::fromStdWString(c.damaged).toStdString();
        } catch (const CompoundFileDamage&) {
        }
    }
}

TEST(CompoundFile, AnInvalidEntryIsDamageOfTheStorageThatListsIt)
{
    // Each value lies outside what its field can hold in a sound document. The name field, for
    // example, has room for 64 bytes, so a length of 80 would run into the fields behind it.
    const struct
    {
        const char* what;
        test::EntryField field;
        std::uint32_t value;
    } cases[] = {
        {"a type the format lacks", test::EntryField::Type, 7},
        {"a size past the file", test::EntryField::Size, 0xFFFFFFF0},
        {"a sibling beyond the directory", test::EntryField::Left, 0x7FFFFFF0},
        {"a colour out of range", test::EntryField::Colour, 3},
        {"a name length past its field", test::EntryField::NameLength, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = test::buildCompoundFile(sampleTree());
        test::damageEntry(bytes, L"short", c.field, c.value);
        // Opening the document and fetching STORAGE_PRJ still succeed, because the bad entry
        // belongs to that storage's own list; the damage appears when the storage itself is asked.
        const auto file = CompoundFile::open(bytes);
        ASSERT_TRUE(file);
        const auto project = file->root().storage(L"STORAGE_PRJ");
        ASSERT_TRUE(project);
        // Whatever the storage is asked for, since the damaged entry may hide any name.
        EXPECT_THROW(project->stream(L"short"), CompoundFileDamage);
        EXPECT_THROW(project->storage(L"NOT_THERE"), CompoundFileDamage);
        EXPECT_THROW(project->elementNames(), CompoundFileDamage);
        // The root, which lists the storage, reads as before.
        EXPECT_EQ(file->root().stream(L"VERSION_PROJECT")->size(), 8u);
    }
}

TEST(CompoundFile, ANameOutOfItsPlaceAmongItsSiblingsIsDamage)
{
    // The siblings' tree orders names by length, then by their letters in upper case: the first
    // of three names renamed after the last no longer stands where the tree has it.
    const std::string whole = test::buildCompoundFile({compoundStorage(
        L"S", {compoundStream(L"AAA1", "1"), compoundStream(L"AAA2", "2"), compoundStream(L"AAA3", "3")})});
    // AAA10 has five characters and so sorts after AAA3 by length alone. In upper case aaa1 is
    // AAA1 again, and AAA0 still comes before AAA2, so these two keep their place.
    const struct
    {
        const char* what;
        std::wstring renamed;
        bool sound;
    } cases[] = {
        {"after the last", L"AAA9", false},
        {"longer than the others", L"AAA10", false},
        {"in another case", L"aaa1", true},
        {"still before the second", L"AAA0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = whole;
        // The new name is written over the old one while the links between the siblings stay as
        // they were, which is what can put the name out of order.
        test::renameEntry(bytes, L"AAA1", c.renamed);
        const auto storage = CompoundFile::open(bytes)->root().storage(L"S");
        ASSERT_TRUE(storage);
        // A sound rename must leave the content reachable under the new name, not merely raise no
        // exception.
        if (c.sound)
            EXPECT_EQ(storage->stream(c.renamed), std::optional<std::string>("1"));
        else
            EXPECT_THROW(storage->elementNames(), CompoundFileDamage);
    }
}

TEST(CompoundFile, AnElementNoStorageReachesMakesTheWholeDirectoryDamage)
{
    // "Участок" cut off from its only stream: both readers would list an empty storage.
    std::string bytes = test::buildCompoundFile(sampleTree());
    // 0xFFFFFFFF in a link means that there is no entry. The stream "long" is still in the
    // directory but can no longer be reached from the root, so even the untouched VERSION_PROJECT
    // is refused.
    test::damageEntry(bytes, L"Участок", test::EntryField::Child, 0xFFFFFFFF);
    const auto file = CompoundFile::open(bytes);
    ASSERT_TRUE(file);
    EXPECT_THROW(file->root().stream(L"VERSION_PROJECT"), CompoundFileDamage);
    EXPECT_THROW(file->root().elementNames(), CompoundFileDamage);
}

TEST(CompoundFile, ADocumentTheLibraryRefusesAfterItsTableIsDamageNotAForeignFile)
{
    // The first sector of the directory marked free in the table of sectors.
    std::string bytes = test::buildCompoundFile(sampleTree());
    // The header holds the first sector of the table at offset 76 and the first sector of the
    // directory at offset 48.
    std::uint32_t fatSector = 0;
    std::uint32_t directorySector = 0;
    std::memcpy(&fatSector, bytes.data() + 76, 4);
    std::memcpy(&directorySector, bytes.data() + 48, 4);
    const std::uint32_t free = 0xFFFFFFFF;
    // Sector n begins at 512 + n * 512, behind the header, and each table entry takes 4 bytes.
    // With the table in sector 0 and the directory in sector 5, the entry would lie at 512 + 0 +
    // 20 = 532.
    std::memcpy(bytes.data() + 512 + fatSector * 512 + directorySector * 4, &free, 4);
    const auto file = CompoundFile::open(bytes);
    // The signature is intact, so a file object must come back; the damage is reported by the
    // first read.
    ASSERT_TRUE(file);
    EXPECT_THROW(file->root().stream(L"VERSION_PROJECT"), CompoundFileDamage);
    // Cut before its table, a document is no document that can be read at all.
    EXPECT_THROW(CompoundFile::open(bytes.substr(0, 1024)), CompoundFileDamage);
}

/// Opens and walks the whole document; a stream read is either whole and right or damage.
void walkDamaged(const std::string& bytes, const std::string& label)
{
    // A document without its signature ends the walk quietly, and so does reported damage. Another
    // kind of exception leaves the function and fails the test.
    try {
        const auto file = CompoundFile::open(bytes);
        if (!file)
            return;
        std::map<std::string, std::string> streams;
        collectStreams(file->root(), "", streams);
        const auto expected = expectedStreams();
        for (const auto& [name, content] : streams) {
            // Only lengths are compared, since the format has no checksum by which changed content
            // could be noticed. A name that the overwriting has altered has no expected stream and
            // is passed over.
            if (expected.count(name)) {
                EXPECT_EQ(content.size(), expected.at(name).size()) << label << " " << name;
            }
        }
    } catch (const CompoundFileDamage&) {
    }
}

TEST(CompoundFile, CutDocumentsGiveDamageOrWholeStreams)
{
    const std::string whole = test::buildCompoundFile(sampleTree());
    // 97 is odd, so the cuts fall at changing offsets within the 512-byte sectors; length 0 is the
    // empty document.
    for (std::size_t length = 0; length < whole.size(); length += 97)
        walkDamaged(whole.substr(0, length), "cut at " + std::to_string(length));
    // Cut inside the long stream's sectors: what is left of it cannot pass for the stream.
    EXPECT_THROW(
        {
            const auto cut = CompoundFile::open(whole.substr(0, whole.size() - 3000));
            cut->root().storage(L"STORAGE_PRJ")->storage(L"PRJ_DATA")->storage(L"Участок")->stream(L"long");
        },
        CompoundFileDamage);
}

TEST(CompoundFile, OverwrittenBytesGiveDamageNeverACrash)
{
    const std::string whole = test::buildCompoundFile(sampleTree());
    // Four bytes are the width of a sector number or a link. As 61 leaves a remainder of 1 when
    // divided by 4, the positions pass through each alignment, and many of them spoil two
    // neighbouring fields at once.
    for (std::size_t position = 0; position < whole.size(); position += 61)
        for (const unsigned char value : {0x00, 0xFF, 0x7F}) {
            std::string bytes = whole;
            // The bound keeps the last overwrite from running past the end of the document.
            for (std::size_t i = position; i < std::min(bytes.size(), position + 4); ++i)
                bytes[i] = static_cast<char>(value);
            walkDamaged(bytes, "overwritten at " + std::to_string(position));
        }
}

} // namespace
} // namespace kv
