/*
 * Turns the bytes of a project file into a new DBProject. `create` checks the header and hands the
 * bytes after it to a ProjectFileReader, which walks the sections once from front to back. Its
 * read functions share one ByteReader whose position is the only guide to what comes next, so a
 * field left out, added or moved shifts the meaning of everything behind it. Keyed entries pass
 * through `keep`, which lists the repeated ones in `leftOut_`. An MException on the way drops both
 * the project and that list.
 */
#include "model/project/file/db_from_file_v104_factory.h"

#include "base/mexception.h"
#include "model/profiles/inform_record_io.h"
#include "model/project/file/drawing_entity_file.h"
#include "model/project/file/project_file_fields.h"

#include <initializer_list>
#include <utility>

namespace kv {

namespace {

const std::wstring kNotAProjectError = L"Файл не является проектом Kelvora версии 104";
const std::wstring kSubsidenceError =
    L"Проект содержит данные просадочности, которые эта версия программы прочитать не может";
// Ends in a space because `create` appends the file's path and then the reason.
const std::wstring kReadError = L"Не удалось прочитать проект ";
const std::wstring kTrailingBytesError = L"Файл повреждён: после последнего раздела проекта есть ещё данные";

// The fewest bytes an entry of each table takes: every text at least its count.
constexpr std::size_t kText = kTextMinimumSize;
// Counts a four-byte field: an integer, a float or the count in front of a nested list. The sizes
// below go to `readCount`, so a size must be changed together with the read function of its entry.
constexpr std::size_t kInt = 4;
constexpr std::size_t kPointSize = kText + 1 + kInt;
constexpr std::size_t kPointRecordSize = 7 * kText + 2;
constexpr std::size_t kLithologySize = 4 * kText;
// Two key texts and one byte, which fits both the samples and the consistency table.
constexpr std::size_t kSampleSize = 2 * kText + 1;
constexpr std::size_t kWaterLevelSize = 2 * kText + 3 * kInt + 2;
constexpr std::size_t kLabCodeValueSize = 1 + 1 + kText;
constexpr std::size_t kLabCodeTextSize = 1 + kText;
constexpr std::size_t kLabCodeTripleSize = 1 + 3 * kText;
// The first byte is the code that `readCodedMap` takes before `readLabTestSet` starts. The
// triples' count, the flags as bytes and the values as floats follow.
constexpr std::size_t kLabTestSetSize = 1 + kInt + 4 + 4 * kInt;
constexpr std::size_t kLabTableRowSize = kInt + 6 * kText;
// In reading order: the two key texts, the number, the text, the count of values, the kind and its
// text. The last five integers are the counts of texts, text lists, test sets, rows and table
// rows, all zero in the smallest sample.
constexpr std::size_t kLabSampleSize = 2 * kText + kInt + kText + kInt + 1 + kText + 5 * kInt;
constexpr std::size_t kSoundingSize = kText + 1 + 2 * kText + kInt;
constexpr std::size_t kReadingSize = 5 * kText;
constexpr std::size_t kSoilTypeSize = kText + 1;
// A key byte and three four-byte patterns make 13 bytes; with no text in it, the entry has a fixed
// size.
constexpr std::size_t kCoefficientsSize = 1 + 3 * kInt;
constexpr std::size_t kCalibrationSize = 8 * kText;
constexpr std::size_t kSectionLineSize = kText + kInt;
constexpr std::size_t kSectionPointSize = kText + kInt;
// The four integers stand for two whole distances and two float elevations, which take the same
// room.
constexpr std::size_t kSectionParamsSize = 3 * kText + 4 * kInt;
constexpr std::size_t kReliefSize = 2 * kText + kInt;
constexpr std::size_t kReliefStepSize = 2 * kText;
constexpr std::size_t kLevelsSize = 1 + kInt;
constexpr std::size_t kIgkColumnSize = 2 * kText;
constexpr std::size_t kChemistrySize = 32 * kText;
// The name, three order numbers, eleven index texts, the picture's byte count and flag, three
// codes, then the hatch picture's byte count and flag. Both pictures are taken as empty here.
constexpr std::size_t kStratigraphicSize = kText + 3 * kInt + 11 * kText + kInt + 1 + 3 * kInt + kInt + 1;

/// Inserts unless an equal key is there, which then stays. Hinted at the end, so that a file in the
/// table's own order costs a comparison or two an entry.
template <class Table, class Value>
bool insertKeepingFirst(Table& table, const typename Table::key_type& key, Value&& value)
{
    // `emplace_hint` returns only an iterator, so the size tells whether the entry went in: a
    // table of 5 that still has 5 held the key already, and the result is false. The value may be
    // used up either way, so callers must not read it afterwards.
    const std::size_t size = table.size();
    table.emplace_hint(table.end(), key, std::forward<Value>(value));
    return table.size() != size;
}

/// Reads the sections in file order into a new project.
class ProjectFileReader
{
public:
    // Keeps references only: the reader, the project and the list must outlive this object.
    ProjectFileReader(ByteReader& reader, DBProject& project, std::vector<LeftOutEntry>& leftOut)
        : r_(reader), p_(project), leftOut_(leftOut)
    {}

    void read()
    {
        // No section is searched for; it begins where the one before it stopped. These calls
        // therefore stand in the file's order and cannot be swapped, even where two sections have
        // nothing to do with each other.
        readHeader();
        readPoints();
        readPerDepthTables();
        readLaboratory();
        readStaticProbing();
        readSections();
        readIgkColumns();
        readSubsidence();
        readChemistry();
        readStratigraphy();
        // Bytes after the last section would be lost by the next save.
        if (!r_.atEnd())
            throw MException(kTrailingBytesError);
    }

private:
    std::wstring text() { return r_.readSizedString(); }
    int byte() { return r_.readByte(); }

    /// Calls `readEntry` once for each entry of a counted list.
    template <class ReadEntry>
    void forEach(std::size_t entrySize, ReadEntry readEntry)
    {
        // The count is read once, before the first entry. A count of 0 leaves the reader just
        // behind it and calls nothing.
        for (std::size_t n = r_.readCount(entrySize); n > 0; --n)
            readEntry();
    }

    // Reads a counted list into a vector in file order. Repeated elements stay, unlike in the
    // keyed tables, which go through `keep`.
    template <class Element, class ReadElement>
    std::vector<Element> readList(std::size_t elementSize, ReadElement readElement)
    {
        // The list gets its full length at once, so Element needs a default constructor; the loop
        // then overwrites the elements one by one.
        std::vector<Element> list(r_.readCount(elementSize));
        for (Element& element : list)
            element = readElement();
        return list;
    }

    // Records an entry that was not added. The caller's insertion runs while the arguments are
    // evaluated, so the entry's bytes are already consumed by then and the next entry starts at
    // the right place whether or not this one was taken.
    void keep(bool added, ProjectTable table, std::wstring point, std::wstring depth = {})
    {
        if (!added)
            leftOut_.push_back({table, std::move(point), std::move(depth)});
    }

    // Two separate statements fix which text is read first; as two arguments of one call, the
    // reads could happen in either order.
    TextPair readKey()
    {
        TextPair key;
        key.first = text();
        key.second = text();
        return key;
    }

    void readHeader()
    {
        // The first byte here is the one right behind the header that `create` has checked.
        p_.setGranGostLaboratory(byte());
        p_.setHeaderOptionB(byte());
        p_.setFileName(text());
        p_.setCode(text());
        p_.setName(text());
        p_.setFolder(text());
        p_.setTypeObject(byte());
    }

    PointRecord readPointRecord()
    {
        PointRecord record;
        // The order of the pointers is the order of the texts in the file, so a new text must be
        // listed at its place in the file, not at its place in PointRecord.
        for (std::wstring* t : {&record.x, &record.y, &record.z, &record.picketNumber, &record.picketPlus,
                                &record.rightOffset, &record.leftOffset})
            *t = text();
        record.boreholeCategory = static_cast<BoreholeCategory>(byte());
        record.profileKind = static_cast<ProfileKind>(byte());
        return record;
    }

    // Builds the table aside and hands it to the project whole. When a name such as "5" comes
    // twice, the second point is still read to its end with its records, then listed under "5"
    // with no depth.
    void readPoints()
    {
        PointTable points;
        forEach(kPointSize, [&] {
            const std::wstring name = text();
            PointEntry point;
            point.kind = static_cast<ExcavationKind>(byte());
            point.records = readList<PointRecord>(kPointRecordSize, [&] { return readPointRecord(); });
            keep(insertKeepingFirst(points, name, std::move(point)), ProjectTable::Points, name);
        });
        p_.setPoints(std::move(points));
    }

    /// A per-depth table: each entry its key, then what `readValue` reads.
    template <class Table, class ReadValue>
    Table readPerDepthTable(ProjectTable name, std::size_t entrySize, ReadValue readValue)
    {
        Table table;
        forEach(entrySize, [&] {
            // The key needs its own statement: read inside the call below, it could be taken after
            // the value. The value is read even for a repeated key, since its bytes have to be
            // passed over anyway.
            const TextPair key = readKey();
            keep(insertKeepingFirst(table, key, readValue()), name, key.first, key.second);
        });
        return table;
    }

    void readPerDepthTables()
    {
        // A lithology value is itself a pair of texts, so `readKey` reads it too: four texts an
        // entry, the first two being the key.
        p_.setLithology(readPerDepthTable<LithologyTable>(ProjectTable::Lithology, kLithologySize,
                                                          [&] { return readKey(); }));
        p_.setSamples(readPerDepthTable<SampleTable>(ProjectTable::Samples, kSampleSize,
                                                     [&] { return static_cast<SampleKind>(byte()); }));
        p_.setWaterLevels(readPerDepthTable<WaterLevelTable>(ProjectTable::WaterLevels, kWaterLevelSize, [&] {
            WaterLevelValue value;
            value.year = r_.readInt32();
            value.month = r_.readInt32();
            value.day = r_.readInt32();
            value.levelKind = static_cast<WaterLevelKind>(byte());
            value.horizon = byte();
            return value;
        }));
        p_.setConsistency(readPerDepthTable<ConsistencyTable>(ProjectTable::Consistency, kSampleSize,
                                                              [&] { return ConsistencyCode{byte()}; }));
    }

    // Reads one coded value, both for the laboratory's defaults and for the values of a sample.
    LabCodeValue readLabCodeValue()
    {
        LabCodeValue value;
        value.code = byte();
        value.flag = r_.readBool();
        value.value = text();
        return value;
    }

    LabCodeText readLabCodeText()
    {
        LabCodeText entry;
        entry.code = byte();
        entry.text = text();
        return entry;
    }

    // Serves LabCodeTriple and LabCodeRow alike: they are separate types with the same layout in
    // the file, a code byte and three texts.
    template <class Triple>
    Triple readCodeAndThreeTexts()
    {
        Triple triple;
        triple.code = byte();
        triple.text1 = text();
        triple.text2 = text();
        triple.text3 = text();
        return triple;
    }

    // Starts after the set's code, which `readCodedMap` has already taken as the map key.
    LabTestSet readLabTestSet()
    {
        LabTestSet set;
        set.triples = readList<LabCodeTriple>(kLabCodeTripleSize,
                                              [&] { return readCodeAndThreeTexts<LabCodeTriple>(); });
        // No count precedes the flags or the values; the array lengths in LabTestSet decide how
        // many are read, so changing one changes the file format.
        for (int& flag : set.flags)
            flag = byte();
        for (float& value : set.values)
            value = r_.readFloat();
        return set;
    }

    LabTableRow readLabTableRow()
    {
        LabTableRow row;
        row.value = r_.readInt32();
        for (auto& t : row.texts)
            t = text();
        return row;
    }

    /// A coded map of a sample; a repeated code is reported as the sample's.
    template <class Value, class ReadValue>
    std::map<int, Value> readCodedMap(std::size_t entrySize, const TextPair& sample, ReadValue readValue)
    {
        std::map<int, Value> map;
        forEach(entrySize, [&] {
            const int code = byte();
            // `readValue` runs before `try_emplace` looks at the code, so a repeated one is
            // consumed as well. Codes 3, 5, 3 give a map of two entries, the first 3 among them,
            // and one left-out entry carrying the sample's key.
            keep(map.try_emplace(code, readValue()).second, ProjectTable::LabSamples, sample.first,
                 sample.second);
        });
        return map;
    }

    void readLabSample()
    {
        // Read first because the coded maps below report their repeats under it. Those reports
        // come before the sample's own, so a repeated sample with a repeated code inside adds two
        // equal entries to the list.
        const TextPair key = readKey();
        LabSampleData sample;
        sample.number = r_.readInt32();
        sample.text = text();
        sample.values = readList<LabCodeValue>(kLabCodeValueSize, [&] { return readLabCodeValue(); });
        sample.kind = byte();
        sample.kindText = text();
        sample.texts = readCodedMap<std::wstring>(kLabCodeTextSize, key, [&] { return text(); });
        // An entry takes at least 5 bytes: its code and the count of its inner list, which may be
        // 0.
        sample.textLists = readCodedMap<std::vector<LabCodeText>>(1 + kInt, key, [&] {
            return readList<LabCodeText>(kLabCodeTextSize, [&] { return readLabCodeText(); });
        });
        sample.testSets = readCodedMap<LabTestSet>(kLabTestSetSize, key, [&] { return readLabTestSet(); });
        sample.rows =
            readList<LabCodeRow>(kLabCodeTripleSize, [&] { return readCodeAndThreeTexts<LabCodeRow>(); });
        sample.tableRows = readList<LabTableRow>(kLabTableRowSize, [&] { return readLabTableRow(); });
        // The sample is offered only when it is complete, and a refusal here leaves out the whole
        // of it.
        keep(p_.addLabSample(key, sample), ProjectTable::LabSamples, key.first, key.second);
    }

    void readLaboratory()
    {
        p_.setLabOptionA(r_.readBool());
        p_.setLabOptionB(byte());
        p_.setLabOptionC(byte());
        p_.setCompressionInputUnit(byte());
        p_.setLabDefaultValues(readList<LabCodeValue>(kLabCodeValueSize, [&] { return readLabCodeValue(); }));
        p_.setLabDefaultTexts(readList<LabCodeText>(kLabCodeTextSize, [&] { return readLabCodeText(); }));
        p_.setLabDefaultTriples(readList<LabCodeTriple>(
            kLabCodeTripleSize, [&] { return readCodeAndThreeTexts<LabCodeTriple>(); }));
        p_.setLabDefaultRows(
            readList<LabCodeRow>(kLabCodeTripleSize, [&] { return readCodeAndThreeTexts<LabCodeRow>(); }));
        LabNumbers numbers;
        // The file keeps the third number in front of the other two; the order of these reads is
        // right as it stands.
        numbers.third = r_.readFloat();
        numbers.first = r_.readFloat();
        numbers.second = r_.readFloat();
        p_.setLabNumbers(numbers);
        forEach(kLabSampleSize, [&] { readLabSample(); });
    }

    SoundingReading readReading()
    {
        SoundingReading reading;
        for (auto& t : reading.texts)
            t = text();
        return reading;
    }

    ProbeCalibration readCalibration()
    {
        ProbeCalibration c;
        for (std::wstring* t : {&c.readingInterval, &c.kq, &c.kf, &c.ks, &c.zq, &c.zf, &c.rigName, &c.date})
            *t = text();
        return c;
    }

    // Reads the soundings, the soil types, the coefficients, the calibrations and the options, one
    // straight after the other.
    void readStaticProbing()
    {
        forEach(kSoundingSize, [&] {
            TripleTextEntry key;
            key.pointName = text();
            key.kind = byte();
            key.text = text();
            key.date = text();
            const SoundingReadings readings =
                readList<SoundingReading>(kReadingSize, [&] { return readReading(); });
            // The key has four parts, but only the point name is reported. Soundings of one point
            // that differ in kind, text or date can therefore not be told apart in the list.
            keep(p_.addSounding(key, readings), ProjectTable::Soundings, key.pointName);
        });
        forEach(kSoilTypeSize, [&] {
            const std::wstring igeName = text();
            const int type = byte();
            keep(p_.addSoundingSoilType(igeName, type), ProjectTable::SoundingSoilTypes, igeName);
        });
        SoundingCoefficientTable coefficients;
        forEach(kCoefficientsSize, [&] {
            const int key = byte();
            SoundingCoefficients values;
            // Taken as raw 32-bit patterns and not as floats, so whatever was stored passes
            // through bit for bit.
            for (std::uint32_t& bits : values.bits)
                bits = r_.readUInt32();
            // A numeric key is reported as its decimal text: key 7 becomes "7", with an empty
            // depth.
            keep(coefficients.try_emplace(key, values).second, ProjectTable::SoundingCoefficients,
                 std::to_wstring(key));
        });
        p_.setSoundingCoefficients(coefficients);
        p_.setProbeCalibrations(
            readList<ProbeCalibration>(kCalibrationSize, [&] { return readCalibration(); }));
        p_.setSoundingFlagA(r_.readBool());
        p_.setSoundingFlagB(r_.readBool());
        SoundingGraphOptions options{};
        // The length of SoundingGraphOptions sets how many bytes are read; the file gives no
        // count.
        for (int& option : options)
            option = byte();
        p_.setSoundingGraphOptions(options);
    }

    // Reads a table of named lines. `add` is the DBProject member that takes a line and tells
    // whether it was new, which lets the section lines and the terrain section lines share this
    // code while `table` keeps their reports apart.
    template <class Add>
    void readSectionLines(ProjectTable table, Add add)
    {
        forEach(kSectionLineSize, [&] {
            const std::wstring name = text();
            const SectionPoints points = readList<SectionPointRef>(kSectionPointSize, [&] {
                SectionPointRef point;
                point.excavation = text();
                point.position = r_.readInt32();
                return point;
            });
            keep((p_.*add)(name, points), table, name);
        });
    }

    // The counterpart of `readSectionLines` for the parameters of the lines. The two tables are
    // read independently: a name found in only one of them is not checked here.
    template <class Add>
    void readSectionLineParams(ProjectTable table, Add add)
    {
        forEach(kSectionParamsSize, [&] {
            const std::wstring name = text();
            SectionLineParams params;
            params.startName = text();
            params.endName = text();
            params.startDistance = r_.readInt32();
            params.endDistance = r_.readInt32();
            params.startElevation = r_.readFloat();
            params.endElevation = r_.readFloat();
            keep((p_.*add)(name, params), table, name);
        });
    }

    void readReliefs()
    {
        forEach(kReliefSize, [&] {
            const TextPair key = readKey();
            // The steps are a plain list in file order; only the pair of texts in front of them
            // must be unique.
            const ReliefSteps steps = readList<ReliefStep>(kReliefStepSize, [&] {
                ReliefStep step;
                step.increment = text();
                step.relativeMark = text();
                return step;
            });
            keep(p_.addSectionRelief(key, steps), ProjectTable::SectionReliefs, key.first, key.second);
        });
    }

    // Reads the entities, then the planes, then the level texts by kind. The planes need no kind
    // code, as their list holds nothing else.
    void readTerrainModel()
    {
        p_.setTerrainModelEntities(readDrawingEntities(r_));
        p_.setTerrainModelPlanes(
            readList<Ref<GLPlaneDB>>(kTerrainPlaneMinimumSize, [&] { return readTerrainPlane(r_); }));
        TerrainLevelTable levels;
        forEach(kLevelsSize, [&] {
            const int kind = byte();
            auto texts = readList<std::wstring>(kText, [&] { return text(); });
            // The texts are read in the statement before, so a repeated kind loses only its texts
            // and not the reader's place.
            keep(levels.try_emplace(kind, std::move(texts)).second, ProjectTable::TerrainModelLevels,
                 std::to_wstring(kind));
        });
        p_.setTerrainModelLevels(levels);
    }

    using TextSetter = void (IDBProject::*)(const std::wstring&);

    /// The layer names and file paths of a drawing space, in the order the file keeps them.
    void readTexts(std::initializer_list<TextSetter> setters)
    {
        // One setter consumes one text. A setter missing from a list or out of place would put
        // later texts into the wrong fields without any error at that point.
        for (const TextSetter set : setters)
            (p_.*set)(text());
    }

    /// The zoom, offset and rectangle of a drawing space's view.
    void readView(void (IDBProject::*setZoom)(int), void (IDBProject::*setOffset)(const PlanePoint&),
                  void (IDBProject::*setRect)(const PlaneRect&))
    {
        (p_.*setZoom)(r_.readInt32());
        // Filled by separate statements so that x is read before y; the rectangle below follows
        // the same rule, origin before size.
        PlanePoint offset;
        offset.x = r_.readFloat();
        offset.y = r_.readFloat();
        (p_.*setOffset)(offset);
        PlaneRect rect;
        rect.origin.x = r_.readFloat();
        rect.origin.y = r_.readFloat();
        rect.size.x = r_.readFloat();
        rect.size.y = r_.readFloat();
        (p_.*setRect)(rect);
    }

    // Reads four drawing spaces in turn: sections, terrain sections, profile and cross profile.
    // All four start with texts and a view, but what follows differs, so they are spelled out and
    // not looped over.
    void readSections()
    {
        readTexts({&IDBProject::setSectionLinesLayer, &IDBProject::setSectionHatchLayer,
                   &IDBProject::setSectionTextLayer, &IDBProject::setSectionGraphLayer});
        readView(&IDBProject::setSectionZoom, &IDBProject::setSectionViewOffset,
                 &IDBProject::setSectionViewRect);
        // Lines and parameters alternate, first for the sections and then for the terrain
        // sections; the reliefs close the group.
        readSectionLines(ProjectTable::SectionLines, &DBProject::addSectionLine);
        readSectionLineParams(ProjectTable::SectionLineParams, &DBProject::addSectionLineParams);
        readSectionLines(ProjectTable::TerrainSectionLines, &DBProject::addTerrainSectionLine);
        readSectionLineParams(ProjectTable::TerrainSectionLineParams,
                              &DBProject::addTerrainSectionLineParams);
        readReliefs();

        // Has one text more than the sections above, the terrain model's file, which comes last.
        readTexts({&IDBProject::setTerrainSectionLinesLayer, &IDBProject::setTerrainSectionHatchLayer,
                   &IDBProject::setTerrainSectionTextLayer, &IDBProject::setTerrainSectionGraphLayer,
                   &IDBProject::setTerrainModelFile});
        readView(&IDBProject::setTerrainSectionZoom, &IDBProject::setTerrainSectionViewOffset,
                 &IDBProject::setTerrainSectionViewRect);
        // Belongs behind the terrain view and before the profile's texts, where the file has it.
        readTerrainModel();

        readTexts({&IDBProject::setProfileFile, &IDBProject::setProfileGeologyFile,
                   &IDBProject::setProfileLinesLayer, &IDBProject::setProfileHatchLayer,
                   &IDBProject::setProfileTextLayer, &IDBProject::setProfileGraphLayer});
        readView(&IDBProject::setProfileZoom, &IDBProject::setProfileViewOffset,
                 &IDBProject::setProfileViewRect);
        // The entities come before the inform records, here and in the cross profile.
        p_.setProfileEntities(readDrawingEntities(r_));
        p_.setProfileInforms(readInformRecords(r_));

        // The cross profile has no graph layer.
        readTexts({&IDBProject::setCrossProfileFile, &IDBProject::setCrossProfileGeologyFile,
                   &IDBProject::setCrossProfileLinesLayer, &IDBProject::setCrossProfileHatchLayer,
                   &IDBProject::setCrossProfileTextLayer});
        readView(&IDBProject::setCrossProfileZoom, &IDBProject::setCrossProfileViewOffset,
                 &IDBProject::setCrossProfileViewRect);
        p_.setCrossProfileEntities(readDrawingEntities(r_));
        p_.setCrossProfileInforms(readInformRecords(r_));
    }

    void readIgkColumns()
    {
        forEach(kIgkColumnSize, [&] {
            const std::wstring column = text();
            const std::wstring excavation = text();
            // Only the column is reported when the pair is refused; the excavation does not appear
            // in the list.
            keep(p_.addIgkColumn(column, excavation), ProjectTable::IgkColumns, column);
        });
    }

    // The section may hold nothing but a zero count, which is 4 bytes. Another count ends the
    // reading with an error, and `create` then gives up the whole project.
    void readSubsidence()
    {
        // The layout of the subsidence maps is not known, so nothing after a filled one can be found.
        if (r_.readInt32() != 0)
            throw MException(kSubsidenceError);
    }

    void readChemistry()
    {
        forEach(kChemistrySize, [&] {
            const TextPair key = readKey();
            ChemistryAnalysis analysis;
            // The number of texts comes from the length of `values`, not from the file.
            for (auto& value : analysis.values)
                value = text();
            keep(p_.addChemistry(key, analysis), ProjectTable::Chemistry, key.first, key.second);
        });
    }

    // Reads a byte count and that many bytes. A count of 0 gives an empty picture.
    std::vector<std::uint8_t> readPicture()
    {
        const std::string bytes = r_.readBytes(r_.readCount(1));
        // Converts char by char into unsigned bytes: a char of -1 becomes 255, so the bit pattern
        // stays.
        return {bytes.begin(), bytes.end()};
    }

    void readStratigraphy()
    {
        p_.setStratigraphicOption(r_.readBool());
        forEach(kStratigraphicSize, [&] {
            const std::wstring igeName = text();
            StratigraphicParam param;
            // The file's order is second, third, first; the names follow the fields, not their
            // places in the file.
            param.order2 = r_.readInt32();
            param.order3 = r_.readInt32();
            param.order1 = r_.readInt32();
            // The list of member pointers sets both the number of index texts and their order, so
            // it has to agree with the eleven texts counted in `kStratigraphicSize`.
            for (const auto t : kColumnLayerIndexTexts)
                param.index.*t = readIndexText(r_);
            param.index.picture = readPicture();
            param.index.pictureIsSvg = byte();
            param.groundCode = r_.readInt32();
            param.featureCode = r_.readInt32();
            param.backgroundCode = r_.readInt32();
            // The hatch picture lies behind the three codes, apart from the index picture, though
            // both have the same layout of bytes and flag.
            param.hatchPicture = readPicture();
            param.hatchIsSvg = byte();
            keep(p_.addStratigraphicIge(igeName, param), ProjectTable::StratigraphicIges, igeName);
        });
    }

    ByteReader& r_;
    DBProject& p_;
    std::vector<LeftOutEntry>& leftOut_;
};

} // namespace

// The switch has no default, so a compiler can point out an enumerator added without a name. A
// value outside the enumeration gets an empty text.
std::wstring projectTableName(ProjectTable table)
{
    switch (table) {
    case ProjectTable::Points:
        return L"Ведомость координат";
    case ProjectTable::Lithology:
        return L"Литология";
    case ProjectTable::Samples:
        return L"Пробы";
    case ProjectTable::WaterLevels:
        return L"Грунтовые воды";
    case ProjectTable::Consistency:
        return L"Консистенция";
    case ProjectTable::LabSamples:
        return L"Лаборатория";
    case ProjectTable::Soundings:
        return L"Статическое зондирование";
    case ProjectTable::SoundingSoilTypes:
        return L"Типы грунтов статического зондирования";
    case ProjectTable::SoundingCoefficients:
        return L"Коэффициенты статического зондирования";
    case ProjectTable::SectionLines:
        return L"Линии разрезов";
    case ProjectTable::SectionLineParams:
        return L"Параметры линий разрезов";
    case ProjectTable::TerrainSectionLines:
        return L"Линии разрезов по модели рельефа";
    case ProjectTable::TerrainSectionLineParams:
        return L"Параметры линий разрезов по модели рельефа";
    case ProjectTable::SectionReliefs:
        return L"Рельеф разрезов";
    case ProjectTable::TerrainModelLevels:
        return L"Уровни модели рельефа";
    case ProjectTable::IgkColumns:
        return L"Колонки ИГК";
    case ProjectTable::Chemistry:
        return L"Химические анализы";
    case ProjectTable::StratigraphicIges:
        return L"Стратиграфия ИГЭ";
    }
    return {};
}

DBFromFilev104Factory::DBFromFilev104Factory(QString path, std::string bytes)
    : path_(std::move(path)), bytes_(std::move(bytes))
{}

Ref<DBProject> DBFromFilev104Factory::create()
{
    // Makes the list describe this call alone, also when the header is refused below.
    leftOut_.clear();
    std::size_t offset = 0;
    // Sets `offset` to where the sections begin. The check stands outside the try block, so its
    // errors leave without the file's path in front.
    if (!isCurrentProjectHeader(bytes_, offset))
        throw MException(kNotAProjectError);
    // The reader gets a copy of the rest, and `bytes_` stays as it was, so `create` can be called
    // again and starts from the beginning.
    ByteReader reader(bytes_.substr(offset));
    auto project = makeRef<DBProject>();
    try {
        ProjectFileReader(reader, *project, leftOut_).read();
    } catch (const MException& error) {
        // Entries noted before the failure belong to a project nobody receives, so they go too.
        leftOut_.clear();
        // Puts the path on one line and the original reason on the next, and keeps the original
        // code for callers that look at it. The half-filled project is released as the exception
        // leaves.
        throw MException(kReadError + path_.toStdWString() + L":\n" + error.getMessage(), error.code());
    }
    return project;
}

} // namespace kv
