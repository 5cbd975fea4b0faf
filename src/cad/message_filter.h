#pragma once

#include "base/id.h"
#include "platform/automation/object.h"

#include <cstdint>
#include <memory>

namespace kv {

/// How the thread answers a CAD program that is busy: every incoming call is accepted, a call that
/// the program rejects for now is retried at once, any other rejection cancels the call. The object
/// is its table of answers only; it counts no references and lives as long as its registration.
class KVMessageFilter
{
public:
    /// Hands out no other interface; `object` is left untouched.
    AutomationStatus queryInterface(const Id& interfaceId, void** object) const;
    /// No counting: both answer the status `status::kNotImplemented` as a number and never delete.
    std::uint32_t addRef() const;
    std::uint32_t release() const;
    /// 0: the call is handled.
    std::uint32_t handleInComingCall(std::uint32_t callType, std::uintptr_t callerTask,
                                     std::uint32_t tickCount, const void* interfaceInfo) const;
    /// 99 (retry at once) for a rejection to be retried later (type 2); -1 (cancel) otherwise.
    std::int32_t retryRejectedCall(std::uintptr_t calleeTask, std::uint32_t tickCount,
                                   std::uint32_t rejectType) const;
    /// 2: the default processing of pending messages while a call waits.
    std::uint32_t messagePending(std::uintptr_t calleeTask, std::uint32_t tickCount,
                                 std::uint32_t pendingType) const;
};

/// Makes `filter` the calling thread's message filter (null: none) and hands back the one it
/// replaces through `previous` when that is given.
AutomationStatus registerMessageFilter(KVMessageFilter* filter, KVMessageFilter** previous);
/// The calling thread's message filter, or null.
KVMessageFilter* currentMessageFilter();

/// Keeps a `KVMessageFilter` registered while it lives and puts the previous filter back when it ends.
class MessageFilterRegistration
{
public:
    /// Throws MException `kCadMessageFilterError` with the status when the filter cannot be registered.
    MessageFilterRegistration();
    ~MessageFilterRegistration();
    MessageFilterRegistration(const MessageFilterRegistration&) = delete;
    MessageFilterRegistration& operator=(const MessageFilterRegistration&) = delete;

    const KVMessageFilter* filter() const { return filter_.get(); }

private:
    std::unique_ptr<KVMessageFilter> filter_;
    KVMessageFilter* previous_ = nullptr;
};

} // namespace kv
