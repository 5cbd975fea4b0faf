#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace kv {

/// The language of reports, drawings and drawing templates (setting "reportLanguage").
enum class Language : int {
    Russian = 0,
    Ukrainian = 1
};

/// The stored setting as a language: anything but 0 is the second language.
constexpr Language languageFromSetting(int setting)
{
    return setting == 0 ? Language::Russian : Language::Ukrainian;
}

/// Key of a bilingual term table: the language first, then the item's code.
using TermKey = std::pair<Language, int>;
/// A bilingual term table. Readers use `at`, so a missing pair fails with std::out_of_range.
using TermTable = std::map<TermKey, std::wstring>;

/// The module number of every working window, built in or outside.
enum class KV_Modes : int {
    Projects = 0,
    Coordinates = 1,
    Setup = 2,
    Lithology = 3,
    Samples = 4,
    GroundWater = 5,
    Consistency = 6,
    Laboratory = 7,
    Ige = 8,
    StaticProbing = 10,
    Section = 11,
    Relief = 12,
    TerrainSection = 13,
    LongitudinalProfile = 14,
    CrossProfile = 15,
    SectionEditor = 16,
    Igk = 17,
    IgkSetup = 18,
    Subsidence = 19,
    Chemistry = 20,
    Consolidation = 21,
    StratigraphicColumns = 22,
    StratigraphicColumn = 23,
    Granulometry = 26,
    None = 99,
};

/// The laboratory module's property set.
enum class KV_Lab_Modes : int {
    None = 0,
    Physical = 1,
    Granulometry = 3,
    Compression = 4,
    Shear = 5,
    Swelling = 6,
    Shrinkage = 7,
};

/// The kind of a complex point, stored as one byte with every point.
enum class ExcavationKind : std::uint8_t {
    Borehole = 1,
    StaticPoint = 2,
    Pit = 3,
    Virtual = 4
};

/// The kind of a sample, stored as one byte with every sample.
enum class SampleKind : std::uint8_t {
    Disturbed = 0,
    Monolith = 1,
    Bulk = 2
};

/// The kind of a ground-water observation, stored as one byte with every water level. A file may
/// hold any byte; the tables treat the others as unknown.
enum class WaterLevelKind : std::uint8_t {
    Appeared = 0,
    Steady = 1,
    Confined = 2,
    Spring = 3
};

/// The borehole category of a coordinates-list row.
enum class BoreholeCategory : std::uint8_t {
    Geological = 0,
    Mapping = 1,
    Virtual = 2
};

/// The profiles a coordinates-list row is placed on.
enum class ProfileKind : std::uint8_t {
    Longitudinal = 0,
    Cross = 1,
    Both = 2,
    None = 3
};

/// The column types of an engineering-geological column (IGK) and of a section's hatch column.
enum class IgkColumnType : int {
    GeologicalIndex = 1,
    Thickness = 2,
    Depth = 3,
    BottomElevation = 4,
    LithologicalSection = 5,
    Water = 6,
    Samples = 7,
    IgeNumbers = 8,
    Ground = 9,
    StaticProbingGraph = 10,
    SectionHatch = 11,
};

/// The soil type of an IGE, stored per IGE name for static probing; the codes of `kSoilTypeNames`.
enum class SoilType : int {
    SandyLoam = 0,
    Loam = 1,
    Clay = 2,
    Sand = 3,
    Undetermined = 4
};

/// The laboratory property codes that soil naming reads or derives.
enum class LabProperty : int {
    NaturalMoisture = 0,
    LiquidLimit = 3,
    PlasticLimit = 4,
    PlasticityIndex = 12,
    LiquidityIndex = 13
};

} // namespace kv
