#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kv::bench {

using Arguments = std::vector<std::string>;

/// One subcommand of kelvora-bench: it runs product code and throws std::exception on failure.
struct Subcommand
{
    std::string name;
    std::string usage;
    std::function<void(const Arguments&)> run;
};

/// Registers a subcommand at static initialisation; define one in each bench source.
struct Registration
{
    explicit Registration(Subcommand subcommand);
};

std::vector<Subcommand>& subcommands();

/// The integer argument at `index`, or `fallback` when it is absent.
int intArgument(const Arguments& arguments, std::size_t index, int fallback);

/// Seconds from `start` to now.
inline double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The peak resident memory of this process from the moment it is made: the kernel's high-water mark
/// is set back to what the process holds now, so a step's figure counts what was resident before it.
class PeakMemory
{
public:
    PeakMemory();
    /// The highest resident size since construction, in MiB.
    double mebibytes() const;
    /// False when the kernel refused to set the mark back; the figure is then the process's whole peak.
    bool sinceConstruction() const { return reset_; }

private:
    bool reset_ = false;
};

} // namespace kv::bench
