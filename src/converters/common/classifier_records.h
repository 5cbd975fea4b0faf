#pragma once

#include "converters/common/record_reader.h"

#include <array>
#include <cstdint>
#include <string>

namespace kv {

// The classifier of an engineering-geological element or of a column row in the older files: the
// geological index, the ground codes and the hatch display. Raw records are those of format 1.00
// and 1.01, archive records those of 1.02, blocks those of 1.03.

/// Codes meaning "none".
inline constexpr std::int32_t kOldNoGroundCode = 999;
inline constexpr std::int32_t kOldNoBackgroundCode = 777;

/// The geological index: its eleven texts (8-bit, as stored) and its picture (metafile bits).
struct OldGeologicalIndex
{
    std::array<std::string, 11> texts;
    std::string picture;
};

struct OldGroundCodes
{
    std::int32_t groundCode = kOldNoGroundCode;
    std::int32_t featureCode = kOldNoGroundCode;
};

struct OldHatch
{
    std::int32_t colour = 0;
    std::int32_t backgroundCode = kOldNoBackgroundCode;
    std::string picture;
};

/// Which of the two record encodings a stream holds.
enum class OldEncoding {
    Raw,
    Archive
};

OldGeologicalIndex readGeologicalIndex(RecordReader& reader, OldEncoding encoding);
/// The two codes of a column row; in both encodings two int32 values.
OldGroundCodes readGroundCodes(RecordReader& reader);
/// Colour, background code and picture; the same fields in both encodings, with no fallback.
OldHatch readHatch(RecordReader& reader);

/// The blocks of format 1.03. The hatch block gives a background code of "none" the code of its
/// colour. The column's ground block ends after the feature code.
OldGeologicalIndex readIndexBlock(RecordReader& reader);
OldGroundCodes readColumnGroundBlock(RecordReader& reader);
OldHatch readHatchBlock(RecordReader& reader);

/// The background code of a colour reference (red in the low byte); 777 for a colour without one.
std::int32_t backgroundCodeByColour(std::int32_t colour);

} // namespace kv
