#pragma once

#include "model/project/file/project_header.h"
#include "model/project/idb_project.h"

#include <QString>

#include <ostream>

namespace kv {

// The project file, format 104: the header, then twelve sections. Each table is written as the
// sequence it is, in its order and with every entry, so a writer of another table type (such as
// one that holds repeated keys) writes the same layout with the entry writers below and
// `writeCounted`.

/// The whole project file.
void writeProjectFile(std::ostream& out, const IDBProject& project);

/// Writes the project file to `path` safely: beside it first, then renamed over it, so a failure
/// leaves the old file whole. Throws MException on every failure.
void saveProjectFile(const QString& path, const IDBProject& project);

// Entry writers of the keyed tables.
void writePointEntry(std::ostream& out, const std::wstring& name, const PointEntry& point);
void writeLithologyEntry(std::ostream& out, const TextPair& key, const TextPair& value);
void writeSampleEntry(std::ostream& out, const TextPair& key, SampleKind kind);
void writeWaterLevelEntry(std::ostream& out, const TextPair& key, const WaterLevelValue& value);
void writeConsistencyEntry(std::ostream& out, const TextPair& key, ConsistencyCode code);
void writeLabSampleEntry(std::ostream& out, const TextPair& key, const LabSampleData& sample);
void writeSoundingEntry(std::ostream& out, const TripleTextEntry& key, const SoundingReadings& readings);
void writeSectionLineEntry(std::ostream& out, const std::wstring& name, const SectionPoints& points);
void writeSectionLineParamsEntry(std::ostream& out, const std::wstring& name,
                                 const SectionLineParams& params);
void writeSectionReliefEntry(std::ostream& out, const TextPair& excavations, const ReliefSteps& steps);
void writeIgkColumnEntry(std::ostream& out, const std::wstring& columnName,
                         const std::wstring& excavationName);
void writeChemistryEntry(std::ostream& out, const TextPair& key, const ChemistryAnalysis& analysis);
void writeStratigraphicIgeEntry(std::ostream& out, const std::wstring& igeName,
                                const StratigraphicParam& param);

// The fixed parts of the sections around their tables, for the same reason.

/// The magic field and the version, then the header fields.
void writeProjectHeader(std::ostream& out, const ProjectHeader& header);

/// The laboratory section before its samples.
struct LaboratoryDefaults
{
    bool optionA = false;
    int optionB = 0;
    int optionC = 0;
    int compressionInputUnit = 1;
    const std::vector<LabCodeValue>& values;
    const std::vector<LabCodeText>& texts;
    const std::vector<LabCodeTriple>& triples;
    const std::vector<LabCodeRow>& rows;
    const LabNumbers& numbers;
};
void writeLaboratoryDefaults(std::ostream& out, const LaboratoryDefaults& defaults);

void writeSoundingCoefficientsEntry(std::ostream& out, int key, const SoundingCoefficients& coefficients);
/// The static-probing section after its three tables.
void writeProbingSettings(std::ostream& out, const std::vector<ProbeCalibration>& calibrations, bool flagA,
                          bool flagB, const SoundingGraphOptions& options);

/// The view of a section or profile.
void writeDrawingView(std::ostream& out, const DrawingView& view);
void writeTerrainLevelsEntry(std::ostream& out, int kind, const std::vector<std::wstring>& texts);

} // namespace kv
