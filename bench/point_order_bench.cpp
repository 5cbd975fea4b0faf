// point-order [N]: a per-depth table of N point names, a few depths each, with the awkward names
// that a coordinates list accepts mixed in; checks that the table keeps every key once and in order.

#include "harness.h"

#include "model/records.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace kv::bench {
namespace {

/// Names as surveys write them, with leading zeros, blanks, signs and suffixes that the order must
/// keep apart. All names are distinct texts.
std::wstring pointName(int i)
{
    std::wstring number = std::to_wstring(i);
    switch (i % 8) {
    case 0:
        return number;
    case 1:
        return L"Скв" + number;
    case 2:
        return L"0" + number;
    case 3:
        return number + L"_" + std::to_wstring(i % 7);
    case 4:
        return L"B" + number;
    case 5:
        return L" " + number;
    case 6:
        return number + L"a";
    default:
        return (i % 16 == 7 ? L"_" : L"-") + number;
    }
}

const std::vector<std::wstring> kFixedNames = {L"", L"_", L"0", L"1", L"01", L"99999999999", L"-"};

/// "2" and "2.0" and "1,5" and "1.5" are one depth each, so six distinct depths.
const std::vector<std::wstring> kDepths = {L"0.5", L"1,5", L"2", L"2.0", L"10", L"abc", L"", L"1.5"};
constexpr std::size_t kDistinctDepths = 6;

void fail(const std::string& message)
{
    throw std::runtime_error(message);
}

void run(const Arguments& arguments)
{
    const int count = intArgument(arguments, 0, 100000);
    std::vector<std::wstring> names = kFixedNames;
    for (int i = 0; i < count; ++i)
        names.push_back(pointName(i));
    const std::size_t distinctNames = std::set<std::wstring>(names.begin(), names.end()).size();

    std::map<TextPair, int> table;
    int row = 0;
    for (const auto& name : names) {
        for (const auto& depth : kDepths)
            table.emplace(TextPair{name, depth}, row++);
    }
    if (table.size() != distinctNames * kDistinctDepths)
        fail("the table holds " + std::to_string(table.size()) + " keys instead of " +
             std::to_string(distinctNames * kDistinctDepths));

    // Each point's rows form one run, and neighbours are strictly ordered one way only.
    std::set<std::wstring> finishedPoints;
    const TextPair* previous = nullptr;
    for (const auto& [key, value] : table) {
        if (previous) {
            if (!(*previous < key) || key < *previous)
                fail("two neighbouring keys are out of order");
            if (previous->first != key.first && !finishedPoints.insert(previous->first).second)
                fail("a point's rows are split");
        }
        if (finishedPoints.count(key.first))
            fail("a point's rows are split");
        previous = &key;
    }
    for (const auto& name : names) {
        for (const auto& depth : kDepths) {
            if (table.find(TextPair{name, depth}) == table.end())
                fail("a key inserted is not found again");
        }
    }
}

const Registration registration({"point-order", "[N = 100000 point names]", run});

} // namespace
} // namespace kv::bench
