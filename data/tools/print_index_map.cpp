// Build tool: prints the character map of the geological-index font, so that the font is made
// from the same table the drawings translate their index texts with.
//
//   kelvora-print-index-map <target.txt>
//
// One entry a line: the code of an index text's character and the code of the character the font
// shows for it, both as four hexadecimal digits.

#include "constants/cad_codes.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvora-print-index-map <target.txt>\n");
        return 2;
    }
    std::FILE* target = std::fopen(argv[1], "w");
    if (!target) {
        std::perror(argv[1]);
        return 1;
    }
    for (const auto& [code, shown] : kv::kKVIndexCharacterMap)
        std::fprintf(target, "%04X %04X\n", static_cast<unsigned>(code), static_cast<unsigned>(shown));
    return std::fclose(target) == 0 ? 0 : 1;
}
