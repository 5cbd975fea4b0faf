#pragma once

#include "base/mobject.h"

namespace kv {

/// An undoable edit. The undo service calls redo once, then undo and redo in turn, starting with undo,
/// so a command captures at construction all that both directions need.
class IMCommand : public MObject
{
public:
    virtual void redo() = 0;
    virtual void undo() = 0;
};

/// Base of every concrete command.
class MUndoRedoCommand : public IMCommand
{};

} // namespace kv
