#pragma once

#include "model/entities/gl_object.h"

#include <string_view>

namespace kv {

/// A single-line text. The position is the left end of the base line, the height the character
/// height in drawing units, the rotation in degrees counter-clockwise about the position.
class GLTextDB : public GLObjectDB
{
public:
    static constexpr std::wstring_view kTypeTag = L"GLTextDB";

    GLTextDB(const Id& id, std::wstring text, const SpacePoint& position, float height,
             const SpacePoint& color, float rotation, const Id& ownerId,
             std::wstring typeTag = std::wstring(kTypeTag))
        : GLObjectDB(id, std::move(typeTag), ownerId), text_(std::move(text)), position_(position),
          color_(color), height_(height), rotation_(rotation)
    {}

    const SpacePoint& getColor() const override { return color_; }
    void setColor(const SpacePoint& color) override { color_ = color; }
    const std::wstring& getText() const { return text_; }
    const SpacePoint& getPosition() const { return position_; }
    float getHeight() const { return height_; }
    float getRotation() const { return rotation_; }

private:
    std::wstring text_;
    SpacePoint position_;
    SpacePoint color_;
    float height_;
    float rotation_;
};

} // namespace kv
