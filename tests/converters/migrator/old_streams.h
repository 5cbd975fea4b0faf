/*
 * Turns plain test records into the byte streams of points, interval lists, element classifiers
 * and soundings, laid out for a given record version. Each function branches on the version,
 * because the versions differ in field order, in the numbers put between fields and in how texts
 * are stored, so one set of records can serve tests of several versions. Texts and numbers are
 * written as given, without checks; a reader test gets sensible data only if the caller fills the
 * fields its version needs.
 */
#pragma once

#include "support/old_record_builder.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kv::test {

// The data streams of points, interval lists and element classifiers, in the record layout of
// each version, as the older program wrote them.

/// The object type of a linear object, whose points carry more columns.
inline constexpr int kOldLinearObject = 2;

/// A point as the older file stores it; the columns after Z only in a linear object.
struct OldPoint
{
    // Coordinates are texts and are written unchanged, so a test controls their exact spelling.
    // Members with an initializer may be left out when a point is listed in braces.
    std::string name;
    std::int32_t kind = 1;
    std::string x, y, z;
    std::string category = {};
    std::array<std::string, 4> texts = {};
    std::string profileKind = {};
};

/// The point list of `version` in its own encoding. Version 101 ends with the end mark alone.
inline std::string pointStream(std::int32_t version, int typeObject, const std::vector<OldPoint>& points)
{
    // Has no effect in version 100, whose points end after Z for every object type.
    const bool linear = typeObject == kOldLinearObject;
    OldRecordBuilder stream;
    if (version == 100) {
        stream.int32(5).int32(static_cast<std::int32_t>(points.size()));
        for (const OldPoint& point : points)
            stream.rawText(point.name).int32(point.kind).rawText(point.x).rawText(point.y).rawText(point.z);
        return stream.data();
    }
    stream.byte(9);
    if (version == 101) {
        for (const OldPoint& point : points) {
            // Here the kind follows the coordinates as decimal text; the other versions write it
            // as an int32. A point has five cells, or ten in a linear object with the category and
            // four texts. The profile kind is not written.
            std::vector<std::string> cells{point.name, point.x, point.y, point.z, std::to_string(point.kind)};
            if (linear) {
                cells.push_back(point.category);
                cells.insert(cells.end(), point.texts.begin(), point.texts.end());
            }
            for (const std::string& cell : cells)
                stream.int32(1).int32(5).countedText(cell);
        }
        // The -1 stands where the next cell would begin with its 1, so the stream needs no count.
        // An empty list is the byte 9 followed by -1.
        return stream.int32(-1).data();
    }
    if (version == 102) {
        stream.int32(static_cast<std::int32_t>(points.size()));
        for (const OldPoint& point : points) {
            stream.line(point.name).int32(point.kind).line(point.x).line(point.y).line(point.z);
            if (linear) {
                stream.line(point.category);
                for (const std::string& text : point.texts)
                    stream.line(text);
            }
        }
        return stream.data();
    }
    // Versions 103 and 104 share this layout, with the kind ahead of the name. 104 has one more
    // number before the name and one more line after it.
    stream.int32(5).int32(static_cast<std::int32_t>(points.size()));
    for (const OldPoint& point : points) {
        stream.int32(5).int32(point.kind);
        if (version == 104)
            stream.int32(5);
        stream.line(point.name);
        // A reader that takes this line for the name, or does not skip it, shows this text in its
        // result.
        if (version == 104)
            stream.line("not a name");
        stream.line(point.x).line(point.y).line(point.z);
        if (linear) {
            stream.line(point.category);
            for (const std::string& text : point.texts)
                stream.line(text);
            // Written only from version 103 on; the layouts above leave the profile kind out.
            stream.line(point.profileKind);
        }
    }
    return stream.data();
}

using EntryTexts = std::vector<std::string>;

// A point may have no entries; it is then written with its name and the count 0.
struct OldIntervalPoint
{
    std::string name;
    std::vector<EntryTexts> entries;
};

/// An interval list of `version` in its own encoding; 103 stands for every later version.
inline std::string intervalStream(std::int32_t version, const std::vector<OldIntervalPoint>& points)
{
    OldRecordBuilder stream;
    if (version > 102)
        stream.int32(5);
    stream.int32(static_cast<std::int32_t>(points.size()));
    for (const OldIntervalPoint& point : points) {
        // The count comes after the name except in version 101, where it comes first. This is the
        // number of entries; the number of texts in an entry is never written, so callers must
        // give as many as the reader expects.
        const auto entries = static_cast<std::int32_t>(point.entries.size());
        if (version == 100)
            stream.rawText(point.name).int32(entries);
        else if (version == 101)
            stream.int32(entries).line(point.name);
        else if (version == 102)
            stream.line(point.name).int32(entries);
        else
            stream.int32(5).line(point.name).int32(entries);
        // The numbers ahead of the texts stand once per entry, except in 101, where two precede
        // each text. An entry of two texts thus carries one number in 100 and 102, four in 101 and
        // two from 103 on.
        for (const EntryTexts& texts : point.entries) {
            if (version == 100 || version == 102)
                stream.int32(5);
            else if (version > 102)
                stream.int32(5).int32(5);
            for (const std::string& text : texts) {
                if (version == 100)
                    stream.rawText(text);
                else if (version == 101)
                    stream.int32(5).int32(5).line(text);
                else
                    stream.line(text);
            }
        }
    }
    return stream.data();
}

/// An element's classifier as the older file stores it; `value2` and `value3` only in 1.03, the
/// order only in 101.
struct OldIge
{
    std::string name;
    std::int32_t number = 0;
    std::int32_t order = 0;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
    // The first of eleven index texts; the other ten are written empty.
    std::string firstIndexText = {};
    std::string picture = {};
    std::int32_t groundCode = 1;
    std::int32_t featureCode = 2;
    std::int32_t colour = 0; // black
    std::int32_t backgroundCode = 11;
    std::string hatch = {};
};

/// The records of `version` in their own layout; 103 stands for every later version.
inline std::string classifierStream(std::int32_t version, const std::vector<OldIge>& records,
                                    std::int32_t option = 1)
{
    OldRecordBuilder stream;
    if (version != 100)
        stream.int32(option);
    if (version > 102)
        stream.int32(5);
    stream.int32(static_cast<std::int32_t>(records.size()));
    // Up to 101 texts are raw; 102 puts the byte length before the line, so "ab" becomes the
    // number 2 and the line "ab". Later versions do not use this. Picture and hatch stay raw in
    // every version, so they bypass it.
    const auto text = [&](const std::string& value) {
        if (version <= 101)
            stream.rawText(value);
        else
            stream.int32(static_cast<std::int32_t>(value.size())).line(value);
    };
    for (const OldIge& record : records) {
        if (version > 102) {
            // From 103 on the name comes after three numbers, not after one, and each part of the
            // record begins with its own 5.
            stream.int32(5).int32(record.number).int32(record.value2).int32(record.value3).line(record.name);
            stream.int32(5).line(record.firstIndexText);
            for (int i = 1; i < 11; ++i)
                stream.line("");
            stream.rawText(record.picture);
            stream.int32(5).int32(record.groundCode).int32(record.featureCode).line("description");
            stream.int32(5).int32(record.colour).int32(record.backgroundCode).rawText(record.hatch);
            // The record is complete here; going on would add the older layout after it.
            continue;
        }
        stream.int32(record.number);
        text(record.name);
        text(record.firstIndexText);
        for (int i = 1; i < 11; ++i)
            text("");
        stream.rawText(record.picture).int32(record.groundCode).int32(record.featureCode);
        text("description");
        stream.int32(record.colour).int32(record.backgroundCode).rawText(record.hatch);
        if (version == 101)
            stream.int32(record.order);
    }
    return stream.data();
}

/// A sounding as the test writes it.
struct Sounding
{
    std::string point;
    std::string marker;
    std::string probe;
    std::string date;
    // Each reading is exactly five texts, so the stream holds a count of readings but none of
    // texts.
    std::vector<std::array<std::string, 5>> readings;
};

/// The soundings in the layout of a record version.
inline std::string soundingData(std::int32_t version, const std::vector<Sounding>& soundings)
{
    OldRecordBuilder data;
    if (version >= 103)
        data.int32(-5);
    data.int32(static_cast<std::int32_t>(soundings.size()));
    for (const Sounding& s : soundings) {
        const auto count = static_cast<std::int32_t>(s.readings.size());
        // Versions 100 and 101 have no place for the date and the probe, so those fields are
        // dropped. The count leads the record in 101 and ends it in the others.
        switch (version) {
        case 100:
            data.rawText(s.point).rawText(s.marker).int32(count);
            break;
        case 101:
            data.int32(count).line(s.point).line(s.marker);
            break;
        case 102:
            data.line(s.point).line(s.date).line(s.marker).line(s.probe).int32(count);
            break;
        default:
            data.int32(-5).line(s.probe).line(s.date).line(s.point).line(s.marker).int32(count);
        }
        for (const auto& reading : s.readings) {
            // In 101 the -6 and -7 stand before each text, ten numbers for a reading of five; 100
            // and 102 write one -6 per reading, and later versions one -6 and one -7.
            if (version != 101)
                data.int32(-6);
            if (version >= 103)
                data.int32(-7);
            for (const std::string& text : reading) {
                if (version == 101)
                    data.int32(-6).int32(-7);
                if (version == 100)
                    data.rawText(text);
                else
                    data.line(text);
            }
        }
    }
    return data.data();
}

} // namespace kv::test
