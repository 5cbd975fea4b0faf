#include "constants/old_format.h"
#include "converters/common/old_storage.h"
#include "converters/common/record_reader.h"
#include "converters/migrator/drawing_rebuild.h"
#include "converters/migrator/drawing_storages.h"
#include "platform/text.h"

namespace kv {

namespace {

constexpr int kFirstVersion = 100;
constexpr int kLastVersionWithChoice = 103; // later ones always embed a ZIP archive
constexpr int kLastVersion = 105;
constexpr int kFirstVersionWithEleventhValue = 101;

/// The record before the model: ten int32 (the tenth chooses inline or embedded), the path of the
/// drawing the model came from, and in later versions one more int32.
struct TerrainModelHeader
{
    std::int32_t archiveKind = 0;
    std::string modelPath;
};

TerrainModelHeader readHeader(RecordReader& reader, int version)
{
    TerrainModelHeader header;
    for (int value = 1; value <= 10; ++value)
        header.archiveKind = reader.readInt32();
    header.modelPath = reader.readLine();
    if (version >= kFirstVersionWithEleventhValue)
        reader.readInt32();
    return header;
}

} // namespace

void readTerrainModel(const CompoundStorage& section, DBProjectProxy& project, int projectVersion)
{
    // Nothing is taken from the entity versions, but a damaged storage is still damage.
    if (const auto versions = openOldStorage(section, kOldTerrainEntityVersionData))
        readNestedStream(*versions, kRecordDataName);

    const auto storage = openOldStorage(section, kOldTerrainModelData);
    if (!storage)
        return;
    const auto version = readFirstInt32(*storage, kRecordVersionName);
    auto data = readNestedStream(*storage, kRecordDataName);
    if (!data)
        return;
    if (!version || *version < kFirstVersion || *version > kLastVersion) {
        reportNotConverted(kOldTerrainModelData, version);
        return;
    }

    RecordReader reader(std::move(*data));
    const TerrainModelHeader header = readHeader(reader, *version);
    project.terrainModelFile = fromNarrowString(header.modelPath);
    if (*version <= kLastVersionWithChoice && header.archiveKind <= 0) {
        applyTerrainModel(readTerrainModelFile(reader, *version, projectVersion), project);
        return;
    }
    std::string file = readEmbeddedModelFile(reader, kOldTerrainModelFile);
    reader.expectEnd(); // nothing follows the archive
    if (!file.empty())  // an empty model file holds no records
        convertOldDrawingModel(std::move(file), OldDrawingModel::Terrain, *version, projectVersion, project);
}

} // namespace kv
