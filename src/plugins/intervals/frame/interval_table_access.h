#pragma once

#include "geology/row_texts.h"
#include "model/project/idb_project.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kv {

/// How an interval module reads and writes its project table: the entries of one point as table
/// rows (column 0 the depth of the key), and the table's date filter.
class IntervalTableAccess
{
public:
    virtual ~IntervalTableAccess() = default;

    /// The point's entries as rows, in the table's order (by depth).
    virtual std::vector<TextRow> rowsOf(const IDBProject& project, const std::wstring& point) const = 0;
    /// The point's entries become exactly `rows`; a second row with the depth of an earlier one is
    /// dropped. Entries of other points stay as they are.
    virtual void replaceRowsOf(IDBProject& project, const std::wstring& point,
                               const std::vector<TextRow>& rows) const = 0;
    virtual const DateFilter& dateFilter(const IDBProject& project) const = 0;
    virtual void setDateFilter(IDBProject& project, const DateFilter& filter) const = 0;
};

/// The access to one of the project's tables keyed by (point name, depth text).
template <class Value>
class PerDepthTableAccess : public IntervalTableAccess
{
public:
    using Table = std::map<TextPair, Value, PerDepthLess>;

    struct Binding
    {
        const Table& (IDBProject::*get)() const;
        void (IDBProject::*set)(const Table&);
        const DateFilter& (IDBProject::*getFilter)() const;
        void (IDBProject::*setFilter)(const DateFilter&);
        /// The row of an entry, depth first.
        std::function<TextRow(const TextPair& key, const Value& value)> toRow;
        /// The value stored for a row; `previous` is what the project held under the row's key
        /// before, or null.
        std::function<Value(const TextRow& row, const Value* previous)> toValue;
    };

    explicit PerDepthTableAccess(Binding binding) : binding_(std::move(binding)) {}

    std::vector<TextRow> rowsOf(const IDBProject& project, const std::wstring& point) const override
    {
        std::vector<TextRow> rows;
        const Table& table = (project.*binding_.get)();
        const auto [begin, end] = table.equal_range(PointRows{point});
        for (auto entry = begin; entry != end; ++entry)
            rows.push_back(binding_.toRow(entry->first, entry->second));
        return rows;
    }

    void replaceRowsOf(IDBProject& project, const std::wstring& point,
                       const std::vector<TextRow>& rows) const override
    {
        Table table = (project.*binding_.get)();
        const auto [begin, end] = table.equal_range(PointRows{point});
        const Table previous(begin, end);
        table.erase(begin, end);
        for (const TextRow& row : rows) {
            const TextPair key{point, row.at(0)};
            const auto before = previous.find(key);
            table.emplace(key, binding_.toValue(row, before == previous.end() ? nullptr : &before->second));
        }
        (project.*binding_.set)(table);
    }

    const DateFilter& dateFilter(const IDBProject& project) const override
    {
        return (project.*binding_.getFilter)();
    }

    void setDateFilter(IDBProject& project, const DateFilter& filter) const override
    {
        (project.*binding_.setFilter)(filter);
    }

private:
    Binding binding_;
};

} // namespace kv
