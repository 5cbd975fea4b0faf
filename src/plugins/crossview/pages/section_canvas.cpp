#include "plugins/crossview/pages/section_canvas.h"

#include "plugins/crossview/modes/section_controller.h"

#include <QWheelEvent>

namespace kv {

SectionCanvasWidget::SectionCanvasWidget(SectionController* controller, QWidget* parent)
    : CanvasWidget(controller, parent), controller_(controller)
{
    setObjectName(QStringLiteral("sectionPlan"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::WheelFocus);
}

void SectionCanvasWidget::wheelEvent(QWheelEvent* event)
{
    // Without a working context the controller has no view to zoom.
    if (isValid() && openGlProblem().isEmpty())
        controller_->wheelEvent(event);
}

} // namespace kv
