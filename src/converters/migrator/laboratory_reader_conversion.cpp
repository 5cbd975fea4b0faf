#include "constants/granulometry.h"
#include "converters/common/kv_exception.h"
#include "converters/migrator/laboratory_reader.h"

#include <algorithm>
#include <unordered_map>

namespace kv {

namespace {

// Test kinds of the register entries.
constexpr std::int32_t kIndexTest = -1;
constexpr std::int32_t kFirstCompressionTest = 21;
constexpr std::int32_t kLastCompressionTest = 25;
constexpr std::int32_t kFirstShearTest = 1;
constexpr std::int32_t kLastShearTest = 12;
constexpr std::int32_t kSwellingTest = 1;
constexpr std::int32_t kShrinkageTest = 2;

/// A compression test set as the current project expects it before the ring heights are known.
LabTestSet compressionTestSet(std::vector<LabCodeTriple> triples)
{
    return {std::move(triples), {8, 16, 8, 16}, {0, 0, 2.5f, 2.5f}};
}

template <class Record, class Key>
std::vector<Record> sortedBy(std::vector<Record> records, Key key)
{
    std::ranges::stable_sort(records, {}, key);
    return records;
}

/// Replaces a sample's list, unless the entry brings an empty one: a later test of another kind
/// carries its empty lists along and must not wipe what an earlier test filled.
template <class Record>
void replaceUnlessEmpty(std::vector<Record>& held, std::vector<Record> brought)
{
    if (!brought.empty())
        held = std::move(brought);
}

/// The fractions under their current numbers, every current number of the older scale present.
std::map<int, std::wstring> currentFractions(const std::vector<OldFraction>& fractions)
{
    std::map<int, std::wstring> texts;
    for (const OldFraction& fraction : fractions) {
        const auto current = kFieldByFractionA.find(fraction.number);
        if (current == kFieldByFractionA.end())
            throwDamaged(); // no fraction of the older scale
        texts.emplace(current->second, fraction.text);
    }
    for (const int fraction : kFractionIndices)
        texts.emplace(kFieldByFractionA.at(fraction), std::wstring{});
    return texts;
}

void applyEntry(const RegisterEntry& entry, LabSampleData& sample)
{
    const std::int32_t kind = entry.testKind;
    if (kind == kIndexTest) {
        replaceUnlessEmpty(sample.values, sortedBy(entry.indexValues, &LabCodeValue::code));
        if (!entry.fractions.empty())
            sample.texts = currentFractions(entry.fractions);
    }
    if (kind >= kFirstCompressionTest && kind <= kLastCompressionTest && !entry.compressionRows.empty())
        sample.testSets.try_emplace(
            kind, compressionTestSet(sortedBy(entry.compressionRows, &LabCodeTriple::code)));
    if (kind >= kFirstShearTest && kind <= kLastShearTest && !entry.shearRows.empty())
        sample.textLists.try_emplace(kind, sortedBy(entry.shearRows, &LabCodeText::code));
    if (kind == kSwellingTest)
        replaceUnlessEmpty(sample.rows, sortedBy(entry.swellingRows, &LabCodeRow::code));
    if (kind == kShrinkageTest)
        replaceUnlessEmpty(sample.tableRows, sortedBy(entry.shrinkageRows, &LabTableRow::value));
}

/// The first sample in the table's order of each sample number, for the joins by number.
std::unordered_map<std::int32_t, LabSampleData*>
firstSampleByNumber(ConvertedTable<TextPair, LabSampleData>& samples)
{
    std::unordered_map<std::int32_t, LabSampleData*> byNumber;
    samples.forEachEntry(
        [&](const TextPair&, LabSampleData& sample) { byNumber.try_emplace(sample.number, &sample); });
    return byNumber;
}

} // namespace

void convertRegister(const std::vector<RegisterEntry>& entries,
                     const std::vector<ManualLabNumber>& manualNumbers, const LabWorkingLists& lists,
                     DBProjectProxy& project)
{
    ConvertedTable<TextPair, LabSampleData> samples(Repeats::Dropped);
    for (const RegisterEntry& entry : entries) {
        const TextPair key{entry.pointName, entry.depth};
        LabSampleData sample;
        sample.number = entry.sampleNumber;
        sample.text = std::to_wstring(static_cast<std::uint32_t>(entry.labNumber));
        samples.add(orderBySampleKey(key), key, std::move(sample));
    }
    // Only the tests under the sample number of a key's first entry are the sample's.
    for (const RegisterEntry& entry : entries) {
        LabSampleData* sample = samples.find(TextPair{entry.pointName, entry.depth});
        if (sample->number == entry.sampleNumber)
            applyEntry(entry, *sample);
    }

    const auto byNumber = firstSampleByNumber(samples);
    const auto sampleNumbered = [&](std::int32_t number) -> LabSampleData* {
        const auto found = byNumber.find(number);
        return found == byNumber.end() ? nullptr : found->second;
    };
    for (const ManualLabNumber& manual : manualNumbers)
        if (LabSampleData* sample = sampleNumbered(manual.sampleNumber))
            sample->text = manual.text;
    for (const OldRing& ring : lists.rings) {
        LabSampleData* sample = sampleNumbered(ring.sampleNumber);
        if (!sample)
            continue;
        if (const auto set = sample->testSets.find(ring.testNumber); set != sample->testSets.end()) {
            set->second.values[2] = static_cast<float>(ring.first);
            set->second.values[3] = static_cast<float>(ring.second);
        }
    }
    for (const OldRockGround& rock : lists.rockGrounds) {
        if (LabSampleData* sample = sampleNumbered(rock.sampleNumber)) {
            sample->kind = rock.code;
            sample->kindText = rock.groundText;
        }
    }
    project.labSamples = std::move(samples);
}

} // namespace kv
