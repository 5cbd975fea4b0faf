/*
 * Checks the text helpers: conversion between wide strings and Windows-1251, strings with a length
 * prefix, path parts, splitting, letter tests and number formatting. The expected values are
 * written out, and the code page is also compared with Qt's own table. Two tests change the
 * process-wide locale to show that the results do not depend on it, and both put the former one
 * back at the end.
 */
#include "platform/binary.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QTextCodec>

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <sstream>

namespace kv {
namespace {

std::string allBytes()
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

TEST(Windows1251, EveryCharacterOfTheCodePageSurvivesARoundTrip)
{
    const std::string bytes = allBytes();
    // Byte 0 comes first, so a conversion that stopped at a terminating zero would return an empty
    // text.
    const std::wstring text = fromNarrowString(bytes);
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(toNarrowString(text), bytes);

    // Against an independent table; 0x98 is unassigned there and stands for itself here.
    QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
    ASSERT_NE(codec, nullptr);
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98)
            continue;
        const char byte = static_cast<char>(b);
        const QString expected = codec->toUnicode(&byte, 1);
        ASSERT_EQ(expected.size(), 1);
        EXPECT_EQ(static_cast<unsigned>(text[static_cast<std::size_t>(b)]), expected.at(0).unicode())
            << "byte " << b;
    }
    EXPECT_EQ(text[0x98], L'\x0098');
}

TEST(Windows1251, GeologicalTextsMapToTheirBytes)
{
    EXPECT_EQ(toNarrowString(L"Глина"), "\xC3\xEB\xE8\xED\xE0");
    // These characters lie apart from the main alphabet, scattered between 0xA5 and 0xBF, so a
    // fixed offset from the Unicode value would not reach them.
    EXPECT_EQ(toNarrowString(L"ЁёЇїІіЄєҐґ№"), "\xA8\xB8\xAF\xBF\xB2\xB3\xAA\xBA\xA5\xB4\xB9");
    EXPECT_EQ(fromNarrowString("\xD1\xEA\xE2. 1"), L"Скв. 1");
}

TEST(Windows1251, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    // Where wchar_t has 32 bits the emoji is one element, so six characters give six bytes. The
    // last one, 0x100, has a zero low byte: merely cutting it down to a char would give a zero
    // byte, not a question mark.
    const std::wstring text = L"é中\U0001F600ẞa\x0100";
    const std::string bytes = toNarrowString(text);
    EXPECT_EQ(bytes, "????a?");
    EXPECT_EQ(bytes.size(), text.size());
}

TEST(SizedString, CountsCharactersAndWritesExactlyThatManyBytes)
{
    struct Case
    {
        std::wstring text;
        std::string expected;
    };
    // The prefix is four bytes with the lowest first: 300 is 0x012C and is written as 2C 01 00 00.
    // It counts characters and bytes alike, because a character outside the code page still takes
    // one byte. Both writers must produce the same output.
    const Case cases[] = {
        {L"", std::string(4, '\0')},
        {L"Глина", std::string("\x05\0\0\0", 4) + "\xC3\xEB\xE8\xED\xE0"},
        {L"a中b", std::string("\x03\0\0\0", 4) + "a?b"},
        {std::wstring(300, L'ж'), std::string("\x2C\x01\0\0", 4) + std::string(300, '\xE6')},
    };
    for (const auto& c : cases) {
        std::ostringstream sized;
        writeSizedString(sized, c.text);
        EXPECT_EQ(sized.str(), c.expected);
        std::ostringstream plain;
        writeString(plain, c.text);
        EXPECT_EQ(plain.str(), c.expected);
    }
}

TEST(SizedString, RecordsReadBackInOrder)
{
    std::ostringstream out;
    writeSizedString(out, L"Суглинок");
    writeSizedString(out, L"");
    writeSizedString(out, L"ИГЭ-2");
    // The empty string in the middle consists of its prefix alone, so reading it must advance
    // exactly four bytes for the third string to come out right.
    ByteReader reader(out.str());
    EXPECT_EQ(reader.readSizedString(), L"Суглинок");
    EXPECT_EQ(reader.readSizedString(), L"");
    EXPECT_EQ(reader.readSizedString(), L"ИГЭ-2");
    EXPECT_TRUE(reader.atEnd());
}

TEST(PathParts, TakeBothSeparators)
{
    struct Case
    {
        const wchar_t* path;
        const wchar_t* fileName;
        const wchar_t* baseName;
        const wchar_t* extension;
    };
    // A trailing separator is ignored, so "C:\data\" yields "data". The extension is what follows
    // the last dot of the whole path, not of the file name: "C:\a.b\file" gives "b\file", while
    // its base name is still "file".
    const Case cases[] = {
        {L"C:\\data\\proj.KVR", L"proj.KVR", L"proj", L"KVR"},
        {L"/home/user/Проекты/Участок 1.KVR", L"Участок 1.KVR", L"Участок 1", L"KVR"},
        {L"C:\\data\\", L"data", L"data", L""},
        {L"mixed/dir\\a.tar.gz", L"a.tar.gz", L"a.tar", L"gz"},
        {L"C:\\a.b\\file", L"file", L"file", L"b\\file"},
        {L"name", L"name", L"name", L""},
        {L"", L"", L"", L""},
        {L"/", L"", L"", L""},
    };
    for (const auto& c : cases) {
        // The index comes from the address of the element, which works because c is a reference
        // into the array.
        SCOPED_TRACE(testing::Message() << "path #" << (&c - cases));
        EXPECT_EQ(getFileName(c.path), c.fileName);
        EXPECT_EQ(getBaseName(c.path), c.baseName);
        EXPECT_EQ(getExtension(c.path), c.extension);
    }
}

TEST(Splitting, BehavesLikeReadingUpToEachDelimiter)
{
    using Pieces = std::vector<std::wstring>;
    // A delimiter ends a piece and does not open a new one: "a;b;" has two pieces, ";" has one
    // empty piece and an empty text has none.
    EXPECT_EQ(makeSplitVector(L"a;b;", L';'), (Pieces{L"a", L"b"}));
    EXPECT_EQ(makeSplitVector(L"a;;b", L';'), (Pieces{L"a", L"", L"b"}));
    EXPECT_EQ(makeSplitVector(L";a", L';'), (Pieces{L"", L"a"}));
    EXPECT_EQ(makeSplitVector(L";", L';'), (Pieces{L""}));
    EXPECT_EQ(makeSplitVector(L"", L';'), Pieces{});
    EXPECT_EQ(makeSplitVector(L"abc", L';'), (Pieces{L"abc"}));

    // splitWideString adds to the vector and leaves what it already holds.
    Pieces appended{L"kept"};
    splitWideString(L"x;y", L';', appended);
    EXPECT_EQ(appended, (Pieces{L"kept", L"x", L"y"}));
}

TEST(Splitting, PicksTheFirstOrTheLastPiece)
{
    // The last argument is not an index: 0 takes the first piece and 1 the last, so "a;b;c" with 1
    // gives "c". In "2-2'" the delimiter closes the only piece, which is therefore the last one
    // too.
    EXPECT_EQ(pickDelimitedPart(L"x", L';', 1), L"x");
    EXPECT_EQ(pickDelimitedPart(L"a;b;c", L';', 1), L"c");
    EXPECT_EQ(pickDelimitedPart(L"a;b;c", L';', 0), L"a");
    EXPECT_EQ(pickDelimitedPart(L"2-2'", L'\'', 1), L"2-2");
    EXPECT_EQ(pickDelimitedPart(L"Разрез: 3 - 3'", L':', 1), L" 3 - 3'");
    EXPECT_EQ(pickDelimitedPart(L"", L';', 0), L"");
    EXPECT_EQ(pickDelimitedPart(L"", L';', 1), L"");
}

TEST(Characters, CyrillicLettersCountUnderTheCLocale)
{
    // Copied into a string, because later calls of setlocale may overwrite the text behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    struct Case
    {
        const wchar_t* text;
        bool hasLetter;
    };
    // "1а" ends in a Cyrillic letter and "1a" in a Latin one, though they look the same. The
    // number sign, digits and punctuation do not count as letters.
    const Case cases[] = {
        {L"12", false},  {L"1а", true},  {L"Скв", true},  {L"ё", true}, {L"Ї", true}, {L"1a", true},
        {L"1_1", false}, {L"№5", false}, {L"2.5", false}, {L"", false}, {L"ß", true}, {L"1 - 1'", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(containsLetter(c.text), c.hasLetter) << testing::PrintToString(std::wstring(c.text));
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Characters, ReplaceAndRemove)
{
    EXPECT_TRUE(containsChar(L"1+20", L'+'));
    EXPECT_FALSE(containsChar(L"120", L'+'));
    EXPECT_EQ(replaceChar(L"12,5,0", L',', L'.'), L"12.5.0");
    // Only the first space goes; the one before the last letter stays.
    EXPECT_EQ(removeFirstChar(L"Скв. 1 а", L' '), L"Скв.1 а");
    EXPECT_EQ(removeFirstChar(L"abc", L' '), L"abc");
}

TEST(NumberTexts, FixedPointWithTheCutOfLongFractions)
{
    struct Case
    {
        double value;
        int decimals;
        const wchar_t* expected;
    };
    // With 5 or 8 decimals the text, including sign and point, ends after decimals + 1 characters:
    // 12345.5 with 8 gives the nine characters of 12345.500. It is cut and not rounded, as
    // -12.345678 ends in 567 where rounding would give 568. The rows with up to 4 decimals keep
    // all of them.
    const Case cases[] = {
        {1.5, 2, L"1.50"},      {2.0, 0, L"2"},
        {1.5, 8, L"1.5000000"}, {12345.5, 8, L"12345.500"},
        {118.0, 2, L"118.00"},  {101.04, 1, L"101.0"},
        {-3.25, 3, L"-3.250"},  {0.5, 4, L"0.5000"},
        {1.5, 5, L"1.5000"},    {-12.345678, 8, L"-12.34567"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(floatToString(c.value, c.decimals), c.expected) << c.value << " / " << c.decimals;
}

/// A global locale that writes numbers with a decimal comma, as a Russian desktop does.
struct DecimalComma : std::numpunct<wchar_t>
{
    wchar_t do_decimal_point() const override { return L','; }
};

TEST(NumberTexts, AlwaysUseAPoint)
{
    // The locale takes ownership of the facet and deletes it, so there is no delete here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    std::wostringstream probe;
    // A new stream takes the global locale. The comma in its output proves that the locale is in
    // force, without which the checks below would show nothing.
    probe << 2.75;
    EXPECT_EQ(probe.str(), L"2,75");
    EXPECT_EQ(floatToString(2.75, 2), L"2.75");
    EXPECT_EQ(floatListToString({1.5f, 2.25f}), L"1.500, 2.250");
    std::locale::global(previous);
}

TEST(NumberTexts, ListsAndHexadecimal)
{
    EXPECT_EQ(floatListToString({1.5f, 2.25f}), L"1.500, 2.250");
    EXPECT_EQ(floatListToString({12.5f, -3.25f}), L"12.500, -3.250");
    EXPECT_EQ(floatListToString({}), L"");
    // Digits are lower case, with no prefix or leading zeros. In the last check, -2147483000 is
    // 648, or 0x288, above the lowest 32-bit value 0x80000000, and widening the sign fills the
    // upper half with f.
    EXPECT_EQ(uint64ToHexString(255), L"ff");
    EXPECT_EQ(uint64ToHexString(16), L"10");
    EXPECT_EQ(uint64ToHexString(0), L"0");
    // A negative 32-bit status widened with its sign.
    EXPECT_EQ(uint64ToHexString(static_cast<std::uint64_t>(std::int64_t{-2147483000})), L"ffffffff80000288");
}

} // namespace
} // namespace kv
