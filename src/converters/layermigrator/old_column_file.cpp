#include "converters/layermigrator/old_column_file.h"

#include "constants/old_format.h"
#include "converters/common/classifier_records.h"
#include "converters/common/converter_entry.h"
#include "converters/common/kv_exception.h"
#include "converters/common/old_storage.h"
#include "platform/storage/compound_file.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <utility>

namespace kv {

namespace {

enum OldColumnVersion : std::int32_t {
    kRawRows = 100,
    kArchiveRows = 102,
    kArchiveStream = 103
};

/// The smallest record of the 1.03 stream: its eleven lines empty, no pictures.
constexpr std::size_t kMinimumStreamRecordSize = 8 + (4 + 11 + 4) + 12 + 16;

struct ColumnVersion
{
    std::int32_t version = 0;
    std::int32_t count = 0;
};

ColumnVersion readColumnVersion(const std::string& stream)
{
    RecordReader reader(stream);
    ColumnVersion read;
    read.version = reader.readInt32();
    read.count = reader.readInt32();
    const std::int32_t identifier = reader.readInt32();
    reader.readInt32(); // reserved
    if (identifier != kOldColumnIdentifier)
        throw ConversionStopped(kOldColumnIdentifierError);
    if (read.version != kRawRows && read.version != kArchiveRows && read.version != kArchiveStream)
        throw ConversionStopped(kOldColumnVersionError);
    return read;
}

/// A column's ground and feature codes: 0 and 777 mean none there as well.
std::int32_t columnGroundCode(std::int32_t code)
{
    return code == 0 || code == kOldNoBackgroundCode ? kOldNoGroundCode : code;
}

ColumnFileRecord toColumnRecord(const OldGeologicalIndex& index, const OldGroundCodes& codes,
                                const OldHatch& hatch)
{
    ColumnFileRecord record;
    record.layerNumber = 1;
    std::copy(index.texts.begin(), index.texts.end(), record.indexCodes.begin());
    record.picture.assign(index.picture.begin(), index.picture.end());
    record.groundCode = columnGroundCode(codes.groundCode);
    record.featureCode = columnGroundCode(codes.featureCode);
    record.backgroundCode = hatch.backgroundCode;
    record.hatchPicture.assign(hatch.picture.begin(), hatch.picture.end());
    return record;
}

/// The records of the 1.03 stream: all `count` of them, one after another, and nothing after
/// the last, so that bytes left over show a count that lost some of its records.
std::vector<ColumnFileRecord> readStreamRecords(const CompoundStorage& data, std::int32_t count)
{
    const auto stream = readNestedStream(data, kOldColumnRecords);
    if (!stream)
        return {};
    RecordReader reader(*stream);
    if (static_cast<std::size_t>(count) > reader.remaining() / kMinimumStreamRecordSize)
        throwDamaged();
    std::vector<ColumnFileRecord> records;
    records.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        reader.readInt32();
        reader.readInt32();
        const OldGeologicalIndex index = readIndexBlock(reader);
        const OldGroundCodes codes = readColumnGroundBlock(reader);
        records.push_back(toColumnRecord(index, codes, readHatchBlock(reader)));
    }
    reader.expectEnd();
    return records;
}

/// The row names that an unknown name `unknown` may be, changed by damage (mayBeRenamed): a
/// name of the same length with one character different, or a name that starts `unknown`.
std::vector<std::wstring> rowNamesNear(const std::wstring& unknown)
{
    const std::wstring prefix = kOldColumnData + L"_";
    std::vector<std::wstring> candidates;
    // One character changed: each character in turn replaced by each digit, and by the letter of
    // the prefix at its place.
    for (std::size_t i = 0; i < unknown.size(); ++i) {
        std::wstring replaced = unknown;
        for (wchar_t digit = L'0'; digit <= L'9'; ++digit) {
            replaced[i] = digit;
            candidates.push_back(replaced);
        }
        if (i < prefix.size()) {
            replaced[i] = prefix[i];
            candidates.push_back(replaced);
        }
    }
    // A row name that starts `unknown`: the prefix and the first digits after it.
    if (QString::fromStdWString(unknown).startsWith(QString::fromStdWString(prefix), Qt::CaseInsensitive)) {
        for (std::size_t end = prefix.size() + 1; end <= unknown.size(); ++end)
            candidates.push_back(unknown.substr(0, end));
    }
    return candidates;
}

/// Whether an unknown name may be the name of a row below `count` that is not among `present`.
bool mayBeMissingRow(const std::wstring& unknown, std::int32_t count, const std::set<std::int64_t>& present)
{
    const auto missing = [&](std::int64_t index) { return index < count && !present.contains(index); };
    // A name that starts the prefix of the row names may be any row's: the first missing one is
    // enough.
    const std::wstring prefix = kOldColumnData + L"_";
    if (QString::fromStdWString(prefix).startsWith(QString::fromStdWString(unknown), Qt::CaseInsensitive)) {
        std::int64_t first = 0;
        while (present.contains(first))
            ++first;
        return missing(first);
    }
    for (const std::wstring& candidate : rowNamesNear(unknown)) {
        const auto index = oldColumnRowIndex(candidate);
        if (index && std::to_wstring(*index) == candidate.substr(prefix.size()) && missing(*index) &&
            mayBeRenamed(unknown, candidate))
            return true;
    }
    return false;
}

/// The row storages "CLF_DATA_<index>", in index order. The rows lie below the count, numbered
/// without leading zeros, so a row name of another number is damage; and a row below the count
/// that is missing while a name no reader knows that may be its own, changed, stands beside it is
/// damage.
std::vector<std::wstring> rowStorageNames(const CompoundStorage& data, std::int32_t count)
{
    std::vector<std::pair<std::int64_t, std::wstring>> rows;
    std::vector<std::wstring> unknown;
    for (const std::wstring& name : listOldElements(data)) {
        const auto index = oldColumnRowIndex(name);
        if (!index) {
            if (!isKnownOldName(name))
                unknown.push_back(name);
            continue;
        }
        if (*index >= count || std::to_wstring(*index) != name.substr(kOldColumnData.size() + 1))
            throwDamaged();
        rows.emplace_back(*index, name);
    }
    std::sort(rows.begin(), rows.end());
    std::set<std::int64_t> present;
    for (const auto& row : rows)
        present.insert(row.first);
    for (const std::wstring& name : unknown)
        if (mayBeMissingRow(name, count, present))
            throwDamaged();
    std::vector<std::wstring> names;
    names.reserve(rows.size());
    for (auto& row : rows)
        names.push_back(std::move(row.second));
    return names;
}

/// Reads one part of a row from the stream of the same name in its storage; a missing part
/// leaves `read` unrun.
void readRowPart(const CompoundStorage& row, const std::wstring& name,
                 const std::function<void(RecordReader&)>& read)
{
    if (const auto stream = readNestedStream(row, name)) {
        RecordReader reader(*stream);
        read(reader);
    }
}

std::vector<ColumnFileRecord> readRowRecords(const CompoundStorage& data, const ColumnVersion& version)
{
    const OldEncoding encoding = version.version == kRawRows ? OldEncoding::Raw : OldEncoding::Archive;
    std::vector<ColumnFileRecord> records;
    for (const std::wstring& name : rowStorageNames(data, version.count)) {
        const auto row = openOldStorage(data, name);
        if (!row)
            continue;
        if (const auto number = readOldStream(*row, kOldColumnRowNumber))
            RecordReader(*number).readInt32(); // the row number is given again on every save
        OldGeologicalIndex index;
        OldGroundCodes codes;
        OldHatch hatch;
        readRowPart(*row, kOldColumnIndex,
                    [&](RecordReader& reader) { index = readGeologicalIndex(reader, encoding); });
        readRowPart(*row, kOldColumnGround, [&](RecordReader& reader) { codes = readGroundCodes(reader); });
        readRowPart(*row, kOldColumnHatch, [&](RecordReader& reader) { hatch = readHatch(reader); });
        records.push_back(toColumnRecord(index, codes, hatch));
    }
    return records;
}

std::optional<std::vector<ColumnFileRecord>> readColumn(const CompoundStorage& root)
{
    checkOldRootNames(root);
    const auto versionStream = readOldStream(root, kOldColumnVersionStream);
    if (!versionStream)
        return std::nullopt;
    const ColumnVersion version = readColumnVersion(*versionStream);
    if (version.count < 0)
        throwDamaged(); // no column holds fewer than no records
    const auto storage = openOldStorage(root, kOldColumnStorage);
    if (!storage)
        return std::nullopt;
    const auto data = openOldStorage(*storage, kOldColumnData);
    if (!data)
        return std::vector<ColumnFileRecord>{};
    return version.version == kArchiveStream ? readStreamRecords(*data, version.count)
                                             : readRowRecords(*data, version);
}

} // namespace

std::optional<std::vector<ColumnFileRecord>> readOldColumnFile(const std::string& bytes)
{
    std::optional<CompoundFile> file;
    try {
        file = CompoundFile::open(bytes);
    } catch (const MException&) {
        throw OldColumnNotCompound(kOldColumnNotCompoundError);
    }
    if (!file)
        throw OldColumnNotCompound(kOldColumnNotCompoundError);
    try {
        auto column = readColumn(file->root());
        // A damaged storage that no reader opened may be where a wrong link took the rows.
        if (!file->sound())
            throwDamaged();
        return column;
    } catch (const ConversionStopped&) {
        // A version stream read through a damaged directory gives any identifier or version.
        if (!file->sound())
            throw KVException(kOldColumnDamagedError);
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const MException&) {
        throw KVException(kOldColumnDamagedError);
    }
}

std::optional<std::string> convertOldColumnFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.suffix().toUpper().toStdWString() != kOldColumnExtension)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    const auto records = readOldColumnFile(bytes.toStdString());
    if (!records)
        return std::nullopt;
    return formatColumnFile(info.fileName().toStdWString(), *records, ColumnIndexBytes::AsGiven);
}

OldFileReader oldColumnFileReader(const MessageSink& reportNotCompound)
{
    return [reportNotCompound](const QString& path, const MessageSink&) -> std::optional<NewFileWriter> {
        std::optional<std::string> bytes;
        try {
            bytes = convertOldColumnFile(path);
        } catch (const OldColumnNotCompound& failure) {
            reportNotCompound(failure.getMessage());
        }
        if (!bytes)
            return std::nullopt;
        return [bytes = std::move(*bytes)](std::ostream& out) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        };
    };
}

} // namespace kv
