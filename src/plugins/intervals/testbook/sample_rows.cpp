#include "plugins/intervals/testbook/sample_rows.h"

#include "constants/choices.h"
#include "model/point_order.h"
#include "platform/numbers.h"

#include <algorithm>

namespace kv {

namespace {

constexpr std::size_t kDepthColumn = 0;
constexpr std::size_t kCodeColumn = 1;

/// Whether the two texts are one depth of the project's tables.
bool sameDepth(std::wstring_view a, std::wstring_view b)
{
    return !depthTextLess(a, b) && !depthTextLess(b, a);
}

} // namespace

std::wstring sampleCode(SampleKind kind)
{
    const auto found = kSampleKindNames.find(kind);
    return found != kSampleKindNames.end() ? found->second : std::to_wstring(int(kind));
}

SampleKind sampleKindOf(std::wstring_view code)
{
    const auto found = kSampleKindByName.find(std::wstring(code));
    return found != kSampleKindByName.end() ? found->second : SampleKind::Disturbed;
}

std::vector<TextRow> sampleRowsOf(const IDBProject& project, const std::wstring& point)
{
    std::vector<TextRow> rows;
    const auto [first, last] = project.getSamples().equal_range(PointRows{point});
    for (auto entry = first; entry != last; ++entry)
        rows.push_back({entry->first.second, sampleCode(entry->second)});
    return rows;
}

void storeSampleRows(IDBProject& project, const std::wstring& point, const std::vector<TextRow>& rows)
{
    if (std::all_of(rows.begin(), rows.end(), hasEmptyText))
        return;
    const SampleTable& stored = project.getSamples();
    SampleTable samples(stored.begin(), stored.lower_bound(PointRows{point}));
    for (const TextRow& row : rows) {
        if (hasEmptyText(row))
            continue;
        const TextPair key{point, row[kDepthColumn]};
        SampleKind kind = sampleKindOf(row[kCodeColumn]);
        if (!kSampleKindByName.contains(row[kCodeColumn]))
            if (const auto kept = stored.find(key); kept != stored.end())
                kind = kept->second;
        samples.emplace(key, kind);
    }
    samples.insert(stored.upper_bound(PointRows{point}), stored.end());
    project.setSamples(samples);
}

DepthRefusal checkSampleDepth(const std::vector<TextRow>& rows, std::size_t row, std::wstring_view depth,
                              float boreholeDepth)
{
    for (std::size_t other = 0; other < rows.size(); ++other)
        if (other != row && sameDepth(rows[other][kDepthColumn], depth))
            return DepthRefusal::NotDeeper;
    for (std::size_t above = std::min(row, rows.size()); above-- > 0;) {
        const std::wstring& aboveDepth = rows[above][kDepthColumn];
        if (aboveDepth.empty())
            continue;
        const float value = readFloatOr(depth, 0);
        if (value <= readFloatOr(aboveDepth, 0))
            return DepthRefusal::NotDeeper;
        return value > boreholeDepth ? DepthRefusal::BelowBorehole : DepthRefusal::None;
    }
    return DepthRefusal::None;
}

void renumberLabSamples(LabSampleTable& records)
{
    int number = 0;
    for (auto& [key, record] : records)
        record.number = ++number;
}

} // namespace kv
