/*
 * Checks how stratigraphic columns are written to and read from their binary files. Expected bytes
 * are assembled by the small helpers at the top, so a mistake shared by reader and writer cannot
 * hide itself. The tests compare whole files with these bytes, then feed the reader cut, damaged
 * and randomly altered copies. The last ones check how a write replaces an existing file and what
 * remains when it fails.
 */
#include "model/strata/column_file.h"

#include "base/mexception.h"
#include "platform/files.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>
#include <string>

namespace kv {
namespace {

using namespace std::string_literals;

// Fields spelled out byte by byte, so that the expected files do not come from the code under test.
std::string int32(std::uint32_t value)
{
    // Lowest byte first: 101 becomes 65 00 00 00 in hexadecimal.
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    return bytes;
}

std::string sized(const std::string& bytes)
{
    // The length counts bytes, not characters, and no terminator follows: "J3" becomes 02 00 00 00
    // 4A 33.
    return int32(static_cast<std::uint32_t>(bytes.size())) + bytes;
}

// The s suffix keeps the zero byte that a plain literal would end at, so the header is 16 + 4 = 20
// bytes.
const std::string kHeader = "StratigraphicDB\0"s + int32(101);
const std::string kNewName = "\xCD\xEE\xE2\xE0\xFF.str"; // "Новая.str" in Windows-1251

/// A record with empty texts and pictures: the 70 bytes of the smallest one.
std::string emptyRecord(std::uint32_t layerNumber = 1)
{
    // The 70 bytes are 4 for the number, 44 for eleven text lengths, 4 + 1 for the index picture
    // and its format, 12 for three codes and 4 + 1 for the hatch picture. The damage tests rely on
    // these offsets.
    std::string bytes = int32(layerNumber);
    for (int i = 0; i < 11; ++i)
        bytes += int32(0);
    return bytes + int32(0) + '\0' + int32(999) + int32(999) + int32(777) + int32(0) + '\0';
}

std::string columnBytes(const std::string& name, const std::vector<std::string>& records)
{
    std::string bytes = kHeader + sized(name) + int32(static_cast<std::uint32_t>(records.size()));
    for (const std::string& record : records)
        bytes += record;
    return bytes;
}

std::vector<std::uint8_t> pictureOf(const std::string& bytes)
{
    return {bytes.begin(), bytes.end()};
}

/// A unit of every field filled: index texts with characters the file keeps and drops, both
/// pictures and their format bytes, among them one the format does not define.
StratigraphicColumnRecord filledUnit()
{
    // Writing and reading this unit is not symmetrical: the dropped characters are gone from the
    // file, so a test that reads it back has to adjust the index texts first.
    StratigraphicColumnRecord unit;
    unit.layerNumber = 3;
    unit.index.outerLeftMiddle = L"J3";
    unit.index.innerLeftTop = L"J 3";              // the blank is dropped
    unit.index.innerLeftBottom = L"J3\u0416";      // so is a Cyrillic letter
    unit.index.center = L"\u0084Q\u009F";          // the ends of the upper range are kept
    unit.index.innerRightMiddle = L"\u0083\u00A0"; // just outside it: dropped, length 0
    unit.index.pictureIsSvg = 1;
    unit.index.picture = pictureOf("<svg/>");
    unit.groundCode = 25;
    unit.featureCode = 512;
    unit.backgroundCode = 115;
    // Neither 0 nor 1, yet the byte must pass through unchanged in both directions.
    unit.hatchIsSvg = 2;
    unit.hatchPicture = pictureOf("\x01\x00\x09"s);
    return unit;
}

std::string filledUnitBytes()
{
    // The texts follow a fixed order in which the centre is the sixth, hence the two empty ones
    // before it. Together with the four added by the loop there are eleven, and the record takes
    // 88 bytes.
    std::string bytes = int32(3) + sized("J3") + sized("J3") + sized("J3") + int32(0) + int32(0) +
                        sized("\x84Q\x9F") + int32(0);
    for (int i = 0; i < 4; ++i)
        bytes += int32(0);
    return bytes + sized("<svg/>") + '\x01' + int32(25) + int32(512) + int32(115) + sized("\x01\x00\x09"s) +
           '\x02';
}

class ColumnFileTest : public testing::Test
{
protected:
    QString pathOf(const QString& name) const { return folder_.filePath(name); }

    // Returns void because ASSERT_TRUE can be used only in such functions. The QFile destructor
    // closes the file, so the bytes are on disk when the call returns.
    void put(const QString& name, const std::string& bytes) const
    {
        QFile file(pathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // Each test gets a new folder, which is removed together with the fixture.
    QTemporaryDir folder_;
};

TEST_F(ColumnFileTest, WritesTheLayoutFieldByField)
{
    // This name must not reach the file: the expected bytes hold the last part of the path
    // instead, encoded in Windows-1251.
    DBStratigraphicColumn column(L"ignored.str");
    column.addRecord(filledUnit());
    // Apart from its number the record keeps its defaults, so this also pins them to the 999, 999
    // and 777 of emptyRecord().
    StratigraphicColumnRecord last; // the trailing empty row of the editor is saved too
    last.layerNumber = 4;
    column.addRecord(last);

    writeStratigraphicColumn(pathOf(QStringLiteral("Новая.str")), column);

    EXPECT_EQ(readFile(pathOf(QStringLiteral("Новая.str"))),
              columnBytes(kNewName, {filledUnitBytes(), emptyRecord(4)}));
}

TEST_F(ColumnFileTest, AnEmptyColumnIsTheHeaderTheNameAndNoRecords)
{
    writeStratigraphicColumn(pathOf(QStringLiteral("Новая.str")), DBStratigraphicColumn());
    const std::string bytes = readFile(pathOf(QStringLiteral("Новая.str")));
    EXPECT_EQ(bytes, columnBytes(kNewName, {}));

    const auto column = readStratigraphicColumn(pathOf(QStringLiteral("Новая.str")), bytes);
    EXPECT_EQ(column->getName(), L"Новая.str");
    EXPECT_TRUE(column->getRecords().empty());
}

// The stored layer numbers 3 and 7 are not taken over: the first unit comes back with 1 and the
// second equals a default record. Bytes after the last announced record are ignored.
TEST_F(ColumnFileTest, ReadsEveryFieldAndNumbersNothing)
{
    const std::string bytes =
        columnBytes(kNewName, {filledUnitBytes(), emptyRecord(7)}) + "bytes after the end";

    const auto column = readStratigraphicColumn(pathOf(QStringLiteral("Новая.str")), bytes);

    // The reader sees only what the writer kept, so the texts lose the characters that
    // filledUnit() marks as dropped.
    StratigraphicColumnRecord expected = filledUnit();
    expected.layerNumber = 1;
    expected.index.innerLeftTop = L"J3";
    expected.index.innerLeftBottom = L"J3";
    expected.index.innerRightMiddle.clear();
    ASSERT_EQ(column->getRecords().size(), 2u);
    EXPECT_EQ(column->getRecords()[0], expected);
    EXPECT_EQ(column->getRecords()[1], StratigraphicColumnRecord());
}

TEST_F(ColumnFileTest, ReadingDropsBytesOutsideTheIndexCodes)
{
    // Five empty texts of 4 bytes follow the 4-byte number, so the centre length stands at 4 + 5 *
    // 4 = 24. Replacing those 4 bytes with a sized text shifts the rest of the record back intact.
    std::string record = emptyRecord();
    // The centre text: a blank, 0x83, a Windows-1251 letter and 0xA0 around two kept codes.
    record.replace(4 + 5 * 4, 4,
                   sized("\x20"
                         "A\x83\xC0\x85\xA0"));

    const auto column =
        readStratigraphicColumn(pathOf(QStringLiteral("a.str")), columnBytes("a.str", {record}));

    // Code 0x85 becomes the character U+0085 of the same number; it is not decoded as
    // Windows-1251.
    EXPECT_EQ(column->getRecords().at(0).index.center, L"A\u0085");
}

TEST_F(ColumnFileTest, TheColumnTakesTheNameOfTheFileItWasReadFrom)
{
    // A column copied or renamed on disk keeps its old name inside; saving must not go there.
    const std::string bytes = columnBytes("Other.str", {emptyRecord()});
    // The extension keeps its case as well.
    EXPECT_EQ(readStratigraphicColumn(pathOf(QStringLiteral("Копия.STR")), bytes)->getName(), L"Копия.STR");
}

TEST_F(ColumnFileTest, HeaderCheck)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        bool current;
    };
    const Case cases[] = {
        {"version 101", kHeader, true},
        {"any terminator", "StratigraphicDBx"s + int32(101), true},
        {"version 100", "StratigraphicDB\0"s + int32(100), false},
        {"version 102", "StratigraphicDB\0"s + int32(102), false},
        {"other letters", "StratigraphicDb\0"s + int32(101), false},
        {"a compound document", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"s + std::string(504, '\0'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isStratigraphicColumnFile(c.bytes), c.current) << c.what;
    // One byte short of a full header is an error, not a plain "no", so callers must be ready for
    // the exception.
    EXPECT_THROW(isStratigraphicColumnFile(kHeader.substr(0, 19)), MException);
}

TEST_F(ColumnFileTest, ACutOrDamagedFileIsRefusedWhole)
{
    const std::string whole = columnBytes(kNewName, {filledUnitBytes(), emptyRecord()});
    const QString path = pathOf(QStringLiteral("Новая.str"));
    // Tries each proper prefix of the 195 bytes, so the cut falls inside every field and also
    // exactly between fields and records.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        try {
            readStratigraphicColumn(path, whole.substr(0, size));
            ADD_FAILURE() << "a file cut to " << size << " bytes was read";
        } catch (const MException& error) {
            // The user has to learn which file is damaged, so the message must contain its full
            // path.
            EXPECT_NE(error.getMessage().find(path.toStdWString()), std::wstring::npos) << size;
        }
    }

    struct Case
    {
        const char* what;
        std::string bytes;
    };
    // Each length or count has to be checked against the remaining bytes before memory is reserved
    // for it. The picture case cuts the record at 48, just before the picture length, and puts a
    // huge length there; 0xFFFFFFF0 is -16 as a signed number.
    const Case damaged[] = {
        {"a count beyond the bytes", kHeader + sized("a.str") + int32(0x7FFFFFFF) + emptyRecord()},
        {"a negative count", kHeader + sized("a.str") + int32(0xFFFFFFFF) + emptyRecord()},
        {"a name longer than the file", kHeader + int32(1000) + "a.str" + int32(0)},
        {"a picture longer than the file", kHeader + sized("a.str") + int32(1) + emptyRecord().substr(0, 48) +
                                               int32(0x40000000) + std::string(30, '\0')},
        {"a negative text length",
         kHeader + sized("a.str") + int32(1) + int32(1) + int32(0xFFFFFFF0) + std::string(80, '\0')},
    };
    for (const Case& c : damaged)
        EXPECT_THROW(readStratigraphicColumn(path, c.bytes), MException) << c.what;
}

TEST_F(ColumnFileTest, RandomDamageGivesAColumnOrAMessage)
{
    const std::string whole = columnBytes(kNewName, {filledUnitBytes(), emptyRecord(), filledUnitBytes()});
    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 random(6);
    for (int attempt = 0; attempt < 3000; ++attempt) {
        std::string damaged = whole;
        // Overwrites one to four bytes of a fresh copy, chosen by the attempt number.
        for (int flips = 1 + attempt % 4; flips > 0; --flips)
            damaged[random() % damaged.size()] = static_cast<char>(random());
        // Both outcomes are fine. Any other exception type leaves the test body and fails it.
        try {
            readStratigraphicColumn(pathOf(QStringLiteral("a.str")), damaged);
        } catch (const MException&) {
        }
    }
}

TEST_F(ColumnFileTest, IndexTextsGivenAsCodesKeepOnlyTheIndexCodes)
{
    // The converter hands the index texts over as the bytes it read.
    ColumnFileRecord record;
    // Entry 5 is the centre text. The literal is split because "\x83" directly followed by 3 would
    // be read as one longer hexadecimal escape.
    record.indexCodes[5] = "\x20J\x83"
                           "3\xC6\x9F";
    std::string expected = emptyRecord();
    expected.replace(4 + 5 * 4, 4, sized("J3\x9F"));

    EXPECT_EQ(formatColumnFile(L"a.str", {record}), columnBytes("a.str", {expected}));
    // The same filter applies to wide text: the blank, the Cyrillic letter and U+007B are dropped,
    // while U+007A, just below it, is kept.
    EXPECT_EQ(encodeColumnIndexText(L"J 3\u0416\u007B\u007A"), "J3z");
}

TEST_F(ColumnFileTest, WritingReplacesTheWholeFileAndMakesTheFolder)
{
    // The subfolder does not exist yet; the first write has to create it.
    const QString path = folder_.filePath(QStringLiteral("Stratigraphic/a.str"));
    DBStratigraphicColumn longer;
    for (int i = 0; i < 3; ++i)
        longer.addRecord(filledUnit());
    writeStratigraphicColumn(path, longer);

    // The second content is shorter, so bytes left from the three records would show in the
    // comparison.
    writeStratigraphicColumn(path, DBStratigraphicColumn());

    EXPECT_EQ(readFile(path), columnBytes("a.str", {}));
    // No temporary file may remain beside the column.
    EXPECT_EQ(QDir(folder_.filePath(QStringLiteral("Stratigraphic"))).entryList(QDir::Files),
              QStringList{QStringLiteral("a.str")});
}

TEST_F(ColumnFileTest, AFailedWriteLeavesTheOldFileAsItWas)
{
    const std::string old = columnBytes("a.str", {emptyRecord()});
    put(QStringLiteral("a.str"), old);
    DBStratigraphicColumn column;
    // Forty units make 33 + 40 * 88 = 3553 bytes, far more than the limit below lets through.
    for (int i = 0; i < 40; ++i)
        column.addRecord(filledUnit());
    {
        // The inner block confines the limit to the write; it is gone before the old file is read
        // back.
        const test::FileSizeLimit fullDisk(200);
        EXPECT_THROW(writeStratigraphicColumn(pathOf(QStringLiteral("a.str")), column), MException);
    }
    EXPECT_EQ(readFile(pathOf(QStringLiteral("a.str"))), old);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.str")});
}

} // namespace
} // namespace kv
