// section-sites VERTICAL HORIZONTAL PROJECT.KVR...: calculates every section of each project, in
// the section mode and on the terrain model, at the two scale codes, with the program's case
// builders, and surveys each pair: the bodies must be simple polygons with finite points that tile
// the pair and name IGEs of the logs. Prints, for each layer case, how often the body against a
// column at the middle of a logged layer carries that layer's IGE, every case where it does not, and
// every pair whose builder's bodies went to the split line for contradicting a log.
// Fails when a section throws or a body breaks those rules.

#include "harness.h"
#include "project_file.h"

#include "geology/section/section_survey.h"
#include "support/default_settings.h"

#include <cstdio>
#include <stdexcept>

namespace kv::bench {
namespace {

std::set<std::wstring> igesOf(const BoreholeLogs& logs, const std::vector<BoreholeRef>& boreholes)
{
    std::set<std::wstring> iges;
    for (const BoreholeRef& borehole : boreholes)
        for (const LogLayer& layer : logs.layers(borehole.name))
            iges.insert(layer.ige);
    return iges;
}

void surveyProject(survey::Survey& survey, const LayerCaseDispatcher& dispatcher, const std::string& path,
                   SectionScales scales)
{
    const Ref<DBProject> project = readProject(path);
    const ProjectBoreholeLogs logs(*project, Language::Russian);
    const std::string file = path.substr(path.find_last_of('/') + 1);
    for (KV_Modes mode : {KV_Modes::Section, KV_Modes::TerrainSection}) {
        const SectionSource source = makeSectionSource(*project, mode, test::DefaultSettings{}, scales);
        SectionCalculation calculation(logs, source, dispatcher);
        const std::string where = file + (mode == KV_Modes::Section ? " " : " terrain ");
        for (const auto& [name, points] : *source.lines) {
            survey::SectionUnderSurvey section;
            section.name = name;
            for (const SectionPointRef& point : points)
                section.boreholes.push_back({point.excavation, int(logs.excavationKind(point.excavation))});
            const auto params = source.params->find(name);
            section.startEdge = params != source.params->end() && params->second.startDistance > 0;
            section.endEdge = params != source.params->end() && params->second.endDistance > 0;
            section.iges = igesOf(logs, section.boreholes);
            const survey::MessageMark mark = survey::markOf(survey);
            try {
                calculation.calcSection({name});
                survey::surveySection(survey, calculation, logs, section);
            } catch (const std::exception& error) {
                survey.faults.push_back(survey::utf8(name) + " throws: " + error.what());
            }
            survey::prefixSince(survey, mark, where);
        }
    }
}

void run(const Arguments& arguments)
{
    if (arguments.size() < 3)
        throw std::invalid_argument("usage: section-sites VERTICAL HORIZONTAL PROJECT.KVR...");
    const SectionScales scales{intArgument(arguments, 0, 1), intArgument(arguments, 1, 3)};
    survey::Survey survey;
    const LayerCaseDispatcher dispatcher = survey::surveyDispatcher(survey);
    for (std::size_t i = 2; i < arguments.size(); ++i)
        surveyProject(survey, dispatcher, arguments[i], scales);
    survey::printSurvey(survey, stdout, 1000, 1000);
    if (!survey.faults.empty())
        throw std::runtime_error(std::to_string(survey.faults.size()) + " faults");
}

const Registration registration{
    {"section-sites", "VERTICAL HORIZONTAL PROJECT.KVR... (scale codes 0 to 5, then project files)", run}};

} // namespace
} // namespace kv::bench
