/*
 * Draws each non-empty batch of a sketch with fixed-function OpenGL, which needs a current
 * context. For each batch the pen's state is set first, then the array pointers are moved to that
 * batch's vertices, then the pen's mode picks the draw call. At the end, widths go back to 1 and
 * stippling is off, whatever they were before.
 */
#include "ui/canvas/sketch_renderer.h"

#include "ui/views/sketch.h"

#include <GL/gl.h>

namespace kv {

namespace {

// Both stipples are switched off when unused, so a dashed or hatched batch leaves nothing behind
// for the next one.
void applyPen(const SketchPen& pen)
{
    if (pen.mode == SketchMode::Points)
        glPointSize(pen.width);
    else
        glLineWidth(pen.width);
    if (pen.stipple) {
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(pen.stippleFactor, pen.stipple);
    } else {
        glDisable(GL_LINE_STIPPLE);
    }
    if (pen.fill) {
        glEnable(GL_POLYGON_STIPPLE);
        glPolygonStipple(pen.fill->data());
    } else {
        glDisable(GL_POLYGON_STIPPLE);
    }
}

} // namespace

void drawSketch(const Sketch& sketch)
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (const Sketch::Batch& batch : sketch.batches()) {
        if (batch.vertices.empty())
            continue;
        applyPen(batch.pen);
        constexpr GLsizei stride = sizeof(Sketch::Vertex);
        glVertexPointer(2, GL_FLOAT, stride, &batch.vertices.front().x);
        glColorPointer(3, GL_FLOAT, stride, &batch.vertices.front().r);
        const auto count = GLsizei(batch.vertices.size());
        switch (batch.pen.mode) {
        case SketchMode::Lines:
            glDrawArrays(GL_LINES, 0, count);
            break;
        case SketchMode::LineStrips:
            // With starts {0, 4} and counts {4, 3}, vertices 0-3 and 4-6 become two strips with no
            // segment joining them.
            for (std::size_t i = 0; i < batch.starts.size(); ++i)
                glDrawArrays(GL_LINE_STRIP, batch.starts[i], batch.counts[i]);
            break;
        case SketchMode::Triangles:
            glDrawElements(GL_TRIANGLES, GLsizei(batch.indices.size()), GL_UNSIGNED_INT,
                           batch.indices.data());
            break;
        case SketchMode::Points:
            glDrawArrays(GL_POINTS, 0, count);
            break;
        }
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_POLYGON_STIPPLE);
    glLineWidth(1);
    glPointSize(1);
}

} // namespace kv
