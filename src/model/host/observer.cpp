#include "model/host/observer.h"

#include <algorithm>

namespace kv {

void MObservable::attach(IMObserver* observer)
{
    observers_.push_back(observer);
}

void MObservable::detach(IMObserver* observer)
{
    std::erase(observers_, observer);
}

void MObservable::setEnabled(bool enabled)
{
    enabled_ = enabled;
}

void MObservable::notify()
{
    if (!enabled_)
        return;
    for (IMObserver* observer : observers_)
        observer->update();
}

void MObservable::detachAll()
{
    observers_.clear();
}

} // namespace kv
