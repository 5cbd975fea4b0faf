/*
 * Turns laboratory records into a soil type for each IGE, in a chain where every step feeds the
 * next. Samples are first matched by borehole and depth to logged layers and gathered per IGE,
 * then averaged, then reduced to indices, and the indices or the grain sizes pick the type. Values
 * that do not read as numbers are dropped along the way, and missing inputs end in an undetermined
 * type. The gathered lists hold pointers into the laboratory table, so that table must stay alive
 * and unchanged while they are in use.
 */
#include "geology/soil_naming.h"

#include "constants/granulometry.h"
#include "constants/laboratory.h"
#include "constants/soils.h"
#include "geology/lab_statistics.h"
#include "model/entities/owner_map_record.h"
#include "model/project/idb_project.h"
#include "platform/numbers.h"

#include <algorithm>
#include <set>

namespace kv {

namespace {

constexpr float kMinPlasticityIndex = 1;
constexpr float kSandyLoamMaxIndex = 7;
constexpr float kLoamMaxIndex = 17;
/// Particles of this size and over are coarse: a sand holds at most half of them.
constexpr float kCoarseParticleBound = 2;

/// One logged layer of a borehole with both of its depths read.
struct DepthLayer
{
    float top = 0;
    float bottom = 0;
    // Points into the lithology row, so a layer is valid only as long as the table it was read
    // from.
    const std::wstring* ige = nullptr;
};

/// The layers of one borehole from the top down. Rows are in depth order with the depths that are no
/// number last; those rows hold no sample.
std::vector<DepthLayer> boreholeLayers(LithologyTable::const_iterator first,
                                       LithologyTable::const_iterator last)
{
    // Each bottom becomes the next top: bottoms 1.5 and 4 give the layers 0 to 1.5 and 1.5 to 4. A
    // skipped row leaves `top` as it was.
    std::vector<DepthLayer> layers;
    float top = 0;
    for (auto row = first; row != last; ++row) {
        const std::optional<float> bottom = readFloat(row->first.second);
        if (!bottom)
            continue;
        layers.push_back({top, *bottom, &row->second.first});
        top = *bottom;
    }
    return layers;
}

/// The layer holding `depth`, top < depth <= bottom; null when none does.
const DepthLayer* layerAtDepth(const std::vector<DepthLayer>& layers, float depth)
{
    // The binary search needs bottoms in ascending order. With bottoms 1.5 and 4, depth 1.5 finds
    // the first layer and 1.6 the second; depth 0 also finds the first but fails the test against
    // its top, and depth 5 finds none.
    const auto layer = std::partition_point(layers.begin(), layers.end(),
                                            [&](const DepthLayer& l) { return l.bottom < depth; });
    return layer != layers.end() && layer->top < depth ? &*layer : nullptr;
}

/// The sample's grain sizes by fraction of the standard's scale, or none when it has no analysis.
std::optional<std::map<int, float>> sampleFractions(const LabSampleData& sample, int granulometryStandard)
{
    OwnerMapRecord record(granulometryStandard);
    record.assignMap(sample.texts);
    std::map<int, float> shares;
    for (const auto& [fraction, text] : record.collectForStandard())
        if (const std::optional<float> share = readFloat(text))
            shares.emplace(fraction, *share);
    // Must come before the zeros are filled in, or a sample without any readable share would pass
    // as an analysis of zeros.
    if (shares.empty())
        return std::nullopt;
    // `try_emplace` keeps the shares already read. Without the zeros, a fraction reading 10 in one
    // sample and blank in another would average 10 instead of 5.
    for (const int fraction : kFractionIndices)
        shares.try_emplace(fraction, 0.0f);
    return shares;
}

// A series that yields no mean gets no key, so later steps see it as absent, not as zero.
void addMeans(const std::map<int, std::vector<float>>& series, std::map<int, float>& means)
{
    for (const auto& [key, values] : series)
        if (const std::optional<float> mean = meanWithoutOutliers(values))
            means.emplace(key, *mean);
}

std::optional<float> meanOf(const LabMeans& means, LabProperty property)
{
    const auto found = means.values.find(int(property));
    return found == means.values.end() ? std::nullopt : std::optional<float>(found->second);
}

// No value means that plasticity does not decide, which lets the caller go on to the grain sizes.
// The index is read back from its formatted text, so the class follows the printed number.
std::optional<SoilType> claySoilType(const DerivedIndices& indices)
{
    if (!indices.plasticityIndex)
        return std::nullopt;
    const std::optional<float> index = readFloat(*indices.plasticityIndex);
    if (!index || *index < kMinPlasticityIndex)
        return std::nullopt;
    if (*index <= kSandyLoamMaxIndex)
        return SoilType::SandyLoam;
    return *index <= kLoamMaxIndex ? SoilType::Loam : SoilType::Clay;
}

// With a total of 96, a coarse share of 30 passes (60 <= 96) and one of 50 fails (100 > 96). An
// empty map totals 0 and is no sand. A fraction missing from the chosen scale makes `at` throw.
bool isSand(const std::map<int, float>& fractions, int granulometryStandard)
{
    // The scale of the standard, as `OwnerMapRecord::collectForStandard` chooses it.
    const std::map<int, float>& bounds = granulometryStandard == 1 ? kFractionBoundsA : kFractionBoundsB;
    float coarse = 0;
    float total = 0;
    for (const auto& [fraction, share] : fractions) {
        total += share;
        if (bounds.at(fraction) >= kCoarseParticleBound)
            coarse += share;
    }
    // Shares of the whole sample, whatever their sum: outliers left out of single fractions and
    // rounding in the laboratory leave it near 100 but rarely on it.
    return total > 0 && coarse * 2 <= total;
}

SoilType igeSoilType(const IDBProject& project, const IgeLabSamples& samples, const std::wstring& ige)
{
    const auto found = samples.find(ige);
    if (found == samples.end())
        return SoilType::Undetermined;
    return determineSoilType(found->second, project.getGranGostLaboratory(),
                             moistureUnitFromOption(project.getHeaderOptionB()));
}

} // namespace

// Walks the log one borehole at a time. An IGE met in several layers or boreholes collects all its
// samples in one list.
IgeLabSamples labSamplesByIge(const LithologyTable& lithology, const LabSampleTable& labSamples)
{
    IgeLabSamples result;
    for (auto row = lithology.begin(); row != lithology.end();) {
        const std::wstring& borehole = row->first.first;
        // `PointRows` matches every row of the borehole whatever its depth, so this is the first
        // row of the next one.
        const auto boreholeEnd = lithology.upper_bound(PointRows{borehole});
        const std::vector<DepthLayer> layers = boreholeLayers(row, boreholeEnd);
        const auto [first, last] = labSamples.equal_range(PointRows{borehole});
        for (auto sample = first; sample != last; ++sample) {
            const std::optional<float> depth = readFloat(sample->first.second);
            if (!depth)
                continue;
            if (const DepthLayer* layer = layerAtDepth(layers, *depth))
                result[*layer->ige].push_back(&sample->second);
        }
        // The loop's only advance; the end found above lies past `row`, so the walk terminates.
        row = boreholeEnd;
    }
    return result;
}

// Outliers are dropped per series, so two means may rest on different samples.
LabMeans averageLabSamples(const std::vector<const LabSampleData*>& samples, int granulometryStandard)
{
    static const std::set<int> averagedCodes(kCodeListB.begin(), kCodeListB.end());
    std::map<int, std::vector<float>> values;
    std::map<int, std::vector<float>> fractions;
    for (const LabSampleData* sample : samples) {
        for (const LabCodeValue& value : sample->values)
            if (averagedCodes.contains(value.code))
                if (const std::optional<float> number = readFloat(value.value))
                    values[value.code].push_back(*number);
        if (const auto shares = sampleFractions(*sample, granulometryStandard))
            for (const auto& [fraction, share] : *shares)
                fractions[fraction].push_back(share);
    }
    LabMeans means;
    addMeans(values, means.values);
    addMeans(fractions, means.fractions);
    return means;
}

// Without moisture the plasticity index is still set, and that is the one the classification uses.
DerivedIndices deriveIndices(const LabMeans& means, MoistureUnit unit)
{
    const SoilValueFormatter formatter(unit);
    const std::optional<float> moisture = meanOf(means, LabProperty::NaturalMoisture);
    const std::optional<float> liquidLimit = meanOf(means, LabProperty::LiquidLimit);
    const std::optional<float> plasticLimit = meanOf(means, LabProperty::PlasticLimit);
    DerivedIndices indices;
    if (!liquidLimit || !plasticLimit)
        return indices;
    indices.plasticityIndex = formatter.formatPlasticityIndex(*liquidLimit, *plasticLimit);
    if (moisture)
        indices.liquidityIndex = formatter.formatLiquidityIndex(*moisture, *liquidLimit, *plasticLimit);
    return indices;
}

// Plasticity takes precedence: with an index of 5 the result is sandy loam even if the grain sizes
// would pass as sand.
SoilType classifySoil(const LabMeans& means, const DerivedIndices& indices, int granulometryStandard)
{
    if (const std::optional<SoilType> clay = claySoilType(indices))
        return *clay;
    return isSand(means.fractions, granulometryStandard) ? SoilType::Sand : SoilType::Undetermined;
}

SoilType determineSoilType(const std::vector<const LabSampleData*>& samples, int granulometryStandard,
                           MoistureUnit unit)
{
    const LabMeans means = averageLabSamples(samples, granulometryStandard);
    return classifySoil(means, deriveIndices(means, unit), granulometryStandard);
}

// Groups the samples of the whole project on every call, which is costly when repeated for many
// IGEs.
SoilType determineIgeSoilType(const IDBProject& project, const std::wstring& ige)
{
    return igeSoilType(project, labSamplesByIge(project.getLithology(), project.getLabSamples()), ige);
}

// A language and type pair without an entry in the table makes `at` throw.
std::wstring soilTypeName(SoilType type, Language language)
{
    return kSoilTypeNames.at({language, int(type)});
}

std::vector<std::wstring> addMissingSoilTypes(IDBProject& project)
{
    const SoundingSoilTypeTable& stored = project.getSoundingSoilTypes();
    // The set names each IGE once and in text order. Collecting first also keeps additions out of
    // the loop that checks `stored`.
    std::set<std::wstring> missing;
    for (const auto& [key, value] : project.getLithology())
        if (!stored.contains(value.first))
            missing.insert(value.first);
    if (missing.empty())
        return {};

    const IgeLabSamples samples = labSamplesByIge(project.getLithology(), project.getLabSamples());
    // Undetermined is stored too, so a later call skips that IGE even if samples have been added
    // since.
    for (const std::wstring& ige : missing)
        project.addSoundingSoilType(ige, int(igeSoilType(project, samples, ige)));
    return {missing.begin(), missing.end()};
}

} // namespace kv
