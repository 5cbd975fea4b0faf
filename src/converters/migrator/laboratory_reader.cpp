#include "converters/migrator/laboratory_reader.h"

#include "constants/old_format.h"
#include "converters/migrator/section_readers.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kv {

namespace {

using enum OldField;

// Record versions of the laboratory storages.
constexpr std::int32_t kRawVersion = 100;
constexpr std::int32_t kMarkedVersion = 101;
constexpr std::int32_t kArchiveVersion = 102;

// Values that end or empty the marked lists of version 101.
constexpr std::int32_t kNoRows = -2222;
constexpr std::int32_t kNoRings = -3333;
constexpr std::int32_t kEndOfRows = -1;
constexpr std::int32_t kEndOfIndexValues = -999;
constexpr std::array kEndsOfRings{-2, -3};
const std::string kEmptyMarkedText = "-1";

/// A record's layouts by encoding; an empty one where the record has no such form.
struct LabLayouts
{
    OldLayout raw;
    OldLayout archive;
    OldLayout inlined;

    OldLayout operator[](LabEncoding encoding) const
    {
        switch (encoding) {
        case LabEncoding::Raw:
            return raw;
        case LabEncoding::Archive:
            return archive;
        case LabEncoding::Inline:
            break;
        }
        return inlined;
    }
};

constexpr OldField kIndexRaw[] = {Int, Int, RawText, Int};
constexpr OldField kIndexArchive[] = {Int, Int, Int, Line};
constexpr OldField kIndexInline[] = {SkipInt, Int, Int, Line, Int};
constexpr LabLayouts kIndexValue{kIndexRaw, kIndexArchive, kIndexInline}; // code, second, flag; text

constexpr OldField kFractionRaw[] = {Int, RawText};
constexpr OldField kFractionArchive[] = {Int, Line};
constexpr OldField kFractionInline[] = {SkipInt, Int, SkipReal, SkipReal, Line};
constexpr LabLayouts kFraction{kFractionRaw, kFractionArchive, kFractionInline}; // number; text

// Code, second value; three texts.
constexpr OldField kCompressionRaw[] = {Int, Int, RawText, RawText, RawText};
constexpr OldField kCompressionArchive[] = {Int, Int, Line, Line, Line};
constexpr OldField kCompressionInline[] = {SkipInt, Int, Int, Line, Line, Line};
constexpr LabLayouts kCompressionRow{kCompressionRaw, kCompressionArchive, kCompressionInline};

constexpr OldField kShearRaw[] = {Int, Int, RawText};
constexpr OldField kShearArchive[] = {Int, Int, Line};
constexpr OldField kShearInline[] = {SkipInt, Int, Int, Line};
constexpr LabLayouts kShearRow{kShearRaw, kShearArchive, kShearInline}; // code, second; text

// A swelling row has the fields of a compression row, and no raw form.
constexpr LabLayouts kSwellingRow{{}, kCompressionArchive, kCompressionInline};

constexpr OldField kShrinkageArchive[] = {Int, Line, Line, Line, Line, Line, Line, Line};
constexpr OldField kShrinkageInline[] = {SkipInt, Int, Line, Line, Line, Line, Line, Line, Line};
constexpr LabLayouts kShrinkageRow{{}, kShrinkageArchive, kShrinkageInline}; // value; seven texts

constexpr OldField kRing[] = {Int, Int, Real, Real};

// A rock-ground record: its class puts the sample number, three texts, the code, the second value
// and the ground text; the inline rows put the integers first.
constexpr OldField kRockGroundArchive[] = {Int, Line, Line, Line, Int, Int, Line};
constexpr OldField kRockGroundInline[] = {SkipInt, Int, Int, Int, Line, Line, Line, Line};

template <class Convert>
auto readLabList(RecordReader& reader, const LabLayouts& layouts, LabEncoding encoding, Convert&& convert)
{
    const OldLayout layout = layouts[encoding];
    if (layout.empty()) // a record of no fields would let any count pass
        throw std::logic_error("a laboratory list read in a form its records lack");
    return readFieldList(reader, layout, std::forward<Convert>(convert));
}

std::wstring textOf(const OldFields& fields, std::size_t index)
{
    return fromNarrowString(fields.texts[index]);
}

LabCodeTriple toTriple(const OldFields& fields)
{
    LabCodeTriple triple;
    triple.code = fields.numbers[0];
    triple.text1 = textOf(fields, 0);
    triple.text2 = textOf(fields, 1);
    triple.text3 = textOf(fields, 2);
    return triple;
}

LabCodeText toCodeText(const OldFields& fields)
{
    return {fields.numbers[0], textOf(fields, 0)};
}

OldRing toRing(const OldFields& fields)
{
    return {fields.numbers[0], fields.numbers[1], fields.reals[0], fields.reals[1]};
}

/// Records until an int32 that `ends` holds; `readRest(first)` reads the rest of each record.
template <class Ends, class ReadRest>
auto readMarkedList(RecordReader& reader, const Ends& ends, ReadRest&& readRest)
{
    std::vector<decltype(readRest(std::int32_t{}))> records;
    for (std::int32_t first = reader.readInt32(); std::ranges::find(ends, first) == std::ranges::end(ends);
         first = reader.readInt32())
        records.push_back(readRest(first));
    return records;
}

/// A counted text of the marked lists, where "-1" stands for the empty text.
std::wstring readMarkedText(RecordReader& reader)
{
    const std::string text = reader.readCountedText();
    return text == kEmptyMarkedText ? std::wstring{} : fromNarrowString(text);
}

std::vector<LabCodeValue> readMarkedIndexValues(RecordReader& reader)
{
    return readMarkedList(reader, std::array{kEndOfRows, kEndOfIndexValues}, [&](std::int32_t code) {
        reader.readInt32(); // second value
        LabCodeValue value;
        value.code = code;
        value.value = readMarkedText(reader);
        value.flag = reader.readInt32() != 0;
        return value;
    });
}

std::vector<LabCodeText> readMarkedShearRows(RecordReader& reader)
{
    if (reader.readInt32() == kNoRows)
        return {};
    return readMarkedList(reader, std::array{kEndOfRows}, [&](std::int32_t code) {
        reader.readInt32(); // second value
        return LabCodeText{code, fromNarrowString(reader.readCountedText())};
    });
}

/// The rows of a marked compression storage, then its rings when the ring heights follow.
std::vector<LabCodeTriple> readMarkedCompression(RecordReader& reader, std::vector<OldRing>& rings)
{
    std::vector<LabCodeTriple> rows;
    if (reader.readInt32() != kNoRows) {
        rows = readMarkedList(reader, std::array{kEndOfRows}, [&](std::int32_t code) {
            reader.readInt32(); // second value
            LabCodeTriple row;
            row.code = code;
            row.text1 = readMarkedText(reader);
            row.text2 = readMarkedText(reader);
            row.text3 = readMarkedText(reader);
            return row;
        });
    }
    if (fromNarrowString(reader.readCountedText()) != kOldRingHeightsMarker || reader.readInt32() == kNoRings)
        return rows;
    const auto marked = readMarkedList(reader, kEndsOfRings, [&](std::int32_t sampleNumber) {
        OldRing ring{sampleNumber, reader.readInt32(), 0, 0};
        ring.first = reader.readDouble();
        ring.second = reader.readDouble();
        return ring;
    });
    rings.insert(rings.end(), marked.begin(), marked.end());
    return rows;
}

template <class Record>
void sortByCode(std::vector<Record>& records)
{
    std::ranges::stable_sort(records, {}, &Record::code);
}

// ---- The storages, in the order of the section ----

/// The ground classification option; only version 100 holds it.
void readGroundClasses(const CompoundStorage& section, DBProjectProxy& project)
{
    readDataStorage(section, kOldGroundClassData, VersionFields::VersionOnly,
                    [&](std::int32_t version, RecordReader& reader) {
                        if (version != kRawVersion)
                            return false;
                        project.labOptionB = reader.readInt32();
                        return true;
                    });
}

/// A storage of one default list, counted or marked by its version; `store` takes the list.
template <class ReadCounted, class ReadMarked, class Store>
void readDefaultList(const CompoundStorage& section, const std::wstring& name, ReadCounted readCounted,
                     ReadMarked readMarked, Store store)
{
    readDataStorage(section, name, VersionFields::VersionAndNumber,
                    [&](std::int32_t version, RecordReader& reader) {
                        const auto encoding = countedListEncoding(version);
                        if (encoding) {
                            store(readCounted(reader, *encoding));
                        } else {
                            store(readMarked(reader));
                            reader.skipRest();
                        }
                        return true;
                    });
}

/// The project's default soil index values.
void readSoilIndices(const CompoundStorage& section, DBProjectProxy& project)
{
    readDefaultList(
        section, kOldSoilIndicesData, readIndexValues, readMarkedIndexValues,
        [&](std::vector<LabCodeValue> values) { project.setLabDefaultValues(std::move(values)); });
}

/// The project's default shear texts.
void readShearTests(const CompoundStorage& section, DBProjectProxy& project)
{
    readDefaultList(section, kOldShearData, readShearRows, readMarkedShearRows,
                    [&](std::vector<LabCodeText> texts) { project.setLabDefaultTexts(std::move(texts)); });
}

/// The compression input unit, looked for in the compression storage, then in the section.
void readCompressionInputUnit(const CompoundStorage& section, DBProjectProxy& project)
{
    std::optional<std::string> unit;
    if (const auto compression = openOldStorage(section, kOldCompressionData))
        unit = readNestedStream(*compression, kOldCompressionEnterData);
    if (!unit)
        unit = readNestedStream(section, kOldCompressionEnterData);
    if (unit)
        project.compressionInputUnit = RecordReader(*unit).readInt32();
}

/// The project's default compression rows, and the rings for the register.
void readCompressionTests(const CompoundStorage& section, DBProjectProxy& project,
                          std::vector<OldRing>& rings)
{
    readDataStorage(section, kOldCompressionData, VersionFields::VersionAndNumber,
                    [&](std::int32_t version, RecordReader& reader) {
                        const auto encoding = countedListEncoding(version);
                        std::vector<LabCodeTriple> rows;
                        if (!encoding) {
                            rows = readMarkedCompression(reader, rings);
                            reader.skipRest();
                        } else {
                            if (*encoding != LabEncoding::Raw)
                                readCompressionInputUnit(section, project);
                            rows = readCompressionRows(reader, *encoding);
                            const auto read = readFieldList(reader, kRing, toRing);
                            rings.insert(rings.end(), read.begin(), read.end());
                        }
                        sortByCode(rows);
                        project.labDefaultTriples = std::move(rows);
                        return true;
                    });
}

/// The three laboratory numbers.
void readCompressionNumbers(const CompoundStorage& section, DBProjectProxy& project)
{
    readDataStorage(section, kOldCompressionNumbersData, VersionFields::VersionOnly,
                    [&](std::int32_t version, RecordReader& reader) {
                        if (version != kRawVersion && version != kMarkedVersion)
                            return false;
                        project.labNumbers.first = static_cast<float>(reader.readDouble());
                        project.labNumbers.second = static_cast<float>(reader.readDouble());
                        project.labNumbers.third = static_cast<float>(reader.readDouble());
                        return true;
                    });
}

/// The project's default swelling rows; version 100 stores them in their class's archive form.
void readSwellingTests(const CompoundStorage& section, DBProjectProxy& project)
{
    readDataStorage(section, kOldSwellingData, VersionFields::VersionAndNumber,
                    [&](std::int32_t version, RecordReader& reader) {
                        project.setLabDefaultRows(readSwellingRows(
                            reader, version == kRawVersion ? LabEncoding::Archive : LabEncoding::Inline));
                        return true;
                    });
}

/// The rock grounds of the samples, for the register.
void readRockGrounds(const CompoundStorage& section, std::vector<OldRockGround>& rockGrounds)
{
    readDataStorage(section, kOldRockGroundData, VersionFields::VersionAndNumber,
                    [&](std::int32_t version, RecordReader& reader) {
                        const OldLayout layout = version == kRawVersion ? OldLayout(kRockGroundArchive)
                                                                        : OldLayout(kRockGroundInline);
                        // Appended one by one: what was read before a failure stays, as in the list.
                        for (std::size_t count = reader.readCount(minimumSize(layout)); count > 0; --count) {
                            const OldFields fields = readFields(reader, layout);
                            rockGrounds.push_back({fields.numbers[0], fields.numbers[1], textOf(fields, 3)});
                        }
                        return true;
                    });
}

} // namespace

std::optional<LabEncoding> countedListEncoding(std::int32_t version)
{
    switch (version) {
    case kRawVersion:
        return LabEncoding::Raw;
    case kMarkedVersion:
        return std::nullopt;
    case kArchiveVersion:
        return LabEncoding::Archive;
    default:
        return LabEncoding::Inline;
    }
}

std::vector<LabCodeValue> readIndexValues(RecordReader& reader, LabEncoding encoding)
{
    // Inline records count a flag of 1 as set, the others any flag but 0.
    const auto isSet = [encoding](std::int32_t flag) {
        return encoding == LabEncoding::Inline ? flag == 1 : flag != 0;
    };
    return readLabList(reader, kIndexValue, encoding, [&](const OldFields& fields) {
        LabCodeValue value;
        value.code = fields.numbers[0];
        value.flag = isSet(fields.numbers[2]);
        value.value = textOf(fields, 0);
        return value;
    });
}

std::vector<OldFraction> readFractions(RecordReader& reader, LabEncoding encoding)
{
    return readLabList(reader, kFraction, encoding, [](const OldFields& fields) {
        return OldFraction{fields.numbers[0], textOf(fields, 0)};
    });
}

std::vector<LabCodeTriple> readCompressionRows(RecordReader& reader, LabEncoding encoding)
{
    return readLabList(reader, kCompressionRow, encoding, toTriple);
}

std::vector<LabCodeText> readShearRows(RecordReader& reader, LabEncoding encoding)
{
    return readLabList(reader, kShearRow, encoding, toCodeText);
}

std::vector<LabCodeRow> readSwellingRows(RecordReader& reader, LabEncoding encoding)
{
    return readLabList(reader, kSwellingRow, encoding, [](const OldFields& fields) {
        return LabCodeRow{fields.numbers[0], textOf(fields, 0), textOf(fields, 1), textOf(fields, 2)};
    });
}

std::vector<LabTableRow> readShrinkageRows(RecordReader& reader, LabEncoding encoding)
{
    return readLabList(reader, kShrinkageRow, encoding, [](const OldFields& fields) {
        // The row is ordered by its first text; its own number is not used.
        LabTableRow row;
        row.value = leadingInteger(fields.texts[0]);
        for (std::size_t i = 0; i < std::size(row.texts); ++i)
            row.texts[i] = textOf(fields, i + 1);
        return row;
    });
}

void readLaboratory(const CompoundStorage& section, DBProjectProxy& project)
{
    LabWorkingLists lists;
    readGroundClasses(section, project);
    readSoilIndices(section, project);
    readShearTests(section, project);
    readCompressionTests(section, project, lists.rings);
    readCompressionNumbers(section, project);
    readSwellingTests(section, project);
    readRockGrounds(section, lists.rockGrounds);
    readManualNumbersAndRegister(section, project, lists);
}

} // namespace kv
