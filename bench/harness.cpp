/*
 * Holds the registry of subcommands, reads their integer arguments, measures peak memory through
 * Linux's /proc and summarises series of timings.
 */
#include "harness.h"
#include "measurements.h"

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <string>

namespace kv::bench {

// The list is built on the first call, so registrations made during static initialisation in other
// sources find it ready in whatever order they run.
std::vector<Subcommand>& subcommands()
{
    static std::vector<Subcommand> all;
    return all;
}

Registration::Registration(Subcommand subcommand)
{
    subcommands().push_back(std::move(subcommand));
}

int intArgument(const Arguments& arguments, std::size_t index, int fallback)
{
    return index < arguments.size() ? std::stoi(arguments[index]) : fallback;
}

PeakMemory::PeakMemory()
{
    // What an earlier step freed goes back to the system first, so that it does not count here.
    malloc_trim(0);
    std::ofstream marks("/proc/self/clear_refs");
    marks << "5";
    // Flushing forces the write now, so a refusal by the kernel shows in the stream state read
    // next.
    marks.flush();
    reset_ = bool(marks);
}

double PeakMemory::mebibytes() const
{
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmHWM:") {
            double kibibytes = 0;
            status >> kibibytes;
            return kibibytes / 1024;
        }
        std::getline(status, field);
    }
    return 0;
}

double Series::mean() const
{
    return ms.empty() ? 0 : std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
}

double Series::max() const
{
    return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
}

double Series::min() const
{
    return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end());
}

double Series::median() const
{
    if (ms.empty())
        return 0;
    // Sorting a copy keeps ms in run order. An even count takes the upper middle: 1, 2, 3, 4 gives
    // 3.
    std::vector<double> sorted = ms;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
    return sorted[sorted.size() / 2];
}

} // namespace kv::bench
