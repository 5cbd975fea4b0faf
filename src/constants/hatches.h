#pragma once

#include <map>
#include <string>

namespace kv {

/// The resource path of the hatch motif of 23 ground and feature codes: a black-on-white picture that
/// the hatch painters draw as a stencil. Other codes have no picture.
extern const std::map<int, std::wstring> kGroundHatchImages;

} // namespace kv
