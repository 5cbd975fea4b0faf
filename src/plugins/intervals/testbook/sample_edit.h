#pragma once

#include "model/project/idb_project.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kv {

/// What one edit of the samples table does to the project: a sample is added, moved to another
/// depth (or given another kind), or deleted, and its laboratory record goes with it.
///
/// `revert` puts back exactly what `apply` found: the entries under both depths and the numbers of
/// every laboratory record, so an undo leaves the project as it was even when its records were not
/// numbered in order.
class SampleEdit
{
public:
    /// A new sample of `kind` at `depth`. When the project has default laboratory values the sample
    /// also gets a laboratory record with them, and the records are numbered anew.
    static SampleEdit adding(const IDBProject& project, std::wstring point, std::wstring depth,
                             SampleKind kind);
    /// The sample at `fromDepth` goes to `toDepth` as a sample of `kind`; its laboratory record moves
    /// with it unchanged, and the records are numbered anew.
    static SampleEdit moving(std::wstring point, std::wstring fromDepth, std::wstring toDepth,
                             SampleKind kind);
    /// The sample at `depth` goes, and its laboratory record with it; the records are numbered anew.
    static SampleEdit deleting(std::wstring point, std::wstring depth);

    void apply(IDBProject& project);
    void revert(IDBProject& project) const;

private:
    SampleEdit() = default;

    /// The keys the edit touches, as the project tables find them.
    std::vector<TextPair> touchedKeys() const;
    void applyToSamples(IDBProject& project) const;
    void applyToLabSamples(IDBProject& project) const;

    std::wstring point_;
    std::optional<std::wstring> fromDepth_;
    std::optional<std::wstring> toDepth_;
    SampleKind kind_ = SampleKind::Disturbed;
    /// The record a new sample gets.
    std::optional<LabSampleData> newRecord_;
    bool renumbers_ = true;

    // What `apply` found.
    std::vector<std::pair<TextPair, SampleKind>> samplesBefore_;
    std::vector<std::pair<TextPair, LabSampleData>> recordsBefore_;
    std::vector<int> numbersBefore_;
};

} // namespace kv
