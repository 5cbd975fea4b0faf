/*
 * Opens the storages and streams of an older compound file and separates an element that is absent
 * from one that is probably damaged. Damage met by the compound file code becomes a KVException,
 * and a missing element is compared with its siblings' names, because a changed name would
 * otherwise pass for absent data. openOldRecords and openVersionedRecords build on this to unpack
 * a section's version and data. What is left out is named on standard error; for versions and
 * storage modes a note is also kept until takeUserNotes collects it.
 */
#include "converters/common/old_storage.h"

#include "constants/old_format.h"
#include "converters/common/kv_exception.h"
#include "converters/common/record_reader.h"

#include <QString>

#include <algorithm>
#include <iostream>
#include <limits>
#include <utility>

namespace kv {

namespace {

// Runs one access to the compound file and passes its result on by value. Only CompoundFileDamage
// is translated; other exceptions go through unchanged.
template <typename Open>
auto damageAsConversionFailure(Open&& open)
{
    try {
        return open();
    } catch (const CompoundFileDamage&) {
        throwDamaged();
    }
}

/// The names the format keeps for its own streams begin with a character below the space.
bool isFormatName(const std::wstring& name)
{
    // The test for an empty name must come first, since front() on an empty string is undefined.
    return !name.empty() && name.front() < L' ';
}

// Spelled out as ASCII ranges so that the locale has no say: iswalnum could also accept letters of
// other alphabets.
bool inOldAlphabet(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'_';
}

bool isSoundOldName(const std::wstring& name)
{
    // Skips at most one format character, then needs at least one character more, because all_of
    // is true for an empty range. "\x05Abc" is sound; "\x05" alone, an empty name and "Data 1"
    // with its space are not.
    const auto first = name.begin() + (isFormatName(name) ? 1 : 0);
    return first != name.end() && std::all_of(first, name.end(), inOldAlphabet);
}

/// A name of the format's own counts as unknown as well: a changed first letter gives one.
bool isUnknownName(const std::wstring& name)
{
    return !isKnownOldName(name);
}

/// Damage for a name outside the older program's alphabet; an unknown one is named and left out.
void checkElementNames(const CompoundStorage& storage)
{
    // The alphabet is tested first: a name outside it is usually unknown too, and would otherwise
    // be left out with a line on standard error instead of stopping the conversion.
    for (const std::wstring& name : listOldElements(storage)) {
        if (!isSoundOldName(name))
            throwDamaged();
        if (isUnknownName(name))
            std::cerr << QStringLiteral("%1: unknown element, not converted")
                             .arg(QString::fromStdWString(name))
                             .toUtf8()
                             .constData()
                      << std::endl;
    }
}

/// An element `wanted` looked for in `parent` is missing: damage when `parent` lists a name no
/// reader knows that may be that element's own, changed.
void checkMissing(const CompoundStorage& parent, const std::wstring& wanted)
{
    const auto names = listOldElements(parent);
    // A root that lists no name of the older files is another kind of document.
    if (parent.isRoot() && std::none_of(names.begin(), names.end(), isKnownOldName))
        return;
    // Only unknown names are suspects. A known sibling may differ from the wanted name by one
    // character and still be an element in its own right, so it must not turn an absent element
    // into damage.
    const auto renamed = [&](const std::wstring& name) {
        return isUnknownName(name) && mayBeRenamed(name, wanted);
    };
    if (std::any_of(names.begin(), names.end(), renamed))
        throwDamaged();
}

std::vector<std::wstring>& userNotes()
{
    // One list for the whole process. Notes pile up here until takeUserNotes empties it.
    static std::vector<std::wstring> notes;
    return notes;
}

} // namespace

// Known means equal to a listed name, ignoring case as compound files do, or shaped like a
// numbered column row. A reader for a new element needs its name in this list: without it,
// checkElementNames reports the element as not converted, and checkMissing may take it for a
// renamed sibling.
bool isKnownOldName(const std::wstring& name)
{
    static const std::vector<const std::wstring*> names = [] {
        std::vector<const std::wstring*> all{&kProjectVersionStream,
                                             &kProjectStorage,
                                             &kProjectDataStorage,
                                             &kRecordVersionName,
                                             &kRecordDataName,
                                             &kOldCoordinatesData,
                                             &kOldMainControllerData,
                                             &kOldLithologyData,
                                             &kOldSamplesData,
                                             &kOldGroundWaterData,
                                             &kOldConsistencyData,
                                             &kOldGroundClassData,
                                             &kOldShearData,
                                             &kOldCompressionData,
                                             &kOldCompressionEnterData,
                                             &kOldCompressionNumbersData,
                                             &kOldSwellingData,
                                             &kOldRockGroundData,
                                             &kOldManualLabNumbersData,
                                             &kOldSoilIndicesData,
                                             &kOldSampleRegisterData,
                                             &kOldProbingMainData,
                                             &kOldSoundingsData,
                                             &kOldGroundTypesData,
                                             &kOldProbeCalibrationData,
                                             &kOldRigCalibrationData,
                                             &kOldProbingScalesData,
                                             &kOldSectionMode,
                                             &kOldSectionAddData,
                                             &kOldTerrainSectionAddData,
                                             &kOldDataDigital,
                                             &kOldDataDraw,
                                             &kOldReliefData,
                                             &kOldTerrainModelData,
                                             &kOldTerrainEntityVersionData,
                                             &kOldSectionLayerData,
                                             &kOldSectionTerrainLayerData,
                                             &kOldSectionAddLayerVersion,
                                             &kOldProfileData,
                                             &kOldProfileSaveType,
                                             &kOldCrossProfileData,
                                             &kOldCrossProfileBoreholes,
                                             &kOldProfileAddonData,
                                             &kOldProfileInformData,
                                             &kOldCrossProfileType,
                                             &kOldCrossProfileAddonData,
                                             &kOldCrossProfileInformData,
                                             &kOldIgkColumnsData,
                                             &kOldChemistryData,
                                             &kOldStratigraphicIgeData,
                                             &kOldColumnVersionStream,
                                             &kOldColumnStorage,
                                             &kOldColumnData,
                                             &kOldColumnRecords,
                                             &kOldColumnRowNumber,
                                             &kOldColumnIndex,
                                             &kOldColumnGround,
                                             &kOldColumnHatch};
        // The loop variable has to be a reference: with a copy, the stored address would point to
        // a variable that is gone after each pass.
        for (const std::wstring& section : kOldSectionStorages)
            all.push_back(&section);
        return all;
    }();
    const QString wanted = QString::fromStdWString(name);
    const auto same = [&](const std::wstring* known) {
        return wanted.compare(QString::fromStdWString(*known), Qt::CaseInsensitive) == 0;
    };
    return std::any_of(names.begin(), names.end(), same) || oldColumnRowIndex(name).has_value();
}

// Judges whether `unknown` could be `wanted` after damage, ignoring case. For the wanted name
// "Data", "Dat" and "DataX" pass because one name begins the other, and "Dada" passes with one
// changed character. "Dxda" has two changes and "Bat" has another length without being a
// beginning, so both fail. An empty name begins every name and passes.
bool mayBeRenamed(const std::wstring& unknown, const std::wstring& wanted)
{
    const QString found = QString::fromStdWString(unknown).toUpper();
    const QString name = QString::fromStdWString(wanted).toUpper();
    if (found.startsWith(name) || name.startsWith(found))
        return true; // a changed length field
    if (found.size() != name.size())
        return false;
    int differing = 0;
    for (int i = 0; i < found.size(); ++i)
        differing += found[i] != name[i] ? 1 : 0;
    // Equal names never get this far, as the prefix test has accepted them, so the count here is
    // at least one.
    return differing == 1;
}

// Reads the number from a name made of kOldColumnData, "_" and digits: an ending of "_12" gives
// 12. Leading zeros are dropped, so "_7" and "_007" give the same index although the names differ.
std::optional<std::int64_t> oldColumnRowIndex(const std::wstring& name)
{
    const QString text = QString::fromStdWString(name);
    const QString prefix = QString::fromStdWString(kOldColumnData) + QLatin1Char('_');
    if (!text.startsWith(prefix, Qt::CaseInsensitive))
        return std::nullopt;
    const QString digits = text.mid(prefix.size());
    // The digits are checked before the conversion because toLongLong also accepts a sign, and an
    // ending like "_-1" must not count as a row.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const std::int64_t index = digits.toLongLong(&ok);
    // A number too large for 64 bits, such as one of twenty nines, gives the largest index instead
    // of none. The name therefore still counts as a row's in isKnownOldName and is not treated as
    // unknown.
    return ok ? index : std::numeric_limits<std::int64_t>::max();
}

// An empty result means that the element is absent and no sibling looks like it under a changed
// name; a suspicious sibling throws instead. With ElementNames::Checked, the names inside the
// opened storage are examined at once, before the caller reads from it.
std::optional<CompoundStorage> openOldStorage(const CompoundStorage& parent, const std::wstring& name,
                                              ElementNames names)
{
    auto storage = damageAsConversionFailure([&] { return parent.storage(name); });
    if (!storage)
        checkMissing(parent, name);
    else if (names == ElementNames::Checked)
        checkElementNames(*storage);
    return storage;
}

// The name checks here get their lists through this function, so damage found while listing ends
// the conversion like damage found while opening.
std::vector<std::wstring> listOldElements(const CompoundStorage& storage)
{
    return damageAsConversionFailure([&] { return storage.elementNames(); });
}

std::optional<std::string> readOldStream(const CompoundStorage& parent, const std::wstring& name)
{
    auto stream = damageAsConversionFailure([&] { return parent.stream(name); });
    // Tests whether the stream is there, not whether it holds bytes: an empty string in the result
    // is still a stream that was found.
    if (!stream)
        checkMissing(parent, name);
    return stream;
}

void checkOldRootNames(const CompoundStorage& root)
{
    const auto names = listOldElements(root);
    // One known name is enough to hold the whole root to the older alphabet. A root without one is
    // taken for another kind of document and left unchecked, so its foreign names are not called
    // damage.
    if (std::any_of(names.begin(), names.end(), isKnownOldName))
        checkElementNames(root);
}

// The format wraps such a stream in a storage of the same name, so `name` is used for both levels.
// The result is empty when either level is absent.
std::optional<std::string> readNestedStream(const CompoundStorage& parent, const std::wstring& name)
{
    const auto storage = openOldStorage(parent, name);
    return storage ? readOldStream(*storage, name) : std::nullopt;
}

// Gives nothing only when the storage itself is absent. A missing version or missing data leaves
// just that field empty, and the caller decides what this means.
std::optional<OldRecords> openOldRecords(const CompoundStorage& section, const std::wstring& name,
                                         VersionFields fields)
{
    const auto storage = openOldStorage(section, name);
    if (!storage)
        return std::nullopt;
    OldRecords records;
    if (const auto version = readNestedStream(*storage, kRecordVersionName)) {
        RecordReader reader(*version);
        // The version comes first in the stream, and the second int32 is read only on request;
        // without it `extra` keeps its initial value.
        records.version = reader.readInt32();
        if (fields == VersionFields::VersionAndNumber)
            records.extra = reader.readInt32();
    }
    records.data = readNestedStream(*storage, kRecordDataName);
    return records;
}

// Accepts a section only when it has both data and a version, and then returns the version with a
// reader over the data. The extra number is read if `fields` asks for it, but it is not passed on;
// a caller that needs it has to use openOldRecords.
std::optional<VersionedRecords> openVersionedRecords(const CompoundStorage& section, const std::wstring& name,
                                                     VersionFields fields)
{
    auto records = openOldRecords(section, name, fields);
    // Data is tested before the version, so a storage without data is passed over quietly. Only
    // data that exists but has no version is reported.
    if (!records || !records->data)
        return std::nullopt;
    if (!records->version) {
        reportNotConverted(name, std::nullopt);
        return std::nullopt;
    }
    return VersionedRecords{*records->version, RecordReader(std::move(*records->data))};
}

namespace {

void writeNotConverted(const std::wstring& storage, const QString& what)
{
    std::cerr << QStringLiteral("%1: %2, not converted")
                     .arg(QString::fromStdWString(storage), what)
                     .toUtf8()
                     .constData()
              << std::endl;
}

/// Names a storage left out on standard error and keeps the note the user is told.
void noteNotConverted(const std::wstring& storage, const QString& what, const std::wstring& note)
{
    writeNotConverted(storage, what);
    userNotes().push_back(storage + L": " + note);
}

} // namespace

// Version 7 of a storage X puts "X: record version 7, not converted" on standard error, and the
// user's note becomes "X: ", kOldRecordVersionNote and " 7". Without a version, both texts say so
// instead of giving a number.
void reportNotConverted(const std::wstring& storage, std::optional<std::int32_t> version)
{
    // Data left out for its record version is data lost unless the user learns of it: a version
    // changed by damage reads as one no reader knows.
    if (version)
        noteNotConverted(storage, QStringLiteral("record version %1").arg(*version),
                         kOldRecordVersionNote + L" " + std::to_wstring(*version));
    else
        noteNotConverted(storage, QStringLiteral("no record version"), kOldNoRecordVersionNote);
}

void reportModeNotConverted(const std::wstring& storage, std::int32_t mode)
{
    noteNotConverted(storage, QStringLiteral("storage mode %1").arg(mode),
                     kOldStorageModeNote + L" " + std::to_wstring(mode));
}

std::vector<std::wstring> takeUserNotes()
{
    // Returns the notes and leaves the list empty in one step. runConverter relies on this twice:
    // before reading, to drop leftovers of an earlier run, and after saving, to show the notes of
    // this one.
    return std::exchange(userNotes(), {});
}

void reportSectionNotConverted(const std::wstring& section)
{
    // Goes to standard error alone: no note is stored, so the message at the end of the run does
    // not mention the section.
    writeNotConverted(section, QStringLiteral("section"));
}

} // namespace kv
