#pragma once

#include "model/entities/gl_object.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kv {

/// A 32 x 32 fill pattern as OpenGL's polygon stipple takes it: 32 rows of 4 bytes from the bottom
/// row up, the most significant bit of each byte the leftmost pixel.
using HatchMask = std::array<std::uint8_t, 128>;

/// A closed contour filled with a pattern.
class GLHatchDB : public GLObjectDB
{
public:
    static constexpr std::wstring_view kTypeTag = L"GLHatchDB";

    GLHatchDB(const Id& id, std::vector<SpacePoint> outline, const HatchMask& mask, const SpacePoint& color,
              const Id& ownerId, std::wstring typeTag = std::wstring(kTypeTag))
        : GLObjectDB(id, std::move(typeTag), ownerId), mask_(mask), outline_(std::move(outline)),
          color_(color)
    {}

    const SpacePoint& getColor() const override { return color_; }
    void setColor(const SpacePoint& color) override { color_ = color; }
    const HatchMask& getMask() const { return mask_; }
    const std::vector<SpacePoint>& contourRef() const { return outline_; }
    void setOutline(const std::vector<SpacePoint>& outline) { outline_ = outline; }

private:
    HatchMask mask_;
    std::vector<SpacePoint> outline_;
    SpacePoint color_;
};

} // namespace kv
