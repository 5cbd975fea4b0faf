#pragma once

#include "geology/columns/igk_cells.h"
#include "geology/common_controller.h"
#include "model/stores/db_igk_preset.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kv {

struct IDBProject;
class ISettings;

/// The prefix of every IGK column name; the excavation's name follows.
inline constexpr std::wstring_view kIgkColumnPrefix = L"Колонка: ";

/// What the column tab holds for a build: the column chosen in the list, the "Все" flag and the
/// index of the vertical scale (0 to 4: 1:50 to 1:1000). The column tab's controller derives from
/// it; the calculation and the drawing read it.
class ColumnCommonController
{
public:
    explicit ColumnCommonController(IDBProject* project) : project_(project) {}

    IDBProject* getProject() const { return project_; }
    /// The names of the project's IGK columns, in the list's order; none without a project.
    std::vector<std::wstring> getColumnNames() const;

    /// The excavation of the chosen column; empty when none was chosen.
    const std::wstring& getCurrentColumn() const { return currentColumn_; }
    void setCurrentColumn(std::wstring name) { currentColumn_ = std::move(name); }
    bool isAllColumns() const { return allColumns_; }
    void setAllColumns(bool all) { allColumns_ = all; }
    int getScaleIndex() const { return scaleIndex_; }
    void setScaleIndex(int index) { scaleIndex_ = index; }

private:
    IDBProject* project_;
    std::wstring currentColumn_;
    bool allColumns_ = false;
    int scaleIndex_ = 1;
};

/// Drawing units a metre of a vertical scale index: 20, 10, 5, 2, 1; 10 for any other index.
float igkVerticalFactor(int scaleIndex);

/// The column calculation of the log-column module: the cells of every column to draw, from the
/// active preset and the project's tables, in a map that stays valid until the next calculation.
/// The project, the settings, the presets and the state must outlive the controller.
class IgkColumnCalcController
{
public:
    /// `presets` may be null (a damaged preset file): a calculation then throws.
    IgkColumnCalcController(IDBProject& project, const ISettings& settings, const IDBIgkPreset* presets,
                            const ColumnCommonController& state);

    /// Calculates the columns of the current column, or of every column of the project's list when
    /// "Все" is set (the current column then takes no part), in place of those before; with "Все"
    /// clear and no current column, none. `beforeDetermining` runs once before the soil type of IGEs
    /// without one is worked out, for a wait notice; the types found are stored in the project.
    /// Throws `MException` for a point without lithology (the columns finished so far stay) and
    /// without a preset store.
    void calcIgkColumns(const std::function<void()>& beforeDetermining = {});

    const IgkColumnMap& getColumns() const { return columns_; }
    /// The first active preset in name order; {false, standard, no columns} when none is active or
    /// there is no store.
    IgkPreset getActivePreset() const;
    /// The point names of the column names (each without its prefix), in number order when every one
    /// is a number, else in text order.
    static std::vector<std::wstring> igkColumnPointNames(const std::vector<std::wstring>& columnNames);

private:
    /// What the project queries of `CommonController` need of the running program.
    struct QueryContext : IControllerContext
    {
        IDBProject* project;
        const ISettings* settings;
        QueryContext(IDBProject* project, const ISettings* settings) : project(project), settings(settings) {}
        IDBProject* getProject() const override { return project; }
        Language getReportLanguage() const override;
    };
    struct ColumnInput;

    ColumnCellList buildColumn(const std::wstring& point, const IgkPreset& preset, float factor,
                               Language language) const;
    void appendBodyCells(ColumnCellList& cells, IgkColumnType type, const ColumnInput& column) const;
    std::vector<Ref<IgkCell>> buildLayerValueCells(IgkColumnType type, const ColumnInput& column,
                                                   const PlaneRect& title) const;
    std::vector<HatchEntry> buildSectionHatches(const ColumnInput& column, const PlaneRect& title) const;
    std::vector<IgkConsistencyStrip> buildConsistencyStrips(const ColumnInput& column,
                                                            const PlaneRect& title) const;
    std::vector<IgkWaterEntry> buildWaterEntries(const ColumnInput& column, const PlaneRect& title) const;
    std::vector<IgkSampleEntry> buildSampleEntries(const ColumnInput& column, const PlaneRect& title) const;
    std::vector<SoilEntry> buildGroundEntries(const ColumnInput& column, const PlaneRect& title) const;
    Ref<IgkCell> buildStaticGraphCell(const ColumnInput& column, const PlaneRect& title) const;

    IDBProject& project_;
    const ISettings& settings_;
    const IDBIgkPreset* presets_;
    const ColumnCommonController& state_;
    QueryContext context_;
    CommonController queries_;
    IgkColumnMap columns_;
    std::map<std::wstring, int> soilTypes_; // IGE -> ground code, kept between builds
};

} // namespace kv
