/*
 * Supplies fixed answers to the questions COM asks while a call to a busy CAD program is under
 * way, and records in a thread-local slot which filter object is current. A
 * MessageFilterRegistration owns its filter, enters it in the slot and remembers the one it
 * replaced. The slot holds a bare pointer, so ownership stays with the registration.
 */
#include "cad/message_filter.h"

#include "base/mexception.h"
#include "cad/ole_controller.h"
#include "constants/cad_vocabulary.h"

namespace kv {

namespace {

constexpr std::uint32_t kNoCounting = 0x80004001u;
constexpr std::int32_t kRetryLater = 2;
constexpr std::int32_t kRetryAtOnce = 99;
constexpr std::int32_t kCancelCall = -1;
constexpr std::uint32_t kWaitDefaultProcessing = 2;

thread_local KVMessageFilter* threadFilter = nullptr;

} // namespace

AutomationStatus KVMessageFilter::queryInterface(const Id&, void**) const
{
    return status::kNotImplemented;
}

std::uint32_t KVMessageFilter::addRef() const
{
    return kNoCounting;
}

std::uint32_t KVMessageFilter::release() const
{
    return kNoCounting;
}

std::uint32_t KVMessageFilter::handleInComingCall(std::uint32_t, std::uintptr_t, std::uint32_t,
                                                  const void*) const
{
    return 0;
}

std::int32_t KVMessageFilter::retryRejectedCall(std::uintptr_t, std::uint32_t, std::uint32_t rejectType) const
{
    return rejectType == kRetryLater ? kRetryAtOnce : kCancelCall;
}

std::uint32_t KVMessageFilter::messagePending(std::uintptr_t, std::uint32_t, std::uint32_t) const
{
    return kWaitDefaultProcessing;
}

AutomationStatus registerMessageFilter(KVMessageFilter* filter, KVMessageFilter** previous)
{
    // The old filter is read out before the slot is overwritten; the other way round, `previous`
    // would receive the new one.
    if (previous)
        *previous = threadFilter;
    threadFilter = filter;
    return status::kOk;
}

KVMessageFilter* currentMessageFilter()
{
    return threadFilter;
}

MessageFilterRegistration::MessageFilterRegistration() : filter_(std::make_unique<KVMessageFilter>())
{
    const AutomationStatus result = registerMessageFilter(filter_.get(), &previous_);
    if (result < 0) {
        filter_.reset();
        throw MException(kCadMessageFilterError + statusText(result));
    }
}

MessageFilterRegistration::~MessageFilterRegistration()
{
    // Has to run on the registering thread, because the slot is per thread, and nested
    // registrations have to end in reverse order. The body runs before filter_ is destroyed, so
    // the slot lets go of the filter before it is deleted.
    registerMessageFilter(previous_, nullptr);
}

} // namespace kv
