#pragma once

#include "body_tiling.h"
#include "geology/section/column_pairs.h"
#include "geology/section/section_builders.h"
#include "geology/section/section_calculation.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

// A survey of calculated sections, pair by pair: the faults that must not happen (a body that is not
// a simple polygon with finite points, bodies that do not tile their pair, a name that is no IGE of
// the logs) and, for each layer case, the share of logged layers whose body against the column
// carries the layer's IGE. For the seeded section test and for runs over real project files:
//
//     Survey survey;
//     const LayerCaseDispatcher dispatcher = surveyDispatcher(survey);
//     SectionCalculation calculation(logs, source, dispatcher);
//     calculation.calcSection({name});
//     surveySection(survey, calculation, {name, boreholes, startEdge, endEdge, iges});

namespace kv::survey {

inline constexpr std::array<const char*, std::size_t(LayerCaseKind::Count)> kKindNames = {
    "none",
    "one-to-one",
    "one-to-many",
    "many-to-many-last",
    "many-to-any",
    "wedge-left-one",
    "wedges-left-two",
    "wedges-left-many",
    "wedge-right-one",
    "wedges-right-two",
    "wedges-right-many",
    "empty-both",
    "empty-pinched-left",
    "empty-pinched-right",
    "split-line"};

struct KindTally
{
    std::size_t pairs = 0;    // pairs of the case surveyed
    std::size_t skipped = 0;  // pairs whose builder is not registered yet: no bodies, not surveyed
    std::size_t rerouted = 0; // pairs whose builder's bodies contradicted a log: split line instead
    // Logged layers judged on the builder's own bodies, and on the bodies the section keeps.
    std::size_t ownJudged = 0, ownAgreeing = 0;
    std::size_t judged = 0, agreeing = 0;
};

struct Survey
{
    std::array<KindTally, std::size_t(LayerCaseKind::Count)> kinds{};
    std::array<bool, std::size_t(LayerCaseKind::Count)> stubbed{};
    std::vector<std::string> faults;        // what must never happen
    std::vector<std::string> labelFailures; // a logged layer whose body carries another IGE
    std::vector<std::string> reroutes;      // a pair whose builder's bodies went to the split line
    std::size_t sections = 0;
    std::size_t couples = 0;
};

/// UTF-8, for messages.
inline std::string utf8(const std::wstring& text)
{
    std::string result;
    for (wchar_t w : text) {
        const auto c = std::uint32_t(w);
        if (c < 0x80) {
            result += char(c);
        } else if (c < 0x800) {
            result += char(0xC0 | (c >> 6));
            result += char(0x80 | (c & 0x3F));
        } else {
            result += char(0xE0 | (c >> 12));
            result += char(0x80 | ((c >> 6) & 0x3F));
            result += char(0x80 | (c & 0x3F));
        }
    }
    return result;
}

namespace survey_detail {

/// A body's copy of its pair is the same pair: a builder that walks a working copy layer by layer
/// hands on the copy with its ends moved and its entries taken, but never the tops.
inline bool samePair(const ColumnPair& a, const ColumnPair& b)
{
    auto top = [](const ColumnSide& s) { return std::tie(s.name, s.pointKind, s.topDepthText, s.start); };
    return a.kind == b.kind && a.key == b.key && a.number == b.number && top(a.left) == top(b.left) &&
           top(a.right) == top(b.right);
}

inline std::string describe(const std::wstring& section, const ColumnPair& pair, LayerCaseKind kind)
{
    std::ostringstream out;
    out << utf8(section) << " " << utf8(pair.left.name) << "|" << utf8(pair.right.name) << " pair "
        << utf8(pair.key) << " (" << kKindNames[std::size_t(kind)] << ", kind " << pair.kind << ", "
        << pair.left.entries.size() << "+" << pair.right.entries.size() << " entries, left "
        << utf8(pair.left.topDepthText) << "-" << utf8(pair.left.bottomDepthText) << ", right "
        << utf8(pair.right.topDepthText) << "-" << utf8(pair.right.bottomDepthText) << ")";
    return out.str();
}

/// What a judged layer found, for a message.
inline std::string verdictOf(const LoggedLayerCheck& check)
{
    std::ostringstream out;
    out << (check.side == PairSide::Left ? "left" : "right") << " layer " << utf8(check.layer.code)
        << " at y " << check.at.y << " lies against "
        << (check.body ? utf8(check.body->text) : std::string("no body"));
    return out.str();
}

} // namespace survey_detail

/// The program's dispatcher, with two additions: a case whose builder is not registered yet gets no
/// bodies and is counted, and the builders' own bodies are judged against the logs before the split
/// line takes over.
inline LayerCaseDispatcher surveyDispatcher(Survey& survey)
{
    LayerCaseDispatcher dispatcher = makeSectionDispatcher();
    for (std::size_t k = 1; k < std::size_t(LayerCaseKind::Count); ++k) {
        if (dispatcher.hasBuilder(LayerCaseKind(k)))
            continue;
        survey.stubbed[k] = true;
        dispatcher.setBuilder(LayerCaseKind(k), [&survey, k](const LayerCaseContext&, const ColumnPair&) {
            ++survey.kinds[k].skipped;
            return LayerCases{};
        });
    }
    dispatcher.setSplitLineCheck([&survey](const LayerCaseContext& context, const ColumnPair& pair,
                                           LayerCaseKind kind, const LayerCases& bodies) {
        if (survey.stubbed[std::size_t(kind)])
            return false;
        KindTally& tally = survey.kinds[std::size_t(kind)];
        std::string firstContradiction;
        for (const LoggedLayerCheck& check : checkLoggedLayers(context, pair, bodies)) {
            ++tally.ownJudged;
            tally.ownAgreeing += check.agrees() ? 1 : 0;
            if (!check.agrees() && firstContradiction.empty())
                firstContradiction = survey_detail::verdictOf(check);
        }
        if (firstContradiction.empty())
            return false;
        ++tally.rerouted;
        survey.reroutes.push_back(survey_detail::describe({}, pair, kind) + ": " + firstContradiction);
        return true;
    });
    return dispatcher;
}

/// One calculated section and what the survey needs to rebuild its pairs.
struct SectionUnderSurvey
{
    std::wstring name;
    std::vector<BoreholeRef> boreholes;
    bool startEdge = false;
    bool endEdge = false;
    std::set<std::wstring> iges; // the IGEs of the section's logs
};

/// Surveys every pair of the couples of a calculated result, whose bodies were built in `context`.
inline void surveyResult(Survey& survey, const LayerCaseContext& context, const SectionCalcResult& result,
                         const std::vector<ColumnCouple>& couples, const BoreholeLogs& logs,
                         const std::wstring& name, const std::set<std::wstring>& iges)
{
    using namespace survey_detail;
    ++survey.sections;
    const PairMap pairs = buildColumnPairs(couples, {logs, result.columns, result.positions});
    for (const auto& [couple, couplePairs] : pairs) {
        ++survey.couples;
        const LayerCaseContext forCouple = coupleContext(context, couplePairs);
        const auto found = result.layerCases.find(couple);
        const LayerCases none;
        const LayerCases& bodies = found == result.layerCases.end() ? none : found->second;
        std::size_t next = 0;
        for (const ColumnPair& pair : couplePairs) {
            LayerCases run;
            for (; next < bodies.size() && samePair(bodies[next].pair, pair); ++next)
                run.push_back(bodies[next]);
            const LayerCaseKind kind = chooseLayerCase(pair);
            if (kind == LayerCaseKind::None || survey.stubbed[std::size_t(kind)])
                continue;
            KindTally& tally = survey.kinds[std::size_t(kind)];
            ++tally.pairs;
            const std::string where = describe(name, pair, kind);
            const bool atSurface = pair.hasTextsOnBothSides();
            const ::testing::AssertionResult tiled =
                tiling::tilesPair(pair, run, cutGroundOf(forCouple, pair),
                                  atSurface ? tiling::GroundRole::Top : tiling::GroundRole::Cut);
            if (!tiled)
                survey.faults.push_back(where + ": " + tiled.message());
            for (const LayerCase& body : run)
                if (!iges.contains(body.text))
                    survey.faults.push_back(where + ": a body named " + utf8(body.text));
            for (const LoggedLayerCheck& check : checkLoggedLayers(forCouple, pair, run)) {
                ++tally.judged;
                if (check.agrees()) {
                    ++tally.agreeing;
                    continue;
                }
                survey.labelFailures.push_back(where + ": " + verdictOf(check));
            }
        }
        if (next != bodies.size())
            survey.faults.push_back(utf8(name) + ": bodies that belong to no pair of their couple");
        if (const ::testing::AssertionResult together = tiling::tilesCouple(bodies); !together)
            survey.faults.push_back(utf8(name) + " " + utf8(couple.left.name) + "|" +
                                    utf8(couple.right.name) + ": " + together.message());
    }
}

/// Surveys every pair of a calculated section of `calculation`.
inline void surveySection(Survey& survey, const SectionCalculation& calculation, const BoreholeLogs& logs,
                          const SectionUnderSurvey& section)
{
    const SectionCalcResult* result = calculation.getRulerMap().find(section.name);
    if (result == nullptr) {
        survey.faults.push_back(utf8(section.name) + ": no result");
        return;
    }
    surveyResult(survey, calculation.layerCaseContext(result->ruler.marks), *result,
                 buildCouples(section.boreholes, section.startEdge, section.endEdge), logs, section.name,
                 section.iges);
}

/// How many messages of each kind the survey holds, so that those added later can be told apart.
struct MessageMark
{
    std::size_t faults = 0, labelFailures = 0, reroutes = 0;
};

inline MessageMark markOf(const Survey& survey)
{
    return {survey.faults.size(), survey.labelFailures.size(), survey.reroutes.size()};
}

/// Puts `where` before every message added since `mark`.
inline void prefixSince(Survey& survey, const MessageMark& mark, const std::string& where)
{
    for (auto [messages, from] : {std::pair{&survey.faults, mark.faults},
                                  {&survey.labelFailures, mark.labelFailures},
                                  {&survey.reroutes, mark.reroutes}})
        for (std::size_t i = from; i < messages->size(); ++i)
            (*messages)[i] = where + (*messages)[i];
}

/// A share in per cent, or "-" of nothing.
inline std::string shareOf(std::size_t part, std::size_t whole)
{
    if (whole == 0)
        return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", 100.0 * double(part) / double(whole));
    return text;
}

/// The table of cases with their shares, then up to `listed` faults and label failures and up to
/// `listedReroutes` pairs sent to the split line.
inline void printSurvey(const Survey& survey, std::FILE* out, std::size_t listed = 30,
                        std::size_t listedReroutes = 0)
{
    std::fprintf(out, "%zu sections, %zu couples\n", survey.sections, survey.couples);
    std::fprintf(out, "%-20s %7s %7s %7s %8s %8s %8s\n", "case", "pairs", "skipped", "layers", "share%",
                 "own%", "split");
    auto row = [out](const char* name, const KindTally& t) {
        std::fprintf(out, "%-20s %7zu %7zu %7zu %8s %8s %8zu\n", name, t.pairs, t.skipped, t.judged,
                     shareOf(t.agreeing, t.judged).c_str(), shareOf(t.ownAgreeing, t.ownJudged).c_str(),
                     t.rerouted);
    };
    KindTally total;
    for (std::size_t k = 1; k < survey.kinds.size(); ++k) {
        const KindTally& t = survey.kinds[k];
        if (t.pairs == 0 && t.skipped == 0)
            continue;
        row(kKindNames[k], t);
        for (auto [sum, part] : {std::pair{&total.pairs, t.pairs},
                                 {&total.skipped, t.skipped},
                                 {&total.rerouted, t.rerouted},
                                 {&total.ownJudged, t.ownJudged},
                                 {&total.ownAgreeing, t.ownAgreeing},
                                 {&total.judged, t.judged},
                                 {&total.agreeing, t.agreeing}})
            *sum += part;
    }
    row("all", total);
    std::fprintf(out, "%zu faults, %zu label failures\n", survey.faults.size(), survey.labelFailures.size());
    for (std::size_t i = 0; i < survey.faults.size() && i < listed; ++i)
        std::fprintf(out, "fault: %s\n", survey.faults[i].c_str());
    for (std::size_t i = 0; i < survey.labelFailures.size() && i < listed; ++i)
        std::fprintf(out, "label: %s\n", survey.labelFailures[i].c_str());
    for (std::size_t i = 0; i < survey.reroutes.size() && i < listedReroutes; ++i)
        std::fprintf(out, "split: %s\n", survey.reroutes[i].c_str());
}

} // namespace kv::survey
