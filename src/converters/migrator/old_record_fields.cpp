/*
 * Decodes and skips older records by walking a layout, the list of field kinds in stored order,
 * which also gives the byte minimum for checking list counts.
 */
#include "converters/migrator/old_record_fields.h"

namespace kv {

OldFields readFields(RecordReader& reader, OldLayout layout)
{
    OldFields fields;
    // Kinds are collected apart, so Int, Real, Int fills numbers[0], reals[0] and numbers[1].
    for (const OldField field : layout) {
        switch (field) {
        case OldField::Int:
            fields.numbers.push_back(reader.readInt32());
            break;
        case OldField::Real:
            fields.reals.push_back(reader.readDouble());
            break;
        case OldField::RawText:
            fields.texts.push_back(reader.readRawText());
            break;
        case OldField::Line:
            fields.texts.push_back(reader.readLine());
            break;
        case OldField::CountedText:
            fields.texts.push_back(reader.readCountedText());
            break;
        case OldField::SkipInt:
            // The value is dropped, but reading it moves the reader on to the next field.
            reader.readInt32();
            break;
        case OldField::SkipReal:
            reader.readDouble();
            break;
        case OldField::SkipByte:
            reader.readByte();
            break;
        }
    }
    return fields;
}

std::size_t minimumSize(OldLayout layout)
{
    std::size_t size = 0;
    for (const OldField field : layout) {
        switch (field) {
        case OldField::Real:
        case OldField::SkipReal:
            size += 8;
            break;
        case OldField::Int:
        case OldField::RawText:
        case OldField::SkipInt:
            // A RawText may be empty, so just its int32 byte count is certain; Int, Real, RawText
            // gives 4 + 8 + 4 = 16.
            size += 4;
            break;
        case OldField::Line:
        case OldField::CountedText:
        case OldField::SkipByte:
            size += 1;
            break;
        }
    }
    return size;
}

void skipFieldList(RecordReader& reader, OldLayout layout)
{
    // Texts vary in length, so each record is decoded in full to find the next.
    for (std::size_t count = reader.readCount(minimumSize(layout)); count > 0; --count)
        readFields(reader, layout);
}

} // namespace kv
