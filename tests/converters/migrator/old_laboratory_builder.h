#pragma once

#include "constants/old_format.h"

#include "old_section.h"

#include "support/compound_file_builder.h"
#include "support/old_record_builder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kv::test {

// The laboratory storages of an older project as the tests build them: the sample register and
// the coded rows of its tests.

inline const std::string kCyrillicBytes = "\xCF\xE5\xF1\xEE\xEA"; // "Песок" in Windows-1251
inline const std::wstring kCyrillic = L"Песок";
inline const std::string kRingMarkerBytes = "\xC2\xFB\xF1\xEE\xF2\xFB \xEA\xEE\xEB\xE5\xF6"; // "Высоты колец"

/// How a list stores its records: raw (100), its class's archive form (102), inline (103).
enum class Form {
    Raw,
    Archive,
    Inline
};

inline void putText(OldRecordBuilder& data, Form form, const std::string& text)
{
    if (form == Form::Raw)
        data.rawText(text);
    else
        data.line(text);
}

/// A coded row of texts: an index value (one text and a flag), a fraction, a compression, shear
/// or swelling row, or a shrinkage row (its value and seven texts).
struct Row
{
    std::int32_t code;
    std::vector<std::string> texts;
    std::int32_t flag = 0;
};

/// The rows of a compression, shear or swelling list: code, a second value, the texts.
inline void putCodedRows(OldRecordBuilder& data, Form form, const std::vector<Row>& rows)
{
    data.int32(static_cast<std::int32_t>(rows.size()));
    for (const Row& row : rows) {
        if (form == Form::Inline)
            data.int32(-5);
        data.int32(row.code).int32(77);
        for (const std::string& text : row.texts)
            putText(data, form, text);
    }
}

inline void putIndexValues(OldRecordBuilder& data, Form form, const std::vector<Row>& rows)
{
    data.int32(static_cast<std::int32_t>(rows.size()));
    for (const Row& row : rows) {
        switch (form) {
        case Form::Raw:
            data.int32(row.code).int32(77).rawText(row.texts[0]).int32(row.flag);
            break;
        case Form::Archive:
            data.int32(row.code).int32(77).int32(row.flag).line(row.texts[0]);
            break;
        case Form::Inline:
            data.int32(-5).int32(row.code).int32(77).line(row.texts[0]).int32(row.flag);
            break;
        }
    }
}

inline void putFractions(OldRecordBuilder& data, Form form, const std::vector<Row>& rows)
{
    data.int32(static_cast<std::int32_t>(rows.size()));
    for (const Row& row : rows) {
        if (form == Form::Inline)
            data.int32(-5).int32(row.code).real64(0.5).real64(0.25);
        else
            data.int32(row.code);
        putText(data, form, row.texts[0]);
    }
}

inline void putShrinkageRows(OldRecordBuilder& data, Form form, const std::vector<Row>& rows)
{
    data.int32(static_cast<std::int32_t>(rows.size()));
    for (const Row& row : rows) {
        if (form == Form::Inline)
            data.int32(-5);
        data.int32(row.code);
        for (const std::string& text : row.texts)
            data.line(text);
    }
}

/// One laboratory test of a sample in the register.
struct Entry
{
    std::int32_t sample;
    std::string point;
    std::string depth;
    std::int32_t kind;
    std::int32_t labNumber = 0;
    std::vector<Row> index = {};
    std::vector<Row> fractions = {};
    std::vector<Row> compression = {};
    std::vector<Row> shear = {};
    std::vector<Row> swelling = {};
    std::vector<Row> shrinkage = {};
};

/// A list of a record class's entry: a presence flag, and only when it is set the list.
template <class Put>
inline void putPresent(OldRecordBuilder& data, const std::vector<Row>& rows, Put&& put)
{
    data.int32(rows.empty() ? 0 : 1);
    if (!rows.empty())
        put(rows);
}

inline void putEntry(OldRecordBuilder& data, Form form, const Entry& entry)
{
    const auto coded = [&](const std::vector<Row>& rows) { putCodedRows(data, form, rows); };
    if (form == Form::Inline) {
        data.int32(-5).int32(entry.sample).int32(entry.labNumber).int32(3).int32(4).int32(entry.kind);
        data.int32(-5);
        putIndexValues(data, form, entry.index);
        data.int32(-5).real64(1).real64(2);
        putFractions(data, form, entry.fractions);
        data.int32(-5).real64(3);
        coded(entry.compression);
        data.int32(-5);
        coded(entry.shear);
        data.int32(-5);
        coded(entry.swelling);
        data.int32(-5);
        putShrinkageRows(data, form, entry.shrinkage);
        data.int32(1).int32(1).int32(2).real64(1).real64(2).real64(3);
        data.int32(1).int32(1).int32(2).int32(3);
        for (int i = 0; i < 5; ++i)
            data.real64(i);
        data.int32(4).int32(5);
        data.line(entry.point).line(entry.depth).line("third").line("fourth");
        return;
    }
    data.int32(entry.sample).int32(entry.labNumber);
    for (const std::string& text : {entry.point, entry.depth, std::string("third"), std::string("fourth")})
        putText(data, form, text);
    data.int32(3).byte(4).int32(entry.kind);
    putPresent(data, entry.index, [&](const auto& rows) { putIndexValues(data, form, rows); });
    putPresent(data, entry.fractions, [&](const auto& rows) { putFractions(data, form, rows); });
    putPresent(data, entry.compression, coded);
    putPresent(data, entry.shear, coded);
    if (form == Form::Archive) {
        putPresent(data, entry.swelling, coded);
        putPresent(data, entry.shrinkage, [&](const auto& rows) { putShrinkageRows(data, form, rows); });
    }
}

inline Form formOf(std::int32_t version)
{
    return version == 100 ? Form::Raw : version == 102 ? Form::Archive : Form::Inline;
}

inline std::string registerData(std::int32_t version, const std::vector<Entry>& entries,
                                std::int32_t flag = 1)
{
    OldRecordBuilder data;
    if (version != 100)
        data.int32(-5).int32(flag);
    data.int32(static_cast<std::int32_t>(entries.size()));
    for (const Entry& entry : entries)
        putEntry(data, formOf(version), entry);
    return data.data();
}

inline CompoundEntry registerStorage(std::int32_t version, const std::vector<Entry>& entries)
{
    return oldDataStorage(kOldSampleRegisterData, version, registerData(version, entries));
}

} // namespace kv::test
