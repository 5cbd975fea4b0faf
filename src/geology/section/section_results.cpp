#include "geology/section/section_results.h"

#include "base/mexception.h"
#include "platform/numbers.h"

#include <algorithm>

namespace kv {

namespace {

constexpr float kPositiveTolerance = 1e-5f;

} // namespace

SectionExtent computeSectionExtent(const std::vector<BoreholeExtent>& boreholes)
{
    if (boreholes.empty())
        return {};
    SectionExtent extent{readFloatOr(boreholes.front().zText, 0), 0};
    extent.bottom = extent.top - boreholes.front().depth;
    for (const BoreholeExtent& b : boreholes) {
        const float z = readFloatOr(b.zText, 0);
        extent.top = std::max(extent.top, z);
        extent.bottom = std::min(extent.bottom, z - b.depth);
    }
    return extent;
}

bool SectionResults::insert(const std::wstring& name, SectionCalcResult result)
{
    return results_.emplace(name, std::move(result)).second;
}

const SectionCalcResult* SectionResults::find(const std::wstring& name) const
{
    auto it = results_.find(name);
    return it == results_.end() ? nullptr : &it->second;
}

SectionCalcResult* SectionResults::current()
{
    auto it = results_.find(currentName_);
    return it == results_.end() ? nullptr : &it->second;
}

SectionCalcResult* SectionResults::currentNamed()
{
    if (currentName_.empty())
        throw MException(L"Наименование разреза не задано!");
    return current();
}

void SectionResults::setRuler(const Ruler& ruler)
{
    if (SectionCalcResult* result = current())
        result->ruler = ruler;
}

void SectionResults::addRulerMarkAbove(float verticalFactor)
{
    if (SectionCalcResult* result = currentNamed())
        kv::addRulerMarkAbove(result->ruler, verticalFactor);
}

void SectionResults::addRulerMarkBelow(float verticalFactor)
{
    if (SectionCalcResult* result = currentNamed())
        kv::addRulerMarkBelow(result->ruler, verticalFactor);
}

void SectionResults::buildRuler(float bottom, float top, const std::vector<BoreholeExtent>& group,
                                float verticalFactor)
{
    SectionCalcResult* result = currentNamed();
    if (group.empty())
        throw MException(L"Список скважин для разоеза пуст: " + currentName_);
    const SectionExtent given{top, bottom};
    const SectionExtent extent =
        top < kPositiveTolerance && bottom < kPositiveTolerance ? computeSectionExtent(group) : given;
    const Ruler ruler = lowerToBottom(buildRulerMarks(extent.top, extent.bottom, verticalFactor));
    if (result)
        result->ruler = ruler;
}

void SectionResults::setRulerPosition(float y)
{
    if (SectionCalcResult* result = currentNamed())
        result->ruler.bottom = y;
}

void SectionResults::lowerToRulerBottom()
{
    for (auto& [name, result] : results_)
        result.ruler = lowerToBottom(result.ruler);
}

} // namespace kv
