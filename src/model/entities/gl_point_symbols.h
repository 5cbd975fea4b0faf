#pragma once

#include "model/entities/gl_object.h"
#include "model/entities/gl_polygon.h"

#include <string_view>

namespace kv {

/// The plan's symbol of a complex point with its label. The symbol is a square of side `size`
/// centred on the point's true position; symbol and label are drawn shifted by the offsets, which
/// the plan sets when it lines the symbols up in a row.
class GLPointSymbolDB : public GLObjectDB
{
public:
    GLPointSymbolDB(const Id& id, std::wstring code, float labelHeight, const SpacePoint& position,
                    float size, const SpacePoint& color, float yOffset, std::wstring typeTag);

    const SpacePoint& getColor() const override { return color_; }
    void setColor(const SpacePoint& color) override { color_ = color; }
    float getSize() const { return size_; }
    void setSize(float size) { size_ = size; }
    const SpacePoint& getPosition() const { return position_; }
    void setPosition(const SpacePoint& position) { position_ = position; }
    /// The label text.
    const std::wstring& getCode() const { return code_; }
    float getLabelHeight() const { return labelHeight_; }
    float getXOffset() const { return xOffset_; }
    float getYOffset() const { return yOffset_; }
    virtual void setXOffset(float offset) { xOffset_ = offset; }
    virtual void setYOffset(float offset) { yOffset_ = offset; }
    /// The square as built, moved by the offsets. Size and position changed later do not move it.
    PlaneRect getHitSquare() const;

private:
    float size_;
    SpacePoint color_;
    SpacePoint position_;
    std::wstring code_;
    float labelHeight_;
    float xOffset_ = 0;
    float yOffset_;
    PlaneRect square_;
};

/// A borehole: a symbol drawn by its view.
class GLBoreholeDB : public GLPointSymbolDB
{
public:
    static constexpr std::wstring_view kTypeTag = L"GLBoreholeDB";

    GLBoreholeDB(const Id& id, std::wstring code, float labelHeight, const SpacePoint& position, float size,
                 const SpacePoint& color, float yOffset, std::wstring typeTag = std::wstring(kTypeTag))
        : GLPointSymbolDB(id, std::move(code), labelHeight, position, size, color, yOffset,
                          std::move(typeTag))
    {}
};

/// A static-probing point.
class GLStaticPointDB : public GLPointSymbolDB
{
public:
    static constexpr std::wstring_view kTypeTag = L"GLStaticPointDB";

    GLStaticPointDB(const Id& id, std::wstring code, float labelHeight, const SpacePoint& position,
                    float size, const SpacePoint& color, float yOffset,
                    std::wstring typeTag = std::wstring(kTypeTag))
        : GLPointSymbolDB(id, std::move(code), labelHeight, position, size, color, yOffset,
                          std::move(typeTag))
    {}
};

/// A pit. Its sign is three filled polygons that it owns and moves with its offsets: a black
/// square, a white square 0.2 units inside it, and a black lower-left half below the diagonal from
/// the top-left to the bottom-right corner. The record's own colour colours only the label.
class GLNounDB : public GLPointSymbolDB
{
public:
    static constexpr std::wstring_view kTypeTag = L"GLNounDB";

    GLNounDB(const Id& id, std::wstring code, float labelHeight, const SpacePoint& position, float size,
             const SpacePoint& color, float yOffset, std::wstring typeTag = std::wstring(kTypeTag));

    const Ref<GLPolygonDB>& getOuterSquare() const { return outerSquare_; }
    const Ref<GLPolygonDB>& getInnerSquare() const { return innerSquare_; }
    const Ref<GLPolygonDB>& getTriangle() const { return triangle_; }

    void setXOffset(float offset) override;
    void setYOffset(float offset) override;

private:
    Ref<GLPolygonDB> outerSquare_;
    Ref<GLPolygonDB> innerSquare_;
    Ref<GLPolygonDB> triangle_;
};

} // namespace kv
