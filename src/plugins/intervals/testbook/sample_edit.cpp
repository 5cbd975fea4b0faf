/*
 * Changes a sample and its laboratory record together, and can take the change back. The factories
 * describe the edit by its depths: adding has just a target, deleting just a source, moving both.
 * apply() first saves what it is about to overwrite, then writes both tables; revert() relies on
 * that snapshot, so it must follow an apply().
 */
#include "plugins/intervals/testbook/sample_edit.h"

#include "plugins/intervals/testbook/sample_rows.h"

#include <algorithm>

namespace kv {

namespace {

/// The entries of `table` under `keys`, with the keys as the table holds them.
template <class Table>
std::vector<std::pair<TextPair, typename Table::mapped_type>> entriesAt(const Table& table,
                                                                        const std::vector<TextPair>& keys)
{
    std::vector<std::pair<TextPair, typename Table::mapped_type>> entries;
    // A move to the same depth names one entry twice; comparing the stored keys keeps it once.
    for (const TextPair& key : keys)
        if (const auto found = table.find(key); found != table.end())
            if (std::ranges::find(entries, found->first, &decltype(entries)::value_type::first) ==
                entries.end())
                entries.emplace_back(*found);
    return entries;
}

/// `table` with the entries under `keys` replaced by `entries`.
template <class Table, class Entries>
Table withEntries(Table table, const std::vector<TextPair>& keys, const Entries& entries)
{
    // insert() does not replace an existing key, so the current entries must be erased before the
    // saved ones can return.
    for (const TextPair& key : keys)
        table.erase(key);
    table.insert(entries.begin(), entries.end());
    return table;
}

} // namespace

SampleEdit SampleEdit::adding(const IDBProject& project, std::wstring point, std::wstring depth,
                              SampleKind kind)
{
    SampleEdit edit;
    edit.point_ = std::move(point);
    edit.toDepth_ = std::move(depth);
    edit.kind_ = kind;
    // Without laboratory defaults the new sample gets no record, and the numbers stay as they are.
    if (!project.getLabDefaultValues().empty()) {
        LabSampleData record;
        record.values = project.getLabDefaultValues();
        edit.newRecord_ = std::move(record);
    }
    edit.renumbers_ = edit.newRecord_.has_value();
    return edit;
}

SampleEdit SampleEdit::moving(std::wstring point, std::wstring fromDepth, std::wstring toDepth,
                              SampleKind kind)
{
    SampleEdit edit;
    edit.point_ = std::move(point);
    edit.fromDepth_ = std::move(fromDepth);
    edit.toDepth_ = std::move(toDepth);
    edit.kind_ = kind;
    return edit;
}

SampleEdit SampleEdit::deleting(std::wstring point, std::wstring depth)
{
    SampleEdit edit;
    edit.point_ = std::move(point);
    edit.fromDepth_ = std::move(depth);
    return edit;
}

std::vector<TextPair> SampleEdit::touchedKeys() const
{
    std::vector<TextPair> keys;
    for (const auto& depth : {fromDepth_, toDepth_})
        if (depth)
            keys.push_back({point_, *depth});
    return keys;
}

void SampleEdit::apply(IDBProject& project)
{
    const std::vector<TextPair> keys = touchedKeys();
    samplesBefore_ = entriesAt(project.getSamples(), keys);
    recordsBefore_ = entriesAt(project.getLabSamples(), keys);
    // Renumbering works on the whole table, not just the touched keys, so the numbers of all
    // records are saved, in table order. Clearing keeps a redo from appending to the list of the
    // earlier run.
    numbersBefore_.clear();
    for (const auto& [key, record] : project.getLabSamples())
        numbersBefore_.push_back(record.number);
    applyToLabSamples(project);
    applyToSamples(project);
}

void SampleEdit::applyToSamples(IDBProject& project) const
{
    SampleTable samples = project.getSamples();
    // Erasing before inserting matters when both depths are equal: the other order would delete
    // the sample just written.
    if (fromDepth_)
        samples.erase({point_, *fromDepth_});
    if (toDepth_)
        samples.insert_or_assign({point_, *toDepth_}, kind_);
    project.setSamples(samples);
}

void SampleEdit::applyToLabSamples(IDBProject& project) const
{
    LabSampleTable records = project.getLabSamples();
    std::optional<LabSampleData> record = newRecord_;
    if (fromDepth_)
        if (const auto found = records.find({point_, *fromDepth_}); found != records.end()) {
            // Taken out before the erase, which invalidates found. A move carries this record to
            // the new depth; a delete has no target, so it is dropped.
            record = std::move(found->second);
            records.erase(found);
        }
    if (toDepth_ && record) {
        if (fromDepth_)
            records.insert_or_assign({point_, *toDepth_}, std::move(*record));
        else
            records.emplace(TextPair{point_, *toDepth_}, std::move(*record)); // a record already there stays
    }
    if (renumbers_)
        renumberLabSamples(records);
    project.setLabSamples(records);
}

void SampleEdit::revert(IDBProject& project) const
{
    const std::vector<TextPair> keys = touchedKeys();
    project.setSamples(withEntries(project.getSamples(), keys, samplesBefore_));
    LabSampleTable records = withEntries(project.getLabSamples(), keys, recordsBefore_);
    // Numbers go back by position: with 3 records before an add, undo removes the fourth, the
    // sizes match and the three old numbers return in order.
    if (records.size() == numbersBefore_.size()) {
        auto number = numbersBefore_.begin();
        for (auto& [key, record] : records)
            record.number = *number++;
    } else {
        renumberLabSamples(records); // the laboratory changed the records since
    }
    project.setLabSamples(records);
}

} // namespace kv
