#pragma once

#include "converters/common/old_storage.h"
#include "converters/common/record_reader.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kv {

// Most older record classes differ between record versions only in the order of their fields, in
// the encoding of their texts and in numbers that a version stores and nobody reads. A layout
// lists the fields of one record as one version stores them; reading it collects the kept fields
// in file order, numbers, reals and texts apart.

enum class OldField : std::uint8_t {
    Int,         // int32, kept
    Real,        // real64, kept
    RawText,     // int32 byte count and the bytes, kept
    Line,        // a line ended by "\n", kept
    CountedText, // a counted text, kept
    SkipInt,     // int32, not used
    SkipReal,    // real64, not used
    SkipByte,    // one byte, not used
};

using OldLayout = std::span<const OldField>;

/// The kept fields of one record, each kind in file order.
struct OldFields
{
    std::vector<std::int32_t> numbers;
    std::vector<double> reals;
    std::vector<std::string> texts; // 8-bit, as stored
};

OldFields readFields(RecordReader& reader, OldLayout layout);

/// The fewest bytes a record of the layout takes, to check a count against the rest of the stream.
std::size_t minimumSize(OldLayout layout);

/// An int32 count, then that many records, each converted by `convert(fields)`.
template <class Convert>
auto readFieldList(RecordReader& reader, OldLayout layout, Convert&& convert)
{
    std::vector<decltype(convert(OldFields{}))> records;
    for (std::size_t count = reader.readCount(minimumSize(layout)); count > 0; --count)
        records.push_back(convert(readFields(reader, layout)));
    return records;
}

/// An int32 count, then that many records that nobody uses.
void skipFieldList(RecordReader& reader, OldLayout layout);

/// Reads the data storage `name` of a section: `read(version, reader)` decodes its data stream and
/// returns whether it converted it. A storage without data is skipped; one whose version is
/// missing, or that `read` leaves out, is named on standard error. A converted stream is read to
/// its end: bytes after its records show a count that lost some (a list ended by its mark skips
/// the rest itself).
template <class Read>
void readDataStorage(const CompoundStorage& section, const std::wstring& name, VersionFields fields,
                     Read&& read)
{
    auto records = openVersionedRecords(section, name, fields);
    if (!records)
        return;
    if (!read(records->version, records->reader))
        reportNotConverted(name, records->version);
    else
        records->reader.expectEnd();
}

} // namespace kv
