/*
 * Holds small lookup tables for soil letters, index characters, registry roots and lock files, and
 * one function that rewrites an index text through the character table. The tables are filled at
 * program start and are constant afterwards.
 */
#include "constants/cad_codes.h"

#include "constants/table_builders.h"

namespace kv {
namespace {

/// Printable ASCII up to "z" stands for itself; bytes 0x84 to 0x9F stand for what Windows-1251 gives
/// them, and the byte it leaves undefined (0x98) for U+045E.
std::map<wchar_t, wchar_t> indexCharacterMap()
{
    std::map<wchar_t, wchar_t> map;
    for (const auto& [code, same] : identityMap(0x21, 0x7A))
        map.emplace(static_cast<wchar_t>(code), static_cast<wchar_t>(same));
    // These codes lie above 0x7A and so cannot meet the identity entries; insert would keep the
    // earlier entry if they did.
    map.insert({
        {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x20AC}, {0x89, 0x2030},
        {0x8A, 0x0409}, {0x8B, 0x2039}, {0x8C, 0x040A}, {0x8D, 0x040C}, {0x8E, 0x040B}, {0x8F, 0x040F},
        {0x90, 0x0452}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022},
        {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x045E}, {0x99, 0x2122}, {0x9A, 0x0459}, {0x9B, 0x203A},
        {0x9C, 0x045A}, {0x9D, 0x045C}, {0x9E, 0x045B}, {0x9F, 0x045F},
    });
    return map;
}

} // namespace

const std::map<int, std::wstring> kLetterByCode{
    {23, L"г"}, {24, L"к"}, {25, L"м"}, {26, L"п"}, {27, L"с"},
};

const std::map<wchar_t, wchar_t> kKVIndexCharacterMap = indexCharacterMap();

std::wstring translateCharacters(const std::wstring& indexText)
{
    std::wstring translated;
    for (const wchar_t character : indexText) {
        // A character without an entry is skipped, so the result can be shorter than the input: "a
        // b" comes back as "ab", because the blank (0x20) lies just below the first code, 0x21.
        const auto entry = kKVIndexCharacterMap.find(character);
        if (entry != kKVIndexCharacterMap.end())
            translated += entry->second;
    }
    return translated;
}

const std::vector<std::wstring> kClassesRegistryRoots{
    L"HKEY_LOCAL_MACHINE\\Software\\Classes\\",
    L"HKEY_CLASSES_ROOT",
    L"HKEY_CURRENT_USER\\Software\\Classes",
};

const std::vector<std::wstring> kCadLockFileExtensions{L"dwk", L"dwl", L"dwl2"};

} // namespace kv
