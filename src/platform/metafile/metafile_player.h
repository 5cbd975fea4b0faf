#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <span>

namespace kv {

// Pictures of columns converted from the old file format are Windows metafiles of the 16-bit kind,
// stored without the placeable header. This player draws them without any window system object.

/// Plays the metafile onto a white picture of `size`, its window (origin and extent) scaled onto the
/// whole picture; without a window extent one logical unit is one pixel. It draws pens, brushes and
/// fonts through the object table, keeps saved states, and plays lines, polygons, ellipses, arcs,
/// pies, chords, Windows-1251 text and embedded bitmaps. Rectangle records are left out, as are
/// records it does not know. Empty bytes and damaged ones (a bad header, a record that runs past
/// the end or is too short for its fields, no end record) give a null image.
QImage playWindowsMetafile(std::span<const std::uint8_t> bytes, const QSize& size);

} // namespace kv
