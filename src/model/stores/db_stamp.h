#pragma once

#include "base/mobject.h"

namespace kv {

/// The drawing-stamp fields of a project. The stamp form keeps what it shows in the settings, so
/// the store holds nothing; it is not saved.
struct IDBStamp
{
    virtual ~IDBStamp() = default;
};

class DBStamp final : public MObject, public IDBStamp
{};

} // namespace kv
