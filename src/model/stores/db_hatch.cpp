/*
 * Turns the bytes of a hatch file into a store of fill patterns and writes such a file back.
 * loadHatchLibrary checks the path, reads the bytes and hands them to the factory, which skips the
 * header and reads the entries into a map. The reading loop and writeHatchFile must keep the same
 * layout.
 */
#include "model/stores/db_hatch.h"

#include "base/mexception.h"
#include "model/stores/store_file.h"
#include "platform/binary.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QFileInfo>

#include <algorithm>

namespace kv {

const std::wstring kUnknownHatchReadError = L"Неизвестная ошибка при чтении файла штрихок!";

namespace {

const std::wstring kMissingHatchFile = L"Нет файла штриховок.\nПроверьте правильность установки Kelvora!";
const std::wstring kNotAHatchFile = L"Файл не является файлом штриховок: ";
const std::wstring kDamagedHatchFile = L"Файл штриховок повреждён: ";

// One entry on disk: 4 bytes of code and 128 of pattern, 132 in all. It must agree with what the
// loop below reads per entry.
constexpr std::size_t kHatchEntrySize = 4 + std::tuple_size_v<HatchMask>;

HatchMasks readHatchEntries(ByteReader& reader)
{
    HatchMasks masks;
    const std::size_t count = reader.readCount(kHatchEntrySize);
    for (std::size_t i = 0; i < count; ++i) {
        const int code = reader.readInt32();
        const std::string bytes = reader.readBytes(std::tuple_size_v<HatchMask>);
        HatchMask mask;
        std::copy(bytes.begin(), bytes.end(), mask.begin());
        masks.emplace(code, mask);
    }
    return masks;
}

} // namespace

const HatchMask* DBHatch::findMask(int groundCode) const
{
    const auto found = masks_.find(groundCode);
    // The pointer leads into the store's own map, so it is valid only as long as the store lives.
    return found == masks_.end() ? nullptr : &found->second;
}

bool isHatchFileHeader(std::string_view bytes, std::size_t& offset)
{
    return isStoreFileHeader(bytes, offset, kHatchFileMagic, kHatchFileHeaderSize);
}

DBFromHatchFilev100Factory::DBFromHatchFilev100Factory(QString path, std::string bytes)
    : path_(std::move(path)), bytes_(std::move(bytes))
{}

Ref<DBHatch> DBFromHatchFilev100Factory::create() const
{
    std::size_t offset = 0;
    if (!isHatchFileHeader(bytes_, offset))
        throw MException(kNotAHatchFile + path_.toStdWString());
    // The header check has moved the offset to 12, so the reader starts at the entry count.
    ByteReader reader(bytes_.substr(offset));
    try {
        return makeRef<DBHatch>(readHatchEntries(reader));
    } catch (const MException& e) {
        throw MException(kDamagedHatchFile + path_.toStdWString() + L"\n" + e.getMessage());
    }
}

void writeHatchFile(std::ostream& out, const HatchMasks& masks)
{
    writeStoreFileHeader(out, kHatchFileMagic, kHatchFileHeaderSize);
    writeInt32(out, static_cast<std::int32_t>(masks.size()));
    // The map yields ascending codes, so equal masks give equal files. Two entries take 12 + 4 + 2
    // * 132 = 280 bytes.
    for (const auto& [code, mask] : masks) {
        writeInt32(out, code);
        writeBytes(out, std::string_view(reinterpret_cast<const char*>(mask.data()), mask.size()));
    }
}

QString installedHatchFilePath()
{
    return installedDataFolder() + QStringLiteral("/hatch/gl/hatch.dat");
}

Ref<DBHatch> loadHatchLibrary(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw MException(kMissingHatchFile);
    // Comes after the existence check, so a missing file throws whatever its extension.
    if (!hasStoreFileExtension(path))
        return nullptr;
    try {
        const std::string bytes = readFile(path);
        std::size_t offset = 0;
        // Tested here although create() tests it again: there a foreign header throws, here it has
        // to give null.
        if (!isHatchFileHeader(bytes, offset))
            return nullptr;
        return DBFromHatchFilev100Factory(path, bytes).create();
    } catch (const MException&) {
        // Passes on the specific message, which the handler below would replace with the general
        // one.
        throw;
    } catch (...) {
        // A file shorter than its header ends here, since its std::out_of_range is not an
        // MException.
        throw MException(kUnknownHatchReadError);
    }
}

} // namespace kv
