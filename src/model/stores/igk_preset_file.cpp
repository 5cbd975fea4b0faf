/*
 * Reads and writes the file of IGK presets and finds its installed and user copies.
 * openUserIgkPresets makes sure that the user copy exists, then loadIgkPresets reads it and passes
 * the bytes to the factory, which checks the header and builds the store. IgkPresetFileWriter
 * takes the opposite way, from a store to the file. The read and write helpers mirror each other
 * field by field, so a change to one side needs the same change to the other.
 */
#include "model/stores/igk_preset_file.h"

#include "base/mexception.h"
#include "constants/igk_columns.h"
#include "model/stores/store_file.h"
#include "platform/binary.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace kv {

namespace {

const std::wstring kMissingPresetFile =
    L"Нет файла установок ИГК.\nПроверьте правильность установки Kelvora!";
const std::wstring kUnknownPresetReadError = L"Неизвестная ошибка при чтении файла настроек ИГК!";
const std::wstring kNotAPresetFile = L"Файл не является файлом настроек ИГК: ";
const std::wstring kDamagedPresetFile = L"Файл настроек ИГК повреждён: ";

const QString kPresetFileInDataFolder = QStringLiteral("/igkPreset/igkPreset.dat");

// The least a preset takes: an empty name, the flag, the kind and an empty column list.
constexpr std::size_t kMinimumPresetSize = 4 + 1 + 4 + 4;
// One column on disk: the int32 type and two flags, 6 bytes. A preset with an empty name and two
// columns thus takes 13 + 2 * 6 = 25 bytes.
constexpr std::size_t kColumnSize = 4 + 1 + 1;

IgkPresetColumn readColumn(ByteReader& reader)
{
    IgkPresetColumn column;
    // The number is cast without a check against the known types, so an unknown one survives
    // reading and is written back unchanged.
    column.type = static_cast<IgkColumnType>(reader.readInt32());
    column.shown = reader.readBool();
    column.excluded = reader.readBool();
    return column;
}

IgkPreset readPreset(ByteReader& reader)
{
    IgkPreset preset;
    preset.active = reader.readBool();
    preset.kind = static_cast<IgkPresetKind>(reader.readInt32());
    const std::size_t count = reader.readCount(kColumnSize);
    preset.columns.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        preset.columns.push_back(readColumn(reader));
    return preset;
}

IgkPresets readPresets(ByteReader& reader)
{
    IgkPresets presets;
    const std::size_t count = reader.readCount(kMinimumPresetSize);
    for (std::size_t i = 0; i < count; ++i) {
        // Read in a statement of its own: as arguments of one call, the name and the preset could
        // be read in either order.
        std::wstring name = reader.readSizedString();
        // Of two presets with one name the first is kept. The second is still read in full, so the
        // reader stands at the next preset.
        presets.emplace(std::move(name), readPreset(reader));
    }
    return presets;
}

void writePreset(std::ostream& out, const std::wstring& name, const IgkPreset& preset)
{
    writeSizedString(out, name);
    writeBool(out, preset.active);
    writeInt32(out, static_cast<std::int32_t>(preset.kind));
    writeInt32(out, static_cast<std::int32_t>(preset.columns.size()));
    for (const IgkPresetColumn& column : preset.columns) {
        writeInt32(out, static_cast<std::int32_t>(column.type));
        writeBool(out, column.shown);
        writeBool(out, column.excluded);
    }
}

} // namespace

QString installedIgkPresetFilePath()
{
    return installedDataFolder() + kPresetFileInDataFolder;
}

QString userIgkPresetFilePath()
{
    return dataHome() + kPresetFileInDataFolder;
}

bool isIgkPresetFileHeader(std::string_view bytes, std::size_t& offset)
{
    return isStoreFileHeader(bytes, offset, kIgkPresetFileMagic, kIgkPresetFileHeaderSize);
}

DBFromIgkPresetFilev100Factory::DBFromIgkPresetFilev100Factory(QString path, std::string bytes)
    : path_(std::move(path)), bytes_(std::move(bytes))
{}

Ref<DBIgkPreset> DBFromIgkPresetFilev100Factory::create() const
{
    std::size_t offset = 0;
    if (!isIgkPresetFileHeader(bytes_, offset))
        throw MException(kNotAPresetFile + path_.toStdWString());
    // Reading starts at the preset count, just behind the header. An MException from here on means
    // a damaged file, not one of another kind.
    ByteReader reader(bytes_.substr(offset));
    try {
        return makeRef<DBIgkPreset>(readPresets(reader));
    } catch (const MException& e) {
        throw MException(kDamagedPresetFile + path_.toStdWString() + L"\n" + e.getMessage());
    }
}

void writeIgkPresetFile(std::ostream& out, const IgkPresets& presets)
{
    writeStoreFileHeader(out, kIgkPresetFileMagic, kIgkPresetFileHeaderSize);
    writeInt32(out, static_cast<std::int32_t>(presets.size()));
    for (const auto& [name, preset] : presets)
        writePreset(out, name, preset);
}

IgkPresetFileWriter::IgkPresetFileWriter(const IDBIgkPreset* store, QString path)
    : store_(store), path_(std::move(path))
{
    // Checked at construction, so a missing store is reported before any writing starts; write()
    // uses the pointer without asking again.
    requireIgkPresets(store_);
    // The writer replaces an existing file and does not create the first one; openUserIgkPresets
    // does that.
    if (!QFileInfo::exists(path_))
        throw MException(kMissingPresetFile);
}

void IgkPresetFileWriter::write() const
{
    // The presets are fetched at the time of writing, so edits made after the writer was built are
    // included. The store is not marked as saved here.
    saveFileWith(path_, [this](std::ostream& out) { writeIgkPresetFile(out, store_->getPresets()); });
}

Ref<DBIgkPreset> loadIgkPresets(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw MException(kMissingPresetFile);
    if (!hasStoreFileExtension(path))
        return nullptr;
    try {
        const std::string bytes = readFile(path);
        std::size_t offset = 0;
        // Ends with null before create() can throw for a foreign header, so the caller must be
        // ready for both null and an exception.
        if (!isIgkPresetFileHeader(bytes, offset))
            return nullptr;
        return DBFromIgkPresetFilev100Factory(path, bytes).create();
    } catch (const MException&) {
        throw;
    } catch (...) {
        // Gives failures of other types, such as standard exceptions, the one type that callers
        // have to catch.
        throw MException(kUnknownPresetReadError);
    }
}

Ref<DBIgkPreset> openUserIgkPresets(const QString& installedPath, const QString& userPath)
{
    // The installed file is needed only while there is no user copy. An existing user copy is
    // never overwritten, so the user's presets stay.
    if (!QFileInfo::exists(userPath)) {
        if (!QFileInfo::exists(installedPath))
            throw MException(kMissingPresetFile);
        saveFile(userPath, readFile(installedPath));
    }
    // The store is loaded from the user copy even right after copying, so the path in error
    // messages is that of the user's file.
    return loadIgkPresets(userPath);
}

} // namespace kv
