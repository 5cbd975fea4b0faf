/*
 * Turns keys into sort keys and files each record of the converted project under one. An add
 * method picks the order function for its table and passes on the sort key with the untouched key.
 * The sort key alone decides the place in the table, while `identicalLess` on the full key decides
 * what counts as a repeat. Keys that tie in order can therefore stay separate entries, in the
 * order of adding.
 */
#include "converters/migrator/converted_project.h"

#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <tuple>

namespace kv {

namespace {

/// Sort keys compare the bytes that the older files held.
std::string oldBytes(const std::wstring& text)
{
    // Byte order differs from wide-character order: in Windows-1251 "ё" (0xB8) comes before "а"
    // (0xC0), but in Unicode it comes after "я".
    return toNarrowString(text);
}

std::wstring_view afterFirstColon(std::wstring_view name)
{
    // The result is a view into the caller's text, so that text must outlive it. Without a colon
    // the whole name is returned.
    const auto colon = name.find(L':');
    return colon == std::wstring_view::npos ? name : name.substr(colon + 1);
}

/// The number at the start of a text as `atof` reads it: blanks, a sign, then a decimal number; 0
/// when there is none.
double leadingNumber(std::string_view text)
{
    const auto start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string_view::npos)
        return 0;
    text.remove_prefix(start);
    // `std::from_chars` accepts no leading "+", so the sign is taken off here: " +1.50" gives 1.5.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // `std::from_chars` would itself accept a "-", and "--5" would then come out as 5.
    if (!text.empty() && text.front() == '-')
        return 0; // one sign only
    // Text that is no number leaves this 0 untouched.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (std::isnan(value))
        return 0; // keeps the order strict
    return negative ? -value : value;
}

template <class Record>
void sortByCode(std::vector<Record>& records)
{
    // The sort is not stable, so records that share a code may end in any order among themselves.
    std::ranges::sort(records, {}, &Record::code);
}

} // namespace

OldOrderKey orderByInteger(std::int64_t value)
{
    return {0, value, 0, {}, {}};
}

OldOrderKey orderByLeadingInteger(const std::wstring& text)
{
    return orderByInteger(leadingInteger(oldBytes(text)));
}

OldOrderKey orderByName(const std::wstring& name)
{
    const NameSortKey key(oldBytes(name));
    return {key.group, key.value, 0, key.bytes, {}};
}

OldOrderKey orderByPointAndText(const TextPair& key)
{
    OldOrderKey order = orderByName(key.first);
    // In group 1 the second text stays empty, so depths "3.0" and "1.5" of one point tie and keep
    // their order of adding.
    if (order.group != 1)
        order.second = oldBytes(key.second);
    return order;
}

OldOrderKey orderBySampleKey(const TextPair& key)
{
    OldOrderKey order = orderByName(key.first);
    // Compared as numbers, depth 9.5 comes before 10.5; as bytes "10.5" would come first.
    if (order.group == 1)
        order.number = leadingNumber(oldBytes(key.second));
    else
        order.second = oldBytes(key.second);
    return order;
}

OldOrderKey orderByTexts(const TextPair& key)
{
    return {0, 0, 0, oldBytes(key.first), oldBytes(key.second)};
}

OldOrderKey orderBySectionLineName(const std::wstring& name)
{
    std::wstring_view number = afterFirstColon(name);
    // The older program took the position of the "-" less one as an unsigned length, so a name
    // that begins with "-" is read to its end, as one without a "-".
    const auto dash = name.find(L'-');
    // The dash is counted in the whole name, but the cut applies to the part after the colon.
    // "A:12-13" has its dash at 4, so three characters remain, "12-", which read as 12. "12-3" has
    // it at 2, so only "1" remains.
    if (dash != std::wstring::npos && dash != 0)
        number = number.substr(0, dash - 1);
    return orderByLeadingInteger(std::wstring(number));
}

OldOrderKey orderByIgkColumnName(const std::wstring& name)
{
    return orderByLeadingInteger(std::wstring(afterFirstColon(name)));
}

bool identicalLess(const std::wstring& a, const std::wstring& b)
{
    return a < b;
}

bool identicalLess(const TextPair& a, const TextPair& b)
{
    return std::tie(a.first, a.second) < std::tie(b.first, b.second);
}

bool identicalLess(const TripleTextEntry& a, const TripleTextEntry& b)
{
    // Entries that differ only in the date are still different keys.
    return std::tie(a.pointName, a.kind, a.text, a.date) < std::tie(b.pointName, b.kind, b.text, b.date);
}

bool identicalLess(int a, int b)
{
    return a < b;
}

bool DBProjectProxy::addPoint(const std::wstring& pointName, const PointEntry& entry)
{
    // Points "5" and "5a" tie at 5 and are both held; only a second "5" is refused.
    return points.add(orderByLeadingInteger(pointName), pointName, entry);
}

void DBProjectProxy::addLithology(const TextPair& key, const TextPair& value)
{
    // This table keeps repeats, so the result of `add` is true for every entry and is not passed
    // on.
    lithology.add(orderByPointAndText(key), key, value);
}

void DBProjectProxy::addSample(const TextPair& key, SampleKind kind)
{
    samples.add(orderByPointAndText(key), key, kind);
}

void DBProjectProxy::addWaterLevel(const TextPair& key, const WaterLevelValue& value)
{
    waterLevels.add(orderByPointAndText(key), key, value);
}

void DBProjectProxy::addConsistency(const TextPair& key, ConsistencyCode code)
{
    consistency.add(orderByPointAndText(key), key, code);
}

void DBProjectProxy::setLabDefaultValues(std::vector<LabCodeValue> values)
{
    sortByCode(values);
    labDefaultValues = std::move(values);
}

void DBProjectProxy::setLabDefaultTexts(std::vector<LabCodeText> texts)
{
    sortByCode(texts);
    labDefaultTexts = std::move(texts);
}

void DBProjectProxy::setLabDefaultRows(std::vector<LabCodeRow> rows)
{
    sortByCode(rows);
    labDefaultRows = std::move(rows);
}

void DBProjectProxy::addSounding(const TripleTextEntry& key, const SoundingReadings& readings)
{
    // Only the point name gives the order; soundings of one point follow each other as they were
    // added.
    soundings.add(orderByLeadingInteger(key.pointName), key, readings);
}

bool DBProjectProxy::addSoundingCoefficients(int key, const SoundingCoefficients& coefficients)
{
    return soundingCoefficients.add(orderByInteger(key), key, coefficients);
}

bool DBProjectProxy::addSectionLine(const std::wstring& lineName, const SectionPoints& linePoints)
{
    return sectionLines.add(orderBySectionLineName(lineName), lineName, linePoints);
}

bool DBProjectProxy::addTerrainSectionLine(const std::wstring& lineName, const SectionPoints& linePoints)
{
    return terrainSectionLines.add(orderBySectionLineName(lineName), lineName, linePoints);
}

bool DBProjectProxy::addSectionLineParams(const std::wstring& lineName, const SectionLineParams& params)
{
    // Uses the same order function as the lines themselves, so both tables sort by the same
    // number.
    return sectionLineParams.add(orderBySectionLineName(lineName), lineName, params);
}

bool DBProjectProxy::addTerrainSectionLineParams(const std::wstring& lineName,
                                                 const SectionLineParams& params)
{
    return terrainSectionLineParams.add(orderBySectionLineName(lineName), lineName, params);
}

bool DBProjectProxy::addSectionRelief(const TextPair& excavations, const ReliefSteps& steps)
{
    // The pair is directed: ("1", "2") and ("2", "1") are two reliefs.
    return sectionReliefs.add(orderByTexts(excavations), excavations, steps);
}

bool DBProjectProxy::addTerrainModelLevels(int kind, const std::vector<std::wstring>& texts)
{
    // A second list for the same kind is dropped, not merged into the first.
    return terrainModelLevels.add(orderByInteger(kind), kind, texts);
}

bool DBProjectProxy::addIgkColumn(const std::wstring& columnName, const std::wstring& excavationName)
{
    return igkColumns.add(orderByIgkColumnName(columnName), columnName, excavationName);
}

bool DBProjectProxy::addLabSample(const TextPair& key, const LabSampleData& sample)
{
    return labSamples.add(orderBySampleKey(key), key, sample);
}

bool DBProjectProxy::addChemistry(const TextPair& key, const ChemistryAnalysis& analysis)
{
    // The first analysis of a point and depth stays; `readChemistry` ignores the false returned
    // for a later one.
    return chemistry.add(orderByPointAndText(key), key, analysis);
}

bool DBProjectProxy::addStratigraphicIge(const std::wstring& igeName, const StratigraphicParam& param)
{
    return stratigraphicIges.add(orderByName(igeName), igeName, param);
}

} // namespace kv
