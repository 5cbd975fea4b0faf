#include "constants/kv_index.h"

#include "constants/table_builders.h"

namespace kv {
namespace {

std::map<std::uint8_t, wchar_t> storableIndexCharacters()
{
    std::map<std::uint8_t, wchar_t> characters;
    const auto addRun = [&characters](int first, int last) {
        for (int code = first; code <= last; ++code)
            characters.emplace(static_cast<std::uint8_t>(code), static_cast<wchar_t>(code));
    };
    addRun(0x21, 0x7A);
    addRun(0x84, 0x9F);
    return characters;
}

} // namespace

const std::map<std::uint8_t, wchar_t> kKVIndexCodeMap = storableIndexCharacters();
const std::map<wchar_t, std::uint8_t> kKVIndexByteMap = invertMap(kKVIndexCodeMap);

} // namespace kv
