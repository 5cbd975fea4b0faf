/*
 * Pins the code tables used for CAD work: sand letters, the character map of the index font,
 * registry roots, lock file extensions, and the reading of a line type name back to a style
 * number. The character map is checked entry by entry first and then through translateCharacters,
 * which replaces each character by its entry and drops those that have none.
 */
#include "constants/cad_codes.h"
#include "constants/cad_vocabulary.h"

#include <QByteArray>
#include <QTextCodec>

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(CadCodes, SandLettersOnlyForTheFiveSands)
{
    // Five distinct keys with 23 and 27 at the ends can only be 23, 24, 25, 26 and 27.
    ASSERT_EQ(kLetterByCode.size(), 5u);
    EXPECT_EQ(kLetterByCode.begin()->first, 23);
    EXPECT_EQ(kLetterByCode.rbegin()->first, 27);
    EXPECT_EQ(kLetterByCode.at(25), L"\u043C"); // Cyrillic, not the Latin m
    EXPECT_FALSE(kLetterByCode.contains(22));
    EXPECT_FALSE(kLetterByCode.contains(28));
}

TEST(CadCodes, IndexMapKeepsPrintableAsciiAndTheFontBytes)
{
    // The 118 entries are accounted for in full: 0x21 to 0x7A gives 90 that map to themselves, and
    // 0x84 to 0x9F, checked in the next test, gives the other 28.
    EXPECT_EQ(kKVIndexCharacterMap.size(), 118u);
    for (wchar_t c = 0x21; c <= 0x7A; ++c)
        EXPECT_EQ(kKVIndexCharacterMap.at(c), c);
    for (const wchar_t missing : {0x00, 0x20, 0x7B, 0x7F, 0x80, 0x83, 0xA0, 0xA5, 0x0410, 0x045E})
        EXPECT_FALSE(kKVIndexCharacterMap.contains(missing)) << int(missing);
}

TEST(CadCodes, FontBytesStandForTheirWindows1251Characters)
{
    QTextCodec* codec = QTextCodec::codecForName("windows-1251");
    ASSERT_NE(codec, nullptr);
    for (int byte = 0x84; byte <= 0x9F; ++byte) {
        if (byte == 0x98)
            continue;
        // QByteArray takes a char, which may be signed; the cast keeps the bit pattern of bytes
        // above 127.
        const QString decoded = codec->toUnicode(QByteArray(1, static_cast<char>(byte)));
        ASSERT_EQ(decoded.size(), 1);
        EXPECT_EQ(kKVIndexCharacterMap.at(static_cast<wchar_t>(byte)), decoded.at(0).unicode()) << byte;
    }
    // The byte the code page leaves undefined.
    EXPECT_EQ(kKVIndexCharacterMap.at(0x98), L'\u045E');
}

TEST(CadCodes, TranslateDropsWhatTheFontLacks)
{
    // The character beyond 0xFFFF is one wchar_t or a surrogate pair, depending on the platform,
    // and must vanish whole either way. The text with a zero inside is built with its length, 3,
    // because a plain literal would be read only up to the zero.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"J3 k", L"J3k"},
        {L"", L""},
        {L"aQ\u0430\u0431z", L"aQz"},
        {L"\u0098\u0084", L"\u045E\u201E"},
        {L"\u00A5{|}~", L""},
        {L"N\U0001F600Q", L"NQ"},
        {std::wstring(L"x\0y", 3), L"xy"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(translateCharacters(text), expected);
}

TEST(CadCodes, RegistryRootsAndLockFiles)
{
    // Vectors compare in sequence, so the order of the roots is pinned along with their text,
    // including the closing backslash that only the first one has.
    const std::vector<std::wstring> roots{
        L"HKEY_LOCAL_MACHINE\\Software\\Classes\\",
        L"HKEY_CLASSES_ROOT",
        L"HKEY_CURRENT_USER\\Software\\Classes",
    };
    EXPECT_EQ(kClassesRegistryRoots, roots);
    EXPECT_EQ(kCadLockFileExtensions, (std::vector<std::wstring>{L"dwk", L"dwl", L"dwl2"}));
}

// Style 4 is also the answer for names such as Continuous that belong to no other style. The name
// is taken as it stands: in the last two cases a trailing blank or lower case letters lead to 4.
TEST(CadCodes, LineTypesReadBackAsTheStyleTheyWereWrittenFrom)
{
    // Styles: 0 dashed, 1 dotted, 2 and 3 the two read-only classes, 4 the pattern in force.
    const std::vector<std::pair<std::wstring, int>> cases{
        {kCadDashedLinetype, 0}, {kCadDashedLinetypeFallback, 0},
        {kCadDottedLinetype, 1}, {kCadDottedLinetypeFallback, 1},
        {L"AHIDDEN3", 0},        {L"ADOT1", 1},
        {L"ACAD_ISO10W100", 2},  {L"DIVIDE", 3},
        {L"CENTER", 2},          {L"DASHDOTX2", 2},
        {L"DIVIDE2", 3},         {L"Continuous", 4},
        {L"ByLayer", 4},         {L"DASHEDX2 ", 4},
        {L"dashedx2", 4},
    };
    for (const auto& [name, style] : cases)
        EXPECT_EQ(cadLineStyle(name), style) << QString::fromStdWString(name).toStdString();
}

} // namespace
} // namespace kv
