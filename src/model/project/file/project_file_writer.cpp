/*
 * Serialises a project into the binary project file as one run of fields without section tags, so
 * the order of the write calls is the format itself. writeProjectFile sets the order of the
 * sections. Keyed collections go through writeTable, which puts the entry count first and hands
 * key and value to an entry writer; plain lists go through writeCounted. Groups whose length the
 * format fixes go out with no count, so adding or dropping a member there shifts everything after
 * it. The writers share no state but the stream.
 */
#include "model/project/file/project_file_writer.h"

#include "model/profiles/inform_record_io.h"
#include "model/project/file/drawing_entity_file.h"
#include "model/project/file/project_file_fields.h"
#include "platform/files.h"

namespace kv {

namespace {

/// Every member written as one byte gives its low byte.
std::uint8_t lowByte(int value)
{
    // Higher bits are lost without an error: 300 is stored as 44 and -1 as 255.
    return static_cast<std::uint8_t>(value & 0xFF);
}

void writeLowByte(std::ostream& out, int value)
{
    writeByte(out, lowByte(value));
}

// Adapts writeCounted to tables of pairs: each entry is split into key and value, so an entry
// writer takes three arguments and writes its own key. Entries follow the table's iteration order,
// and an empty table leaves just a zero count.
template <class Table, class WriteEntry>
void writeTable(std::ostream& out, const Table& table, WriteEntry writeEntry)
{
    writeCounted(out, table,
                 [&](std::ostream& o, const auto& entry) { writeEntry(o, entry.first, entry.second); });
}

// Gathers the header fields by position, so this list must keep the member order of ProjectHeader.
// The integer options are narrowed to one byte here, and writeProjectHeader then writes them as
// they are.
ProjectHeader headerOf(const IDBProject& project)
{
    return {lowByte(project.getGranGostLaboratory()),
            lowByte(project.getHeaderOptionB()),
            project.getFileName(),
            project.getCode(),
            project.getName(),
            project.getFolder(),
            lowByte(project.getTypeObject())};
}

void writeLabCodeValue(std::ostream& out, const LabCodeValue& value)
{
    writeLowByte(out, value.code);
    writeBool(out, value.flag);
    writeString(out, value.value);
}

void writeLabCodeText(std::ostream& out, const LabCodeText& text)
{
    writeLowByte(out, text.code);
    writeString(out, text.text);
}

/// A default row or a test triple: the file keeps their code and first three texts alike.
template <class Record>
void writeCodeAndThreeTexts(std::ostream& out, const Record& record)
{
    writeLowByte(out, record.code);
    writeString(out, record.text1);
    writeString(out, record.text2);
    writeString(out, record.text3);
}

// The triples carry a count, but the flags and the values after them do not: a reader has to know
// both lengths beforehand. Flags take one byte apiece, values a float.
void writeLabTestSet(std::ostream& out, int code, const LabTestSet& set)
{
    writeLowByte(out, code);
    writeCounted(out, set.triples, writeCodeAndThreeTexts<LabCodeTriple>);
    for (int flag : set.flags)
        writeLowByte(out, flag);
    for (float value : set.values)
        writeFloat(out, value);
}

// The texts follow the number without a count, so their quantity is part of the format.
void writeLabTableRow(std::ostream& out, const LabTableRow& row)
{
    writeInt32(out, row.value);
    for (const auto& text : row.texts)
        writeString(out, text);
}

void writeLaboratory(std::ostream& out, const IDBProject& project)
{
    // The braces fill LaboratoryDefaults by position; the order here is that of its members, not
    // the order of the fields in the file, which writeLaboratoryDefaults decides.
    writeLaboratoryDefaults(out, {project.getLabOptionA(), project.getLabOptionB(), project.getLabOptionC(),
                                  project.getCompressionInputUnit(), project.getLabDefaultValues(),
                                  project.getLabDefaultTexts(), project.getLabDefaultTriples(),
                                  project.getLabDefaultRows(), project.getLabNumbers()});
    writeTable(out, project.getLabSamples(), writeLabSampleEntry);
}

void writeSoundingSoilType(std::ostream& out, const std::wstring& igeName, int type)
{
    writeString(out, igeName);
    writeLowByte(out, type);
}

// Eight texts with no count, in the order of the list below. The list holds pointers, so the
// strings are not copied into it.
void writeProbeCalibration(std::ostream& out, const ProbeCalibration& c)
{
    for (const std::wstring* text :
         {&c.readingInterval, &c.kq, &c.kf, &c.ks, &c.zq, &c.zf, &c.rigName, &c.date})
        writeString(out, *text);
}

// Three tables keyed in different ways come first, then the calibrations, two flags and the graph
// options that apply to the project as a whole.
void writeStaticProbing(std::ostream& out, const IDBProject& project)
{
    writeTable(out, project.getSoundings(), writeSoundingEntry);
    writeTable(out, project.getSoundingSoilTypes(), writeSoundingSoilType);
    writeTable(out, project.getSoundingCoefficients(), writeSoundingCoefficientsEntry);
    writeProbingSettings(out, project.getProbeCalibrations(), project.getSoundingFlagA(),
                         project.getSoundingFlagB(), project.getSoundingGraphOptions());
}

// Writes the texts back to back with no count, so the length of the list at each call is part of
// the format. The callers take addresses of getter results, which needs getters that return
// references to strings held by the project.
void writeLayers(std::ostream& out, std::initializer_list<const std::wstring*> layers)
{
    for (const std::wstring* layer : layers)
        writeString(out, *layer);
}

// Bundles the three view values so that the section, terrain, profile and cross-profile views
// share the layout of writeDrawingView.
void writeView(std::ostream& out, int zoom, const PlanePoint& offset, const PlaneRect& rect)
{
    writeDrawingView(out, {zoom, offset, rect});
}

// Four groups in a row: sections, terrain model, profile and cross profile. Each opens its own
// drawing part with layer names and a view, but the groups differ in the number of texts and in
// what follows, so they cannot be folded into one loop without changing the format.
void writeSections(std::ostream& out, const IDBProject& p)
{
    writeLayers(out, {&p.getSectionLinesLayer(), &p.getSectionHatchLayer(), &p.getSectionTextLayer(),
                      &p.getSectionGraphLayer()});
    writeView(out, p.getSectionZoom(), p.getSectionViewOffset(), p.getSectionViewRect());
    writeTable(out, p.getSectionLines(), writeSectionLineEntry);
    writeTable(out, p.getSectionLineParams(), writeSectionLineParamsEntry);
    // The terrain section lines and their parameters precede the terrain layer names and view, and
    // reuse the entry layouts of the ordinary section lines.
    writeTable(out, p.getTerrainSectionLines(), writeSectionLineEntry);
    writeTable(out, p.getTerrainSectionLineParams(), writeSectionLineParamsEntry);
    writeTable(out, p.getSectionReliefs(), writeSectionReliefEntry);

    // Five texts here: four layers, then the terrain model file.
    writeLayers(out, {&p.getTerrainSectionLinesLayer(), &p.getTerrainSectionHatchLayer(),
                      &p.getTerrainSectionTextLayer(), &p.getTerrainSectionGraphLayer(),
                      &p.getTerrainModelFile()});
    writeView(out, p.getTerrainSectionZoom(), p.getTerrainSectionViewOffset(), p.getTerrainSectionViewRect());
    writeDrawingEntities(out, p.getTerrainModelEntities());
    // Planes have their own count and a shorter record than the entities before them. The
    // reference is dereferenced unchecked, so the list must hold no null planes.
    writeCounted(out, p.getTerrainModelPlanes(),
                 [](std::ostream& o, const Ref<GLPlaneDB>& plane) { writeTerrainPlane(o, *plane); });
    writeTable(out, p.getTerrainModelLevels(), writeTerrainLevelsEntry);

    // Six texts: the two file names come before the four layers.
    writeLayers(out, {&p.getProfileFile(), &p.getProfileGeologyFile(), &p.getProfileLinesLayer(),
                      &p.getProfileHatchLayer(), &p.getProfileTextLayer(), &p.getProfileGraphLayer()});
    writeView(out, p.getProfileZoom(), p.getProfileViewOffset(), p.getProfileViewRect());
    writeDrawingEntities(out, p.getProfileEntities());
    writeInformRecords(out, p.getProfileInforms());

    // The cross profile has no graph layer.
    writeLayers(out,
                {&p.getCrossProfileFile(), &p.getCrossProfileGeologyFile(), &p.getCrossProfileLinesLayer(),
                 &p.getCrossProfileHatchLayer(), &p.getCrossProfileTextLayer()});
    writeView(out, p.getCrossProfileZoom(), p.getCrossProfileViewOffset(), p.getCrossProfileViewRect());
    writeDrawingEntities(out, p.getCrossProfileEntities());
    writeInformRecords(out, p.getCrossProfileInforms());
}

void writeStratigraphy(std::ostream& out, const IDBProject& project)
{
    writeBool(out, project.getStratigraphicOption());
    writeTable(out, project.getStratigraphicIges(), writeStratigraphicIgeEntry);
}

// A byte count, then the raw bytes. An empty picture is stored as a count of 0 with nothing after
// it.
void writePictureBytes(std::ostream& out, const std::vector<std::uint8_t>& bytes)
{
    writeInt32(out, static_cast<std::int32_t>(bytes.size()));
    writeBytes(out, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace

void writeProjectHeader(std::ostream& out, const ProjectHeader& header)
{
    // The 12 bytes of the magic field and the 4 of the version make up the 16 that
    // isCurrentProjectHeader consumes; the project's own fields start right after them.
    writeBytes(out, kProjectFileMagic);
    writeInt32(out, kProjectFileVersion);
    writeByte(out, header.granGostLaboratory);
    writeByte(out, header.headerOptionB);
    writeString(out, header.fileName);
    writeString(out, header.code);
    writeString(out, header.name);
    writeString(out, header.folder);
    writeByte(out, header.typeObject);
}

void writeLaboratoryDefaults(std::ostream& out, const LaboratoryDefaults& defaults)
{
    writeBool(out, defaults.optionA);
    writeLowByte(out, defaults.optionB);
    writeLowByte(out, defaults.optionC);
    writeLowByte(out, defaults.compressionInputUnit);
    writeCounted(out, defaults.values, writeLabCodeValue);
    writeCounted(out, defaults.texts, writeLabCodeText);
    // The record type is spelled out because writeCounted deduces the type of its writer and
    // cannot do that from the bare name of a template.
    writeCounted(out, defaults.triples, writeCodeAndThreeTexts<LabCodeTriple>);
    writeCounted(out, defaults.rows, writeCodeAndThreeTexts<LabCodeRow>);
    // The numbers are stored as third, first, second. Sorting these lines would swap the values on
    // reading without any error.
    writeFloat(out, defaults.numbers.third);
    writeFloat(out, defaults.numbers.first);
    writeFloat(out, defaults.numbers.second);
}

// The coefficients go out as 32-bit words exactly as held, without conversion to a number and
// without a count.
void writeSoundingCoefficientsEntry(std::ostream& out, int key, const SoundingCoefficients& coefficients)
{
    writeLowByte(out, key);
    for (std::uint32_t bits : coefficients.bits)
        writeUInt32(out, bits);
}

// The calibrations are counted; the two flags and the graph options are not, the options taking
// one byte apiece.
void writeProbingSettings(std::ostream& out, const std::vector<ProbeCalibration>& calibrations, bool flagA,
                          bool flagB, const SoundingGraphOptions& options)
{
    writeCounted(out, calibrations, writeProbeCalibration);
    writeBool(out, flagA);
    writeBool(out, flagB);
    for (int option : options)
        writeLowByte(out, option);
}

// The zoom is an integer and the other six values are floats: the offset's x and y, then the
// rectangle's position and size.
void writeDrawingView(std::ostream& out, const DrawingView& view)
{
    writeInt32(out, view.zoom);
    for (float value : {view.offset.x, view.offset.y, view.rect.getX(), view.rect.getY(),
                        view.rect.getWidth(), view.rect.getHeight()})
        writeFloat(out, value);
}

// The kind is cut to one byte, then its texts follow with their count. A kind with no texts still
// gets a record, with a count of 0.
void writeTerrainLevelsEntry(std::ostream& out, int kind, const std::vector<std::wstring>& texts)
{
    writeLowByte(out, kind);
    writeCounted(out, texts, [](std::ostream& o, const std::wstring& text) { writeString(o, text); });
}

void writePointEntry(std::ostream& out, const std::wstring& name, const PointEntry& point)
{
    writeString(out, name);
    writeByte(out, static_cast<std::uint8_t>(point.kind));
    // A point may have several records or none; the count tells a reader where the next point
    // begins. Coordinates, pickets and offsets are kept as texts, so they are stored as held, with
    // no numeric rounding.
    writeCounted(out, point.records, [](std::ostream& o, const PointRecord& r) {
        for (const std::wstring* text :
             {&r.x, &r.y, &r.z, &r.picketNumber, &r.picketPlus, &r.rightOffset, &r.leftOffset})
            writeString(o, *text);
        writeByte(o, static_cast<std::uint8_t>(r.boreholeCategory));
        writeByte(o, static_cast<std::uint8_t>(r.profileKind));
    });
}

void writeLithologyEntry(std::ostream& out, const TextPair& key, const TextPair& value)
{
    writeString(out, key.first);
    writeString(out, key.second);
    writeString(out, value.first);
    writeString(out, value.second);
}

void writeSampleEntry(std::ostream& out, const TextPair& key, SampleKind kind)
{
    writeString(out, key.first);
    writeString(out, key.second);
    writeByte(out, static_cast<std::uint8_t>(kind));
}

void writeWaterLevelEntry(std::ostream& out, const TextPair& key, const WaterLevelValue& value)
{
    writeString(out, key.first);
    writeString(out, key.second);
    // The date is three full integers, unlike the level kind and horizon below, which take one
    // byte each.
    writeInt32(out, value.year);
    writeInt32(out, value.month);
    writeInt32(out, value.day);
    writeByte(out, static_cast<std::uint8_t>(value.levelKind));
    writeLowByte(out, value.horizon);
}

void writeConsistencyEntry(std::ostream& out, const TextPair& key, ConsistencyCode code)
{
    writeString(out, key.first);
    writeString(out, key.second);
    writeLowByte(out, code);
}

// The key is followed by nested counted lists, and their counts are what marks the end of the
// sample, as no total size is stored. The lists differ in layout, so their order must stay as it
// is.
void writeLabSampleEntry(std::ostream& out, const TextPair& key, const LabSampleData& sample)
{
    writeString(out, key.first);
    writeString(out, key.second);
    writeInt32(out, sample.number);
    writeString(out, sample.text);
    writeCounted(out, sample.values, writeLabCodeValue);
    writeLowByte(out, sample.kind);
    writeString(out, sample.kindText);
    writeTable(out, sample.texts, [](std::ostream& o, int code, const std::wstring& text) {
        writeLowByte(o, code);
        writeString(o, text);
    });
    // Two levels of counts: a code with two texts gives the code byte, a count of 2, then two
    // pairs of code byte and text.
    writeTable(out, sample.textLists, [](std::ostream& o, int code, const std::vector<LabCodeText>& list) {
        writeLowByte(o, code);
        writeCounted(o, list, writeLabCodeText);
    });
    writeTable(out, sample.testSets, writeLabTestSet);
    writeCounted(out, sample.rows, writeCodeAndThreeTexts<LabCodeRow>);
    writeCounted(out, sample.tableRows, writeLabTableRow);
}

// The kind byte sits between the point name and the other two key texts. The texts of a reading
// have no count of their own; the count covers the readings.
void writeSoundingEntry(std::ostream& out, const TripleTextEntry& key, const SoundingReadings& readings)
{
    writeString(out, key.pointName);
    writeLowByte(out, key.kind);
    writeString(out, key.text);
    writeString(out, key.date);
    writeCounted(out, readings, [](std::ostream& o, const SoundingReading& reading) {
        for (const auto& text : reading.texts)
            writeString(o, text);
    });
}

// Points keep the order of the line, each as the excavation name and its integer position.
void writeSectionLineEntry(std::ostream& out, const std::wstring& name, const SectionPoints& points)
{
    writeString(out, name);
    writeCounted(out, points, [](std::ostream& o, const SectionPointRef& point) {
        writeString(o, point.excavation);
        writeInt32(o, point.position);
    });
}

// Fields are grouped by type, names, distances, elevations, with the start before the end in each
// pair. Distances are integers and elevations are floats.
void writeSectionLineParamsEntry(std::ostream& out, const std::wstring& name, const SectionLineParams& params)
{
    writeString(out, name);
    writeString(out, params.startName);
    writeString(out, params.endName);
    writeInt32(out, params.startDistance);
    writeInt32(out, params.endDistance);
    writeFloat(out, params.startElevation);
    writeFloat(out, params.endElevation);
}

void writeSectionReliefEntry(std::ostream& out, const TextPair& excavations, const ReliefSteps& steps)
{
    writeString(out, excavations.first);
    writeString(out, excavations.second);
    writeCounted(out, steps, [](std::ostream& o, const ReliefStep& step) {
        writeString(o, step.increment);
        writeString(o, step.relativeMark);
    });
}

void writeIgkColumnEntry(std::ostream& out, const std::wstring& columnName,
                         const std::wstring& excavationName)
{
    writeString(out, columnName);
    writeString(out, excavationName);
}

// The values follow the two key texts without a count, so their number and order belong to the
// format.
void writeChemistryEntry(std::ostream& out, const TextPair& key, const ChemistryAnalysis& analysis)
{
    writeString(out, key.first);
    writeString(out, key.second);
    for (const auto& value : analysis.values)
        writeString(out, value);
}

void writeStratigraphicIgeEntry(std::ostream& out, const std::wstring& igeName,
                                const StratigraphicParam& param)
{
    writeString(out, igeName);
    // The file's order of the three leading values.
    writeInt32(out, param.order2);
    writeInt32(out, param.order3);
    writeInt32(out, param.order1);
    // kColumnLayerIndexTexts holds pointers to members of the index, so the order of that table
    // sets the order of these texts in the file. They use the one-byte index codes, not the
    // writeString layout of the name above.
    for (const auto text : kColumnLayerIndexTexts)
        writeIndexText(out, param.index.*text);
    writePictureBytes(out, param.index.picture);
    writeLowByte(out, param.index.pictureIsSvg);
    writeInt32(out, param.groundCode);
    writeInt32(out, param.featureCode);
    writeInt32(out, param.backgroundCode);
    // The hatch picture has the same layout as the index picture, byte count, bytes, one-byte SVG
    // mark, but stands after the three codes.
    writePictureBytes(out, param.hatchPicture);
    writeLowByte(out, param.hatchIsSvg);
}

// Writes the header and then the sections in the order of the format. Collections that are empty
// still leave their zero counts, so the later sections keep their place in the sequence.
void writeProjectFile(std::ostream& out, const IDBProject& project)
{
    writeProjectHeader(out, headerOf(project));
    writeTable(out, project.getPoints(), writePointEntry);
    writeTable(out, project.getLithology(), writeLithologyEntry);
    writeTable(out, project.getSamples(), writeSampleEntry);
    writeTable(out, project.getWaterLevels(), writeWaterLevelEntry);
    writeTable(out, project.getConsistency(), writeConsistencyEntry);
    writeLaboratory(out, project);
    writeStaticProbing(out, project);
    writeSections(out, project);
    writeTable(out, project.getIgkColumns(), writeIgkColumnEntry);
    // The subsidence maps have no stored layout; their count is always 0.
    writeInt32(out, 0);
    writeTable(out, project.getChemistry(), writeChemistryEntry);
    writeStratigraphy(out, project);
}

// The path is left to saveFileWith, which receives a callback that writes the whole project to the
// stream it is given; writeProjectFile itself works on any stream. The callback holds the project
// by reference.
void saveProjectFile(const QString& path, const IDBProject& project)
{
    saveFileWith(path, [&project](std::ostream& out) { writeProjectFile(out, project); });
}

} // namespace kv
