#pragma once

#include <vector>

namespace kv {

/// A module widget that wants to hear when the project changes.
struct IMObserver
{
    virtual ~IMObserver() = default;
    virtual void update() = 0;
};

/// Tells its observers, in the order they attached, when something changed.
class IMObservable
{
public:
    virtual ~IMObservable() = default;

    /// Appends the observer; one attached twice is told twice.
    virtual void attach(IMObserver* observer) = 0;
    /// Removes every entry of the observer.
    virtual void detach(IMObserver* observer) = 0;
    /// While switched off, notify tells nobody.
    virtual void setEnabled(bool enabled) = 0;
    virtual void notify() = 0;
};

/// The observer list. Observers are not owned; one must not attach or detach from its update().
class MObservable : public IMObservable
{
public:
    void attach(IMObserver* observer) override;
    void detach(IMObserver* observer) override;
    void setEnabled(bool enabled) override;
    void notify() override;

    /// Forgets every observer.
    void detachAll();

    bool isEnabled() const { return enabled_; }
    const std::vector<IMObserver*>& observers() const { return observers_; }

private:
    bool enabled_ = true;
    std::vector<IMObserver*> observers_;
};

} // namespace kv
