#pragma once

#include <map>

namespace kv {

/// A colour as stored in the tables: red, green and blue, each 0 to 255, opaque.
struct RgbColor
{
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

/// The fill colour of every background code (the group digit followed by the item number, so 19 is
/// followed by 110), and black for 777, a unit without background.
extern const std::map<int, RgbColor> kSoilColors;

} // namespace kv
