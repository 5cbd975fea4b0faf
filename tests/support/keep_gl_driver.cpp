// Linked into every test program. The graphics driver is unloaded before the leak check of the
// sanitizers reports, so its own leaks at exit could not be told from ours; with
// KV_KEEP_GL_DRIVER naming the driver (scripts/with-display sets it for the asan preset), the
// program holds the driver loaded to its end.

#include <cstdlib>

#include <dlfcn.h>

namespace {

const bool kDriverKept = [] {
    const char* driver = std::getenv("KV_KEEP_GL_DRIVER");
    return driver && *driver && dlopen(driver, RTLD_NOW | RTLD_NODELETE) != nullptr;
}();

} // namespace
