#pragma once

#include "model/entities/gl_object.h"

#include <string_view>

namespace kv {

/// A NURBS curve of order 4 through control points (xs[i], ys[i]). Line type and weight come from
/// the drawing and are kept, not drawn.
class GLSplineDB : public GLObjectDB
{
public:
    static constexpr std::wstring_view kTypeTag = L"GLSplineDB";

    GLSplineDB(const Id& id, std::vector<float> xs, std::vector<float> ys, std::vector<float> knots,
               const SpacePoint& color, LineType lineType, float weight, const Id& ownerId,
               std::wstring typeTag = std::wstring(kTypeTag))
        : GLObjectDB(id, std::move(typeTag), ownerId), xs_(std::move(xs)), ys_(std::move(ys)),
          knots_(std::move(knots)), color_(color), lineType_(lineType), weight_(weight)
    {}

    const std::vector<float>& getXs() const { return xs_; }
    const std::vector<float>& getYs() const { return ys_; }
    const std::vector<float>& getKnots() const { return knots_; }
    const SpacePoint& getColor() const override { return color_; }
    void setColor(const SpacePoint& color) override { color_ = color; }
    LineType getLineType() const { return lineType_; }
    float getWeight() const { return weight_; }

private:
    std::vector<float> xs_;
    std::vector<float> ys_;
    std::vector<float> knots_;
    SpacePoint color_;
    LineType lineType_;
    float weight_;
};

} // namespace kv
