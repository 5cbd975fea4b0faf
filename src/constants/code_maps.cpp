/*
 * Builds the code maps from short rules, a constant shift or a split into three groups, instead of
 * listing each pair.
 */
#include "constants/code_maps.h"

#include "constants/table_builders.h"

namespace kv {
namespace {

std::map<int, int> shiftedRun(int first, int last, int shift)
{
    std::map<int, int> map;
    for (int code = first; code <= last; ++code)
        map.emplace(code, code + shift);
    return map;
}

/// 1..lastOfFirst to 1, the numbers after it up to count - 1 to 2, count to 3.
std::map<int, int> groupsOfRun(int count, int lastOfFirst)
{
    std::map<int, int> map;
    // The first-group test comes first, so `lastOfFirst` must stay below `count`, or no number
    // gets 3. With 16 and 4, number 5 gives 2 and 16 gives 3.
    for (int number = 1; number <= count; ++number)
        map.emplace(number, number <= lastOfFirst ? 1 : number < count ? 2 : 3);
    return map;
}

} // namespace

const std::map<int, int> kIdentity0To6 = identityMap(0, 6);
const std::map<int, int> kIdentity0To37 = identityMap(0, 37);
const std::map<int, int> kCodeShift26 = shiftedRun(40, 63, 26);
// The keys are the numbers that kSoilTypeNumberByUpperName yields.
const std::map<int, int> kSoilTypeNumberToCode = {{1, 26}, {4, 26}, {10, 26}, {16, 7}};

const std::map<int, int> kGroupOf16 = groupsOfRun(16, 4);
const std::map<int, int> kGroupOf13 = groupsOfRun(13, 3);
const std::map<int, int> kGroupOf11 = groupsOfRun(11, 2);
const std::map<int, int> kGroupOf8 = groupsOfRun(8, 1);

} // namespace kv
