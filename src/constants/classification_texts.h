#pragma once

#include "constants/shared_texts.h"

#include <string>

namespace kv {

/// Start of the error about a point whose maximal depth is zero or missing; the excavation kind's
/// name in the report language, a blank and the point's name follow.
extern const std::wstring kInvalidMaxDepthMessage;
/// Ukrainian cell text of a layer whose ground code has no name (its double "н" is as shipped).
extern const std::wstring kUnknownGroundUa;
/// Ukrainian name of the ground code 999 (none).

} // namespace kv
