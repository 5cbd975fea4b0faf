#pragma once

#include "platform/drawing/host/application.h"

namespace kv::cadhost {

/// The "Documents" collection of a running host; "Item" counts from 1.
Ref<AutomationObject> makeDocumentsObject(const Ref<RunningHost>& host);

} // namespace kv::cadhost
