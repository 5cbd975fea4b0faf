// section-calc [boreholes = 20] [layers = 20] [runs = 40]: one section of that many boreholes with
// that many layers each, and one of twice as many boreholes, calculated with the program's case
// builders: ruler, columns, pairs and bodies, with a hand-entered ground between every two
// boreholes. Prints the median and the fastest of the runs of each and their ratio; fails when the
// median of the first passes 20 ms.

#include "harness.h"
#include "measurements.h"

#include "geology/section/section_builders.h"
#include "geology/section/section_calculation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace kv::bench {
namespace {

constexpr double kBudgetMs = 20;
const std::wstring kSection = L"1:I-I";

/// A survey of `boreholes` boreholes 15 m apart: each log walks down eight IGEs in their order,
/// leaving some out and going back to the one above now and then, so that layers pinch out, repeat
/// and end at different depths.
struct GeneratedSection
{
    TableBoreholeLogs logs;
    SectionLineTable lines;
    SectionReliefTable relief;

    GeneratedSection(int boreholes, int layers)
    {
        static const wchar_t* const kIges[] = {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"};
        for (int i = 0; i < 8; ++i)
            logs.orders[kIges[i]] = i + 1;
        std::mt19937 random(1000u + unsigned(boreholes));
        std::uniform_real_distribution<float> unit(0, 1);
        float z = 150;
        for (int b = 0; b < boreholes; ++b) {
            std::vector<std::pair<std::wstring, float>> log;
            float depth = 0;
            int ige = 0;
            for (int l = 0; l < layers; ++l) {
                depth += 0.3f + 2.5f * unit(random);
                log.emplace_back(kIges[ige % 8], std::round(depth * 100) / 100);
                ige += unit(random) < 0.15f ? -1 : 1 + int(unit(random) * 1.5f);
                ige = std::max(ige, 0);
            }
            const std::wstring name = std::to_wstring(b + 1);
            logs.add(name, z, log, 15.f * float(b));
            lines[kSection].push_back({name, b + 1});
            if (b > 0)
                relief[{std::to_wstring(b), name}] = {{L"5", std::to_wstring(z + 1.5f)},
                                                      {L"5", std::to_wstring(z - 0.5f)}};
            z += 4 * (unit(random) - 0.5f);
        }
    }
};

SectionTiming timeSection(int boreholes, int layers, int runs, const LayerCaseDispatcher& dispatcher)
{
    const GeneratedSection generated(boreholes, layers);
    SectionSource source;
    source.lines = &generated.lines;
    source.relief.handEntered = &generated.relief;
    source.scales = {1, 3};
    SectionCalculation calculation(generated.logs, source, dispatcher);
    std::vector<double> times;
    SectionTiming timing;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        calculation.calcSection({kSection});
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    for (const auto& [couple, bodies] : calculation.results().find(kSection)->layerCases)
        timing.bodies += bodies.size();
    std::sort(times.begin(), times.end());
    timing.medianMs = times[times.size() / 2];
    timing.fastestMs = times.front();
    return timing;
}

/// The program's dispatcher; until every case has its builder, the missing ones are timed by the
/// split line. The number of those stand-ins goes to `standIns`.
LayerCaseDispatcher timedDispatcher(int& standIns)
{
    LayerCaseDispatcher dispatcher = makeSectionDispatcher();
    standIns = 0;
    for (int kind = 1; kind < int(LayerCaseKind::Count); ++kind)
        if (!dispatcher.hasBuilder(LayerCaseKind(kind))) {
            dispatcher.setBuilder(LayerCaseKind(kind), buildSplitLineCase);
            ++standIns;
        }
    return dispatcher;
}

void run(const Arguments& arguments)
{
    const int boreholes = intArgument(arguments, 0, 20);
    const int layers = intArgument(arguments, 1, 20);
    const int runs = std::max(1, intArgument(arguments, 2, 40));
    int standIns = 0;
    const LayerCaseDispatcher dispatcher = timedDispatcher(standIns);
    if (standIns > 0)
        std::printf("%d cases without their own builder, built by the split line\n", standIns);
    const SectionTiming one = timeSection(boreholes, layers, runs, dispatcher);
    const SectionTiming two = timeSection(2 * boreholes, layers, runs, dispatcher);
    for (const auto& [count, timing] : {std::pair{boreholes, one}, std::pair{2 * boreholes, two}})
        std::printf("%d boreholes x %d layers: median %.2f ms, fastest %.2f ms, %zu bodies, %.2f us a body\n",
                    count, layers, timing.medianMs, timing.fastestMs, timing.bodies,
                    timing.bodies ? 1000 * timing.medianMs / double(timing.bodies) : 0.0);
    std::printf("twice the boreholes: %.2f times the time\n", two.medianMs / one.medianMs);
    if (boreholes == 20 && layers == 20 && one.medianMs > kBudgetMs)
        throw std::runtime_error("20 x 20 takes more than 20 ms");
}

const Registration registration{{"section-calc", "[boreholes = 20] [layers = 20] [runs = 40]", run}};

} // namespace

SectionTiming timeSectionCalculation(int boreholes, int layers, int runs)
{
    int standIns = 0;
    return timeSection(boreholes, layers, runs, timedDispatcher(standIns));
}

} // namespace kv::bench
