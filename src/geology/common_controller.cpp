/*
 * Answers the shared queries about points and lithology by reading the tables of the project taken
 * from the context at construction. Coordinates come through the base class; labels need only the
 * context, whose language is read at each call. Without a project the lists and texts are empty
 * and distances are 0.
 */
#include "geology/common_controller.h"

#include "constants/excavations.h"
#include "geology/ige_name_order.h"

#include <cmath>
#include <limits>

namespace kv {

CommonController::CommonController(IControllerContext* context)
    : DBProjectController(context ? context->getProject() : nullptr), context_(context)
{}

std::vector<std::wstring> CommonController::getPointNames() const
{
    std::vector<std::wstring> names;
    if (!getProject())
        return names;
    for (const auto& [name, entry] : getProject()->getPoints())
        names.push_back(name);
    return names;
}

std::wstring CommonController::getPointZText(const std::wstring& pointName) const
{
    return getProject() ? firstElevationText(getProject()->getPoints(), pointName) : std::wstring();
}

float CommonController::calcPointDistance(const std::wstring& a, const std::wstring& b) const
{
    const double dx = double(getPointX(a)) - getPointX(b);
    const double dy = double(getPointY(a)) - getPointY(b);
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

std::wstring CommonController::getLocalizedTerm(int code) const
{
    // The code must fit a byte before the cast: 255 goes on to the label lookup, while 256 and -1
    // give an empty text.
    if (!context_ || code < 0 || code > std::numeric_limits<std::uint8_t>::max())
        return {};
    return excavationKindLabel(static_cast<ExcavationKind>(code), context_->getReportLanguage());
}

std::vector<std::wstring> CommonController::getLithologyIgeNames() const
{
    std::vector<std::wstring> names;
    if (!getProject())
        return names;
    for (const auto& [key, value] : getProject()->getLithology())
        names.push_back(value.first);
    return sortIgeNames(std::move(names));
}

} // namespace kv
