#include "converters/common/old_storage.h"

#include "constants/old_format.h"
#include "converters/common/kv_exception.h"
#include "converters/common/record_reader.h"

#include <QString>

#include <iostream>

namespace kv {

namespace {

template <typename Open>
auto damageAsConversionFailure(Open&& open)
{
    try {
        return open();
    } catch (const CompoundFileDamage&) {
        throwDamaged();
    }
}

} // namespace

std::optional<CompoundStorage> openOldStorage(const CompoundStorage& parent, const std::wstring& name)
{
    return damageAsConversionFailure([&] { return parent.storage(name); });
}

std::vector<std::wstring> listOldElements(const CompoundStorage& storage)
{
    return damageAsConversionFailure([&] { return storage.elementNames(); });
}

std::optional<std::string> readOldStream(const CompoundStorage& parent, const std::wstring& name)
{
    return damageAsConversionFailure([&] { return parent.stream(name); });
}

std::optional<std::string> readNestedStream(const CompoundStorage& parent, const std::wstring& name)
{
    const auto storage = openOldStorage(parent, name);
    return storage ? readOldStream(*storage, name) : std::nullopt;
}

std::optional<OldRecords> openOldRecords(const CompoundStorage& section, const std::wstring& name,
                                         VersionFields fields)
{
    const auto storage = openOldStorage(section, name);
    if (!storage)
        return std::nullopt;
    OldRecords records;
    if (const auto version = readNestedStream(*storage, kRecordVersionName)) {
        RecordReader reader(*version);
        records.version = reader.readInt32();
        if (fields == VersionFields::VersionAndNumber)
            records.extra = reader.readInt32();
    }
    records.data = readNestedStream(*storage, kRecordDataName);
    return records;
}

std::optional<VersionedRecords> openVersionedRecords(const CompoundStorage& section, const std::wstring& name,
                                                     VersionFields fields)
{
    auto records = openOldRecords(section, name, fields);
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

} // namespace

void reportNotConverted(const std::wstring& storage, std::optional<std::int32_t> version)
{
    writeNotConverted(storage, version ? QStringLiteral("record version %1").arg(*version)
                                       : QStringLiteral("no record version"));
}

void reportSectionNotConverted(const std::wstring& section)
{
    writeNotConverted(section, QStringLiteral("section"));
}

} // namespace kv
