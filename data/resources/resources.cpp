#include "resources/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace, so it cannot be called from kv.
static void registerBundle()
{
    Q_INIT_RESOURCE(kelvora);
}

namespace kv {

void registerResources()
{
    registerBundle();
}

} // namespace kv
