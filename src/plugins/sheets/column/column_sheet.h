#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include "geology/columns/igk_cells.h"

#include <QString>

#include <algorithm>
#include <ostream>
#include <vector>

namespace kv {

class CADWriteColumnController;
struct IDBProject;
class ISettings;
struct GlyphMetrics;

/// What a column write reads: the project and settings, the calculated columns, the column tab's
/// "Все" flag and scale index, and where drawings go and progress is shown.
struct ColumnDrawingInput
{
    IDBProject* project = nullptr;
    ISettings* settings = nullptr;
    const IgkColumnMap* columns = nullptr;
    bool allColumns = false;
    int scaleIndex = 1;
    /// The canvas font's metrics, for the widths of texts the drawing estimates itself.
    const GlyphMetrics* glyphMetrics = nullptr;
    /// The folder the drawings go to, made when missing; by default the project's folder below the
    /// projects folder of the settings (`sectionOutputFolder`).
    QString outputFolder;
    /// The installed data the CAD program is given; by default the program's own.
    QString installation;
    /// The folder of the stamp templates; by default "Support" in the installation.
    QString templateFolder;
    SheetProgress* progress = nullptr; // none: no progress shown
    std::ostream* oleLog = nullptr;
};

/// The state every drawing step of a column sheet works on. Cells are drawn in the sheet's own
/// coordinates (body from y = 0 down); the builder moves each sheet into its place afterwards.
struct ColumnSheet
{
    const ColumnDrawingInput& input;
    Language language;
    CADWriteColumnController& cad;
    QString mainStampTemplate;
    QString cornerStampTemplate;
    /// The lowest y the sheet's outlines and texts have reached so far; the frames are set below it.
    float lowest = 0;

    const ISettings& settings() const { return *input.settings; }
    void reach(float y) { lowest = std::min(lowest, y); }
    /// Reaches the lowest point of `outline`.
    void reach(const std::vector<SpacePoint>& outline);
    /// The glyph metrics that text widths are estimated with: the input's, else the canvas font's.
    const GlyphMetrics* metrics() const;
};

} // namespace kv
