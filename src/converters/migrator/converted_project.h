#pragma once

#include "converters/common/name_order.h"
#include "model/project/project_records.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kv {

// The project that the project converter assembles while it reads an older project file, and that
// it then writes as a current project file. Its tables hold the current project's records (texts
// are converted from Windows-1251 as they are read) in the order in which the older program wrote
// them, which is not the order of the current project's maps: many different keys tie in it. A
// table keeps such ties in the order of adding, and drops an entry only when its key's texts are
// identical to those of one held (`Repeats::Dropped`) or never (`Repeats::Kept`).

/// A place in one of the older program's table orders. The orders tie different keys and are not
/// transitive, so each key becomes a sort key that agrees with the order wherever it is a strict
/// one; equal sort keys are the ties.
struct OldOrderKey
{
    int group = 0;
    std::int64_t value = 0;
    double number = 0; // the depth of a laboratory sample, as `atof` reads it
    std::string first; // bytes compared where the order compares texts
    std::string second;

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is in the compiler's own comparison
    friend auto operator<=>(const OldOrderKey&, const OldOrderKey&) = default;
    friend bool operator==(const OldOrderKey&, const OldOrderKey&) = default;
};

/// The integer itself ("by the integer key").
OldOrderKey orderByInteger(std::int64_t value);
/// The leading integer of a text, as `atoi` reads it (points, soundings).
OldOrderKey orderByLeadingInteger(const std::wstring& text);
/// `nameOrderLess` on one text (stratigraphic IGEs).
OldOrderKey orderByName(const std::wstring& name);
/// The per-point order of lithology, samples, water, consistency and chemistry: by the leading
/// integer of the point name when it is not 0 (the second text is then not compared), otherwise by
/// both texts byte by byte.
OldOrderKey orderByPointAndText(const TextPair& key);
/// The order of laboratory samples: when both point names have a non-zero leading integer, by that
/// integer, then by the depth as `atof` reads it; otherwise by both texts byte by byte.
OldOrderKey orderBySampleKey(const TextPair& key);
/// Both texts byte by byte (reliefs).
OldOrderKey orderByTexts(const TextPair& key);
/// The number of a section-line name: the leading integer of the part after its first ":", at most
/// as long as the position of its first "-" (counted from 0) less one; a "-" at the start bounds
/// nothing.
OldOrderKey orderBySectionLineName(const std::wstring& name);
/// The leading integer of the text after the first ":" of an IGK column name.
OldOrderKey orderByIgkColumnName(const std::wstring& name);

/// An order of keys by their texts alone, so that only identical keys are one key.
bool identicalLess(const std::wstring& a, const std::wstring& b);
bool identicalLess(const TextPair& a, const TextPair& b);
bool identicalLess(const TripleTextEntry& a, const TripleTextEntry& b);
bool identicalLess(int a, int b);

enum class Repeats {
    Kept,   // every entry added is held and written
    Dropped // an entry whose key is identical to a held one is dropped; the first stays
};

template <class Key, class Value>
class ConvertedTable
{
public:
    using Entry = std::pair<Key, Value>;

private:
    using Ordered = std::multimap<OldOrderKey, Entry>;

public:
    /// The entries in order, without their sort keys.
    class EntryRange
    {
    public:
        class Iterator
        {
        public:
            using iterator_category = std::bidirectional_iterator_tag;
            using value_type = Entry;
            using difference_type = std::ptrdiff_t;
            using pointer = const Entry*;
            using reference = const Entry&;

            Iterator() = default;
            explicit Iterator(typename Ordered::const_iterator at) : at_(at) {}
            const Entry& operator*() const { return at_->second; }
            const Entry* operator->() const { return &at_->second; }
            Iterator& operator++()
            {
                ++at_;
                return *this;
            }
            Iterator operator++(int) { return Iterator(at_++); }
            Iterator& operator--()
            {
                --at_;
                return *this;
            }
            Iterator operator--(int) { return Iterator(at_--); }
            bool operator==(const Iterator& other) const = default;

        private:
            typename Ordered::const_iterator at_;
        };

        explicit EntryRange(const Ordered& ordered) : ordered_(&ordered) {}
        Iterator begin() const { return Iterator(ordered_->begin()); }
        Iterator end() const { return Iterator(ordered_->end()); }
        std::size_t size() const { return ordered_->size(); }

    private:
        const Ordered* ordered_;
    };

    explicit ConvertedTable(Repeats repeats) : repeats_(repeats) {}
    // The index points into the ordered entries, so a copy would point into its original.
    ConvertedTable(const ConvertedTable&) = delete;
    ConvertedTable& operator=(const ConvertedTable&) = delete;
    ConvertedTable(ConvertedTable&&) noexcept = default;
    ConvertedTable& operator=(ConvertedTable&&) noexcept = default;

    /// Adds the entry at `order`; false when it was dropped as a repeat.
    bool add(const OldOrderKey& order, Key key, Value value)
    {
        const bool repeat = byKey_.contains(key);
        if (repeat && repeats_ == Repeats::Dropped)
            return false;
        const auto placed = ordered_.emplace(order, Entry{key, std::move(value)});
        if (!repeat)
            byKey_.emplace(std::move(key), &placed->second.second);
        return true;
    }

    /// The value of the first entry whose key is identical to `key`; null when there is none.
    Value* find(const Key& key)
    {
        const auto held = byKey_.find(key);
        return held == byKey_.end() ? nullptr : held->second;
    }

    std::size_t size() const { return ordered_.size(); }
    bool empty() const { return ordered_.empty(); }

    /// The entries in the table's order, as (key, value) pairs.
    EntryRange entries() const { return EntryRange{ordered_}; }

    /// Calls `visit(key, value)` for each entry in order, with the value writable.
    template <class Visit>
    void forEachEntry(Visit&& visit)
    {
        for (auto& [order, entry] : ordered_)
            visit(std::as_const(entry.first), entry.second);
    }

    void clear()
    {
        ordered_.clear();
        byKey_.clear();
    }

private:
    struct IdenticalLess
    {
        bool operator()(const Key& a, const Key& b) const { return identicalLess(a, b); }
    };

    Repeats repeats_;
    Ordered ordered_;                            // equal sort keys keep the order of adding
    std::map<Key, Value*, IdenticalLess> byKey_; // the first entry of each key; nodes never move
};

/// The converted project. Members the readers fill directly are public; the tables are filled
/// through the operations below, which choose each table's order.
struct DBProjectProxy
{
    // Header
    int granGostLaboratory = 1;
    int headerOptionB = 0;
    std::wstring path; // the file being converted
    std::wstring code;
    std::wstring name;
    std::wstring folder;
    int typeObject = 1;

    // Boreholes (sections 1 to 5)
    ConvertedTable<std::wstring, PointEntry> points{Repeats::Dropped};
    ConvertedTable<TextPair, TextPair> lithology{Repeats::Kept};
    ConvertedTable<TextPair, SampleKind> samples{Repeats::Kept};
    ConvertedTable<TextPair, WaterLevelValue> waterLevels{Repeats::Kept};
    ConvertedTable<TextPair, ConsistencyCode> consistency{Repeats::Kept};

    // Laboratory (section 6)
    bool labOptionA = false;
    int labOptionB = 0;
    int labOptionC = 0;
    int compressionInputUnit = 1; // 1 centimetres, 2 millimetres
    std::vector<LabCodeValue> labDefaultValues;
    std::vector<LabCodeText> labDefaultTexts;
    std::vector<LabCodeTriple> labDefaultTriples;
    LabNumbers labNumbers; // 2.5, 2.5, 0
    std::vector<LabCodeRow> labDefaultRows;
    ConvertedTable<TextPair, LabSampleData> labSamples{Repeats::Dropped};

    // Static probing (section 7); the soil-type table is always empty.
    ConvertedTable<TripleTextEntry, SoundingReadings> soundings{Repeats::Kept};
    ConvertedTable<int, SoundingCoefficients> soundingCoefficients{Repeats::Dropped};
    std::vector<ProbeCalibration> probeCalibrations;
    bool soundingFlagA = false;
    bool soundingFlagB = false;
    SoundingGraphOptions soundingGraphOptions{0, 2, 0, 0};

    // Sections and profiles (section 8); the views are always written as zeros and the profiles'
    // information records as empty lists.
    SectionLayers sectionLayers = kSectionLayers;
    ConvertedTable<std::wstring, SectionPoints> sectionLines{Repeats::Dropped};
    ConvertedTable<std::wstring, SectionLineParams> sectionLineParams{Repeats::Dropped};
    ConvertedTable<TextPair, ReliefSteps> sectionReliefs{Repeats::Dropped};
    std::wstring terrainModelFile;
    SectionLayers terrainSectionLayers = kSectionLayers;
    GLObjectList terrainModelEntities;
    TerrainPlaneList terrainModelPlanes;
    ConvertedTable<std::wstring, SectionPoints> terrainSectionLines{Repeats::Dropped};
    ConvertedTable<std::wstring, SectionLineParams> terrainSectionLineParams{Repeats::Dropped};
    ConvertedTable<int, std::vector<std::wstring>> terrainModelLevels{Repeats::Dropped};
    std::wstring profileFile; // written twice: as the profile and as its geology file
    SectionLayers profileLayers = kProfileLayers;
    GLObjectList profileEntities;
    std::wstring crossProfileFile;
    SectionLayers crossProfileLayers = kCrossProfileLayers; // no graph layer
    GLObjectList crossProfileEntities;

    // IGK columns, chemistry, stratigraphy (sections 9, 11, 12); subsidence is always empty.
    ConvertedTable<std::wstring, std::wstring> igkColumns{Repeats::Dropped};
    ConvertedTable<TextPair, ChemistryAnalysis> chemistry{Repeats::Dropped};
    bool stratigraphicOption = false;
    ConvertedTable<std::wstring, StratigraphicParam> stratigraphicIges{Repeats::Dropped};

    bool addPoint(const std::wstring& pointName, const PointEntry& entry);
    void addLithology(const TextPair& key, const TextPair& value);
    void addSample(const TextPair& key, SampleKind kind);
    void addWaterLevel(const TextPair& key, const WaterLevelValue& value);
    void addConsistency(const TextPair& key, ConsistencyCode code);
    /// Replace the list, sorted by code.
    void setLabDefaultValues(std::vector<LabCodeValue> values);
    void setLabDefaultTexts(std::vector<LabCodeText> texts);
    void setLabDefaultRows(std::vector<LabCodeRow> rows);
    void addSounding(const TripleTextEntry& key, const SoundingReadings& readings);
    bool addSoundingCoefficients(int key, const SoundingCoefficients& coefficients);
    bool addSectionLine(const std::wstring& lineName, const SectionPoints& points);
    bool addTerrainSectionLine(const std::wstring& lineName, const SectionPoints& points);
    bool addSectionLineParams(const std::wstring& lineName, const SectionLineParams& params);
    bool addTerrainSectionLineParams(const std::wstring& lineName, const SectionLineParams& params);
    bool addSectionRelief(const TextPair& excavations, const ReliefSteps& steps);
    bool addTerrainModelLevels(int kind, const std::vector<std::wstring>& texts);
    bool addIgkColumn(const std::wstring& columnName, const std::wstring& excavationName);
    bool addLabSample(const TextPair& key, const LabSampleData& sample);
    bool addChemistry(const TextPair& key, const ChemistryAnalysis& analysis);
    bool addStratigraphicIge(const std::wstring& igeName, const StratigraphicParam& param);
};

} // namespace kv
