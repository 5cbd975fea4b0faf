#pragma once

#include "geology/section/layer_dispatch.h"

namespace kv {

/// The dispatcher that sections are calculated with: every case builder registered for its case.
LayerCaseDispatcher makeSectionDispatcher();

} // namespace kv
