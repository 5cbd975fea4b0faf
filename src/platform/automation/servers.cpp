/*
 * Keeps, per class id, a factory and the instance last started with it. createServerInstance fills
 * the running slot, activeServerInstance hands it out, and revokeActiveInstance empties it but
 * keeps the factory.
 */
#include "platform/automation/servers.h"

#include <map>

namespace kv {

namespace {

struct Server
{
    ServerFactory factory;
    Ref<AutomationObject> running;
};

/// Used on the thread that talks to the automation objects.
std::map<Id, Server>& serverTable()
{
    static std::map<Id, Server> table;
    return table;
}

} // namespace

void registerServer(const Id& classId, ServerFactory factory)
{
    // The new entry starts with an empty running slot, so registering again also forgets the
    // instance of the earlier registration.
    serverTable()[classId] = Server{std::move(factory), {}};
}

void unregisterServer(const Id& classId)
{
    serverTable().erase(classId);
}

AutomationStatus createServerInstance(const Id& classId, Ref<AutomationObject>& object)
{
    const auto found = serverTable().find(classId);
    if (found == serverTable().end() || !found->second.factory)
        return status::kClassNotRegistered;
    // The result goes into a local first, so a factory that throws or returns null leaves both
    // object and the running slot as they were.
    Ref<AutomationObject> created;
    try {
        created = found->second.factory();
    } catch (...) {
        return status::kFail;
    }
    if (!created)
        return status::kFail;
    found->second.running = created;
    object = std::move(created);
    return status::kOk;
}

AutomationStatus activeServerInstance(const Id& classId, Ref<AutomationObject>& object)
{
    const auto found = serverTable().find(classId);
    if (found == serverTable().end() || !found->second.running)
        return status::kServerUnavailable;
    object = found->second.running;
    return status::kOk;
}

void revokeActiveInstance(const Id& classId)
{
    if (const auto found = serverTable().find(classId); found != serverTable().end())
        found->second.running = {};
}

} // namespace kv
