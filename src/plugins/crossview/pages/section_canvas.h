#pragma once

#include "ui/canvas/canvas_widget.h"

namespace kv {

class SectionController;

/// The plan canvas of a section mode (`SectionDmmController` is a `SectionController`). Painting,
/// resizing, the mouse and the GL start reach the mode controller through the canvas base; the
/// wheel goes to the mode controller itself, which keeps the zoom step in the project.
class SectionCanvasWidget : public CanvasWidget
{
    Q_OBJECT

public:
    SectionCanvasWidget(SectionController* controller, QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    SectionController* controller_;
};

} // namespace kv
