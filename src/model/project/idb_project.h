/*
 * Declares the access that modules have to the open project and holds no data itself. The calls
 * follow the parts of a project: header, points, per-depth tables, laboratory, probing, sections,
 * terrain model, profiles, chemistry and stratigraphy. To change an entry that already exists, a
 * caller copies the table from its get, edits the copy and hands it back through the set, since an
 * add never overwrites. Values are not reported as wrong by any set, so ranges have to be checked
 * before the call.
 */
#pragma once

#include "model/project/project_records.h"

#include <string>

namespace kv {

// Only references to these two are returned, so a declaration is enough here; code that uses their
// members needs the full types.
struct IDBSectionEditor;
struct IDBStamp;

/// The open project, as modules see it. Every get returns the project's own table for reading and
/// copying; every set replaces the table with a copy; every add inserts one entry, keeps an entry
/// already there under the same key and answers whether it inserted. None of them fails.
struct IDBProject
{
    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~IDBProject() = default;

    // ---- Header ----
    virtual const std::wstring& getFileName() const = 0;
    // The last part of the path that projectSaveTarget builds. An empty name is accepted here, but
    // that function throws for it.
    virtual void setFileName(const std::wstring& fileName) = 0;
    virtual const std::wstring& getCode() const = 0;
    virtual void setCode(const std::wstring& code) = 0;
    virtual const std::wstring& getName() const = 0;
    virtual void setName(const std::wstring& name) = 0;
    virtual const std::wstring& getFolder() const = 0;
    // Subfolder below the projects folder; empty means directly in it. With the folder "A" and the
    // file name "b", projectSaveTarget gives "<projectPath>/Проекты/A/b". A folder that leads
    // outside is refused there, not here.
    virtual void setFolder(const std::wstring& folder) = 0;
    /// 1 an area object, 2 a linear object.
    virtual const int& getTypeObject() const = 0;
    // ProjectHeader holds this value in one byte, so it has to stay within 0 to 255 to survive in
    // the file.
    virtual void setTypeObject(int typeObject) = 0;
    /// 1 selects grain-size scale A, 0 scale B.
    virtual const int& getGranGostLaboratory() const = 0;
    virtual void setGranGostLaboratory(int value) = 0;
    /// Non-zero: moisture is given in percent.
    virtual const int& getHeaderOptionB() const = 0;
    // Also one byte in ProjectHeader: 256 would become 0 there and turn the option off, so a
    // non-zero value belongs in 1 to 255.
    virtual void setHeaderOptionB(int value) = 0;

    // ---- Points ----
    virtual const PointTable& getPoints() const = 0;
    virtual void setPoints(const PointTable& points) = 0;
    // PointNameLess decides whether two names are the same point. On false the new coordinate rows
    // are dropped, not joined to the stored ones.
    virtual bool addPoint(const std::wstring& name, const PointEntry& entry) = 0;
    virtual void clearPoints() = 0;

    // ---- Per-depth tables and their date filters ----
    virtual const LithologyTable& getLithology() const = 0;
    virtual void setLithology(const LithologyTable& lithology) = 0;
    // The key is (point name, depth) and the value (IGE name, second text). PerDepthLess decides
    // which keys are equal and keeps the rows of one point together.
    virtual bool addLithology(const TextPair& key, const TextPair& value) = 0;
    /// Erases every row of the point.
    virtual void removeLithologyOf(const std::wstring& pointName) = 0;
    // A new DateFilter stands at 1 January 2018, 10:10:00. It belongs to the table as a whole; the
    // rows carry no date of their own.
    virtual const DateFilter& getLithologyDateFilter() const = 0;
    virtual void setLithologyDateFilter(const DateFilter& filter) = 0;

    virtual const SampleTable& getSamples() const = 0;
    virtual void setSamples(const SampleTable& samples) = 0;
    // One depth of a point holds one kind: a second kind under the same key is refused and the
    // first stays.
    virtual bool addSample(const TextPair& key, SampleKind kind) = 0;
    virtual const DateFilter& getSamplesDateFilter() const = 0;
    virtual void setSamplesDateFilter(const DateFilter& filter) = 0;

    virtual const WaterLevelTable& getWaterLevels() const = 0;
    virtual void setWaterLevels(const WaterLevelTable& levels) = 0;
    // The date and the level kind are in the value, not in the key. A reading of 2018 at the same
    // point and depth as one of 2015 is therefore refused, and the one of 2015 stays.
    virtual bool addWaterLevel(const TextPair& key, const WaterLevelValue& value) = 0;
    virtual const DateFilter& getWaterLevelsDateFilter() const = 0;
    virtual void setWaterLevelsDateFilter(const DateFilter& filter) = 0;

    virtual const ConsistencyTable& getConsistency() const = 0;
    virtual void setConsistency(const ConsistencyTable& consistency) = 0;
    // ConsistencyCode is a plain int, so the compiler lets a code outside 0 to 7 through.
    virtual bool addConsistency(const TextPair& key, ConsistencyCode code) = 0;
    virtual const DateFilter& getConsistencyDateFilter() const = 0;
    virtual void setConsistencyDateFilter(const DateFilter& filter) = 0;

    // ---- Laboratory ----
    virtual bool getLabOptionA() const = 0;
    // LaboratoryDefaults starts the three options at false, 0 and 0, and they are written ahead of
    // the samples.
    virtual void setLabOptionA(bool value) = 0;
    virtual int getLabOptionB() const = 0;
    virtual void setLabOptionB(int value) = 0;
    virtual int getLabOptionC() const = 0;
    virtual void setLabOptionC(int value) = 0;
    /// 1 centimetres, 2 millimetres.
    virtual int getCompressionInputUnit() const = 0;
    // LaboratoryDefaults starts with 1. The call takes the unit alone, with no compression values
    // to convert.
    virtual void setCompressionInputUnit(int unit) = 0;
    // The four default lists are vectors without keys, so their order and repeated codes are kept.
    // They apply to the project and are stored apart from the lists inside each LabSampleData.
    virtual const std::vector<LabCodeValue>& getLabDefaultValues() const = 0;
    virtual void setLabDefaultValues(const std::vector<LabCodeValue>& values) = 0;
    virtual const std::vector<LabCodeText>& getLabDefaultTexts() const = 0;
    virtual void setLabDefaultTexts(const std::vector<LabCodeText>& texts) = 0;
    virtual const std::vector<LabCodeTriple>& getLabDefaultTriples() const = 0;
    virtual void setLabDefaultTriples(const std::vector<LabCodeTriple>& triples) = 0;
    virtual const std::vector<LabCodeRow>& getLabDefaultRows() const = 0;
    virtual void setLabDefaultRows(const std::vector<LabCodeRow>& rows) = 0;
    // A new LabNumbers holds 2.5, 2.5 and 0.
    virtual const LabNumbers& getLabNumbers() const = 0;
    virtual void setLabNumbers(const LabNumbers& numbers) = 0;
    virtual const LabSampleTable& getLabSamples() const = 0;
    virtual void setLabSamples(const LabSampleTable& samples) = 0;
    // The record goes in whole or not at all: on false, none of its values, texts or test sets are
    // merged into the stored sample.
    virtual bool addLabSample(const TextPair& key, const LabSampleData& data) = 0;

    // ---- Static probing ----
    virtual const SoundingTable& getSoundings() const = 0;
    virtual void setSoundings(const SoundingTable& soundings) = 0;
    // On false the readings are not appended to the stored sounding. To extend one, edit a copy of
    // the table and set it.
    virtual bool addSounding(const TripleTextEntry& key, const SoundingReadings& readings) = 0;
    virtual const SoundingSoilTypeTable& getSoundingSoilTypes() const = 0;
    virtual void setSoundingSoilTypes(const SoundingSoilTypeTable& types) = 0;
    // Names are compared as plain text, so a difference in case makes another IGE. The type is
    // expected in 0 to 4 and is not limited by its int.
    virtual bool addSoundingSoilType(const std::wstring& igeName, const int& type) = 0;
    // The coefficients are raw 32-bit patterns. Copy them as bits; converting them to numbers and
    // back as integers would change what is saved.
    virtual const SoundingCoefficientTable& getSoundingCoefficients() const = 0;
    virtual void setSoundingCoefficients(const SoundingCoefficientTable& coefficients) = 0;
    /// The rigs, in the order they were added.
    virtual const std::vector<ProbeCalibration>& getProbeCalibrations() const = 0;
    virtual void setProbeCalibrations(const std::vector<ProbeCalibration>& calibrations) = 0;
    // Answers nothing because a rig has no key: adding the same rig twice keeps both.
    virtual void addProbeCalibration(const ProbeCalibration& calibration) = 0;
    virtual bool getSoundingFlagA() const = 0;
    virtual void setSoundingFlagA(bool value) = 0;
    virtual bool getSoundingFlagB() const = 0;
    virtual void setSoundingFlagB(bool value) = 0;
    // The four options and the two flags above are written after the probing tables, together with
    // the rigs.
    virtual const SoundingGraphOptions& getSoundingGraphOptions() const = 0;
    virtual void setSoundingGraphOptions(const SoundingGraphOptions& options) = 0;

    // ---- Sections of mode 11 ----
    virtual const SectionLineTable& getSectionLines() const = 0;
    virtual void setSectionLines(const SectionLineTable& lines) = 0;
    // The order of the points is the order along the line, with positions counted from 1.
    // sectionEndsOf takes the first and last of them as the ends, so a reordered line has other
    // ends.
    virtual bool addSectionLine(const std::wstring& name, const SectionPoints& points) = 0;
    virtual void clearSectionLines() = 0;
    virtual const SectionLineParamsTable& getSectionLineParams() const = 0;
    virtual void setSectionLineParams(const SectionLineParamsTable& params) = 0;
    // The ends are in a table of their own under the same name order as the lines. New ends for a
    // name already there go in through setSectionLineParams, as this call would keep the old ones.
    virtual bool addSectionLineParams(const std::wstring& name, const SectionLineParams& params) = 0;
    /// Reliefs entered by hand, one per ordered pair of excavations.
    virtual const SectionReliefTable& getSectionReliefs() const = 0;
    virtual void setSectionReliefs(const SectionReliefTable& reliefs) = 0;
    // (A, B) and (B, A) are different keys and can both be inserted; only a second (A, B) is
    // refused.
    virtual bool addSectionRelief(const TextPair& excavations, const ReliefSteps& steps) = 0;
    /// The relief between two excavations given in either order, the one stored in the order given
    /// first; its key tells the direction of the steps. Null when there is none.
    virtual const SectionReliefTable::value_type* findSectionRelief(const std::wstring& first,
                                                                    const std::wstring& second) const = 0;
    /// One-layer flag, kept while the program runs.
    virtual bool getSectionFlag() const = 0;
    virtual void setSectionFlag(bool flag) = 0;
    // The four layer names of a section have separate calls; kSectionLayers holds those of a new
    // project.
    virtual const std::wstring& getSectionLinesLayer() const = 0;
    virtual void setSectionLinesLayer(const std::wstring& layer) = 0;
    virtual const std::wstring& getSectionHatchLayer() const = 0;
    virtual void setSectionHatchLayer(const std::wstring& layer) = 0;
    virtual const std::wstring& getSectionTextLayer() const = 0;
    virtual void setSectionTextLayer(const std::wstring& layer) = 0;
    virtual const std::wstring& getSectionGraphLayer() const = 0;
    virtual void setSectionGraphLayer(const std::wstring& layer) = 0;
    // Zoom, offset and rectangle describe one view and are written together as a DrawingView, so
    // restoring a view takes all three sets.
    virtual const int& getSectionZoom() const = 0;
    virtual void setSectionZoom(int zoom) = 0;
    virtual const PlanePoint& getSectionViewOffset() const = 0;
    virtual void setSectionViewOffset(const PlanePoint& offset) = 0;
    virtual const PlaneRect& getSectionViewRect() const = 0;
    virtual void setSectionViewRect(const PlaneRect& rect) = 0;

    // ---- Terrain-model sections (modes 13, 14 and 15 share lines, parameters and flag) ----
    virtual const SectionLineTable& getTerrainSectionLines() const = 0;
    // A table apart from the lines of mode 11. As modes 13, 14 and 15 share it, replacing it in
    // one of them changes what the other two show.
    virtual void setTerrainSectionLines(const SectionLineTable& lines) = 0;
    virtual bool addTerrainSectionLine(const std::wstring& name, const SectionPoints& points) = 0;
    // Empties the lines for all three modes at once.
    virtual void clearTerrainSectionLines() = 0;
    virtual const SectionLineParamsTable& getTerrainSectionLineParams() const = 0;
    virtual void setTerrainSectionLineParams(const SectionLineParamsTable& params) = 0;
    virtual bool addTerrainSectionLineParams(const std::wstring& name, const SectionLineParams& params) = 0;
    virtual bool getTerrainSectionFlag() const = 0;
    virtual void setTerrainSectionFlag(bool flag) = 0;
    // A new project takes these names from kSectionLayers too, but they are kept apart from the
    // section's and can differ later.
    virtual const std::wstring& getTerrainSectionLinesLayer() const = 0;
    virtual void setTerrainSectionLinesLayer(const std::wstring& layer) = 0;
    virtual const std::wstring& getTerrainSectionHatchLayer() const = 0;
    virtual void setTerrainSectionHatchLayer(const std::wstring& layer) = 0;
    virtual const std::wstring& getTerrainSectionTextLayer() const = 0;
    virtual void setTerrainSectionTextLayer(const std::wstring& layer) = 0;
    virtual const std::wstring& getTerrainSectionGraphLayer() const = 0;
    virtual void setTerrainSectionGraphLayer(const std::wstring& layer) = 0;
    virtual const int& getTerrainSectionZoom() const = 0;
    virtual void setTerrainSectionZoom(int zoom) = 0;
    virtual const PlanePoint& getTerrainSectionViewOffset() const = 0;
    virtual void setTerrainSectionViewOffset(const PlanePoint& offset) = 0;
    virtual const PlaneRect& getTerrainSectionViewRect() const = 0;
    virtual void setTerrainSectionViewRect(const PlaneRect& rect) = 0;

    // ---- Terrain model ----
    virtual const std::wstring& getTerrainModelFile() const = 0;
    // Takes the path alone. The entities, planes and levels have sets of their own, so a caller
    // that changes the model has to keep the four in step.
    virtual void setTerrainModelFile(const std::wstring& path) = 0;
    virtual const GLObjectList& getTerrainModelEntities() const = 0;
    virtual void setTerrainModelEntities(const GLObjectList& entities) = 0;
    // The list holds a Ref for each triangle, not the triangle itself.
    virtual const TerrainPlaneList& getTerrainModelPlanes() const = 0;
    virtual void setTerrainModelPlanes(const TerrainPlaneList& planes) = 0;
    // Keyed by 0 for all layers and 1 for the chosen ones, each with its list of texts.
    virtual const TerrainLevelTable& getTerrainModelLevels() const = 0;
    virtual void setTerrainModelLevels(const TerrainLevelTable& levels) = 0;
    /// Relief read from the terrain model between two excavations; kept while the program runs.
    virtual const TerrainReliefTable& getTerrainReliefs() const = 0;
    virtual void setTerrainReliefs(const TerrainReliefTable& reliefs) = 0;
    // Reliefs come from the terrain model, so those read from an earlier model no longer fit a new
    // one; emptying the table lets them be read again.
    virtual void clearTerrainReliefs() = 0;

    // ---- Longitudinal profile (mode 14) ----
    virtual const std::wstring& getProfileFile() const = 0;
    // The profile drawing and its geology are two files with a path each.
    virtual void setProfileFile(const std::wstring& path) = 0;
    virtual const std::wstring& getProfileGeologyFile() const = 0;
    virtual void setProfileGeologyFile(const std::wstring& path) = 0;
    // The names for a new project are in kProfileLayers, separate from those of the sections.
    virtual const std::wstring& getProfileLinesLayer() const = 0;
    virtual void setProfileLinesLayer(const std::wstring& layer) = 0;
    virtual const std::wstring& getProfileHatchLayer() const = 0;
    virtual void setProfileHatchLayer(const std::wstring& layer) = 0;
    virtual const std::wstring& getProfileTextLayer() const = 0;
    virtual void setProfileTextLayer(const std::wstring& layer) = 0;
    virtual const std::wstring& getProfileGraphLayer() const = 0;
    virtual void setProfileGraphLayer(const std::wstring& layer) = 0;
    virtual const int& getProfileZoom() const = 0;
    virtual void setProfileZoom(int zoom) = 0;
    virtual const PlanePoint& getProfileViewOffset() const = 0;
    virtual void setProfileViewOffset(const PlanePoint& offset) = 0;
    virtual const PlaneRect& getProfileViewRect() const = 0;
    virtual void setProfileViewRect(const PlaneRect& rect) = 0;
    virtual const GLObjectList& getProfileEntities() const = 0;
    virtual void setProfileEntities(const GLObjectList& entities) = 0;
    // InformRecord is only declared in the records header. Code that copies or releases this list
    // has to include profile_informs.h for the full type.
    virtual const InformRecordList& getProfileInforms() const = 0;
    virtual void setProfileInforms(const InformRecordList& informs) = 0;
    // The list has no keys, so nothing is refused and a record added twice is there twice.
    virtual void addProfileInform(const Ref<InformRecord>& record) = 0;
    virtual void clearProfileInforms() = 0;
    /// Ground lines between neighbouring columns of a profile; every couple is kept, equal keys too.
    /// Kept while the program runs.
    virtual const ProfileReliefTable& getProfileReliefs() const = 0;
    // ProfileReliefKeyLess looks only at the number of the first name: the ground lines from "3"
    // to "4" and from "3" to "5" are equivalent keys. A lookup by key can return both, so compare
    // the second name and the kinds as well.
    virtual void setProfileReliefs(const ProfileReliefTable& reliefs) = 0;
    virtual void clearProfileReliefs() = 0;

    // ---- Cross profile (mode 15) ----
    virtual const std::wstring& getCrossProfileFile() const = 0;
    virtual void setCrossProfileFile(const std::wstring& path) = 0;
    virtual const std::wstring& getCrossProfileGeologyFile() const = 0;
    virtual void setCrossProfileGeologyFile(const std::wstring& path) = 0;
    virtual const std::wstring& getCrossProfileLinesLayer() const = 0;
    virtual void setCrossProfileLinesLayer(const std::wstring& layer) = 0;
    virtual const std::wstring& getCrossProfileHatchLayer() const = 0;
    virtual void setCrossProfileHatchLayer(const std::wstring& layer) = 0;
    // The cross profile has lines, hatch and text layers but no graph layer, so the `graph` text
    // of SectionLayers has no counterpart here.
    virtual const std::wstring& getCrossProfileTextLayer() const = 0;
    virtual void setCrossProfileTextLayer(const std::wstring& layer) = 0;
    virtual const int& getCrossProfileZoom() const = 0;
    virtual void setCrossProfileZoom(int zoom) = 0;
    virtual const PlanePoint& getCrossProfileViewOffset() const = 0;
    virtual void setCrossProfileViewOffset(const PlanePoint& offset) = 0;
    virtual const PlaneRect& getCrossProfileViewRect() const = 0;
    virtual void setCrossProfileViewRect(const PlaneRect& rect) = 0;
    virtual const GLObjectList& getCrossProfileEntities() const = 0;
    virtual void setCrossProfileEntities(const GLObjectList& entities) = 0;
    virtual const InformRecordList& getCrossProfileInforms() const = 0;
    virtual void setCrossProfileInforms(const InformRecordList& informs) = 0;
    virtual void addCrossProfileInform(const Ref<InformRecord>& record) = 0;
    virtual void clearCrossProfileInforms() = 0;

    // ---- IGK columns, subsidence, chemistry ----
    virtual const IgkColumnTable& getIgkColumns() const = 0;
    virtual void setIgkColumns(const IgkColumnTable& columns) = 0;
    // Only the column name has to be unique; several columns can stand for one excavation.
    virtual bool addIgkColumn(const std::wstring& columnName, const std::wstring& excavationName) = 0;
    virtual void clearIgkColumns() = 0;
    // There is no add for this table. A point has a list of values, so a further value is appended
    // in a copy that is then set.
    virtual const SubsidenceTable& getSubsidence() const = 0;
    virtual void setSubsidence(const SubsidenceTable& subsidence) = 0;
    virtual const ChemistryTable& getChemistry() const = 0;
    virtual void setChemistry(const ChemistryTable& chemistry) = 0;
    // Point and depth are compared as texts here, unlike in the per-depth tables: "1.0" and "1.00"
    // are two analyses.
    virtual bool addChemistry(const TextPair& key, const ChemistryAnalysis& analysis) = 0;

    // ---- Stratigraphic assignment of the IGEs ----
    virtual bool getStratigraphicOption() const = 0;
    virtual void setStratigraphicOption(bool value) = 0;
    virtual const StratigraphicIgeTable& getStratigraphicIges() const = 0;
    virtual void setStratigraphicIges(const StratigraphicIgeTable& iges) = 0;
    // The table runs in plain text order, where "10" comes before "2". For the order of the column
    // use getIgeStratigraphicOrder, not the order of this table.
    virtual bool addStratigraphicIge(const std::wstring& igeName, const StratigraphicParam& param) = 0;
    // Afterwards isStratigraphicIndexEmpty answers true and the code and order lookups give 999,
    // 777 and 0.
    virtual void clearStratigraphicIges() = 0;
    /// True when no IGE has any of its eleven index texts filled (also when there is none).
    virtual bool isStratigraphicIndexEmpty() const = 0;
    /// The IGE's ground code; 999 when it has no entry.
    virtual int getIgeGroundCode(const std::wstring& igeName) const = 0;
    /// The IGE's background code; 777 when it has no entry.
    virtual int getIgeBackgroundCode(const std::wstring& igeName) const = 0;
    /// The IGE's place in the stratigraphic column (`order2`); 0 when it has no entry.
    virtual int getIgeStratigraphicOrder(const std::wstring& igeName) const = 0;

    // ---- Stores of the project that are not saved ----
    /// The section editor's view of the section lines.
    virtual const IDBSectionEditor& getSectionEditorData() const = 0;
    // Not const and returns a stamp that can be changed, so code holding a const project, such as
    // writeProjectFile, cannot call it.
    virtual IDBStamp& getStamp() = 0;
};

} // namespace kv
