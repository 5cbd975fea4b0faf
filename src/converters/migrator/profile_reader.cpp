#include "constants/old_format.h"
#include "converters/common/kv_exception.h"
#include "converters/common/old_storage.h"
#include "converters/migrator/drawing_rebuild.h"
#include "converters/migrator/drawing_storages.h"
#include "platform/text.h"

#include <optional>

namespace kv {

// The longitudinal and the cross profile: a record with the drawing's path and layers, then the
// profile drawing inline or in an embedded archive. Only the named groups of the drawing reach the
// converted project, one block a group; the loose entities, excavations and informational records
// are read past.

namespace {

constexpr std::size_t kIntSize = 4;
constexpr std::size_t kRealSize = 8;
/// The smallest profile text record: seven reals, a colour and an empty line.
constexpr std::size_t kProfileTextSize = 7 * kRealSize + 3 * kIntSize + 1;
/// The smallest excavation entry: its fixed fields with empty texts and empty lists.
constexpr std::size_t kExcavationSize = 14 * kIntSize + 3 + 9 * kRealSize;
constexpr std::int32_t kLongitudinalEntryMark = 100;
constexpr std::int32_t kCrossGroupFormat = 2;
constexpr std::int32_t kConvertedSaveType = 2;
constexpr std::int32_t kCrossTypeWithInforms = 2;
constexpr int kCrossVersionWithoutModel = 100;

/// The record of a profile: the drawing's file, its layers (no graph layer in most versions) and
/// whether the model follows inline.
struct ProfileRecord
{
    std::string file;
    std::string linesLayer;
    std::string hatchLayer;
    std::string textLayer;
    std::optional<std::string> graphLayer;
    std::int32_t modelStorage = 0;
};

/// Codes of entity lists that carry a record (after an unused int32). Triangles and arcs carry one
/// only among the members of a group. A code the format does not define is damage.
bool carriesRecord(std::int32_t code, bool groupMember)
{
    checkEntityCode(code);
    return (code >= 1 && code <= 10) || code == 16 || (groupMember && (code == 14 || code == 15));
}

/// A count of `count` + `extra` entries of at least `entrySize` bytes; a negative count is damage.
std::size_t readEntryCount(RecordReader& reader, std::size_t entrySize, std::size_t extra = 0)
{
    const std::int32_t count = reader.readInt32();
    if (count < 0)
        throwDamaged();
    const std::size_t entries = static_cast<std::size_t>(count) + extra;
    if (entries > reader.remaining() / entrySize)
        throwDamaged();
    return entries;
}

void skipInts(RecordReader& reader, int count)
{
    for (int i = 0; i < count; ++i)
        reader.readInt32();
}

/// `count` entries of an unused int32 and a profile text, each added to `texts`.
void readTexts(OldModelReader& model, std::size_t count, std::vector<OldText>& texts)
{
    for (; count > 0; --count) {
        model.fields().readInt32();
        texts.push_back(model.readProfileText());
    }
}

std::vector<OldText> readTextList(OldModelReader& model)
{
    std::vector<OldText> texts;
    readTexts(model, readEntryCount(model.fields(), kIntSize + kProfileTextSize), texts);
    return texts;
}

/// An entity list of a group: an unused int32, the code, and for codes with a record an unused
/// int32 and the record. The group becomes a block, so its blocks lie one level deeper.
void readGroupEntities(OldModelReader& model, OldEntities& into)
{
    RecordReader& reader = model.fields();
    for (std::size_t m = readEntryCount(reader, 2 * kIntSize); m > 0; --m) {
        reader.readInt32();
        const std::int32_t code = reader.readInt32();
        if (!carriesRecord(code, false))
            continue;
        reader.readInt32();
        model.readEntity(code, into, 1);
    }
}

/// One entry of a loose entity list after its code; nothing of it is kept.
void skipLooseEntity(OldModelReader& model, std::int32_t code)
{
    RecordReader& reader = model.fields();
    OldEntities discarded;
    if (carriesRecord(code, false)) {
        reader.readInt32();
        model.readEntity(code, discarded, 0);
    } else if (code == static_cast<std::int32_t>(OldEntityCode::Group)) {
        reader.readInt32();
        for (std::size_t k = readEntryCount(reader, kIntSize); k > 0; --k) {
            const std::int32_t member = reader.readInt32();
            if (!carriesRecord(member, true))
                continue;
            reader.readInt32();
            model.readEntity(member, discarded, 0);
        }
    }
}

/// An excavation drawn on a profile, with its column; nothing of it is kept.
void skipExcavationList(OldModelReader& model)
{
    RecordReader& reader = model.fields();
    for (std::size_t e = readEntryCount(reader, kExcavationSize); e > 0; --e) {
        reader.readInt32();
        for (int line = 0; line < 3; ++line)
            reader.readLine();
        model.skipReals(2);
        skipInts(reader, 3);
        model.skipReals(7);
        skipInts(reader, 3);
        for (std::size_t n = readEntryCount(reader, 2 * kRealSize); n > 0; --n)
            model.skipReals(2);
        for (std::size_t n = readEntryCount(reader, 6 * kRealSize); n > 0; --n)
            model.skipReals(6);
        for (const int lines : {3, 2}) { // lithology, then consistency entries
            for (std::size_t n = readEntryCount(reader, kIntSize + static_cast<std::size_t>(lines)); n > 0;
                 --n) {
                reader.readInt32();
                for (int line = 0; line < lines; ++line)
                    reader.readLine();
            }
        }
        std::vector<OldText> texts;
        readTexts(model, readEntryCount(reader, kIntSize + kProfileTextSize), texts);
        OldEntities discarded;
        for (const OldEntityCode code : {OldEntityCode::Hatch, OldEntityCode::Line}) {
            for (std::size_t n = readEntryCount(reader, 2 * kIntSize); n > 0; --n) {
                reader.readInt32();
                model.readEntity(static_cast<std::int32_t>(code), discarded, 0);
            }
        }
    }
}

OldProfileGroups readLongitudinalModel(OldModelReader& model, int)
{
    RecordReader& reader = model.fields();
    OldProfileGroups groups;
    model.skipReals(8);
    for (std::size_t n = readEntryCount(reader, kIntSize); n > 0; --n) {
        if (reader.readInt32() == kLongitudinalEntryMark)
            skipLooseEntity(model, reader.readInt32());
    }
    for (std::size_t g = readEntryCount(reader, kIntSize); g > 0; --g) {
        reader.readInt32();
        const std::string name = reader.readLine();
        model.skipReals(4);
        OldEntities members;
        readGroupEntities(model, members);
        // A group is made only by entities; a later group of the same name adds its texts and
        // polylines to the first one.
        if (!members.empty())
            groups.try_emplace(name, std::move(members));
        std::vector<OldText> texts = readTextList(model);
        skipInts(reader, 2);
        for (OldText& text : readTextList(model))
            texts.push_back(std::move(text));
        std::vector<OldPolyLine> polylines;
        for (std::size_t p = readEntryCount(reader, 1 + 2 * kIntSize); p > 0; --p) {
            reader.readLine();
            const bool hasPolyLine = reader.readInt32() != 0;
            reader.readInt32();
            if (hasPolyLine)
                polylines.push_back(model.readPolyLine());
            skipExcavationList(model);
        }
        const auto group = groups.find(name);
        if (name.empty() || group == groups.end())
            continue;
        group->second.texts.insert(group->second.texts.end(), std::make_move_iterator(texts.begin()),
                                   std::make_move_iterator(texts.end()));
        group->second.polylines.insert(group->second.polylines.end(),
                                       std::make_move_iterator(polylines.begin()),
                                       std::make_move_iterator(polylines.end()));
    }
    return groups;
}

OldProfileGroups readCrossModel(OldModelReader& model, int version)
{
    RecordReader& reader = model.fields();
    OldProfileGroups groups;
    model.skipReals(8);
    if (version == kCrossVersionWithoutModel || reader.readInt32() != kCrossGroupFormat)
        return groups;
    for (std::size_t g = readEntryCount(reader, kIntSize); g > 0; --g) {
        reader.readInt32();
        const std::string name = reader.readLine();
        model.skipReals(3);
        OldEntities members;
        readGroupEntities(model, members);
        if (reader.readInt32() != 0)
            readTexts(model, readEntryCount(reader, kIntSize + kProfileTextSize, 1), members.texts);
        if (reader.readInt32() != 0) {
            reader.readInt32();
            model.readPolyLine();
            skipExcavationList(model);
        }
        // Every group is made, also an empty one; of two of the same name the first stays.
        groups.try_emplace(name, std::move(members));
    }
    for (std::size_t n = readEntryCount(reader, 2 * kIntSize); n > 0; --n) {
        reader.readInt32();
        skipLooseEntity(model, reader.readInt32());
    }
    readTextList(model);
    return groups;
}

/// The fields both records begin with, up to the lines layer.
ProfileRecord readRecordHead(RecordReader& reader)
{
    ProfileRecord record;
    skipInts(reader, 6 + 3); // six floats, then three int32 of no use here
    record.modelStorage = reader.readInt32();
    record.file = reader.readLine();
    record.linesLayer = reader.readLine();
    return record;
}

constexpr int kLongitudinalVersionWithGraph = 202;

ProfileRecord readLongitudinalRecord(RecordReader& reader, int version)
{
    ProfileRecord record = readRecordHead(reader);
    skipInts(reader, 2);
    record.hatchLayer = reader.readLine();
    record.textLayer = reader.readLine();
    if (version >= kLongitudinalVersionWithGraph)
        record.graphLayer = reader.readLine();
    return record;
}

ProfileRecord readCrossRecord(RecordReader& reader, int)
{
    ProfileRecord record = readRecordHead(reader);
    record.hatchLayer = reader.readLine();
    record.textLayer = reader.readLine();
    reader.readInt32();
    return record;
}

/// Where the two profiles differ in what their data streams hold.
struct ProfileKind
{
    int firstVersion;
    int lastVersion;
    int firstZipVersion; // from here on the model is always an embedded ZIP archive
    const std::wstring& modelFile;
    ProfileRecord (*readRecord)(RecordReader&, int version);
    OldProfileGroups (*readModel)(OldModelReader&, int version);
    std::wstring DBProjectProxy::*file;
    SectionLayers DBProjectProxy::*layers;
    GLObjectList DBProjectProxy::*entities;
};

const ProfileKind kLongitudinal{200,
                                202,
                                201,
                                kOldProfileModelFile,
                                readLongitudinalRecord,
                                readLongitudinalModel,
                                &DBProjectProxy::profileFile,
                                &DBProjectProxy::profileLayers,
                                &DBProjectProxy::profileEntities};
const ProfileKind kCross{100,
                         102,
                         102,
                         kOldCrossProfileModelFile,
                         readCrossRecord,
                         readCrossModel,
                         &DBProjectProxy::crossProfileFile,
                         &DBProjectProxy::crossProfileLayers,
                         &DBProjectProxy::crossProfileEntities};

/// A profile model to the end of its stream or file: bytes after it are damage.
OldProfileGroups readProfileModel(RecordReader& reader, const ProfileKind& kind, int version)
{
    OldModelReader model(reader);
    OldProfileGroups groups = kind.readModel(model, version);
    reader.expectEnd();
    return groups;
}

bool isConverted(const ProfileKind& kind, std::optional<std::int32_t> version)
{
    return version && *version >= kind.firstVersion && *version <= kind.lastVersion;
}

/// The data stream: the record, whose texts are assigned as they stand, then the model.
void readProfileData(RecordReader& reader, const ProfileKind& kind, int version, DBProjectProxy& project)
{
    const ProfileRecord record = kind.readRecord(reader, version);
    project.*kind.file = fromNarrowString(record.file);
    SectionLayers& layers = project.*kind.layers;
    layers.lines = fromNarrowString(record.linesLayer);
    layers.hatch = fromNarrowString(record.hatchLayer);
    layers.text = fromNarrowString(record.textLayer);
    if (record.graphLayer)
        layers.graph = fromNarrowString(*record.graphLayer);

    OldProfileGroups groups;
    if (version < kind.firstZipVersion && record.modelStorage <= 0) {
        groups = readProfileModel(reader, kind, version);
    } else {
        std::string file = readEmbeddedModelFile(reader, kind.modelFile);
        reader.expectEnd(); // nothing follows the archive
        if (!file.empty()) {
            RecordReader fileReader(std::move(file));
            groups = readProfileModel(fileReader, kind, version);
        }
    }
    if (!groups.empty())
        project.*kind.entities = rebuildNamedGroups(groups);
}

/// Reads the data stream of `storage` when its version is one of `kind`; names it otherwise.
void readProfileDataStream(const CompoundStorage& storage, const std::wstring& storageName,
                           const ProfileKind& kind, std::optional<std::int32_t> version,
                           DBProjectProxy& project)
{
    auto data = readNestedStream(storage, kRecordDataName);
    if (!data)
        return;
    if (!isConverted(kind, version)) {
        reportNotConverted(storageName, version);
        return;
    }
    RecordReader reader(std::move(*data));
    readProfileData(reader, kind, *version, project);
}

void skipLongitudinalInforms(RecordReader& reader)
{
    OldModelReader model(reader);
    for (std::size_t count = readEntryCount(reader, 1 + 8 * kRealSize + 2 * kIntSize + 2); count > 0;
         --count) {
        reader.readLine();
        model.skipReals(8);
        skipInts(reader, 2);
        reader.readUInt16();
        for (std::size_t s = readEntryCount(reader, 1 + kRealSize + 4 * kIntSize + 4 + kIntSize); s > 0;
             --s) {
            reader.readLine();
            model.skipReals(1);
            skipInts(reader, 4);
            reader.readUInt16();
            reader.readUInt16();
            skipExcavationList(model);
        }
    }
}

void skipCrossInforms(RecordReader& reader)
{
    OldModelReader model(reader);
    for (std::size_t count = readEntryCount(reader, 1 + 7 * kRealSize + 2 * kIntSize); count > 0; --count) {
        reader.readLine();
        model.skipReals(7);
        skipInts(reader, 2);
    }
}

/// The one text and the informational records beside a profile's data; read past.
void skipAddonAndInforms(const CompoundStorage& storage, const std::wstring& addonName,
                         const std::wstring& informName, void (*skipInforms)(RecordReader&))
{
    if (auto addon = readNestedStream(storage, addonName))
        RecordReader(std::move(*addon)).readLine();
    if (auto informs = readNestedStream(storage, informName)) {
        RecordReader reader(std::move(*informs));
        skipInforms(reader);
    }
}

} // namespace

void convertOldDrawingModel(std::string file, OldDrawingModel model, int version, int projectVersion,
                            DBProjectProxy& project)
{
    RecordReader reader(std::move(file));
    if (model == OldDrawingModel::Terrain) {
        applyTerrainModel(readTerrainModelFile(reader, version, projectVersion), project);
        return;
    }
    const auto& kind = model == OldDrawingModel::Longitudinal ? kLongitudinal : kCross;
    if (!isConverted(kind, version))
        return;
    if (const OldProfileGroups groups = readProfileModel(reader, kind, version); !groups.empty())
        project.*kind.entities = rebuildNamedGroups(groups);
}

void readLongitudinalProfile(const CompoundStorage& section, DBProjectProxy& project)
{
    const std::int32_t saveType = readFirstInt32(section, kOldProfileSaveType).value_or(0);
    const auto storage = openOldStorage(section, kOldProfileData);
    if (!storage)
        return;
    // A save type changed by damage would leave the profile out unseen.
    if (saveType != kConvertedSaveType) {
        if (!listOldElements(*storage).empty())
            reportModeNotConverted(kOldProfileSaveType, saveType);
        return;
    }
    const auto version = readFirstInt32(*storage, kRecordVersionName);
    readProfileDataStream(*storage, kOldProfileData, kLongitudinal, version, project);
    skipAddonAndInforms(*storage, kOldProfileAddonData, kOldProfileInformData, skipLongitudinalInforms);
}

void readCrossProfile(const CompoundStorage& section, DBProjectProxy& project)
{
    const auto storage = openOldStorage(section, kOldCrossProfileData);
    if (!storage)
        return;
    const auto version = readFirstInt32(*storage, kRecordVersionName);
    readFirstInt32(*storage, kOldCrossProfileBoreholes);
    if (!isConverted(kCross, version)) {
        reportNotConverted(kOldCrossProfileData, version);
        return;
    }
    readProfileDataStream(*storage, kOldCrossProfileData, kCross, version, project);
    const auto crossType = readFirstInt32(*storage, kOldCrossProfileType);
    if (*version == kCrossVersionWithoutModel || crossType != kCrossTypeWithInforms)
        return;
    skipAddonAndInforms(*storage, kOldCrossProfileAddonData, kOldCrossProfileInformData, skipCrossInforms);
}

} // namespace kv
