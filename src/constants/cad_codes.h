#pragma once

#include <map>
#include <string>
#include <vector>

namespace kv {

/// The letter written beside a sand layer on a section, by soil code 23 to 27.
extern const std::map<int, std::wstring> kLetterByCode;

/// A character of a geological-index text to the character the index font draws it with. Blanks,
/// Cyrillic letters and everything else the font lacks have no entry.
extern const std::map<wchar_t, wchar_t> kKVIndexCharacterMap;

/// The index text in the characters of the index font; characters the font lacks are dropped.
std::wstring translateCharacters(const std::wstring& indexText);

/// Roots searched, in this order, for the class id registered for a ProgID.
extern const std::vector<std::wstring> kClassesRegistryRoots;

/// Extensions (without the dot) of the lock files a CAD program leaves beside a drawing.
extern const std::vector<std::wstring> kCadLockFileExtensions;

} // namespace kv
