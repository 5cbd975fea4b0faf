/*
 * Writes a converted project to a binary stream as one unbroken sequence of fields and tables.
 * writeConvertedProject fixes the outer order, and the helpers before it each write one contiguous
 * part, so the order of the calls is the file layout. The project is only read, and data goes
 * straight from its members to the stream. Parts the converter has no data for still get a
 * placeholder, since a missing field would shift everything after it.
 */
#include "converters/migrator/converted_project_writer.h"

#include "model/project/file/drawing_entity_file.h"
#include "model/project/file/project_file_fields.h"
#include "model/project/file/project_file_writer.h"
#include "platform/text.h"

#include <cstdint>

namespace kv {

namespace {

// Hands the table's entries to writeCounted and splits each pair, so the entry writers take key
// and value as separate arguments.
template <class Key, class Value, class WriteEntry>
void writeTable(std::ostream& out, const ConvertedTable<Key, Value>& table, WriteEntry writeEntry)
{
    writeCounted(out, table.entries(),
                 [&](std::ostream& o, const auto& entry) { writeEntry(o, entry.first, entry.second); });
}

// Keeps the lowest eight bits and drops the rest without an error: 300 becomes 44 and -1 becomes
// 255.
std::uint8_t lowByte(int value)
{
    return static_cast<std::uint8_t>(value & 0xFF);
}

void writeHeader(std::ostream& out, const DBProjectProxy& p)
{
    writeProjectHeader(out, {lowByte(p.granGostLaboratory), lowByte(p.headerOptionB), getFileName(p.path),
                             p.code, p.name, p.folder, lowByte(p.typeObject)});
}

// The defaults come before the samples and are passed as one aggregate, so the order inside the
// braces matters.
void writeLaboratory(std::ostream& out, const DBProjectProxy& p)
{
    writeLaboratoryDefaults(out, {p.labOptionA, p.labOptionB, p.labOptionC, p.compressionInputUnit,
                                  p.labDefaultValues, p.labDefaultTexts, p.labDefaultTriples,
                                  p.labDefaultRows, p.labNumbers});
    writeTable(out, p.labSamples, writeLabSampleEntry);
}

void writeStaticProbing(std::ostream& out, const DBProjectProxy& p)
{
    writeTable(out, p.soundings, writeSoundingEntry);
    writeInt32(out, 0); // the soil types of the soundings: none in the older files
    writeTable(out, p.soundingCoefficients, writeSoundingCoefficientsEntry);
    writeProbingSettings(out, p.probeCalibrations, p.soundingFlagA, p.soundingFlagB, p.soundingGraphOptions);
}

// Writes the strings back to back without a count, so the number passed at each call is part of
// the layout. Pointers avoid copying the strings into the list; none may be null.
void writeLayers(std::ostream& out, std::initializer_list<const std::wstring*> texts)
{
    for (const std::wstring* text : texts)
        writeString(out, *text);
}

/// The converter has no view of its own to keep.
void writeEmptyView(std::ostream& out)
{
    writeDrawingView(out, DrawingView{});
}

/// A profile's drawing file stands for its geology file as well.
void writeProfileFiles(std::ostream& out, const std::wstring& file)
{
    writeLayers(out, {&file, &file});
}

void writeSections(std::ostream& out, const DBProjectProxy& p)
{
    const SectionLayers& section = p.sectionLayers;
    writeLayers(out, {&section.lines, &section.hatch, &section.text, &section.graph});
    writeEmptyView(out);
    // Lines and their parameters are separate tables. The terrain section repeats the pair with
    // the same entry writers, so a change to either writer affects both sections.
    writeTable(out, p.sectionLines, writeSectionLineEntry);
    writeTable(out, p.sectionLineParams, writeSectionLineParamsEntry);
    writeTable(out, p.terrainSectionLines, writeSectionLineEntry);
    writeTable(out, p.terrainSectionLineParams, writeSectionLineParamsEntry);
    writeTable(out, p.sectionReliefs, writeSectionReliefEntry);

    const SectionLayers& terrain = p.terrainSectionLayers;
    // The model file name follows the four layer names directly, as a fifth string.
    writeLayers(out, {&terrain.lines, &terrain.hatch, &terrain.text, &terrain.graph, &p.terrainModelFile});
    writeEmptyView(out);
    writeDrawingEntities(out, p.terrainModelEntities);
    writeCounted(out, p.terrainModelPlanes,
                 [](std::ostream& o, const Ref<GLPlaneDB>& plane) { writeTerrainPlane(o, *plane); });
    writeTable(out, p.terrainModelLevels, writeTerrainLevelsEntry);

    const SectionLayers& profile = p.profileLayers;
    writeProfileFiles(out, p.profileFile);
    writeLayers(out, {&profile.lines, &profile.hatch, &profile.text, &profile.graph});
    writeEmptyView(out);
    writeDrawingEntities(out, p.profileEntities);
    writeInt32(out, 0); // no information records

    const SectionLayers& cross = p.crossProfileLayers; // without a graph layer
    writeProfileFiles(out, p.crossProfileFile);
    // Three strings here against four for the profile; adding a fourth would displace the view and
    // the entities.
    writeLayers(out, {&cross.lines, &cross.hatch, &cross.text});
    writeEmptyView(out);
    writeDrawingEntities(out, p.crossProfileEntities);
    writeInt32(out, 0);
}

} // namespace

void writeConvertedProject(std::ostream& out, const DBProjectProxy& p)
{
    writeHeader(out, p);
    writeTable(out, p.points, writePointEntry);
    writeTable(out, p.lithology, writeLithologyEntry);
    writeTable(out, p.samples, writeSampleEntry);
    writeTable(out, p.waterLevels, writeWaterLevelEntry);
    writeTable(out, p.consistency, writeConsistencyEntry);
    writeLaboratory(out, p);
    writeStaticProbing(out, p);
    writeSections(out, p);
    writeTable(out, p.igkColumns, writeIgkColumnEntry);
    writeInt32(out, 0); // no subsidence
    writeTable(out, p.chemistry, writeChemistryEntry);
    // A single flag between two tables, with no count of its own.
    writeBool(out, p.stratigraphicOption);
    writeTable(out, p.stratigraphicIges, writeStratigraphicIgeEntry);
}

} // namespace kv
