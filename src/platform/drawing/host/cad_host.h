#pragma once

#include "base/id.h"

#include <memory>
#include <string>

namespace kv {

/// The ProgID under which the host answers, as the CAD program of kind 2.
extern const std::wstring kCadHostProgId;
/// The class id registered for that ProgID.
extern const Id kCadHostClassId;

/// Makes the in-process CAD host known to the automation layer, so that a client that starts the
/// CAD program of kind 2 gets it. The program calls this at start-up. `supportFolder` is the
/// folder of the hatch patterns, by default the installed "hatch/CAD".
void registerCadHost(std::wstring supportFolder = {});
/// Forgets the host and any running instance.
void unregisterCadHost();

} // namespace kv
