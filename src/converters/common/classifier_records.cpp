/*
 * Reads the geological index, the ground codes and the hatch of the older formats from a
 * RecordReader. Each function takes its fields in stored order and leaves the reader behind them,
 * so the calls must follow the order of the file. The block functions first pass over one int32;
 * the hatch block also fills in a missing background code from the colour.
 */
#include "converters/common/classifier_records.h"

#include "constants/old_format.h"
#include "converters/common/kv_exception.h"

#include <map>
#include <tuple>

namespace kv {

namespace {

/// A byte block counted by the int32 before it; a negative count is damage.
std::string readCountedBlock(RecordReader& reader)
{
    // The count is kept signed until it is tested: -1 cast straight to size_t would ask for the
    // largest possible length.
    const std::int32_t size = reader.readInt32();
    if (size < 0)
        throwDamaged();
    return reader.readBytes(static_cast<std::size_t>(size));
}

/// An archive line with the int32 before it, which the old writer stored and nobody reads.
std::string readArchiveText(RecordReader& reader)
{
    reader.readInt32();
    return reader.readLine();
}

using Colour = std::tuple<int, int, int>;

const std::map<Colour, std::int32_t>& backgroundCodes()
{
    // Built on the first call and then shared, so that looking up a colour does not rebuild the
    // map for every hatch.
    static const std::map<Colour, std::int32_t> codes = [] {
        std::map<Colour, std::int32_t> byColour;
        // A colour listed twice keeps its first code.
        for (const auto& [red, green, blue, code] : kOldBackgroundColours)
            byColour.try_emplace(Colour{red, green, blue}, code);
        return byColour;
    }();
    return codes;
}

} // namespace

OldGeologicalIndex readGeologicalIndex(RecordReader& reader, OldEncoding encoding)
{
    OldGeologicalIndex index;
    // The encoding changes only how the eleven texts are stored; the counted picture after them is
    // read the same way for both.
    for (std::string& text : index.texts)
        text = encoding == OldEncoding::Raw ? reader.readRawText() : readArchiveText(reader);
    index.picture = readCountedBlock(reader);
    return index;
}

OldGroundCodes readGroundCodes(RecordReader& reader)
{
    OldGroundCodes codes;
    codes.groundCode = reader.readInt32();
    codes.featureCode = reader.readInt32();
    return codes;
}

OldHatch readHatch(RecordReader& reader)
{
    OldHatch hatch;
    hatch.colour = reader.readInt32();
    hatch.backgroundCode = reader.readInt32();
    hatch.picture = readCountedBlock(reader);
    return hatch;
}

OldGeologicalIndex readIndexBlock(RecordReader& reader)
{
    // The block's leading int32 is read only to move past it; otherwise the first text would begin
    // four bytes early. The texts that follow have no int32 of their own, unlike those of an
    // archive record, so readGeologicalIndex does not fit here.
    reader.readInt32();
    OldGeologicalIndex index;
    for (std::string& text : index.texts)
        text = reader.readLine();
    index.picture = readCountedBlock(reader);
    return index;
}

OldGroundCodes readColumnGroundBlock(RecordReader& reader)
{
    reader.readInt32();
    return readGroundCodes(reader);
}

OldHatch readHatchBlock(RecordReader& reader)
{
    reader.readInt32();
    OldHatch hatch = readHatch(reader);
    const std::int32_t byColour = backgroundCodeByColour(hatch.colour);
    // A stored code wins over the colour. Only 777 is replaced, and it stays when the colour has
    // no code either.
    if (hatch.backgroundCode == kOldNoBackgroundCode && byColour != kOldNoBackgroundCode)
        hatch.backgroundCode = byColour;
    return hatch;
}

std::int32_t backgroundCodeByColour(std::int32_t colour)
{
    const auto reference = static_cast<std::uint32_t>(colour);
    // Takes the colour apart from the low byte up: 0x00FF8040 gives red 64, green 128 and blue
    // 255. The top byte is ignored.
    const Colour key{reference & 0xFF, (reference >> 8) & 0xFF, (reference >> 16) & 0xFF};
    const auto found = backgroundCodes().find(key);
    return found == backgroundCodes().end() ? kOldNoBackgroundCode : found->second;
}

} // namespace kv
