/*
 * Holds the tables, options and file paths of one project as fields and hands them out through the
 * IDBProject interface. Getters of tables and texts return const references into the object, so
 * changes go through the set, add, remove and clear methods. Setters assign their one field
 * without checking the value or touching related fields, so callers must keep related tables in
 * step themselves. The keyed add methods leave an entry already present as it is and return false.
 * The section editor is built on the project itself, which makes the declaration order of the
 * fields matter.
 */
#pragma once

#include "base/mobject.h"
#include "model/project/idb_project.h"
#include "model/stores/db_section_editor.h"
#include "model/stores/db_stamp.h"

#include <utility>

namespace kv {

/// The project in memory. A new project is empty, with the CAD layer names and the laboratory and
/// probing defaults set; code, name and folder are empty.
class DBProject : public MObject, public IDBProject
{
public:
    // The starting values come from two places: the initializers beside the fields below, and the
    // constructor, which adds the layer names and creates the two stores.
    DBProject();
    ~DBProject() override;
    // Its stores read this very object, so a project is never copied.
    DBProject(const DBProject&) = delete;
    // Declaring the copy operations also suppresses the implicit moves, so std::move on a project
    // does not compile either. Pass a project by reference or hold it through a pointer.
    DBProject& operator=(const DBProject&) = delete;

    // ---- Header ----
    const std::wstring& getFileName() const override { return fileName_; }
    // Only the stored text changes: no file is renamed, and the folder, code and name keep their
    // values. After a rename on disk the caller has to set each of them that changed.
    void setFileName(const std::wstring& fileName) override { fileName_ = fileName; }
    const std::wstring& getCode() const override { return code_; }
    void setCode(const std::wstring& code) override { code_ = code; }
    const std::wstring& getName() const override { return name_; }
    void setName(const std::wstring& name) override { name_ = name; }
    const std::wstring& getFolder() const override { return folder_; }
    void setFolder(const std::wstring& folder) override { folder_ = folder; }
    // Returns a reference to the field, not a snapshot. A caller that binds it with const int&
    // sees a later setTypeObject; one that must remember the old value has to copy it into an int.
    const int& getTypeObject() const override { return typeObject_; }
    void setTypeObject(int typeObject) override { typeObject_ = typeObject; }
    const int& getGranGostLaboratory() const override { return granGostLaboratory_; }
    void setGranGostLaboratory(int value) override { granGostLaboratory_ = value; }
    const int& getHeaderOptionB() const override { return headerOptionB_; }
    void setHeaderOptionB(int value) override { headerOptionB_ = value; }

    // ---- Points ----
    const PointTable& getPoints() const override { return points_; }
    // Replaces the whole table by a copy; nothing is merged with the points held before. The
    // overload below takes a temporary or a std::move argument instead and is declared without
    // override, as an addition of this class.
    void setPoints(const PointTable& points) override { points_ = points; }
    /// The file reader hands over its large tables whole: these take them without a copy.
    void setPoints(PointTable&& points) { points_ = std::move(points); }
    // Returns false for a name that is already there and keeps the old entry. To change an
    // existing point, copy the table from getPoints, edit the copy and give it back through
    // setPoints.
    bool addPoint(const std::wstring& name, const PointEntry& entry) override;
    // Empties the point table alone. Lithology, samples, water levels and consistency are separate
    // tables and keep their rows until they are replaced themselves.
    void clearPoints() override { points_.clear(); }

    // ---- Per-depth tables ----
    const LithologyTable& getLithology() const override { return lithology_; }
    void setLithology(const LithologyTable& lithology) override { lithology_ = lithology; }
    // Takes over the rows of the argument, which the caller must not read afterwards without
    // assigning it again. The rows held before are dropped.
    void setLithology(LithologyTable&& lithology) { lithology_ = std::move(lithology); }
    bool addLithology(const TextPair& key, const TextPair& value) override;
    // Removes the point's lithology rows and leaves the point itself and the other tables alone.
    // When a point's rows are to be replaced, call this before addLithology, which would otherwise
    // keep the old value wherever a key is the same.
    void removeLithologyOf(const std::wstring& pointName) override;
    const DateFilter& getLithologyDateFilter() const override { return lithologyDateFilter_; }
    // The filter is only stored beside the table. getLithology still returns all rows, so a reader
    // that wants the filter applied has to do so itself.
    void setLithologyDateFilter(const DateFilter& filter) override { lithologyDateFilter_ = filter; }

    const SampleTable& getSamples() const override { return samples_; }
    void setSamples(const SampleTable& samples) override { samples_ = samples; }
    void setSamples(SampleTable&& samples) { samples_ = std::move(samples); }
    bool addSample(const TextPair& key, SampleKind kind) override;
    const DateFilter& getSamplesDateFilter() const override { return samplesDateFilter_; }
    // The four depth tables have a filter each; setting this one does not change those of
    // lithology, water levels or consistency.
    void setSamplesDateFilter(const DateFilter& filter) override { samplesDateFilter_ = filter; }

    const WaterLevelTable& getWaterLevels() const override { return waterLevels_; }
    void setWaterLevels(const WaterLevelTable& levels) override { waterLevels_ = levels; }
    void setWaterLevels(WaterLevelTable&& levels) { waterLevels_ = std::move(levels); }
    // A second level under the same key is refused with false, even when its value differs, so the
    // caller must check the result if it needs to know that the level was stored.
    bool addWaterLevel(const TextPair& key, const WaterLevelValue& value) override;
    const DateFilter& getWaterLevelsDateFilter() const override { return waterLevelsDateFilter_; }
    void setWaterLevelsDateFilter(const DateFilter& filter) override { waterLevelsDateFilter_ = filter; }

    const ConsistencyTable& getConsistency() const override { return consistency_; }
    void setConsistency(const ConsistencyTable& consistency) override { consistency_ = consistency; }
    void setConsistency(ConsistencyTable&& consistency) { consistency_ = std::move(consistency); }
    bool addConsistency(const TextPair& key, ConsistencyCode code) override;
    const DateFilter& getConsistencyDateFilter() const override { return consistencyDateFilter_; }
    void setConsistencyDateFilter(const DateFilter& filter) override { consistencyDateFilter_ = filter; }

    // ---- Laboratory ----
    bool getLabOptionA() const override { return labOptionA_; }
    void setLabOptionA(bool value) override { labOptionA_ = value; }
    int getLabOptionB() const override { return labOptionB_; }
    void setLabOptionB(int value) override { labOptionB_ = value; }
    int getLabOptionC() const override { return labOptionC_; }
    void setLabOptionC(int value) override { labOptionC_ = value; }
    int getCompressionInputUnit() const override { return compressionInputUnit_; }
    // Stores the unit and converts nothing: laboratory samples already held keep their numbers. A
    // caller that changes the unit of existing data has to convert the values as well.
    void setCompressionInputUnit(int unit) override { compressionInputUnit_ = unit; }
    const std::vector<LabCodeValue>& getLabDefaultValues() const override { return labDefaultValues_; }
    // The four lists of defaults are replaced whole and independently of one another. They are
    // vectors, so order and repeated codes stay as given.
    void setLabDefaultValues(const std::vector<LabCodeValue>& values) override { labDefaultValues_ = values; }
    const std::vector<LabCodeText>& getLabDefaultTexts() const override { return labDefaultTexts_; }
    void setLabDefaultTexts(const std::vector<LabCodeText>& texts) override { labDefaultTexts_ = texts; }
    const std::vector<LabCodeTriple>& getLabDefaultTriples() const override { return labDefaultTriples_; }
    void setLabDefaultTriples(const std::vector<LabCodeTriple>& triples) override
    {
        labDefaultTriples_ = triples;
    }
    const std::vector<LabCodeRow>& getLabDefaultRows() const override { return labDefaultRows_; }
    void setLabDefaultRows(const std::vector<LabCodeRow>& rows) override { labDefaultRows_ = rows; }
    const LabNumbers& getLabNumbers() const override { return labNumbers_; }
    void setLabNumbers(const LabNumbers& numbers) override { labNumbers_ = numbers; }
    const LabSampleTable& getLabSamples() const override { return labSamples_; }
    // There is no overload that moves here, unlike the depth tables above: even a std::move
    // argument is copied.
    void setLabSamples(const LabSampleTable& samples) override { labSamples_ = samples; }
    bool addLabSample(const TextPair& key, const LabSampleData& data) override;

    // ---- Static probing ----
    const SoundingTable& getSoundings() const override { return soundings_; }
    void setSoundings(const SoundingTable& soundings) override { soundings_ = soundings; }
    bool addSounding(const TripleTextEntry& key, const SoundingReadings& readings) override;
    const SoundingSoilTypeTable& getSoundingSoilTypes() const override { return soundingSoilTypes_; }
    void setSoundingSoilTypes(const SoundingSoilTypeTable& types) override { soundingSoilTypes_ = types; }
    // The first type given for a name stays. After adding ("3", 1), adding ("3", 2) returns false
    // and the table still holds 1; a change needs setSoundingSoilTypes with an edited copy.
    bool addSoundingSoilType(const std::wstring& igeName, const int& type) override;
    const SoundingCoefficientTable& getSoundingCoefficients() const override { return soundingCoefficients_; }
    void setSoundingCoefficients(const SoundingCoefficientTable& coefficients) override
    {
        soundingCoefficients_ = coefficients;
    }
    const std::vector<ProbeCalibration>& getProbeCalibrations() const override { return probeCalibrations_; }
    void setProbeCalibrations(const std::vector<ProbeCalibration>& calibrations) override
    {
        probeCalibrations_ = calibrations;
    }
    // The one add method of the probing data without a result, since an appended calibration can
    // never collide with an earlier one.
    void addProbeCalibration(const ProbeCalibration& calibration) override;
    bool getSoundingFlagA() const override { return soundingFlagA_; }
    void setSoundingFlagA(bool value) override { soundingFlagA_ = value; }
    bool getSoundingFlagB() const override { return soundingFlagB_; }
    void setSoundingFlagB(bool value) override { soundingFlagB_ = value; }
    const SoundingGraphOptions& getSoundingGraphOptions() const override { return soundingGraphOptions_; }
    // All options are replaced together. To change one of them, copy the result of
    // getSoundingGraphOptions, edit the copy and pass it back.
    void setSoundingGraphOptions(const SoundingGraphOptions& options) override
    {
        soundingGraphOptions_ = options;
    }

    // ---- Sections of mode 11 ----
    const SectionLineTable& getSectionLines() const override { return sectionLines_; }
    void setSectionLines(const SectionLineTable& lines) override { sectionLines_ = lines; }
    bool addSectionLine(const std::wstring& name, const SectionPoints& points) override;
    // Removes the lines but not their parameters or reliefs, which lie in tables of their own. If
    // line "1" is cleared and added again, its old parameters are still there and
    // addSectionLineParams("1", ...) returns false. Pass an empty table to setSectionLineParams to
    // start afresh.
    void clearSectionLines() override { sectionLines_.clear(); }
    const SectionLineParamsTable& getSectionLineParams() const override { return sectionLineParams_; }
    void setSectionLineParams(const SectionLineParamsTable& params) override { sectionLineParams_ = params; }
    bool addSectionLineParams(const std::wstring& name, const SectionLineParams& params) override;
    const SectionReliefTable& getSectionReliefs() const override { return sectionReliefs_; }
    void setSectionReliefs(const SectionReliefTable& reliefs) override { sectionReliefs_ = reliefs; }
    // The order of the two names in the key is kept as given. The reverse order counts as a
    // different key here, although findSectionRelief accepts either; when both are stored, it
    // returns the one in the order asked for.
    bool addSectionRelief(const TextPair& excavations, const ReliefSteps& steps) override;
    // Returns a pointer to the entry inside the table, or null when neither order of the names is
    // stored. The pointer must not be kept across setSectionReliefs, which replaces the entries.
    const SectionReliefTable::value_type* findSectionRelief(const std::wstring& first,
                                                            const std::wstring& second) const override;
    bool getSectionFlag() const override { return sectionFlag_; }
    void setSectionFlag(bool flag) override { sectionFlag_ = flag; }
    const std::wstring& getSectionLinesLayer() const override { return sectionLayers_.lines; }
    // Changes the name used for this layer from now on; entities or drawings made earlier under
    // the old name are not touched here. An empty name is stored like any other.
    void setSectionLinesLayer(const std::wstring& layer) override { sectionLayers_.lines = layer; }
    const std::wstring& getSectionHatchLayer() const override { return sectionLayers_.hatch; }
    void setSectionHatchLayer(const std::wstring& layer) override { sectionLayers_.hatch = layer; }
    const std::wstring& getSectionTextLayer() const override { return sectionLayers_.text; }
    void setSectionTextLayer(const std::wstring& layer) override { sectionLayers_.text = layer; }
    const std::wstring& getSectionGraphLayer() const override { return sectionLayers_.graph; }
    void setSectionGraphLayer(const std::wstring& layer) override { sectionLayers_.graph = layer; }
    const int& getSectionZoom() const override { return sectionView_.zoom; }
    // Zoom, offset and rectangle are three independent parts of one view. Setting one does not
    // recompute the others, so a caller that restores a view has to set all three.
    void setSectionZoom(int zoom) override { sectionView_.zoom = zoom; }
    const PlanePoint& getSectionViewOffset() const override { return sectionView_.offset; }
    void setSectionViewOffset(const PlanePoint& offset) override { sectionView_.offset = offset; }
    const PlaneRect& getSectionViewRect() const override { return sectionView_.rect; }
    void setSectionViewRect(const PlaneRect& rect) override { sectionView_.rect = rect; }

    // ---- Terrain-model sections ----
    const SectionLineTable& getTerrainSectionLines() const override { return terrainSectionLines_; }
    // The terrain sections use the same types as the sections above but separate fields, so a line
    // named "1" can exist in both without conflict.
    void setTerrainSectionLines(const SectionLineTable& lines) override { terrainSectionLines_ = lines; }
    bool addTerrainSectionLine(const std::wstring& name, const SectionPoints& points) override;
    // As with the sections above, the parameters of the removed lines stay in their own table.
    void clearTerrainSectionLines() override { terrainSectionLines_.clear(); }
    const SectionLineParamsTable& getTerrainSectionLineParams() const override
    {
        return terrainSectionLineParams_;
    }
    void setTerrainSectionLineParams(const SectionLineParamsTable& params) override
    {
        terrainSectionLineParams_ = params;
    }
    bool addTerrainSectionLineParams(const std::wstring& name, const SectionLineParams& params) override;
    bool getTerrainSectionFlag() const override { return terrainSectionFlag_; }
    void setTerrainSectionFlag(bool flag) override { terrainSectionFlag_ = flag; }
    const std::wstring& getTerrainSectionLinesLayer() const override { return terrainSectionLayers_.lines; }
    // The terrain layers begin with the same names as the section layers, but they are a copy:
    // renaming one here leaves getSectionLinesLayer as it was.
    void setTerrainSectionLinesLayer(const std::wstring& layer) override
    {
        terrainSectionLayers_.lines = layer;
    }
    const std::wstring& getTerrainSectionHatchLayer() const override { return terrainSectionLayers_.hatch; }
    void setTerrainSectionHatchLayer(const std::wstring& layer) override
    {
        terrainSectionLayers_.hatch = layer;
    }
    const std::wstring& getTerrainSectionTextLayer() const override { return terrainSectionLayers_.text; }
    void setTerrainSectionTextLayer(const std::wstring& layer) override
    {
        terrainSectionLayers_.text = layer;
    }
    const std::wstring& getTerrainSectionGraphLayer() const override { return terrainSectionLayers_.graph; }
    void setTerrainSectionGraphLayer(const std::wstring& layer) override
    {
        terrainSectionLayers_.graph = layer;
    }
    const int& getTerrainSectionZoom() const override { return terrainSectionView_.zoom; }
    void setTerrainSectionZoom(int zoom) override { terrainSectionView_.zoom = zoom; }
    const PlanePoint& getTerrainSectionViewOffset() const override { return terrainSectionView_.offset; }
    void setTerrainSectionViewOffset(const PlanePoint& offset) override
    {
        terrainSectionView_.offset = offset;
    }
    const PlaneRect& getTerrainSectionViewRect() const override { return terrainSectionView_.rect; }
    void setTerrainSectionViewRect(const PlaneRect& rect) override { terrainSectionView_.rect = rect; }

    // ---- Terrain model ----
    const std::wstring& getTerrainModelFile() const override { return terrainModelFile_; }
    // Remembers the path and does not open the file. Entities, planes, levels and reliefs still
    // describe the previous model until the caller sets them too.
    void setTerrainModelFile(const std::wstring& path) override { terrainModelFile_ = path; }
    const GLObjectList& getTerrainModelEntities() const override { return terrainModelEntities_; }
    void setTerrainModelEntities(const GLObjectList& entities) override { terrainModelEntities_ = entities; }
    const TerrainPlaneList& getTerrainModelPlanes() const override { return terrainModelPlanes_; }
    void setTerrainModelPlanes(const TerrainPlaneList& planes) override { terrainModelPlanes_ = planes; }
    // Takes the planes over without a copy. Of the terrain model's tables only this one has such
    // an overload; the entities, levels and reliefs are copied.
    void setTerrainModelPlanes(TerrainPlaneList&& planes) { terrainModelPlanes_ = std::move(planes); }
    const TerrainLevelTable& getTerrainModelLevels() const override { return terrainModelLevels_; }
    void setTerrainModelLevels(const TerrainLevelTable& levels) override { terrainModelLevels_ = levels; }
    const TerrainReliefTable& getTerrainReliefs() const override { return terrainReliefs_; }
    void setTerrainReliefs(const TerrainReliefTable& reliefs) override { terrainReliefs_ = reliefs; }
    // Drops the reliefs and keeps the model they belong to: path, entities, planes and levels are
    // unchanged.
    void clearTerrainReliefs() override { terrainReliefs_.clear(); }

    // ---- Longitudinal profile ----
    const std::wstring& getProfileFile() const override { return profileFile_; }
    void setProfileFile(const std::wstring& path) override { profileFile_ = path; }
    const std::wstring& getProfileGeologyFile() const override { return profileGeologyFile_; }
    // The profile and its geology have separate paths. Setting either one loads nothing and leaves
    // the entities, records and reliefs of the profile as they are.
    void setProfileGeologyFile(const std::wstring& path) override { profileGeologyFile_ = path; }
    const std::wstring& getProfileLinesLayer() const override { return profileLayers_.lines; }
    void setProfileLinesLayer(const std::wstring& layer) override { profileLayers_.lines = layer; }
    const std::wstring& getProfileHatchLayer() const override { return profileLayers_.hatch; }
    void setProfileHatchLayer(const std::wstring& layer) override { profileLayers_.hatch = layer; }
    const std::wstring& getProfileTextLayer() const override { return profileLayers_.text; }
    void setProfileTextLayer(const std::wstring& layer) override { profileLayers_.text = layer; }
    const std::wstring& getProfileGraphLayer() const override { return profileLayers_.graph; }
    void setProfileGraphLayer(const std::wstring& layer) override { profileLayers_.graph = layer; }
    const int& getProfileZoom() const override { return profileView_.zoom; }
    void setProfileZoom(int zoom) override { profileView_.zoom = zoom; }
    const PlanePoint& getProfileViewOffset() const override { return profileView_.offset; }
    // Belongs to the longitudinal profile alone; sections, terrain sections and the cross profile
    // each have their own view.
    void setProfileViewOffset(const PlanePoint& offset) override { profileView_.offset = offset; }
    const PlaneRect& getProfileViewRect() const override { return profileView_.rect; }
    void setProfileViewRect(const PlaneRect& rect) override { profileView_.rect = rect; }
    const GLObjectList& getProfileEntities() const override { return profileEntities_; }
    void setProfileEntities(const GLObjectList& entities) override { profileEntities_ = entities; }
    const InformRecordList& getProfileInforms() const override;
    void setProfileInforms(const InformRecordList& informs) override;
    // Appends the reference without looking for an equal one, so adding the same record twice
    // lists it twice. To rebuild the list, call clearProfileInforms first or pass a finished list
    // to setProfileInforms.
    void addProfileInform(const Ref<InformRecord>& record) override;
    void clearProfileInforms() override;
    const ProfileReliefTable& getProfileReliefs() const override { return profileReliefs_; }
    void setProfileReliefs(const ProfileReliefTable& reliefs) override { profileReliefs_ = reliefs; }
    // The records from getProfileInforms are a separate list and survive this call.
    void clearProfileReliefs() override { profileReliefs_.clear(); }

    // ---- Cross profile ----
    const std::wstring& getCrossProfileFile() const override { return crossProfileFile_; }
    void setCrossProfileFile(const std::wstring& path) override { crossProfileFile_ = path; }
    const std::wstring& getCrossProfileGeologyFile() const override { return crossProfileGeologyFile_; }
    void setCrossProfileGeologyFile(const std::wstring& path) override { crossProfileGeologyFile_ = path; }
    const std::wstring& getCrossProfileLinesLayer() const override { return crossProfileLayers_.lines; }
    void setCrossProfileLinesLayer(const std::wstring& layer) override { crossProfileLayers_.lines = layer; }
    const std::wstring& getCrossProfileHatchLayer() const override { return crossProfileLayers_.hatch; }
    void setCrossProfileHatchLayer(const std::wstring& layer) override { crossProfileLayers_.hatch = layer; }
    const std::wstring& getCrossProfileTextLayer() const override { return crossProfileLayers_.text; }
    // The last layer setter of the cross profile: it has no graph layer accessors, and the graph
    // name in its layer set starts empty.
    void setCrossProfileTextLayer(const std::wstring& layer) override { crossProfileLayers_.text = layer; }
    const int& getCrossProfileZoom() const override { return crossProfileView_.zoom; }
    void setCrossProfileZoom(int zoom) override { crossProfileView_.zoom = zoom; }
    const PlanePoint& getCrossProfileViewOffset() const override { return crossProfileView_.offset; }
    void setCrossProfileViewOffset(const PlanePoint& offset) override { crossProfileView_.offset = offset; }
    const PlaneRect& getCrossProfileViewRect() const override { return crossProfileView_.rect; }
    void setCrossProfileViewRect(const PlaneRect& rect) override { crossProfileView_.rect = rect; }
    const GLObjectList& getCrossProfileEntities() const override { return crossProfileEntities_; }
    void setCrossProfileEntities(const GLObjectList& entities) override { crossProfileEntities_ = entities; }
    const InformRecordList& getCrossProfileInforms() const override;
    void setCrossProfileInforms(const InformRecordList& informs) override;
    // Works on a list separate from that of the longitudinal profile; a record needed in both has
    // to be added to both.
    void addCrossProfileInform(const Ref<InformRecord>& record) override;
    void clearCrossProfileInforms() override;

    // ---- IGK columns, subsidence, chemistry ----
    const IgkColumnTable& getIgkColumns() const override { return igkColumns_; }
    void setIgkColumns(const IgkColumnTable& columns) override { igkColumns_ = columns; }
    // The column name is the key and the excavation is the value. Two columns may therefore name
    // the same excavation, but a column has only one: adding ("K1", "B2") after ("K1", "B1")
    // returns false and "B1" stays.
    bool addIgkColumn(const std::wstring& columnName, const std::wstring& excavationName) override;
    void clearIgkColumns() override { igkColumns_.clear(); }
    const SubsidenceTable& getSubsidence() const override { return subsidence_; }
    // Subsidence has no add or clear method; it changes only as a whole, and an empty table
    // empties it.
    void setSubsidence(const SubsidenceTable& subsidence) override { subsidence_ = subsidence; }
    const ChemistryTable& getChemistry() const override { return chemistry_; }
    void setChemistry(const ChemistryTable& chemistry) override { chemistry_ = chemistry; }
    bool addChemistry(const TextPair& key, const ChemistryAnalysis& analysis) override;

    // ---- Stratigraphic assignment ----
    bool getStratigraphicOption() const override { return stratigraphicOption_; }
    // A switch stored apart from the assignments. Turning it off removes none of them, and the
    // lookups below answer the same whatever its value.
    void setStratigraphicOption(bool value) override { stratigraphicOption_ = value; }
    const StratigraphicIgeTable& getStratigraphicIges() const override { return stratigraphicIges_; }
    void setStratigraphicIges(const StratigraphicIgeTable& iges) override { stratigraphicIges_ = iges; }
    bool addStratigraphicIge(const std::wstring& igeName, const StratigraphicParam& param) override;
    // Afterwards every name counts as unknown: the ground and background codes become
    // kNoGroundCode and kNoBackgroundCode, the order becomes 0, and isStratigraphicIndexEmpty
    // returns true.
    void clearStratigraphicIges() override { stratigraphicIges_.clear(); }
    // Asks about the index texts, not about the table: it can be true while getStratigraphicIges
    // still has entries with codes and orders.
    bool isStratigraphicIndexEmpty() const override;
    // Never fails on an unknown name but returns kNoGroundCode, so callers have to compare with
    // that constant before they use the code.
    int getIgeGroundCode(const std::wstring& igeName) const override;
    int getIgeBackgroundCode(const std::wstring& igeName) const override;
    int getIgeStratigraphicOrder(const std::wstring& igeName) const override;

    // ---- Stores ----
    const IDBSectionEditor& getSectionEditorData() const override { return *sectionEditor_; }
    // Not const, because the caller gets the project's own stamp and may change it through the
    // reference. The reference must not outlive the project's hold on the stamp.
    IDBStamp& getStamp() override { return *stamp_; }

private:
    // The lookup shared by the three getters of a single IGE. Returns null for an unknown name,
    // otherwise a pointer into stratigraphicIges_ that is good only until the table is replaced or
    // cleared.
    const StratigraphicParam* findStratigraphicIge(const std::wstring& igeName) const;

    // Header
    std::wstring fileName_;
    std::wstring code_;
    std::wstring name_;
    std::wstring folder_;
    // The header numbers do not all start at zero: this one and granGostLaboratory_ start at 1,
    // headerOptionB_ at 0. A reader that finds no stored value leaves these in force by not
    // calling the setter.
    int typeObject_ = 1;
    int granGostLaboratory_ = 1;
    int headerOptionB_ = 0;

    // Boreholes
    PointTable points_;
    LithologyTable lithology_;
    SampleTable samples_;
    WaterLevelTable waterLevels_;
    ConsistencyTable consistency_;
    DateFilter lithologyDateFilter_;
    DateFilter samplesDateFilter_;
    DateFilter waterLevelsDateFilter_;
    DateFilter consistencyDateFilter_;

    // Laboratory
    bool labOptionA_ = false;
    int labOptionB_ = 0;
    int labOptionC_ = 0;
    // Starts at 1, unlike the laboratory options beside it.
    int compressionInputUnit_ = 1;
    std::vector<LabCodeValue> labDefaultValues_;
    std::vector<LabCodeText> labDefaultTexts_;
    std::vector<LabCodeTriple> labDefaultTriples_;
    std::vector<LabCodeRow> labDefaultRows_;
    LabNumbers labNumbers_;
    LabSampleTable labSamples_;

    // Static probing
    SoundingTable soundings_;
    SoundingSoilTypeTable soundingSoilTypes_;
    SoundingCoefficientTable soundingCoefficients_;
    std::vector<ProbeCalibration> probeCalibrations_;
    bool soundingFlagA_ = false;
    bool soundingFlagB_ = false;
    // The values are given by position, so reordering the fields of SoundingGraphOptions would
    // silently move the 2 to another option.
    SoundingGraphOptions soundingGraphOptions_{0, 2, 0, 0};

    // Sections and profiles
    SectionLayers sectionLayers_;
    // No starting values are given here; a new project's zoom, offset and rectangle are whatever
    // DrawingView itself sets.
    DrawingView sectionView_;
    SectionLineTable sectionLines_;
    SectionLineParamsTable sectionLineParams_;
    SectionReliefTable sectionReliefs_;
    bool sectionFlag_ = false;

    // Set by the constructor from kSectionLayers, not from sectionLayers_, so the two sets have no
    // link after construction.
    SectionLayers terrainSectionLayers_;
    DrawingView terrainSectionView_;
    SectionLineTable terrainSectionLines_;
    SectionLineParamsTable terrainSectionLineParams_;
    bool terrainSectionFlag_ = false;
    std::wstring terrainModelFile_;
    GLObjectList terrainModelEntities_;
    TerrainPlaneList terrainModelPlanes_;
    TerrainLevelTable terrainModelLevels_;
    TerrainReliefTable terrainReliefs_;

    std::wstring profileFile_;
    std::wstring profileGeologyFile_;
    SectionLayers profileLayers_;
    DrawingView profileView_;
    GLObjectList profileEntities_;
    InformRecordList profileInforms_;
    ProfileReliefTable profileReliefs_;

    std::wstring crossProfileFile_;
    std::wstring crossProfileGeologyFile_;
    SectionLayers crossProfileLayers_;
    DrawingView crossProfileView_;
    GLObjectList crossProfileEntities_;
    InformRecordList crossProfileInforms_;

    // Columns, subsidence, chemistry, stratigraphy
    IgkColumnTable igkColumns_;
    SubsidenceTable subsidence_;
    ChemistryTable chemistry_;
    bool stratigraphicOption_ = false;
    StratigraphicIgeTable stratigraphicIges_;

    // Declared after the tables on purpose of order: fields are constructed in the order they are
    // declared, so the tables exist when the editor receives the project, and they are destroyed
    // in reverse, so this reference is released while the tables still exist. Keep it below any
    // field that the editor reads.
    Ref<DBSectionEditor> sectionEditor_;
    Ref<DBStamp> stamp_;
};

} // namespace kv
