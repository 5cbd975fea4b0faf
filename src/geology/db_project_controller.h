#pragma once

#include "geology/idb_project_controller.h"
#include "model/project/idb_project.h"

#include <optional>
#include <string>

namespace kv {

/// Typed queries over the open project's tables, and the removals of one point's data.
///
/// The project may be null (no project open): every query then answers as for a missing point and
/// every removal does nothing. A query about one point reads only that point's rows.
class DBProjectController : public IDBProjectController
{
public:
    explicit DBProjectController(IDBProject* project) : project_(project) {}

    /// The open project; null when none is open.
    IDBProject* getProject() const { return project_; }

    // ---- Points ----
    float getPointZ(const std::wstring& pointName) const override;
    float getPointX(const std::wstring& pointName) const;
    float getPointY(const std::wstring& pointName) const;
    /// The excavation kind stored with the point; a borehole when the point is missing.
    ExcavationKind getExcavationKind(const std::wstring& pointName) const;
    /// The name the section code uses for `getExcavationKind`: one query, not the profile kind.
    ExcavationKind getPointProfileKind(const std::wstring& pointName) const
    {
        return getExcavationKind(pointName);
    }
    /// The profiles the point is placed on, from its first coordinate row; none when it is missing.
    ProfileKind getPointTypeFlag(const std::wstring& pointName) const;

    // ---- Lithology ----
    float getLithologyValue(const std::wstring& pointName) const override;
    /// The depth of the point's first lithology row, the bottom of its topmost layer; 0 when the point
    /// has none or the depth does not read.
    float getLithologyFirstValue(const std::wstring& pointName) const;
    /// The IGE of the point's first lithology row whose depth equals `depthText` within 1e-5, both read
    /// as numbers; empty when none matches or `depthText` is no number.
    std::wstring findLithologyAtDepth(const std::wstring& pointName, const std::wstring& depthText) const;

    // ---- Whether a point has data in a table ----
    bool hasLithology(const std::wstring& pointName) const;
    bool hasSamples(const std::wstring& pointName) const;
    bool hasWaterLevels(const std::wstring& pointName) const;
    bool hasConsistency(const std::wstring& pointName) const;
    bool hasSubsidence(const std::wstring& pointName) const;
    bool hasChemistry(const std::wstring& pointName) const;

    // ---- Laboratory ----
    /// The laboratory record of the sample (point name, sampling depth); null when there is none.
    const LabSampleData* findLabData(const TextPair& sampleKey) const;

    // ---- Static probing ----
    /// Whether the point has a sounding, of any kind.
    bool hasProbeEntry(const std::wstring& pointName) const;
    /// Whether some sounding was made with the rig: a key whose rig text is `rigName`, compared exactly.
    bool hasProbeEntryOfRig(const std::wstring& rigName) const;
    /// Whether the key's point has a sounding of the key's kind; the rig text and the date of the key
    /// take no part.
    bool hasProbeEntryOfKind(const TripleTextEntry& key) const;
    /// The name the section code uses for `hasProbeEntryOfKind`.
    bool hasSounding(const TripleTextEntry& key) const { return hasProbeEntryOfKind(key); }
    /// The depth of the last reading of the point's sounding of that kind; 0 when there is none or the
    /// depth does not read.
    float getLastProbeValue(const std::wstring& pointName, int soundingKind) const;

    // ---- Subsidence ----
    /// Sets one value of the point: the point's value of the same kind goes, and the new one is appended
    /// unless its text is empty. A point without values gets a list with the new value.
    void setSubsidenceValue(const std::wstring& pointName, const SubsidenceValue& value);

    // ---- Removal of a deleted point's data (each table is changed on a copy and stored back) ----
    void removeSamplesOf(const std::wstring& pointName);
    void removeWaterLevelsOf(const std::wstring& pointName);
    void removeConsistencyOf(const std::wstring& pointName);
    void removeLabSamplesOf(const std::wstring& pointName);
    /// The point's sounding.
    void removeSoundingOf(const std::wstring& pointName);
    /// The section line and the line parameters stored under exactly this name.
    void removeSectionLineOf(const std::wstring& name);
    void removeSectionLineParamsOf(const std::wstring& name);
    /// The first relief entered by hand that has the point at either end.
    void removeSectionReliefOf(const std::wstring& pointName);
    /// The first IGK column built for the point.
    void removeIgkColumnOf(const std::wstring& pointName);
    void removeSubsidenceOf(const std::wstring& pointName);
    /// All the point's chemical analyses, whatever their depth.
    void removeChemistryOf(const std::wstring& pointName);

private:
    /// The point's first coordinate row; null when the point is missing or has none.
    const PointRecord* findFirstRecord(const std::wstring& pointName) const;
    /// The point's sounding when it is of `kind`, or of any kind when none is given; null otherwise.
    const SoundingReadings* findSounding(const std::wstring& pointName, std::optional<int> kind) const;

    IDBProject* project_ = nullptr;
};

} // namespace kv
