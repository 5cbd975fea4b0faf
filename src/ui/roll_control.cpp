/*
 * Builds the scroll area of a module's side panel and creates the common panels inside it. The
 * base constructor sets scrolling and width by mode and prepares an empty content column; the
 * derived one then creates the panels and registers them with the controller. The controller may
 * be null, in which case nothing is connected.
 */
#include "ui/roll_control.h"

#include "ui/info_control.h"
#include "ui/main_control.h"
#include "ui/roll_common_controller.h"

#include <QVBoxLayout>

namespace kv {
namespace {

int contentWidth(KV_Modes mode)
{
    return mode == KV_Modes::StratigraphicColumns ? 600 : 500;
}

} // namespace

RollControl::RollControl(const KV_Modes& mode, QWidget* parent) : KVScrollArea(parent)
{
    content_ = new QWidget(this);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);

    auto* layout = new QVBoxLayout(content_);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The IGE module's panel is wide: it scrolls both ways. The others keep a fixed column.
    if (mode == KV_Modes::Ige) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        content_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    } else {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        content_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        // The horizontal scroll bar is off here, so content wider than this limit could not be
        // scrolled into view.
        content_->setMaximumWidth(contentWidth(mode));
        layout->setAlignment(Qt::AlignTop);
    }
}

QVBoxLayout* RollControl::getContentLayout() const
{
    // The cast holds because the constructor gives content_ a QVBoxLayout; another layout type
    // there would break it.
    return static_cast<QVBoxLayout*>(content_->layout());
}

RollCommonControl::RollCommonControl(IDBProject* project, const KV_Modes& mode,
                                     RollCommonController* controller, QWidget* parent)
    : RollControl(mode, parent)
{
    infoControl_ = new InfoControl(mode, controller, this);
    const bool hasParameters = mode != KV_Modes::StratigraphicColumns;
    if (hasParameters)
        mainControl_ = new MainControl(project, mode, controller, this);
    if (controller) {
        // Must come before connectPanels, which skips the information panel's connection while its
        // pointer is null.
        controller->setInfoControl(infoControl_);
        if (hasParameters)
            controller->connectPanels();
    }
}

} // namespace kv
