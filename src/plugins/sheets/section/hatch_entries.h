#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include "base/mobject.h"
#include "model/entities/gl_object.h"

#include <string>
#include <vector>

namespace kv {

class IgkCell;
struct HatchEntry;

// The hatched rows and text cells shared by the legend, the conventions column and the layer
// bodies.

/// The entry's rectangle hatched in its own colour, with its framed label.
void writeColouredHatchEntry(SectionSheet& sheet, const HatchEntry& entry);
/// The same in the colour of the entry's background code.
void writeBackgroundHatchEntry(SectionSheet& sheet, const HatchEntry& entry);
/// The cell's text in its rectangle; `orientation` is the column code, which decides whether the
/// text stands upright.
void writeTextCell(SectionSheet& sheet, const IgkCell& cell, int orientation);
/// The letter drawn beside a layer of the hatch `code`; empty for codes without one.
std::wstring getHatchLetter(int code);

/// The lines and circles that frame a label: line records, circle records, nothing else.
using FrameRecords = std::vector<Ref<GLObjectDB>>;

/// Each line and circle of the frame on the lines layer, at z 0; other records are skipped.
void writeFrameRecords(SectionSheet& sheet, const FrameRecords& records);
/// The entry's label, written from the centre of its rectangle, in its frame; for the hatch codes
/// with a letter, the letter in a small circle left of it.
void writeFramedLabel(SectionSheet& sheet, const HatchEntry& entry);
/// The frame of the entry's label as the CAD program measures it, and the letter's small circle.
FrameRecords buildLabelFrame(SectionSheet& sheet, const HatchEntry& entry);

/// The IGE label of a layer body as the body drawing writes it.
struct IndexTextLabel
{
    std::wstring text;
    SpacePoint position; // the left end of the label's base line, where it is written
    SpacePoint anchor;   // the body's label point, from which the letter's circle is placed
    int hatchCode = 0;
    /// The points the letter's circle leans towards (the body's left boundary): their midpoint, or
    /// `towardsFirst` when they are the same.
    SpacePoint towardsFirst;
    SpacePoint towardsSecond;
    /// Set for the hatch codes with a letter: the centre of the letter's circle.
    SpacePoint letterPoint;
};

/// The frame around the label as the CAD program measures it where it is written and, for the
/// hatch codes with a letter, the letter's small circle, whose centre goes into `letterPoint`.
FrameRecords buildIndexTextFrame(SectionSheet& sheet, IndexTextLabel& label);

} // namespace kv
