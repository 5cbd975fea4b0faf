#pragma once

#include "app/workbench.h"
#include "model/host/settings.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace kv {
class KVApplication;
}

namespace kv::bench {

/// A first start's surroundings: an empty home, the application object and its settings.
class Desktop
{
public:
    Desktop();
    ~Desktop();

    Settings* settings() const { return settings_.get(); }
    QString projectsFolder() const;

    /// A workbench started as the program starts it, with the modules installed beside the bench.
    std::unique_ptr<Workbench> start() const;

private:
    int argc_ = 1;
    char name_[14] = "kelvora-bench";
    char* argv_[2] = {name_, nullptr};
    QTemporaryDir home_;
    Ref<Settings> settings_;
    std::unique_ptr<KVApplication> application_;
};

/// Throws when there is no display to show windows on.
void requireDisplay();

/// Lets the event loop run until `ready` holds or a few seconds have passed.
void waitUntil(const std::function<bool()>& ready, const char* what);

/// The wall time of `step` and of the events it left, in milliseconds.
double millisecondsOf(const std::function<void()>& step);

} // namespace kv::bench
