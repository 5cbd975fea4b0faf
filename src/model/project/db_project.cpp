/*
 * Implements the members of DBProject that need more than a field assignment, and sets the layer
 * names that a new project starts with. The keyed add methods go through insertNew, so they share
 * one rule for duplicates: the first entry wins and the result is false. The InformRecord lists
 * are handled here as well, where inform_record.h is included. The stratigraphic getters share one
 * lookup that turns an unknown name into a default value.
 */
#include "model/project/db_project.h"

#include "model/profiles/inform_record.h"

#include <algorithm>

namespace kv {

namespace {

/// Inserts unless the key is there; the entry already present stays.
template <class Map, class Key, class Value>
bool insertNew(Map& map, const Key& key, const Value& value)
{
    // try_emplace copies the value only when the key is new. For a present key it changes nothing
    // and second is false.
    return map.try_emplace(key, value).second;
}

} // namespace

const SectionLayers kSectionLayers{L"Разрез_линии", L"Разрез_штриховка", L"Разрез_текст", L"Разрез_график"};
const SectionLayers kProfileLayers{L"Продольный_геология_линии", L"Продольный_геология_штриховка",
                                   L"Продольный_геология_текст", L"Продольный_геология_график"};
// The fourth name, the graph layer, is empty: the cross profile has accessors for lines, hatch and
// text only.
const SectionLayers kCrossProfileLayers{L"Поперечный_геология_линии", L"Поперечный_геология_штриховка",
                                        L"Поперечный_геология_текст", L""};

// The section and terrain section layers start as two copies of the same names and change
// separately afterwards. The section editor receives this object while it is still under
// construction.
DBProject::DBProject()
    : sectionLayers_(kSectionLayers), terrainSectionLayers_(kSectionLayers), profileLayers_(kProfileLayers),
      crossProfileLayers_(kCrossProfileLayers), sectionEditor_(makeRef<DBSectionEditor>(*this)),
      stamp_(makeRef<DBStamp>())
{}

// The lists of InformRecord references are destroyed here, where the record's header is included.
DBProject::~DBProject() = default;

bool DBProject::addPoint(const std::wstring& name, const PointEntry& entry)
{
    return insertNew(points_, name, entry);
}

bool DBProject::addLithology(const TextPair& key, const TextPair& value)
{
    return insertNew(lithology_, key, value);
}

void DBProject::removeLithologyOf(const std::wstring& pointName)
{
    // PointRows compares by the point alone, so equal_range yields that point's rows as one run;
    // this relies on the table's order keeping them together. A point without rows gives an empty
    // range and nothing is erased.
    const auto [first, last] = lithology_.equal_range(PointRows{pointName});
    lithology_.erase(first, last);
}

bool DBProject::addSample(const TextPair& key, SampleKind kind)
{
    return insertNew(samples_, key, kind);
}

bool DBProject::addWaterLevel(const TextPair& key, const WaterLevelValue& value)
{
    return insertNew(waterLevels_, key, value);
}

bool DBProject::addConsistency(const TextPair& key, ConsistencyCode code)
{
    return insertNew(consistency_, key, code);
}

bool DBProject::addLabSample(const TextPair& key, const LabSampleData& data)
{
    return insertNew(labSamples_, key, data);
}

bool DBProject::addSounding(const TripleTextEntry& key, const SoundingReadings& readings)
{
    return insertNew(soundings_, key, readings);
}

bool DBProject::addSoundingSoilType(const std::wstring& igeName, const int& type)
{
    return insertNew(soundingSoilTypes_, igeName, type);
}

void DBProject::addProbeCalibration(const ProbeCalibration& calibration)
{
    // A plain list without a key: equal calibrations are all kept, in the order they were added.
    probeCalibrations_.push_back(calibration);
}

bool DBProject::addSectionLine(const std::wstring& name, const SectionPoints& points)
{
    return insertNew(sectionLines_, name, points);
}

bool DBProject::addSectionLineParams(const std::wstring& name, const SectionLineParams& params)
{
    return insertNew(sectionLineParams_, name, params);
}

bool DBProject::addSectionRelief(const TextPair& excavations, const ReliefSteps& steps)
{
    return insertNew(sectionReliefs_, excavations, steps);
}

const SectionReliefTable::value_type* DBProject::findSectionRelief(const std::wstring& first,
                                                                   const std::wstring& second) const
{
    // The given order is tried first, then the reverse. With only ("B", "A") stored, a search for
    // "A", "B" returns that entry, and its key shows the caller that the relief was stored from
    // the other end.
    for (const auto& key : {TextPair{first, second}, TextPair{second, first}}) {
        if (const auto found = sectionReliefs_.find(key); found != sectionReliefs_.end())
            return &*found;
    }
    return nullptr;
}

bool DBProject::addTerrainSectionLine(const std::wstring& name, const SectionPoints& points)
{
    return insertNew(terrainSectionLines_, name, points);
}

bool DBProject::addTerrainSectionLineParams(const std::wstring& name, const SectionLineParams& params)
{
    return insertNew(terrainSectionLineParams_, name, params);
}

const InformRecordList& DBProject::getProfileInforms() const
{
    return profileInforms_;
}

void DBProject::setProfileInforms(const InformRecordList& informs)
{
    profileInforms_ = informs;
}

void DBProject::addProfileInform(const Ref<InformRecord>& record)
{
    profileInforms_.push_back(record);
}

void DBProject::clearProfileInforms()
{
    profileInforms_.clear();
}

const InformRecordList& DBProject::getCrossProfileInforms() const
{
    return crossProfileInforms_;
}

void DBProject::setCrossProfileInforms(const InformRecordList& informs)
{
    crossProfileInforms_ = informs;
}

void DBProject::addCrossProfileInform(const Ref<InformRecord>& record)
{
    crossProfileInforms_.push_back(record);
}

void DBProject::clearCrossProfileInforms()
{
    crossProfileInforms_.clear();
}

bool DBProject::addIgkColumn(const std::wstring& columnName, const std::wstring& excavationName)
{
    return insertNew(igkColumns_, columnName, excavationName);
}

bool DBProject::addChemistry(const TextPair& key, const ChemistryAnalysis& analysis)
{
    return insertNew(chemistry_, key, analysis);
}

bool DBProject::addStratigraphicIge(const std::wstring& igeName, const StratigraphicParam& param)
{
    return insertNew(stratigraphicIges_, igeName, param);
}

bool DBProject::isStratigraphicIndexEmpty() const
{
    // One non-empty index text in one entry is enough for false. An empty table gives true, and so
    // does a table whose entries all have blank index texts.
    return std::ranges::none_of(stratigraphicIges_, [](const auto& entry) {
        return std::ranges::any_of(kColumnLayerIndexTexts,
                                   [&](auto text) { return !(entry.second.index.*text).empty(); });
    });
}

const StratigraphicParam* DBProject::findStratigraphicIge(const std::wstring& igeName) const
{
    const auto found = stratigraphicIges_.find(igeName);
    return found == stratigraphicIges_.end() ? nullptr : &found->second;
}

int DBProject::getIgeGroundCode(const std::wstring& igeName) const
{
    const auto* param = findStratigraphicIge(igeName);
    return param ? param->groundCode : kNoGroundCode;
}

int DBProject::getIgeBackgroundCode(const std::wstring& igeName) const
{
    const auto* param = findStratigraphicIge(igeName);
    return param ? param->backgroundCode : kNoBackgroundCode;
}

int DBProject::getIgeStratigraphicOrder(const std::wstring& igeName) const
{
    const auto* param = findStratigraphicIge(igeName);
    // An unknown name gives 0, which a caller cannot tell from a stored order2 of 0.
    return param ? param->order2 : 0;
}

} // namespace kv
