#pragma once

#include <QImage>

#include <cstdint>
#include <span>

namespace kv::metafile {

/// How the colour table of a bitmap in a metafile is given.
enum class ColorUsage : std::uint16_t {
    Rgb = 0,           // colours
    PaletteIndices = 1 // indices into the player's palette, which it does not keep
};

/// A packed device-independent bitmap (its header, colour table and pixel rows) as an image, top
/// row first. Uncompressed bitmaps of 1, 4, 8, 16, 24 and 32 bits a pixel are read; a compressed one,
/// or one whose colours are palette indices, gives a null image. A header or size that cannot hold
/// in `bytes` throws MException.
QImage decodeDeviceIndependentBitmap(std::span<const std::uint8_t> bytes, ColorUsage usage);

} // namespace kv::metafile
