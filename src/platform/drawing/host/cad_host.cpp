#include "platform/drawing/host/cad_host.h"

#include "platform/automation/progids.h"
#include "platform/automation/servers.h"
#include "platform/drawing/host/application.h"
#include "platform/paths.h"

namespace kv {

const std::wstring kCadHostProgId = L"NanoCAD.Application";
const Id kCadHostClassId = idFromText(L"6f3c2a1e-8d4b-4c7a-9e21-5b0d7f4a3c91");

void registerCadHost(std::wstring supportFolder)
{
    if (supportFolder.empty())
        supportFolder = (installedDataFolder() + "/hatch/CAD").toStdWString();
    registerProgId(kCadHostProgId, kCadHostClassId);
    registerServer(kCadHostClassId, [supportFolder]() -> Ref<AutomationObject> {
        auto host = makeRef<cadhost::RunningHost>(supportFolder);
        return makeRef<cadhost::ApplicationObject>(host, [] { revokeActiveInstance(kCadHostClassId); });
    });
}

void unregisterCadHost()
{
    unregisterServer(kCadHostClassId);
    unregisterProgId(kCadHostProgId);
}

} // namespace kv
