#pragma once

#include "constants/codes.h"
#include "geology/columns/column_cells.h"
#include "model/layer_records.h"
#include "model/project/project_records.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kv {

struct IDBProject;
class ISettings;
struct SoilColourSettings;

/// One row of a section's conventions: an IGE and what its hatch, soil text and index show.
struct ConventionsRow
{
    std::wstring ige;
    /// The hatch pattern: the IGE's ground code, or the code of its soil type when it has none.
    int hatchCode = kNoGroundCode;
    int backgroundCode = kNoBackgroundCode;
    /// The fill, 0..255 a channel; (0, 0, 0) gives the hatch no colour of its own.
    std::array<int, 3> colour{0, 0, 0};
    /// The name of the hatch code in the report language.
    std::wstring soilText;
    /// The IGE's geological index; empty without a stratigraphic record.
    ColumnLayerRecord index;

    friend bool operator==(const ConventionsRow&, const ConventionsRow&) = default;
};

/// What the section editor reads of the calculated conventions columns.
struct IColumnCalcController
{
    virtual ~IColumnCalcController() = default;

    /// The rows of a conventions column of these IGEs: one an IGE, in the given order, each once.
    virtual std::vector<ConventionsRow> calcColumns(const std::vector<std::wstring>& igeNames) const = 0;
    /// The calculated columns that go with `name`: the section's own column, when it was calculated.
    virtual ColumnMap findColumnEntries(const std::wstring& name) const = 0;
};

/// A logged layer with its depths as entered.
struct ColumnLayer
{
    std::wstring ige;
    std::wstring topText;
    std::wstring bottomText;
};

/// A text of a column and its rectangle: an IGE and the band it takes.
struct IgkLayerText
{
    std::wstring text;
    PlaneRect rect;

    friend bool operator==(const IgkLayerText&, const IgkLayerText&) = default;
};

/// The ground code of every IGE by its soil type. IGEs of the lithology without a stored type get one
/// first (`beforeDetermining` runs once before that work, for a wait notice); a stored type never
/// changes. Throws `MException` for a stored type that is no soil type.
std::map<std::wstring, int> buildSoilTypeMap(IDBProject& project,
                                             const std::function<void()>& beforeDetermining = {});

/// The hatch colour the settings give a soil's ground code (sandy loam, loam, clay, sand), 0..255 a
/// channel; none for other codes.
std::optional<std::array<int, 3>> soilHatchColour(const ISettings& settings, const SoilColourSettings& keys,
                                                  int groundCode);

/// A band of a column as a layer block from its upper-left to its lower-right corner.
ColumnLayerBlock layerBlockOver(const PlaneRect& band);

/// The conventions columns of the section modes: for each section, one row an IGE of its
/// excavations, with the IGE's geological index (when the project's units give indices), its hatch
/// and its soil name, under titles and a header. Coordinates are in drawing units with the titles
/// from y = 0 to 30, the header above them and the rows from y = 0 down; the sheet moves the column
/// into its place.
///
/// The project and the settings must outlive the controller. The cells it answers stay valid until
/// its next calculation.
class ColumnCalcController : public IColumnCalcController
{
public:
    /// `mode` is the section mode (11 or 13), which chooses its section lines.
    ColumnCalcController(IDBProject& project, const ISettings& settings, KV_Modes mode);

    /// Calculates the column of every named section (full names), in place of those calculated before.
    void calcColumnList(const std::vector<std::wstring>& sectionNames);
    /// Calculates the column of one section, for the section editor, in place of those before.
    void calcColumn(const std::wstring& sectionName);

    std::vector<ConventionsRow> calcColumns(const std::vector<std::wstring>& igeNames) const override;
    ColumnMap findColumnEntries(const std::wstring& name) const override;

    /// Every calculated column by its section's full name.
    const ColumnMap& getColumns() const { return columns_; }
    /// Releases every cell of every column.
    void releaseCells();

    /// The IGEs of the section's excavations once each, in the order lists show them; none for an
    /// unknown section.
    std::vector<std::wstring> getSectionIgeNames(const std::wstring& sectionName) const;

    /// `kv::buildSoilTypeMap` of the controller's project.
    std::map<std::wstring, int> buildSoilTypeMap(const std::function<void()>& beforeDetermining = {})
    {
        return kv::buildSoilTypeMap(project_, beforeDetermining);
    }

    // ---- The steps a column is built from, shared with the columns of single excavations ----

    /// The title cell of a column type at the end of the titles in `cells`, or null when the module's
    /// columns have no such title. Sections (11, 13) title the index, hatch and ground columns.
    static Ref<IgkCell> buildTitleCell(KV_Modes module, IgkColumnType type, const ColumnCellList& cells,
                                       Language language);
    /// The layers' bands below y = 0 of the title's x, each (bottom - top) * `scale` high; a depth
    /// that is no number counts as 0.
    static std::vector<IgkLayerText> layoutLayerTexts(const PlaneRect& title,
                                                      const std::vector<ColumnLayer>& layers, float scale,
                                                      float width);
    /// One band `rowHeight` high an IGE below y = 0 of the title's x.
    static std::vector<IgkLayerText>
    layoutConventionRows(const PlaneRect& title, const std::vector<std::wstring>& iges, float rowHeight);
    /// The index items of the bands: a block over each band with its IGE's index parts laid out on
    /// the index grid in the middle of the band; an IGE without a record has empty parts.
    static std::vector<ColumnLayerItem> buildLayerItems(const std::vector<IgkLayerText>& layers,
                                                        const StratigraphicIgeTable& records);
    /// The cells of the eleven index parts, numbered 1 to 11 in the order of the index record's texts,
    /// on the grid of five columns and three rows laid over `rect`.
    static std::map<int, PlaneRect> layoutHeaderGrid(const PlaneRect& rect);
    /// The bottom centre of every rectangle.
    static std::map<int, SpacePoint> anchorPointsOf(const std::map<int, PlaneRect>& rects);
    /// The item's eleven index texts, numbered 1 to 11 as `layoutHeaderGrid` numbers their cells.
    static std::map<int, std::wstring> buildHeaderTextMap(const ColumnLayerItem& item);
    /// The ground code of every record.
    static std::map<std::wstring, int> copyEntryMap(const StratigraphicIgeTable& records);
    /// The rectangle of the first cell of that column type; all zero when there is none.
    static PlaneRect findKindRect(const ColumnCellList& cells, IgkColumnCode type);

private:
    ColumnCellList buildConventions(const std::vector<std::wstring>& iges) const;
    Ref<IgkCell> buildConventionEntries(IgkColumnType type, const std::vector<IgkLayerText>& bands,
                                        const std::vector<ConventionsRow>& rows) const;
    ConventionsRow rowOf(const std::wstring& ige) const;
    int soilCodeOf(const std::wstring& ige) const;
    bool conventionsHaveIndex() const;

    IDBProject& project_;
    const ISettings& settings_;
    KV_Modes mode_;
    const SectionLineTable& lines_;
    ColumnMap columns_;
};

} // namespace kv
