#pragma once

#include <initializer_list>
#include <vector>

namespace kv {

/// The codes from `first` to `last`, both included.
struct CodeRun
{
    int first = 0;
    int last = 0;
};

/// The codes of `runs` one after the other, each run ascending.
inline std::vector<int> codeRuns(std::initializer_list<CodeRun> runs)
{
    std::vector<int> codes;
    for (const auto& run : runs)
        for (int code = run.first; code <= run.last; ++code)
            codes.push_back(code);
    return codes;
}

} // namespace kv
