#pragma once

#include "model/entities/gl_object.h"

namespace kv {

/// A group of records: an exploded CAD block reference. Its type tag is the name of the CAD block.
/// It has no colour of its own: `getColor` is always black and `setColor` does nothing.
class GLBlockDB : public GLObjectDB
{
public:
    GLBlockDB(const Id& id, GLObjectList entities, const Id& ownerId, std::wstring typeTag)
        : GLObjectDB(id, std::move(typeTag), ownerId), entities_(std::move(entities))
    {}

    const GLObjectList& getEntities() const { return entities_; }
    void setEntities(GLObjectList entities) { entities_ = std::move(entities); }
    const SpacePoint& getColor() const override { return zeroPoint_; }
    void setColor(const SpacePoint&) override {}

private:
    GLObjectList entities_;
    SpacePoint zeroPoint_;
};

} // namespace kv
