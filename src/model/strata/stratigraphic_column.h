#pragma once

#include "base/mobject.h"
#include "model/layer_records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

/// One stratigraphic unit as a column keeps it and as the column file stores it.
struct StratigraphicColumnRecord
{
    /// The stratum number given on save: units that follow each other with the same index share one.
    int layerNumber = 1;
    ColumnLayerRecord index;
    int groundCode = kNoGroundCode;
    int featureCode = kNoFeatureCode;
    int backgroundCode = kNoBackgroundCode;
    int hatchIsSvg = 0; // 1: `hatchPicture` is an SVG document, 0: a Windows metafile
    std::vector<std::uint8_t> hatchPicture;
    /// Not stored; the IGE column marks the one record the user picked.
    int selected = 0;

    friend bool operator==(const StratigraphicColumnRecord&, const StratigraphicColumnRecord&) = default;
};

/// The name of an open column.
class IDBStratigraphicColumn
{
public:
    virtual ~IDBStratigraphicColumn() = default;
    virtual const std::wstring& getName() const = 0;
    virtual void setName(const std::wstring& name) = 0;
};

/// An open stratigraphic column: its file name (with the suffix ".str") and its units from top to
/// bottom. Shared by reference count; the column list holds the open one.
class DBStratigraphicColumn : public MObject, public IDBStratigraphicColumn
{
public:
    DBStratigraphicColumn() = default;
    explicit DBStratigraphicColumn(std::wstring name) : name_(std::move(name)) {}

    const std::wstring& getName() const override { return name_; }
    void setName(const std::wstring& name) override { name_ = name; }

    std::vector<StratigraphicColumnRecord>& getRecords() { return records_; }
    const std::vector<StratigraphicColumnRecord>& getRecords() const { return records_; }
    void clearRecords() { records_.clear(); }
    void addRecord(const StratigraphicColumnRecord& record) { records_.push_back(record); }

    /// Numbers the strata: the first record is 1, a record with the same index as the one above it
    /// takes its number, any other one more than the highest so far (A, A, B, A give 1, 1, 2, 3).
    void numberLayers();

private:
    std::wstring name_;
    std::vector<StratigraphicColumnRecord> records_;
};

} // namespace kv
