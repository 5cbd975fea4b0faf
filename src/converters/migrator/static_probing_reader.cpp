/*
 * Turns the static probing section of an older project into the sounding coefficients, soundings,
 * calibrations and graph options of the converted project. For each storage a callback picks the
 * field layout from the record version, reads the fields in stream order and returns whether the
 * record was converted. Both calibration readers and the finishing step feed one Calibrations
 * object in which the first entry for a probe name wins, so their order decides which calibration
 * a probe keeps. The finishing step also needs the soundings to be in the project already, so it
 * runs last.
 */
#include "constants/old_format.h"
#include "constants/static_probing.h"
#include "converters/migrator/old_record_fields.h"
#include "converters/migrator/section_readers.h"
#include "platform/text.h"

#include <charconv>
#include <unordered_set>

namespace kv {

namespace {

using enum OldField;

// The same number does not mean the same treatment everywhere. Version 100 is read over and left
// unconverted in the settings, the probe calibration and the scales, but converted in the rig
// calibrations and the soundings.
constexpr std::int32_t kRawVersion = 100;
constexpr std::int32_t kFirstArchiveVersion = 101;
constexpr std::int32_t kSecondArchiveVersion = 102;
constexpr std::int32_t kThirdArchiveVersion = 103;

/// Ordinary 4-byte fields of the older records, where no reader needs their meaning.
constexpr OldField kMainSettingsRaw[] = {RawText, RawText, SkipInt, SkipInt, SkipInt, SkipInt, SkipInt,
                                         SkipInt, SkipInt, SkipInt, SkipInt, SkipInt, SkipInt, SkipInt};
// Nine fields that are stepped over in version 100 of the probe calibration; none of them is kept.
constexpr OldField kCalibrationRaw[] = {SkipReal, SkipReal, SkipReal, SkipReal, SkipReal,
                                        SkipReal, SkipInt,  SkipInt,  SkipInt};
// Version 100 of the scales holds this many 16-bit numbers, while version 101 holds 32-bit ones.
constexpr int kScaleCount = 4;

// ---- Calibrations ----

/// The first number of a calibration per rig, which the rig records do not hold.
const std::wstring kRigReadingInterval = L"0.2";

// The record is filled by position: the six numbers in the order given, then the probe name, then
// the date. Callers must put the numbers into the record's order first, because all members here
// are texts and the compiler cannot notice a swap.
ProbeCalibration makeCalibrationRecord(const std::wstring& probeName, const std::wstring& date,
                                       const std::array<std::wstring, 6>& numbers)
{
    return {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], probeName, date};
}

/// A number with one digit after the point.
std::wstring formatFloatText(float value)
{
    // The longest finite float has 39 digits before the point, so with a sign, the point and one
    // decimal it takes 42 characters. The buffer therefore always suffices, and the error code of
    // the conversion is not looked at.
    char digits[64];
    const auto written =
        std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, 1);
    return fromNarrowString(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

/// A number text rewritten with one digit after the point; 0 when it does not begin with a number.
std::wstring formatNumberText(const std::string& text)
{
    // A text without a leading number becomes "0.0", never an empty text.
    return formatFloatText(leadingFloat(text).value_or(0.0f));
}

/// The project's calibrations, one per probe name: the first one given for a name stays.
class Calibrations
{
public:
    // Names already held by the project are taken in first, so a calibration that was there before
    // this reader ran also wins over a later one with the same name.
    explicit Calibrations(std::vector<ProbeCalibration>& held) : held_(held)
    {
        for (const ProbeCalibration& calibration : held_)
            names_.insert(calibration.rigName);
    }

    void add(ProbeCalibration calibration)
    {
        // The set decides and the vector keeps the order of arrival. When the name is already
        // known, the insertion reports false and the new calibration is dropped without a message.
        if (names_.insert(calibration.rigName).second)
            held_.push_back(std::move(calibration));
    }

private:
    // The project's own list, held by reference: it must outlive this object. An entry pushed to
    // it by another route would be unknown to the name set and could be doubled.
    std::vector<ProbeCalibration>& held_;
    std::unordered_set<std::wstring> names_;
};

/// The probe calibration of the project: eight counted texts after one or two flags.
struct CalibrationLayout
{
    std::int32_t version;
    OldLayout fields;
};
constexpr OldField kCalibrationTexts[] = {CountedText, CountedText, CountedText, CountedText,
                                          CountedText, CountedText, CountedText, CountedText};
constexpr OldField kCalibrationWithFlag[] = {Int,         CountedText, CountedText, CountedText, CountedText,
                                             CountedText, CountedText, CountedText, CountedText};
constexpr OldField kCalibrationWithFlags[] = {Int,         Int,         CountedText, CountedText,
                                              CountedText, CountedText, CountedText, CountedText,
                                              CountedText, CountedText};
// The three layouts differ in the number of leading flags, none, one or two. The eight texts keep
// their order, so one set of text indexes serves every version in the table.
constexpr std::array kCalibrationLayouts{CalibrationLayout{kFirstArchiveVersion, kCalibrationTexts},
                                         CalibrationLayout{kSecondArchiveVersion, kCalibrationWithFlag},
                                         CalibrationLayout{kThirdArchiveVersion, kCalibrationWithFlags}};

void readCalibration(const CompoundStorage& section, DBProjectProxy& project, Calibrations& calibrations)
{
    readDataStorage(
        section, kOldProbeCalibrationData, VersionFields::VersionOnly,
        [&](std::int32_t version, RecordReader& reader) {
            // Version 100 is not in the table below, so after its fields are stepped over the
            // search fails and the callback returns false.
            if (version == kRawVersion)
                readFields(reader, kCalibrationRaw);
            const auto layout = std::ranges::find(kCalibrationLayouts, version, &CalibrationLayout::version);
            if (layout == kCalibrationLayouts.end())
                return false;
            const OldFields fields = readFields(reader, layout->fields);
            // Version 101 has no flags and leaves both project values as they were, 102 sets the
            // first and 103 sets both. A stored 1 means true and any other number false.
            if (!fields.numbers.empty())
                project.soundingFlagA = fields.numbers[0] == 1;
            if (fields.numbers.size() > 1)
                project.soundingFlagB = fields.numbers[1] == 1;
            // The sixth number of the older record comes first.
            const auto& texts = fields.texts;
            // Texts 6 and 7 are the probe name and the date. Number texts "1" to "6" in file order
            // thus become "6.0", "1.0", "2.0", "3.0", "4.0", "5.0" in the record.
            calibrations.add(makeCalibrationRecord(fromNarrowString(texts[6]), fromNarrowString(texts[7]),
                                                   {formatNumberText(texts[5]), formatNumberText(texts[0]),
                                                    formatNumberText(texts[1]), formatNumberText(texts[2]),
                                                    formatNumberText(texts[3]), formatNumberText(texts[4])}));
            return true;
        });
}

constexpr OldField kRigCalibration[] = {Real, Real, Real, Real, Real, Line, Line};

// Adds one calibration per rig. It runs after the probe calibration, so a rig whose name that
// storage already gave is read but not added.
void readRigCalibrations(const CompoundStorage& section, Calibrations& calibrations)
{
    readDataStorage(
        section, kOldRigCalibrationData, VersionFields::VersionOnly,
        [&](std::int32_t version, RecordReader& reader) {
            // Both versions share one layout; any other version is refused before a field is read.
            if (version != kRawVersion && version != kFirstArchiveVersion)
                return false;
            const auto numbers = [](const OldFields& fields) {
                // The fixed text takes place 0 and the stored reals take places 1 to 5. The layout
                // may therefore not grow beyond five reals, or the loop would write past the array
                // of six.
                std::array<std::wstring, 6> texts{kRigReadingInterval};
                for (std::size_t i = 0; i < fields.reals.size(); ++i)
                    texts[i + 1] = formatFloatText(static_cast<float>(fields.reals[i]));
                return texts;
            };
            // The count is read against the smallest size of one record, which ties it to the data
            // in the stream.
            for (std::size_t count = reader.readCount(minimumSize(kRigCalibration)); count > 0; --count) {
                const OldFields fields = readFields(reader, kRigCalibration);
                calibrations.add(makeCalibrationRecord(fromNarrowString(fields.texts[0]),
                                                       fromNarrowString(fields.texts[1]), numbers(fields)));
            }
            return true;
        });
}

/// Every probe that a sounding names and no storage calibrated gets the default calibration.
void finishStaticProbing(const DBProjectProxy& project, Calibrations& calibrations)
{
    // Defaults must come after both calibration storages: added earlier, they would take the name
    // and the stored calibration would be dropped. Several soundings with one probe text add a
    // single default, and soundings without a probe text share one under the empty name.
    for (const auto& [key, readings] : project.soundings.entries())
        calibrations.add(makeCalibrationRecord(key.text, kNewRigDate, kNewRigCalibration));
}

// ---- Settings, soundings, ground types, scales ----

void readMainSettings(const CompoundStorage& section, DBProjectProxy& project)
{
    readDataStorage(section, kOldProbingMainData, VersionFields::VersionOnly,
                    [&](std::int32_t version, RecordReader& reader) {
                        // Version 100 is stepped over field by field and then refused by the next
                        // check.
                        if (version == kRawVersion)
                            readFields(reader, kMainSettingsRaw);
                        if (version != kFirstArchiveVersion)
                            return false;
                        // Two texts precede the coefficients. They are not kept, but must be read
                        // to bring the reader to the first number.
                        reader.readCountedText();
                        reader.readCountedText();
                        for (int key = 0; key < 3; ++key) {
                            SoundingCoefficients coefficients;
                            // The four bytes of each coefficient are carried over as an unsigned
                            // bit pattern, with no conversion of the number they stand for. The
                            // three sets are filed under keys 0, 1 and 2 in file order.
                            for (std::uint32_t& bits : coefficients.bits)
                                bits = reader.readUInt32();
                            project.addSoundingCoefficients(key, coefficients);
                        }
                        return true;
                    });
}

/// Where a version keeps the parts of a sounding. The texts of the head are numbered in file
/// order across the parts before and after the reading count; -1 where the version has no such text.
struct SoundingLayout
{
    bool leadingNumber; // an int32 before the sounding count
    OldLayout beforeCount;
    OldLayout afterCount;
    // These four are indexes into the head's texts only: skipped numbers do not count, and texts
    // after the reading count continue the numbering of those before it.
    int pointName;
    int kindMarker;
    int probeText;
    int date;
    OldLayout reading;
    bool trimmedReadings; // the first three texts of a reading lose their blanks
};

constexpr OldField kTwoRawTexts[] = {RawText, RawText};
constexpr OldField kTwoLines[] = {Line, Line};
constexpr OldField kFourLines[] = {Line, Line, Line, Line};
constexpr OldField kNumberAndFourLines[] = {SkipInt, Line, Line, Line, Line};
constexpr OldField kReadingRaw[] = {SkipInt, RawText, RawText, RawText, RawText, RawText};
// Five groups of two skipped numbers and a line, so a reading yields five texts here as in the
// other reading layouts.
constexpr OldField kReadingMarked[] = {SkipInt, SkipInt, Line,    SkipInt, SkipInt, Line,    SkipInt, SkipInt,
                                       Line,    SkipInt, SkipInt, Line,    SkipInt, SkipInt, Line};
constexpr OldField kReadingArchive[] = {SkipInt, Line, Line, Line, Line, Line};
constexpr OldField kReadingInline[] = {SkipInt, SkipInt, Line, Line, Line, Line, Line};

// Version 100 holds the point name and the kind marker in the raw form of the archive records.
constexpr SoundingLayout kRawSoundings{false, kTwoRawTexts, {}, 0, 1, -1, -1, kReadingRaw, false};
// Here the head's two lines stand after the reading count, so the count comes first in the stream.
constexpr SoundingLayout kMarkedSoundings{false, {}, kTwoLines, 0, 1, -1, -1, kReadingMarked, true};
constexpr SoundingLayout kArchiveSoundings{false, kFourLines, {}, 0, 2, 3, 1, kReadingArchive, false};
// The skipped number that opens the head has no index. The lines are the probe text 0, the date 1,
// the point name 2 and the kind marker 3.
constexpr SoundingLayout kInlineSoundings{true, kNumberAndFourLines, {}, 2, 3, 0, 1, kReadingInline, false};

// Any version other than 100, 101 and 102 takes the inline layout, so no version is refused here.
// The result refers to a constant and stays valid.
const SoundingLayout& soundingLayout(std::int32_t version)
{
    switch (version) {
    case kRawVersion:
        return kRawSoundings;
    case kFirstArchiveVersion:
        return kMarkedSoundings;
    case kSecondArchiveVersion:
        return kArchiveSoundings;
    default:
        return kInlineSoundings;
    }
}

// Removes blanks at both ends, not tabs or blanks inside: "  1.5 " has its first other character
// at 2 and its last at 4, which gives the three characters "1.5". A text of blanks alone becomes
// empty.
std::wstring trimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return fromNarrowString(std::string_view(text).substr(first, text.find_last_not_of(' ') - first + 1));
}

SoundingReading toReading(const OldFields& fields, bool trimmed)
{
    SoundingReading reading;
    // Every reading layout must yield at least as many texts as a reading holds, since they are
    // taken by index without a check.
    for (std::size_t i = 0; i < reading.texts.size(); ++i)
        reading.texts[i] = trimmed && i < 3 ? trimBlanks(fields.texts[i]) : fromNarrowString(fields.texts[i]);
    return reading;
}

void readSounding(RecordReader& reader, const SoundingLayout& layout, DBProjectProxy& project)
{
    // The order follows the stream: the texts before the count, the count, the texts after it, and
    // then the readings themselves.
    std::vector<std::string> texts = readFields(reader, layout.beforeCount).texts;
    const std::size_t count = reader.readCount(minimumSize(layout.reading));
    for (std::string& text : readFields(reader, layout.afterCount).texts)
        texts.push_back(std::move(text));
    const auto text = [&](int index) {
        // An index of -1 gives an empty text, so versions 100 and 101 leave the probe text and the
        // date of the key empty.
        return index < 0 ? std::wstring{} : fromNarrowString(texts[static_cast<std::size_t>(index)]);
    };
    TripleTextEntry key;
    key.pointName = text(layout.pointName);
    // Any marker other than the first kind's, an unknown one included, counts as kind 1.
    key.kind = text(layout.kindMarker) == kOldFirstSoundingKind ? 0 : 1;
    key.text = text(layout.probeText);
    key.date = text(layout.date);
    SoundingReadings readings;
    for (std::size_t i = 0; i < count; ++i)
        readings.push_back(toReading(readFields(reader, layout.reading), layout.trimmedReadings));
    project.addSounding(key, readings);
}

void readSoundings(const CompoundStorage& section, DBProjectProxy& project)
{
    readDataStorage(section, kOldSoundingsData, VersionFields::VersionAndNumber,
                    [&](std::int32_t version, RecordReader& reader) {
                        const SoundingLayout& layout = soundingLayout(version);
                        if (layout.leadingNumber)
                            reader.readInt32();
                        // The smallest sounding is its head texts and the 4 bytes of its reading
                        // count, with no readings at all, so an empty sounding still passes the
                        // check of the count.
                        const std::size_t minimumSounding =
                            minimumSize(layout.beforeCount) + 4 + minimumSize(layout.afterCount);
                        for (std::size_t count = reader.readCount(minimumSounding); count > 0; --count)
                            readSounding(reader, layout, project);
                        return true;
                    });
}

constexpr OldField kGroundTypeRaw[] = {RawText, RawText, RawText};
constexpr OldField kGroundTypeCounted[] = {CountedText, CountedText, CountedText};
constexpr OldField kGroundTypeLines[] = {Line, Line, Line};
constexpr OldField kGroundTypeInline[] = {SkipInt, Line, Line, Line};

/// The ground types are read to their end; nothing of them reaches the converted project.
void readGroundTypes(const CompoundStorage& section)
{
    readDataStorage(section, kOldGroundTypesData, VersionFields::VersionAndNumber,
                    [&](std::int32_t version, RecordReader& reader) {
                        switch (version) {
                        case kRawVersion:
                            skipFieldList(reader, kGroundTypeRaw);
                            break;
                        case kFirstArchiveVersion:
                            skipFieldList(reader, kGroundTypeCounted);
                            break;
                        case kSecondArchiveVersion:
                            skipFieldList(reader, kGroundTypeLines);
                            break;
                        default:
                            // Later versions have one more number before the list, and one more in
                            // each record.
                            reader.readInt32();
                            skipFieldList(reader, kGroundTypeInline);
                        }
                        // False for every version: the records were read through but not
                        // converted.
                        return false;
                    });
}

void readGraphScales(const CompoundStorage& section, DBProjectProxy& project)
{
    readDataStorage(section, kOldProbingScalesData, VersionFields::VersionOnly,
                    [&](std::int32_t version, RecordReader& reader) {
                        if (version == kRawVersion)
                            for (int i = 0; i < kScaleCount; ++i)
                                reader.readUInt16();
                        // Version 101 is the one converted. File values 7, 8, 9, 10 go to options
                        // 2, 3, 0 and 1, so the options end up as 9, 10, 7, 8.
                        if (version != kFirstArchiveVersion)
                            return false;
                        // Stored in the order third, fourth, first, second.
                        for (const std::size_t option : {2, 3, 0, 1})
                            project.soundingGraphOptions[option] = reader.readInt32();
                        return true;
                    });
}

} // namespace

void readStaticProbing(const CompoundStorage& section, DBProjectProxy& project)
{
    // One object serves the two readers and the finishing step, because the rule of one
    // calibration per name has to hold across all of them.
    Calibrations calibrations(project.probeCalibrations);
    readMainSettings(section, project);
    readSoundings(section, project);
    readGroundTypes(section);
    // The probe calibration goes before the rig calibrations, so it wins when both name the same
    // probe.
    readCalibration(section, project, calibrations);
    readRigCalibrations(section, calibrations);
    readGraphScales(section, project);
    finishStaticProbing(project, calibrations);
}

} // namespace kv
