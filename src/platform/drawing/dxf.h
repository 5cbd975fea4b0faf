#pragma once

#include "platform/drawing/drawing.h"

#include <QString>

#include <string>
#include <string_view>

namespace kv::drawing {

// Text DXF, R12 to 2018. Binary DXF and DWG files are recognised by their content and refused
// with a message that asks for a text DXF. A damaged file gives MException, never a partial
// drawing.

/// Reads a DXF file; throws MException with a message for the user.
Drawing readDxf(const QString& path);
/// Reads DXF content held in memory.
Drawing parseDxf(std::string_view bytes);

/// The version a drawing is written in: its own, raised to 2010 when it is older than 2000 and
/// holds entities R12 lacks, or older than 2004 and holds true colours.
DxfVersion savedVersion(const Drawing& drawing);

/// Writes the drawing safely (beside the target, then renamed over it).
void writeDxf(const Drawing& drawing, const QString& path);
/// The DXF text of the drawing.
std::string formatDxf(const Drawing& drawing);

} // namespace kv::drawing
