// kelvora-bench: the developers' benchmark. Without a name it runs every budget and prints them as
// one table (see budgets.cpp); "help" lists the subcommands. Each subcommand runs the product's own
// code and prints its wall time and peak memory.

#include "harness.h"

#include "base/mexception.h"

#include <QString>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

namespace {

void printUsage()
{
    std::printf("usage: kelvora-bench [subcommand [arguments]]; without one it runs every budget\n");
    for (const auto& subcommand : kv::bench::subcommands())
        std::printf("  %s %s\n", subcommand.name.c_str(), subcommand.usage.c_str());
}

/// Ends a subcommand that failed: its message on standard error and exit code 1.
int failed(const std::string& name, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", name.c_str(), message.c_str());
    return 1;
}

long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::string(argv[1]) == "help") {
        printUsage();
        return 0;
    }
    const std::string name = argc < 2 ? std::string("budgets") : std::string(argv[1]);
    for (const auto& subcommand : kv::bench::subcommands()) {
        if (subcommand.name != name)
            continue;
        try {
            const auto start = std::chrono::steady_clock::now();
            subcommand.run(kv::bench::Arguments(argv + std::min(argc, 2), argv + argc));
            const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
            std::printf("%s: wall %.3f s, peak memory %.1f MiB\n", name.c_str(), wall.count(),
                        peakMemoryKiB() / 1024.0);
            return 0;
        } catch (const std::exception& error) {
            return failed(name, error.what());
        } catch (const kv::MException& error) {
            return failed(name, QString::fromStdWString(error.getMessage()).toStdString());
        } catch (...) {
            return failed(name, "unknown failure");
        }
    }
    std::fprintf(stderr, "unknown subcommand: %s\n", name.c_str());
    printUsage();
    return 1;
}
