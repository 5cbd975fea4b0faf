#pragma once

#include "converters/layermigrator/old_column_file.h"

#include "support/compound_file_builder.h"
#include "support/old_record_builder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kv::test {

// Older stratigraphic column files as the tests build them: the version stream and "CLF_DATA",
// holding either a storage for each row (formats 1.00 and 1.02) or one record stream (1.03).

/// One row of an older column as the test writes it.
struct OldRow
{
    std::string firstText;
    std::string picture;
    std::int32_t groundCode;
    std::int32_t featureCode;
    std::int32_t colour;
    std::int32_t backgroundCode;
    std::string hatch;
};

inline std::string columnVersionStream(std::int32_t version, std::int32_t count,
                                       std::int32_t identifier = kOldColumnIdentifier)
{
    return OldRecordBuilder().int32(version).int32(count).int32(identifier).int32(0).data();
}

/// The index part of a row storage: eleven texts, the first one the row's, then its picture.
inline std::string oldIndexPart(const OldRow& row, bool archive)
{
    OldRecordBuilder index;
    for (int i = 0; i < 11; ++i) {
        const std::string text = i == 0 ? row.firstText : std::string();
        if (archive)
            index.int32(static_cast<std::int32_t>(text.size())).line(text);
        else
            index.rawText(text);
    }
    return index.rawText(row.picture).data();
}

inline std::string oldHatchPart(const OldRow& row)
{
    return OldRecordBuilder().int32(row.colour).int32(row.backgroundCode).rawText(row.hatch).data();
}

/// A row storage of a file in format 1.00 (raw) or 1.02 (archive); `withGround` false leaves out
/// its ground codes.
inline CompoundEntry oldRowStorage(int index, const OldRow& row, bool archive, bool withGround = true)
{
    const auto nested = [](const std::wstring& name, std::string bytes) {
        return compoundStorage(name, {compoundStream(name, std::move(bytes))});
    };
    std::vector<CompoundEntry> parts{compoundStream(L"NAME_ROW", OldRecordBuilder().int32(index + 1).data()),
                                     nested(L"NAME_CLASSF", oldIndexPart(row, archive))};
    if (withGround)
        parts.push_back(
            nested(L"DESC_GROUND", OldRecordBuilder().int32(row.groundCode).int32(row.featureCode).data()));
    parts.push_back(nested(L"DISP_HATCH", oldHatchPart(row)));
    return compoundStorage(L"CLF_DATA_" + std::to_wstring(index), std::move(parts));
}

/// One record of the record stream of format 1.03.
inline std::string oldStreamRecord(const OldRow& row)
{
    OldRecordBuilder record;
    record.int32(0).int32(0).int32(0);
    for (int i = 0; i < 11; ++i)
        record.line(i == 0 ? row.firstText : std::string());
    record.rawText(row.picture).int32(0).int32(row.groundCode).int32(row.featureCode);
    record.int32(0).int32(row.colour).int32(row.backgroundCode).rawText(row.hatch);
    return record.data();
}

/// An older column file with the version stream `version` and `data` in "CLF_DATA".
inline std::string oldColumnFile(const std::string& version, std::vector<CompoundEntry> data)
{
    return buildCompoundFile(
        {compoundStream(L"Version_CLF", version),
         compoundStorage(L"Storage_CLF", {compoundStorage(L"CLF_DATA", std::move(data))})});
}

/// An older column file of format 1.03: `count` and the bytes of its record stream.
inline std::string oldStreamColumnFile(std::int32_t count, const std::string& records)
{
    return oldColumnFile(
        columnVersionStream(103, count),
        {compoundStorage(L"NAME_STR_CLASSF", {compoundStream(L"NAME_STR_CLASSF", records)})});
}

} // namespace kv::test
