#pragma once

#include <functional>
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

} // namespace kv::bench
