#pragma once

#include "base/geometry.h"
#include "constants/codes.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kv {

// The small records of the project's tables. Numbers in them are texts, exactly as the user typed
// them, and are read where they are used.

/// A pair of texts. As a key of the per-depth tables (lithology, samples, ground water, consistency,
/// laboratory) it is (point name, depth text); elsewhere a plain pair such as (IGE name, second text).
struct TextPair
{
    std::wstring first;
    std::wstring second;

    friend bool operator==(const TextPair&, const TextPair&) = default;
};

/// Point by point in point name order, then by depth as a number; "2" and "2.0" are one key of a map,
/// though `==` tells their texts apart. Never throws: a depth that is no number sorts after the numbers.
bool operator<(const TextPair& a, const TextPair& b);

/// Key of the static-probing soundings: the project holds at most one sounding per point name, so
/// the key is ordered by the point name alone.
struct TripleTextEntry
{
    std::wstring pointName;
    int kind = 0; // a small code, one byte in the project file
    std::wstring text;
    std::wstring date; // "01.01.2019" for a new sounding

    friend bool operator==(const TripleTextEntry&, const TripleTextEntry&) = default;
};

bool operator<(const TripleTextEntry& a, const TripleTextEntry& b);

/// One row of a complex point in the points table: coordinates and mouth elevation as typed, and the
/// placement of the point on the profiles.
struct PointRecord
{
    std::wstring x;
    std::wstring y;
    std::wstring z;
    BoreholeCategory boreholeCategory = BoreholeCategory::Geological;
    std::wstring picketNumber;
    std::wstring picketPlus;
    std::wstring rightOffset;
    std::wstring leftOffset;
    ProfileKind profileKind = ProfileKind::Both;

    friend bool operator==(const PointRecord&, const PointRecord&) = default;
};

PointRecord makePointRecord(const std::wstring& x, const std::wstring& y, const std::wstring& z,
                            BoreholeCategory boreholeCategory, const std::wstring& picketNumber,
                            const std::wstring& picketPlus, const std::wstring& rightOffset,
                            const std::wstring& leftOffset, ProfileKind profileKind);

struct IdTextPair
{
    int id = 0;
    std::wstring text1;
    std::wstring text2;

    friend bool operator==(const IdTextPair&, const IdTextPair&) = default;
};

struct IdSixTextEntry
{
    int id = 0;
    std::array<std::wstring, 6> texts;

    friend bool operator==(const IdSixTextEntry&, const IdSixTextEntry&) = default;
};

struct FourTextEntry
{
    std::wstring text1;
    std::wstring text2;
    TextPair pair;

    friend bool operator==(const FourTextEntry&, const FourTextEntry&) = default;
};

/// The text of one layer and the box it occupies in a column.
struct TextRectEntry
{
    std::wstring text;
    PlaneRect rect;

    friend bool operator==(const TextRectEntry&, const TextRectEntry&) = default;
};

/// A text with two values and its box, as the section calculation places it.
struct TextFlagRectEntry
{
    std::wstring text;
    int value1 = 0;
    int value2 = 0;
    PlaneRect rect;

    friend bool operator==(const TextFlagRectEntry&, const TextFlagRectEntry&) = default;
};

/// The working record of the column data collectors; they give its fields their meaning.
struct ColumnDataSet
{
    int number1 = 0;
    std::wstring text1;
    std::vector<TextRectEntry> layers;
    int number2 = 0;
    std::wstring text2;
    std::map<std::wstring, int> numberByName;
    std::map<std::wstring, std::wstring> textByName1;
    std::map<std::wstring, std::wstring> textByName2;
    std::vector<TextPair> pairs;
    std::vector<IdSixTextEntry> sixTextEntries;

    friend bool operator==(const ColumnDataSet&, const ColumnDataSet&) = default;
};

} // namespace kv
