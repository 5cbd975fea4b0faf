/*
 * Turns a stratigraphic column into the bytes of a column file and back. Saving runs from
 * writeStratigraphicColumn through toColumnFileRecord, which encodes the index texts, to
 * formatColumnFile and saveFile; code that already has encoded records enters at writeColumnFile
 * or formatColumnFile. Reading expects the caller to have checked the bytes with
 * isStratigraphicColumnFile, because readStratigraphicColumn skips the header without looking at
 * it. readRecord and writeRecord must keep the same field order, since the file holds no field
 * tags.
 */
#include "model/strata/column_file.h"

#include "base/mexception.h"
#include "constants/kv_index.h"
#include "model/project/file/project_file_fields.h"
#include "platform/binary.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QFileInfo>

#include <sstream>

namespace kv {

namespace {

const std::wstring kReadError = L"Не удалось прочитать колонку ";

/// The 118 codes of the index font kept, every other byte dropped.
std::string keptIndexCodes(std::string_view codes)
{
    std::string kept;
    for (const char code : codes) {
        if (kKVIndexCodeMap.contains(static_cast<std::uint8_t>(code)))
            kept.push_back(code);
    }
    return kept;
}

std::vector<std::uint8_t> readPicture(ByteReader& reader)
{
    // The byte count comes first; a count of 0 gives an empty picture.
    const std::string bytes = reader.readBytes(reader.readCount(1));
    return {bytes.begin(), bytes.end()};
}

void writePicture(std::ostream& out, const std::vector<std::uint8_t>& picture)
{
    writeInt32(out, static_cast<std::int32_t>(picture.size()));
    writeBytes(out, {reinterpret_cast<const char*>(picture.data()), picture.size()});
}

StratigraphicColumnRecord readRecord(ByteReader& reader)
{
    StratigraphicColumnRecord record;
    reader.readInt32(); // the stratum number is given again on every save
    for (const auto text : kColumnLayerIndexTexts)
        record.index.*text = readIndexText(reader);
    record.index.picture = readPicture(reader);
    record.index.pictureIsSvg = reader.readByte();
    record.groundCode = reader.readInt32();
    record.featureCode = reader.readInt32();
    record.backgroundCode = reader.readInt32();
    record.hatchPicture = readPicture(reader);
    record.hatchIsSvg = reader.readByte();
    return record;
}

void writeRecord(std::ostream& out, const ColumnFileRecord& record, ColumnIndexBytes indexBytes)
{
    writeInt32(out, record.layerNumber);
    for (const std::string& codes : record.indexCodes) {
        const std::string kept = indexBytes == ColumnIndexBytes::AsGiven ? codes : keptIndexCodes(codes);
        // The size is taken after the filter, so that it matches the bytes that follow: five given
        // bytes with two outside the font are stored as the count 3 and three bytes.
        writeInt32(out, static_cast<std::int32_t>(kept.size()));
        writeBytes(out, kept);
    }
    writePicture(out, record.picture);
    writeByte(out, record.pictureFlag);
    writeInt32(out, record.groundCode);
    writeInt32(out, record.featureCode);
    writeInt32(out, record.backgroundCode);
    writePicture(out, record.hatchPicture);
    writeByte(out, record.hatchFlag);
}

} // namespace

bool isStratigraphicColumnFile(std::string_view bytes)
{
    // Only the first 20 bytes are copied: 15 letters, one terminator and a 4-byte version. A
    // shorter input gives a shorter reader, and the reads below fail on it.
    ByteReader header{std::string(bytes.substr(0, kColumnFileHeaderSize))};
    const std::string magic = header.readBytes(kColumnFileMagic.size());
    header.readByte(); // the terminator is not looked at
    return magic == kColumnFileMagic && header.readInt32() == kColumnFileVersion;
}

Ref<DBStratigraphicColumn> readStratigraphicColumn(const QString& path, const std::string& bytes)
{
    auto column = makeRef<DBStratigraphicColumn>(QFileInfo(path).fileName().toStdWString());
    try {
        ByteReader reader(bytes);
        reader.readBytes(kColumnFileHeaderSize);
        // The stored name is read past: a copied or renamed file keeps the name it has on disk.
        reader.readBytes(reader.readCount(1));
        // An empty unit takes 4 bytes for the layer number, 11 * 4 for the text sizes, 4 + 1 for
        // the picture, 3 * 4 for the codes and 4 + 1 for the hatch, which makes 70. The minimum is
        // there to hold the count against the file size before reserve asks for memory.
        const std::size_t count = reader.readCount(kColumnFileRecordMinimumSize);
        column->getRecords().reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            column->addRecord(readRecord(reader));
    } catch (const MException& error) {
        // Only an MException gains the path here, and its code is passed on; the half-filled
        // column is released when the exception leaves.
        throw MException(kReadError + path.toStdWString() + L":\n" + error.getMessage(), error.code());
    }
    return column;
}

std::string encodeColumnIndexText(std::wstring_view text)
{
    std::string codes;
    for (const wchar_t c : text) {
        const auto found = kKVIndexByteMap.find(c);
        if (found != kKVIndexByteMap.end())
            codes.push_back(static_cast<char>(found->second));
    }
    return codes;
}

ColumnFileRecord toColumnFileRecord(const StratigraphicColumnRecord& record)
{
    ColumnFileRecord file;
    file.layerNumber = record.layerNumber;
    // indexCodes[i] belongs to the i-th member pointer of kColumnLayerIndexTexts; readRecord walks
    // the same list, so reordering it changes the file layout.
    for (std::size_t i = 0; i < kColumnLayerIndexTexts.size(); ++i)
        file.indexCodes[i] = encodeColumnIndexText(record.index.*kColumnLayerIndexTexts[i]);
    file.pictureFlag = static_cast<std::uint8_t>(record.index.pictureIsSvg);
    file.picture = record.index.picture;
    file.groundCode = record.groundCode;
    file.featureCode = record.featureCode;
    file.backgroundCode = record.backgroundCode;
    // hatchIsSvg is an int: 1 stays 1, while 256 becomes 0.
    file.hatchFlag = static_cast<std::uint8_t>(record.hatchIsSvg);
    file.hatchPicture = record.hatchPicture;
    return file;
}

std::string formatColumnFile(std::wstring_view storedName, const std::vector<ColumnFileRecord>& records,
                             ColumnIndexBytes indexBytes)
{
    std::ostringstream out;
    writeBytes(out, kColumnFileMagic);
    writeByte(out, 0);
    writeInt32(out, kColumnFileVersion);
    writeSizedString(out, storedName);
    writeCounted(out, records, [indexBytes](std::ostream& to, const ColumnFileRecord& record) {
        writeRecord(to, record, indexBytes);
    });
    return std::move(out).str();
}

void writeColumnFile(const QString& target, const std::vector<ColumnFileRecord>& records)
{
    saveFile(target, formatColumnFile(QFileInfo(target).fileName().toStdWString(), records));
}

void writeStratigraphicColumn(const QString& target, const DBStratigraphicColumn& column)
{
    std::vector<ColumnFileRecord> records;
    records.reserve(column.getRecords().size());
    // Layer numbers are copied as they stand: numberLayers() has to run earlier if the file is to
    // hold current stratum numbers, as every record just read has 1.
    for (const StratigraphicColumnRecord& record : column.getRecords())
        records.push_back(toColumnFileRecord(record));
    writeColumnFile(target, records);
}

} // namespace kv
