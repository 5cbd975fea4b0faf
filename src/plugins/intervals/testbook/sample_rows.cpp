/*
 * Translates between stored samples and the text rows of the samples table, and renumbers
 * laboratory records after edits.
 */
#include "plugins/intervals/testbook/sample_rows.h"

#include "constants/choices.h"

namespace kv {

std::wstring sampleCode(SampleKind kind)
{
    const auto found = kSampleKindNames.find(kind);
    // A kind of value 7 that the table lacks becomes the text "7".
    return found != kSampleKindNames.end() ? found->second : std::to_wstring(int(kind));
}

SampleKind sampleKindOf(std::wstring_view code)
{
    const auto found = kSampleKindByName.find(std::wstring(code));
    return found != kSampleKindByName.end() ? found->second : SampleKind::Disturbed;
}

std::unique_ptr<IntervalTableAccess> sampleTableAccess()
{
    using Access = PerDepthTableAccess<SampleKind>;
    return std::make_unique<Access>(Access::Binding{&IDBProject::getSamples, &IDBProject::setSamples,
                                                    &IDBProject::getSamplesDateFilter,
                                                    &IDBProject::setSamplesDateFilter,
                                                    [](const TextPair& key, const SampleKind& kind) {
                                                        return TextRow{key.second, sampleCode(kind)};
                                                    },
                                                    [](const TextRow& row, const SampleKind* previous) {
                                                        const std::wstring& code = row.at(1);
                                                        // This closes the round trip of an unlisted kind:
                                                        // its number, say "7", is no known name, so the kind
                                                        // stored before is returned. Without a previous
                                                        // entry the same text ends as a disturbed sample.
                                                        if (previous && !kSampleKindByName.contains(code))
                                                            return *previous;
                                                        return sampleKindOf(code);
                                                    }});
}

void renumberLabSamples(LabSampleTable& records)
{
    int number = 0;
    // The count starts at 1 and ignores the old numbers, so records numbered 1, 3, 4 become 1, 2,
    // 3.
    for (auto& [key, record] : records)
        record.number = ++number;
}

} // namespace kv
