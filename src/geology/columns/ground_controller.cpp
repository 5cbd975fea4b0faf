/*
 * Looks up soil type names in the report language, either for an IGE's determined type or for the
 * undetermined one.
 */
#include "geology/columns/ground_controller.h"

#include "geology/soil_naming.h"
#include "model/host/isettings.h"

namespace kv {

namespace {

Language reportLanguage(const ISettings& settings)
{
    // Read again for each name, so the controller keeps no language that could go stale.
    return languageFromSetting(settings.get(kReportLanguage));
}

} // namespace

std::wstring GroundController::getDefaultText() const
{
    return soilTypeName(SoilType::Undetermined, reportLanguage(settings_));
}

std::wstring GroundController::getGroundName(const std::wstring& ige) const
{
    return soilTypeName(determineIgeSoilType(project_, ige), reportLanguage(settings_));
}

} // namespace kv
