#pragma once

#include "base/id.h"
#include "platform/automation/object.h"

#include <functional>

namespace kv {

// The automation layer's table of servers: a program that serves automation objects (our CAD
// host) registers a factory under its class id, and clients start or find it by that id. The
// class id of a ProgID comes from `findClsidByProgId` (progids.h).

using ServerFactory = std::function<Ref<AutomationObject>()>;

/// Makes the server of `classId` known; replaces an earlier registration.
void registerServer(const Id& classId, ServerFactory factory);
/// Forgets the server and any running instance of it.
void unregisterServer(const Id& classId);

/// Starts a new instance of the server (it counts as running from then on) into `object`.
/// `status::kClassNotRegistered` when no server has that id; the factory's failure otherwise.
AutomationStatus createServerInstance(const Id& classId, Ref<AutomationObject>& object);
/// The running instance of the server, as a client that attaches to a running program gets it.
/// `status::kServerUnavailable` when none runs.
AutomationStatus activeServerInstance(const Id& classId, Ref<AutomationObject>& object);
/// Ends the running instance's registration, as a program that quits does.
void revokeActiveInstance(const Id& classId);

} // namespace kv
