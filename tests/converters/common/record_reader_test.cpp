/*
 * Checks a reader that moves forward through a record's bytes and takes numbers, texts and record
 * counts from it. The tests build their input with OldRecordBuilder and look at two things: that a
 * read consumes exactly its own bytes, and that a cut or impossible length raises KVException with
 * the damaged text. Texts come back as single-byte strings, and UTF-16 ones are converted to
 * Windows-1251 on the way.
 */
#include "converters/common/record_reader.h"

#include "constants/old_format.h"
#include "converters/common/kv_exception.h"

#include "support/old_record_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace kv {
namespace {

using test::OldRecordBuilder;

/// Runs `read` and expects the damaged-project text.
void expectDamaged(const std::string& bytes, const std::function<void(RecordReader&)>& read,
                   const std::string& label)
{
    // A fresh reader for each case, so each starts at the first byte.
    RecordReader reader(bytes);
    try {
        read(reader);
        ADD_FAILURE() << label << ": no failure";
    } catch (const KVException& failure) {
        EXPECT_EQ(failure.getMessage(), kOldProjectDamagedError) << label;
    }
}

TEST(RecordReader, ReadsLittleEndianNumbers)
{
    // The values show sign and width: 0xFFFFFFF0 would be negative as an int32, and 0xABCD as a
    // signed 16-bit number.
    RecordReader reader(OldRecordBuilder()
                            .int32(-2)
                            .uint32(0xFFFFFFF0u)
                            .real(1.5f)
                            .real64(-2.25)
                            .uint16(0xABCD)
                            .byte(7)
                            .data());
    EXPECT_EQ(reader.readInt32(), -2);
    EXPECT_EQ(reader.readUInt32(), 0xFFFFFFF0u);
    EXPECT_EQ(reader.readFloat(), 1.5f);
    EXPECT_EQ(reader.readDouble(), -2.25);
    EXPECT_EQ(reader.readUInt16(), 0xABCD);
    EXPECT_EQ(reader.readByte(), 7);
    // The six reads must use up all 4 + 4 + 4 + 8 + 2 + 1 = 23 bytes.
    EXPECT_TRUE(reader.atEnd());
}

TEST(RecordReader, ReadsTextsOfEitherEncoding)
{
    struct Case
    {
        const char* label;
        std::string bytes;
        std::function<std::string(RecordReader&)> read;
        std::string text;
    };
    const auto raw = [](RecordReader& r) { return r.readRawText(); };
    const auto line = [](RecordReader& r) { return r.readLine(); };
    const auto counted = [](RecordReader& r) { return r.readCountedText(); };
    const std::string cyrillic = "\xD1\xEA\xE2"
                                 "1"; // "Скв1" in Windows-1251
    // A counted text starts with a one-byte length up to 254. The byte 0xFF announces a uint16,
    // and 0xFFFF there announces a uint32. The uint16 0xFFFE marks UTF-16 instead, so a text of
    // exactly 0xFFFE bytes has to take the uint32 form. A character outside the code page becomes
    // one "?", also when it is a surrogate pair, and an unpaired surrogate becomes one too. A raw
    // text has an int32 length: "ab\0cd" consumes all five bytes but yields "ab".
    const std::vector<Case> cases = {
        {"raw empty reads no bytes", OldRecordBuilder().rawText("").data(), raw, ""},
        {"raw Cyrillic", OldRecordBuilder().rawText(cyrillic).data(), raw, cyrillic},
        {"raw ends at its NUL", OldRecordBuilder().rawText(std::string("ab\0cd", 5)).data(), raw, "ab"},
        {"line", OldRecordBuilder().line(cyrillic).data(), line, cyrillic},
        {"empty line", OldRecordBuilder().line("").data(), line, ""},
        {"counted empty", OldRecordBuilder().countedText("").data(), counted, ""},
        {"counted 254 bytes", OldRecordBuilder().countedText(std::string(254, 'a')).data(), counted,
         std::string(254, 'a')},
        {"counted 255 bytes take a uint16", OldRecordBuilder().countedText(std::string(255, 'b')).data(),
         counted, std::string(255, 'b')},
        {"counted 0xFFFE bytes take a uint32",
         OldRecordBuilder().countedText(std::string(0xFFFE, 'c')).data(), counted, std::string(0xFFFE, 'c')},
        {"counted 70000 bytes", OldRecordBuilder().countedText(std::string(70000, 'd')).data(), counted,
         std::string(70000, 'd')},
        {"counted UTF-16 becomes Windows-1251", OldRecordBuilder().countedWideText(u"Скв1").data(), counted,
         cyrillic},
        {"UTF-16 outside the code page", OldRecordBuilder().countedWideText(u"a中\U0001F600b").data(),
         counted, "a??b"},
        {"unpaired surrogates", OldRecordBuilder().countedWideText(u"\xD800x\xDC00").data(), counted, "?x?"},
        {"long UTF-16", OldRecordBuilder().countedWideText(std::u16string(300, u'я')).data(), counted,
         std::string(300, '\xFF')},
    };
    for (const Case& c : cases) {
        // The tail shows that the reader stops right behind the text, neither short of it nor
        // inside what follows.
        RecordReader reader(c.bytes + "tail");
        EXPECT_EQ(c.read(reader), c.text) << c.label;
        EXPECT_EQ(reader.readBytes(4), "tail") << c.label;
    }
}

TEST(RecordReader, DamagedLengthsAndShortStreamsGiveTheDamagedText)
{
    const auto raw = [](RecordReader& r) { r.readRawText(); };
    const auto counted = [](RecordReader& r) { r.readCountedText(); };
    // Each length is one that the remaining bytes cannot satisfy, or is negative. A UTF-16 length
    // counts 16-bit units, so 3 needs 6 bytes and the 5 given are too few. Three records of at
    // least 4 bytes need 12, and 11 are there. After one UTF-16 mark a second is refused, even
    // with a valid length behind it.
    const std::vector<std::tuple<const char*, std::string, std::function<void(RecordReader&)>>> cases = {
        {"int32 past the end", "abc", [](RecordReader& r) { r.readInt32(); }},
        {"float past the end", "", [](RecordReader& r) { r.readFloat(); }},
        {"double past the end", "1234567", [](RecordReader& r) { r.readDouble(); }},
        {"raw negative length", OldRecordBuilder().int32(-1).data(), raw},
        {"raw length beyond the rest", OldRecordBuilder().int32(5).bytes("abcd").data(), raw},
        {"raw huge length", OldRecordBuilder().int32(0x7FFFFFFF).data(), raw},
        {"line without its line break", "abc", [](RecordReader& r) { r.readLine(); }},
        {"counted beyond the rest", OldRecordBuilder().byte(5).bytes("abc").data(), counted},
        {"counted uint16 cut", OldRecordBuilder().byte(0xFF).byte(1).data(), counted},
        {"counted negative uint32", OldRecordBuilder().byte(0xFF).uint16(0xFFFF).uint32(0x80000000u).data(),
         counted},
        {"counted uint32 beyond the rest", OldRecordBuilder().byte(0xFF).uint16(0xFFFF).uint32(100).data(),
         counted},
        {"UTF-16 beyond the rest", OldRecordBuilder().byte(0xFF).uint16(0xFFFE).byte(3).bytes("abcde").data(),
         counted},
        {"two UTF-16 marks",
         OldRecordBuilder().byte(0xFF).uint16(0xFFFE).byte(0xFF).uint16(0xFFFE).byte(0).data(), counted},
        {"count of records beyond the rest", OldRecordBuilder().int32(3).bytes(std::string(11, 'x')).data(),
         [](RecordReader& r) { r.readCount(4); }},
    };
    for (const auto& [label, bytes, read] : cases)
        expectDamaged(bytes, read, label);
}

TEST(RecordReader, RecordCountsAreCheckedBeforeAnyRecord)
{
    // The argument of readCount is the least size of one record in bytes.
    expectDamaged(
        OldRecordBuilder().int32(-5).int32(9).data(), [](RecordReader& r) { r.readCount(4); },
        "a negative count: no list holds fewer than no records");
    // Two records of 4 bytes need 8, exactly what is left, so the limit itself is accepted.
    RecordReader fitting(OldRecordBuilder().int32(2).int32(1).int32(2).data());
    EXPECT_EQ(fitting.readCount(4), 2u);
    // A least size of 0 sets no limit: the count passes although no byte follows it.
    RecordReader sizeless(OldRecordBuilder().int32(1000000).data());
    EXPECT_EQ(sizeless.readCount(0), 1000000u);
}

TEST(RecordReader, EveryCutOfARecordEndsWithTheDamagedText)
{
    // The leading 2 is read as a count with a least size of 4, so it asks for 8 more bytes. Cuts
    // at 4 to 11 therefore fail at the count already, and longer ones get to the fields behind it.
    const std::string record = OldRecordBuilder()
                                   .int32(2)
                                   .rawText("\xD1\xEA\xE2")
                                   .line("depth")
                                   .countedText(std::string(300, 'e'))
                                   .countedWideText(u"ИГЭ")
                                   .real(2.5f)
                                   .data();
    // The calls must follow the order in which the record was built. Both counted texts use the
    // same call, since the prefix tells whether UTF-16 follows.
    const auto readAll = [](RecordReader& r) {
        r.readCount(4);
        r.readRawText();
        r.readLine();
        r.readCountedText();
        r.readCountedText();
        r.readFloat();
    };
    // Stops one byte short of the whole record, so even a float that lacks its last byte must
    // fail.
    for (std::size_t length = 0; length < record.size(); ++length)
        expectDamaged(record.substr(0, length), readAll, "cut at " + std::to_string(length));
    // The uncut record reads to its end, which shows that the failures above came from the cuts.
    RecordReader whole(record);
    readAll(whole);
    EXPECT_TRUE(whole.atEnd());
}

} // namespace
} // namespace kv
