#pragma once

#include "cad/cad_write_controller.h"
#include "constants/codes.h"
#include "geology/columns/column_cells.h"
#include "geology/section/profile_entries.h"

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QWidget;

namespace kv {

class CADWriteColumnController;
class ColumnCalcController;
struct IDBProject;
class ISettings;
class SectionCalculation;
class SectionResults;
struct GlyphMetrics;

/// A box on the sheet: its upper-left and lower-right corners.
using SheetBox = TextExtent;

/// The CAD layers of a section mode. With `oneLayer`, everything goes to the current layer.
struct SheetLayers
{
    std::wstring lines;
    std::wstring hatch;
    std::wstring text;
    std::wstring graph;
    bool oneLayer = false;

    const std::wstring& linesLayer() const { return oneLayer ? none() : lines; }
    const std::wstring& hatchLayer() const { return oneLayer ? none() : hatch; }
    const std::wstring& textLayer() const { return oneLayer ? none() : text; }

private:
    static const std::wstring& none()
    {
        static const std::wstring empty;
        return empty;
    }
};

/// Where a write shows its progress: the mode's status panel, scrolled into view while the CAD
/// program works and hidden again at the end. Every call also lets pending events run. The default
/// shows nothing, for writes without a window.
class SheetProgress
{
public:
    virtual ~SheetProgress() = default;
    virtual void show() {}
    virtual void hide() {}
    virtual void setText(const std::wstring&) {}
    virtual void setRange(int, int) {}
    virtual void setValue(int) {}
    /// The end of a write that succeeded, with the drawings it saved in the order of saving.
    virtual void written(const std::vector<std::wstring>&) {}
};

/// What a section write reads: the mode, the project and settings, the calculated sections and their
/// IGE columns, the mode's layers and soil codes, and where drawings go.
struct SectionDrawingInput
{
    KV_Modes mode = KV_Modes::Section;
    IDBProject* project = nullptr;
    ISettings* settings = nullptr;
    SectionCalculation* calc = nullptr;
    ColumnCalcController* columns = nullptr; // null in the profile modes
    /// The profile modes: the calculated windows (mode 14) or cross profiles (mode 15) in place of
    /// `calc`, and the excavations placed on them in profile order.
    const SectionResults* profileResults = nullptr;
    std::vector<ProfileBoreholeEntry> profileEntries;
    std::vector<CrossProfileBoreholeEntry> crossEntries;
    const GlyphMetrics* glyphMetrics = nullptr;
    SheetLayers layers;
    /// IGE name → static-probing soil code, for an IGE without a record of its own.
    const std::map<std::wstring, int>* nameCodeMap = nullptr;
    /// The folder the drawings are written into, made when missing; by default the project's folder
    /// below the projects folder of the settings (`sectionOutputFolder`).
    QString outputFolder;
    /// The folder of the installed data the CAD program is given (patterns, line types); by default
    /// the program's own.
    QString installation;
    /// The folder of the sheet templates; by default "Support" in the installation.
    QString templateFolder;
    SheetProgress* progress = nullptr; // none: no progress shown
    QWidget* messageParent = nullptr;  // parent of the builder's message boxes
    /// Shows a warning after which the write goes on (a missing title sheet); by default a box over
    /// `messageParent` titled by the mode.
    std::function<void(const std::wstring&)> warn;
    std::ostream* oleLog = nullptr;
};

/// The state every drawing step of a section sheet works on: the input, the report language, the CAD
/// writer of the command and the found templates.
struct SectionSheet
{
    const SectionDrawingInput& input;
    Language language;
    CADWriteColumnController& cad;
    SheetProgress& progress;
    QString stampTemplate;
    QString legendTemplate;

    const SheetLayers& layers() const { return input.layers; }
    /// The Z text of the point's first coordinate row as entered; empty for a missing point.
    std::wstring pointZText(const std::wstring& point) const;
};

} // namespace kv
