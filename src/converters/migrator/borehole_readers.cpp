// The borehole sections of an older project: the coordinates list with the project's texts, and
// the four interval lists (lithology, samples, ground water, consistency), which share one layout
// per record version and differ only in the texts of an entry.

#include "constants/old_format.h"
#include "converters/common/kv_exception.h"
#include "converters/common/name_order.h"
#include "converters/common/old_storage.h"
#include "converters/common/record_reader.h"
#include "converters/migrator/section_readers.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kv {

namespace {

// The record versions of the borehole storages. 100 is the raw encoding; 101 is the first archive
// layout, with two unused numbers before every text; 102 stores the archive records of the older
// program's record classes; every later version has the newest layout.
constexpr std::int32_t kRawVersion = 100;
constexpr std::int32_t kFirstArchiveVersion = 101;
constexpr std::int32_t kRecordArchiveVersion = 102;
/// The points of this version carry one more number and one more line.
constexpr std::int32_t kMarkedPointsVersion = 104;

// The object types of a project, which decide the columns of a point.
constexpr int kAreaObject = 1;
constexpr int kLinearObject = 2;

/// The cell mark that ends the cell stream of version 101.
constexpr std::int32_t kLastCellMark = -1;

// The smallest fields, for checking counts against the stream: a number, a raw text (its count
// alone), an archive line (its "\n" alone).
constexpr std::size_t kNumberSize = 4;
constexpr std::size_t kRawTextSize = 4;
constexpr std::size_t kLineSize = 1;

/// Without leading and trailing spaces (other blanks stay).
std::string trimSpaces(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::wstring wide(const std::string& text)
{
    return fromNarrowString(text);
}

/// The index of `text` among `codes`, exactly compared; none when it is not there.
std::optional<int> codeIndex(std::span<const std::wstring> codes, const std::string& text)
{
    const auto found = std::ranges::find(codes, wide(text));
    if (found == codes.end())
        return std::nullopt;
    return static_cast<int>(found - codes.begin());
}

/// The older readers' code tables: a text that is not a code takes the value of the entry read
/// before it in the same storage, and 0 when no entry before it had one.
class CarriedCode
{
public:
    explicit CarriedCode(std::span<const std::wstring> codes) : codes_(codes) {}

    int operator()(const std::string& text)
    {
        if (const auto code = codeIndex(codes_, text))
            last_ = *code;
        return last_;
    }

private:
    std::span<const std::wstring> codes_;
    int last_ = 0;
};

// ---- Coordinates ----

/// The one coordinates row of an older point: the columns of a linear object stay empty and the
/// profile kind is the longitudinal one unless the file gives them.
PointRecord coordinatesRecord(const std::string& x, const std::string& y, const std::string& z)
{
    PointRecord record;
    record.x = wide(x);
    record.y = wide(y);
    record.z = wide(z);
    record.boreholeCategory = BoreholeCategory::Geological;
    record.profileKind = ProfileKind::Longitudinal;
    return record;
}

/// The columns of a linear object after Z: the borehole category and the four picket texts.
void setLinearColumns(PointRecord& record, const std::string& category, std::span<const std::string, 4> texts)
{
    record.boreholeCategory =
        static_cast<BoreholeCategory>(codeIndex(kOldBoreholeCategories, category).value_or(0));
    record.picketNumber = wide(texts[0]);
    record.picketPlus = wide(texts[1]);
    record.rightOffset = wide(texts[2]);
    record.leftOffset = wide(texts[3]);
}

/// Adds the point; its stored kind is the low byte of the number read, as the project file keeps it.
void addOldPoint(DBProjectProxy& project, const std::string& name, std::int32_t kind, PointRecord record)
{
    PointEntry entry;
    entry.kind = static_cast<ExcavationKind>(static_cast<std::uint8_t>(kind));
    entry.records.push_back(std::move(record));
    project.addPoint(wide(name), entry);
}

/// Version 100: the name, the kind and the three coordinates of each point.
void readRawPoints(RecordReader& reader, DBProjectProxy& project)
{
    reader.readInt32();
    const std::size_t count = reader.readCount(kRawTextSize + kNumberSize + 3 * kRawTextSize);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = reader.readRawText();
        const std::int32_t kind = reader.readInt32();
        const std::string x = reader.readRawText();
        const std::string y = reader.readRawText();
        const std::string z = reader.readRawText();
        addOldPoint(project, name, kind, coordinatesRecord(x, y, z));
    }
}

/// A cell of version 101, without its blanks; none for the mark that ends the stream. The cells
/// hold what was typed into the coordinates grid, never a zero byte: a text with one took in the
/// marks of the cells after it, so its length was damaged, and the stream, having no count, could
/// read on in step to its end mark and cut a point there unseen.
std::optional<std::string> readCell(RecordReader& reader)
{
    if (reader.readInt32() == kLastCellMark)
        return std::nullopt;
    reader.readInt32();
    std::string text = reader.readCountedText();
    if (text.find('\0') != std::string::npos)
        throwDamaged();
    return trimSpaces(text);
}

/// Version 101: five cells a point (ten for a linear object) until the end mark; the point whose
/// cells the mark interrupts is not added.
void readCellPoints(RecordReader& reader, DBProjectProxy& project)
{
    const bool linear = project.typeObject == kLinearObject;
    std::vector<std::string> cells(linear ? 10 : 5);
    for (;;) {
        for (std::string& cell : cells) {
            auto read = readCell(reader);
            if (!read)
                return;
            cell = std::move(*read);
        }
        PointRecord record = coordinatesRecord(cells[1], cells[2], cells[3]);
        if (linear)
            setLinearColumns(record, cells[5], std::span<const std::string, 4>(cells.data() + 6, 4));
        addOldPoint(project, cells[0], leadingInteger(cells[4]), std::move(record));
    }
}

/// The lines of the archive versions from X on: the three coordinates, and for a linear object
/// the category and the four picket texts.
PointRecord readCoordinateLines(RecordReader& reader, bool linear)
{
    const std::string x = reader.readLine();
    const std::string y = reader.readLine();
    const std::string z = reader.readLine();
    PointRecord record = coordinatesRecord(x, y, z);
    if (linear) {
        const std::string category = reader.readLine();
        std::array<std::string, 4> pickets;
        for (std::string& text : pickets)
            text = reader.readLine();
        setLinearColumns(record, category, pickets);
    }
    return record;
}

/// Version 102: the archive records of the point list.
void readRecordPoints(RecordReader& reader, DBProjectProxy& project)
{
    const bool linear = project.typeObject == kLinearObject;
    const std::size_t count = reader.readCount(kLineSize + kNumberSize + 3 * kLineSize);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = reader.readLine();
        const std::int32_t kind = reader.readInt32();
        addOldPoint(project, name, kind, readCoordinateLines(reader, linear));
    }
}

/// The later versions: the kind before the name, and for a linear object the profile kind last.
void readLatestPoints(RecordReader& reader, DBProjectProxy& project, std::int32_t version)
{
    const bool linear = project.typeObject == kLinearObject;
    const bool marked = version == kMarkedPointsVersion;
    reader.readInt32();
    const std::size_t count = reader.readCount(2 * kNumberSize + 4 * kLineSize);
    for (std::size_t i = 0; i < count; ++i) {
        reader.readInt32();
        const std::int32_t kind = reader.readInt32();
        if (marked)
            reader.readInt32();
        const std::string name = reader.readLine();
        if (marked)
            reader.readLine();
        PointRecord record = readCoordinateLines(reader, linear);
        if (linear) {
            record.profileKind =
                static_cast<ProfileKind>(static_cast<std::uint8_t>(leadingInteger(reader.readLine())));
        }
        addOldPoint(project, name, kind, std::move(record));
    }
}

void readPointList(const CompoundStorage& section, DBProjectProxy& project)
{
    auto records = openVersionedRecords(section, kOldCoordinatesData);
    if (!records)
        return;
    RecordReader& reader = records->reader;
    if (records->version == kRawVersion) {
        readRawPoints(reader, project);
    } else {
        reader.readByte();
        // The archive versions have points only for area and linear objects, the only kinds there
        // are: the points of another kind cannot be read, and a changed kind would drop them unseen.
        if (project.typeObject != kAreaObject && project.typeObject != kLinearObject)
            throwDamaged();
        if (records->version == kFirstArchiveVersion)
            readCellPoints(reader, project);
        else if (records->version == kRecordArchiveVersion)
            readRecordPoints(reader, project);
        else
            readLatestPoints(reader, project, records->version);
    }
    // The mark of version 101 ends the cell stream, and the counted versions end at their last point.
    reader.expectEnd();
}

/// The project's name, folder and code. Of its version stream only the version is stored.
void readProjectTexts(const CompoundStorage& section, DBProjectProxy& project)
{
    const auto storage = openOldStorage(section, kOldMainControllerData);
    if (!storage)
        return;
    const auto version = readNestedStream(*storage, kRecordVersionName);
    const auto data = readNestedStream(*storage, kRecordDataName);
    if (!data)
        return;
    const std::optional<std::int32_t> number =
        version ? std::optional(RecordReader(*version).readInt32()) : std::nullopt;
    if (!number || (*number != kRawVersion && *number != kFirstArchiveVersion))
        return reportNotConverted(kOldMainControllerData, number);
    RecordReader reader(*data);
    const auto readText = [&] {
        return wide(number == kRawVersion ? reader.readRawText() : reader.readCountedText());
    };
    project.name = readText();
    project.folder = readText();
    project.code = readText();
}

// ---- Interval lists ----

/// How one record version stores the interval lists: a point count, then per point its name and
/// entry count, then per entry its texts, with unused numbers between them.
struct IntervalLayout
{
    int numbersBeforeCount = 0;
    int numbersBeforeName = 0;
    bool countBeforeName = false;
    int numbersBeforeEntry = 0;
    int numbersBeforeText = 0;
    bool rawTexts = false;
    /// Version 101 drops the blanks around the depth (around every text, in lithology).
    bool trimsTexts = false;
    /// Read through the older record classes, which rewrite a water date as they read it.
    bool recordClasses = false;
};

constexpr IntervalLayout kRawIntervals{.numbersBeforeEntry = 1, .rawTexts = true, .recordClasses = true};
constexpr IntervalLayout kFirstArchiveIntervals{
    .countBeforeName = true, .numbersBeforeText = 2, .trimsTexts = true};
constexpr IntervalLayout kRecordArchiveIntervals{.numbersBeforeEntry = 1, .recordClasses = true};
constexpr IntervalLayout kLatestIntervals{
    .numbersBeforeCount = 1, .numbersBeforeName = 1, .numbersBeforeEntry = 2};

const IntervalLayout& intervalLayout(std::int32_t version)
{
    switch (version) {
    case kRawVersion:
        return kRawIntervals;
    case kFirstArchiveVersion:
        return kFirstArchiveIntervals;
    case kRecordArchiveVersion:
        return kRecordArchiveIntervals;
    default:
        return kLatestIntervals;
    }
}

/// One entry as read: the point name and the entry's texts, the depth first.
struct IntervalEntry
{
    std::wstring pointName;
    std::vector<std::string> texts;
    bool recordClasses = false; // see IntervalLayout

    TextPair key() const { return {pointName, wide(texts[0])}; }
};

/// What differs between the four lists: the storage, the texts of an entry, and whether version
/// 101 trims the point name and every text rather than the depth alone.
struct IntervalList
{
    const std::wstring& storage;
    std::size_t textCount;
    bool trimsEveryText;
};

void skipNumbers(RecordReader& reader, int count)
{
    for (int i = 0; i < count; ++i)
        reader.readInt32();
}

/// Reads every entry of the list's storage, in stream order, and hands it to `add`.
void readIntervals(const CompoundStorage& section, const IntervalList& list,
                   const std::function<void(const IntervalEntry&)>& add)
{
    auto records = openVersionedRecords(section, list.storage);
    if (!records)
        return;
    RecordReader& reader = records->reader;
    const IntervalLayout& layout = intervalLayout(records->version);
    const std::size_t textSize = layout.rawTexts ? kRawTextSize : kLineSize;
    const auto readText = [&](bool trimmed) {
        std::string text = layout.rawTexts ? reader.readRawText() : reader.readLine();
        return layout.trimsTexts && trimmed ? trimSpaces(text) : text;
    };

    skipNumbers(reader, layout.numbersBeforeCount);
    const std::size_t points =
        reader.readCount(kNumberSize * layout.numbersBeforeName + kNumberSize + textSize);
    const std::size_t entrySize = kNumberSize * layout.numbersBeforeEntry +
                                  list.textCount * (kNumberSize * layout.numbersBeforeText + textSize);
    IntervalEntry entry;
    entry.recordClasses = layout.recordClasses;
    entry.texts.resize(list.textCount);
    for (std::size_t point = 0; point < points; ++point) {
        skipNumbers(reader, layout.numbersBeforeName);
        std::size_t entries = layout.countBeforeName ? reader.readCount(entrySize) : 0;
        entry.pointName = wide(readText(list.trimsEveryText));
        if (!layout.countBeforeName)
            entries = reader.readCount(entrySize);
        for (std::size_t i = 0; i < entries; ++i) {
            skipNumbers(reader, layout.numbersBeforeEntry);
            for (std::size_t text = 0; text < list.textCount; ++text) {
                skipNumbers(reader, layout.numbersBeforeText);
                entry.texts[text] = readText(text == 0 || list.trimsEveryText);
            }
            add(entry);
        }
    }
    reader.expectEnd();
}

// ---- Ground-water dates ----

/// A date text split as the older program split it: the text before the first "." is the day,
/// the texts between the others make the month, the text after the last one the year. A year
/// after 2000 is kept as the year less 2000.
struct DateParts
{
    std::string day;
    std::string month;
    std::string year;
};

/// The older program's "%i" with a leading "0" below 10 ("0-1" for -1 too).
std::string twoDigits(std::int32_t value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

DateParts splitDate(std::string text)
{
    // Each "." passed is overwritten, so a day taken at a later "." (when the text begins with
    // one) holds that character in place of the dot.
    constexpr char kPassedDot = '\x95';
    std::ranges::replace(text, '/', '.');
    DateParts parts;
    std::size_t start = 0;
    for (std::size_t dot = text.find('.'); dot != std::string::npos; dot = text.find('.', dot + 1)) {
        if (parts.day.empty())
            parts.day = text.substr(0, dot);
        else
            parts.month += text.substr(start, dot - start);
        text[dot] = kPassedDot;
        start = dot + 1;
    }
    parts.year = text.substr(start);
    if (const std::int32_t year = leadingInteger(parts.year); year > 2000)
        parts.year = twoDigits(year - 2000);
    parts.month = twoDigits(leadingInteger(parts.month));
    return parts;
}

/// The date as the older record classes rewrote it when they read it.
std::string normaliseDate(const std::string& text)
{
    const DateParts parts = splitDate(text);
    return parts.day + "." + parts.month + "." + parts.year;
}

} // namespace

void readCoordinates(const CompoundStorage& section, DBProjectProxy& project)
{
    readPointList(section, project);
    readProjectTexts(section, project);
}

void readLithology(const CompoundStorage& section, DBProjectProxy& project)
{
    readIntervals(section, {kOldLithologyData, 3, true}, [&](const IntervalEntry& entry) {
        project.addLithology(entry.key(), {wide(entry.texts[1]), wide(entry.texts[2])});
    });
}

void readSamples(const CompoundStorage& section, DBProjectProxy& project)
{
    CarriedCode kind(kOldSampleKinds);
    readIntervals(section, {kOldSamplesData, 2, false}, [&](const IntervalEntry& entry) {
        project.addSample(entry.key(), static_cast<SampleKind>(kind(entry.texts[1])));
    });
}

void readWaterLevels(const CompoundStorage& section, DBProjectProxy& project)
{
    CarriedCode levelKind(kOldWaterLevelMarks);
    CarriedCode horizon(kOldWaterHorizons);
    readIntervals(section, {kOldGroundWaterData, 4, false}, [&](const IntervalEntry& entry) {
        const std::string& date = entry.texts[1];
        const DateParts parts = splitDate(entry.recordClasses ? normaliseDate(date) : date);
        WaterLevelValue value;
        value.year = leadingInteger(parts.year);
        value.month = leadingInteger(parts.month);
        value.day = leadingInteger(parts.day);
        value.levelKind = static_cast<WaterLevelKind>(levelKind(entry.texts[2]));
        value.horizon = horizon(entry.texts[3]);
        project.addWaterLevel(entry.key(), value);
    });
}

void readConsistency(const CompoundStorage& section, DBProjectProxy& project)
{
    CarriedCode code(kOldConsistencyCodes);
    readIntervals(section, {kOldConsistencyData, 2, false}, [&](const IntervalEntry& entry) {
        project.addConsistency(entry.key(), code(entry.texts[1]));
    });
}

} // namespace kv
