/*
 * Takes server classes through their life from unknown to registered, started, revoked and
 * unregistered, and checks the status after each step. The registry calls take no registry object,
 * so the state they change is shared, and each test uses an id of its own and unregisters it at
 * the end. Order matters, as each expectation rests on the calls before it.
 */
#include "platform/automation/servers.h"
#include "platform/automation/variant.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

struct Application : AutomationObject
{
    AutomationStatus invoke(CallKind, const std::wstring&, std::vector<ComVariant>&, ComVariant&,
                            std::wstring*) override
    {
        return status::kOk;
    }
};

const Id kHostId = newId();

TEST(AutomationServers, AClientAttachesOnlyToAnInstanceThatWasStartedAndNotRevoked)
{
    Ref<AutomationObject> object;
    EXPECT_EQ(createServerInstance(kHostId, object), status::kClassNotRegistered);
    registerServer(kHostId, [] { return Ref<AutomationObject>(makeRef<Application>()); });
    // Registering only stores the factory; there is nothing to attach to until an instance has
    // been created.
    EXPECT_EQ(activeServerInstance(kHostId, object), status::kServerUnavailable);
    EXPECT_FALSE(object);

    Ref<AutomationObject> started;
    ASSERT_EQ(createServerInstance(kHostId, started), status::kOk);
    ASSERT_EQ(activeServerInstance(kHostId, object), status::kOk);
    EXPECT_EQ(object.get(), started.get());

    revokeActiveInstance(kHostId);
    object = {};
    EXPECT_EQ(activeServerInstance(kHostId, object), status::kServerUnavailable);
    unregisterServer(kHostId);
    EXPECT_EQ(createServerInstance(kHostId, object), status::kClassNotRegistered);
}

TEST(AutomationServers, AFactoryThatFailsStartsNothing)
{
    const Id id = newId();
    // The exception must come back as a status, not escape to the caller.
    registerServer(id, []() -> Ref<AutomationObject> { throw std::runtime_error("no licence"); });
    Ref<AutomationObject> object;
    EXPECT_EQ(createServerInstance(id, object), status::kFail);
    EXPECT_EQ(activeServerInstance(id, object), status::kServerUnavailable);
    unregisterServer(id);
}

} // namespace
} // namespace kv
