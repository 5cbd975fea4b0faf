#pragma once

namespace kv {

class Sketch;

/// Issues the batches of a sketch with vertex arrays, one call a batch, into the current OpenGL
/// context (or the display list being compiled).
void drawSketch(const Sketch& sketch);

} // namespace kv
