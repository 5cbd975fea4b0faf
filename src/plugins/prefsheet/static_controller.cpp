/*
 * Answers a context's queries through its controller; without a controller the project is null,
 * and without a controller or settings the language is Russian.
 */
#include "plugins/prefsheet/static_controller.h"

#include "model/host/ikelvora_controller.h"
#include "model/host/isettings.h"

namespace kv {

IDBProject* KelvoraContext::getProject() const
{
    return controller_ ? controller_->getProject() : nullptr;
}

Language KelvoraContext::getReportLanguage() const
{
    ISettings* settings = controller_ ? controller_->getSettings() : nullptr;
    return settings ? languageFromSetting(settings->get(kReportLanguage)) : Language::Russian;
}

} // namespace kv
