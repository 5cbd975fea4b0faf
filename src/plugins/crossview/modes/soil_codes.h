#pragma once

#include <functional>
#include <map>
#include <string>

namespace kv {

struct IDBProject;

/// IGE name -> the static-probing soil code of its soil type, for every IGE of the project's
/// lithology. IGEs without a stored type get theirs determined and stored first (`beforeDetermining`
/// runs once before, when there are any); a stored type is never changed. A stored type outside the
/// five soil types throws std::out_of_range.
std::map<std::wstring, int> collectSoilCodes(IDBProject& project,
                                             const std::function<void()>& beforeDetermining = {});

} // namespace kv
