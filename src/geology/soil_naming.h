#pragma once

#include "constants/codes.h"
#include "model/entities/soil_value_formatter.h"
#include "model/project/project_records.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kv {

struct IDBProject;

// The soil type of an IGE from the laboratory records of its samples: one of sandy loam, loam and
// clay by the plasticity index, sand by the grain sizes, or undetermined. A project without
// laboratory data names every IGE undetermined; that is no error.

/// The laboratory records of each IGE's samples. A sample belongs to the layer of its borehole's log
/// with top < depth <= bottom, a layer's top being the bottom of the layer above, or 0; a sample
/// whose depth lies in no layer or is no number belongs to no IGE. IGEs without samples are absent.
using IgeLabSamples = std::map<std::wstring, std::vector<const LabSampleData*>>;
IgeLabSamples labSamplesByIge(const LithologyTable& lithology, const LabSampleTable& labSamples);

/// The means of a set of samples, each without its outliers (`meanWithoutOutliers`).
struct LabMeans
{
    /// Property code -> mean, for the codes whose statistics come from the sample values.
    std::map<int, float> values;
    /// Fraction index 1-16 of the project's grain-size scale -> mean share in percent. A sample with a
    /// grain-size analysis counts 0 for a fraction it leaves empty; one without takes no part.
    std::map<int, float> fractions;
};

/// Averages the samples' values that read as numbers, and their grain sizes on the scale of the
/// granulometry standard (1 scale A, any other value scale B).
LabMeans averageLabSamples(const std::vector<const LabSampleData*>& samples, int granulometryStandard);

/// The plasticity index (code 12) and the liquidity index (code 13), derived from the means of the
/// natural moisture and the two limits as the column tables print them; absent without their inputs.
struct DerivedIndices
{
    std::optional<std::wstring> plasticityIndex;
    std::optional<std::wstring> liquidityIndex;
};
DerivedIndices deriveIndices(const LabMeans& means, MoistureUnit unit);

/// The soil type: by a plasticity index of at least 1 (up to 7 sandy loam, up to 17 loam, above that
/// clay); otherwise sand when the grain sizes show at most half of particles over 2 mm; otherwise
/// undetermined.
SoilType classifySoil(const LabMeans& means, const DerivedIndices& indices, int granulometryStandard);

/// The soil type of a set of samples under the project's standard and moisture unit.
SoilType determineSoilType(const std::vector<const LabSampleData*>& samples, int granulometryStandard,
                           MoistureUnit unit);

/// The soil type of one IGE of the project.
SoilType determineIgeSoilType(const IDBProject& project, const std::wstring& ige);

/// The ground name of a soil type in the report language, a text of `kSoilTypeNames`.
std::wstring soilTypeName(SoilType type, Language language);

/// Determines the soil type of every IGE of the lithology that the project holds none for, and adds it
/// to the project's soil types; a stored type is never changed. Answers the IGEs added, in text order.
std::vector<std::wstring> addMissingSoilTypes(IDBProject& project);

} // namespace kv
