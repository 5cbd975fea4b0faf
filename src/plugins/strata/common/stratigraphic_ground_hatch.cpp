/*
 * Builds the hatch preview and its "OK" button and ties both to the controller. The preview holds
 * no hatch data: its paint event goes back to the controller, which draws the current choice. Both
 * use the controller through a plain pointer, so it must outlive them.
 */
#include "plugins/strata/common/stratigraphic_ground_hatch.h"

#include "plugins/strata/common/stratigraphic_ground_controller.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

StratigraphicGroundHatchPreview::StratigraphicGroundHatchPreview(StratigraphicGroundController* controller,
                                                                 QWidget* parent)
    : QWidget(parent), controller_(controller)
{
    // The size the rows store their hatches at, so that the preview is what the table will show.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // This also enlarges the new widget at once, so its rectangle is already at least 170 x 40
    // when the controller reads it as the frame.
    setMinimumSize(kHatchSize);
    QPalette white = palette();
    white.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    setPalette(white);
    // Without this Qt would not fill a child widget with the white Window brush before the paint
    // event.
    setAutoFillBackground(true);
}

QSize StratigraphicGroundHatchPreview::sizeHint() const
{
    // The fixed size policy takes this hint as the size; a plain widget without a layout has no
    // valid one.
    return kHatchSize;
}

void StratigraphicGroundHatchPreview::paintEvent(QPaintEvent*)
{
    controller_->paintPreview();
}

StratigraphicGroundHatch::StratigraphicGroundHatch(StratigraphicGroundController* controller, QWidget* parent)
    : QWidget(parent)
{
    auto* group = new QGroupBox(QStringLiteral("Штриховка выбранного типа грунта"), this);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    group->setMinimumWidth(450);

    preview_ = new StratigraphicGroundHatchPreview(controller, group);
    // Comes after the preview's constructor, which sets the size that is read here.
    controller->setPreviewWidget(preview_);

    okButton_ = new QPushButton(QStringLiteral("OK"), group);
    okButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    okButton_->setMaximumSize(70, 30);
    connect(okButton_, &QPushButton::clicked, this, [controller] { controller->applyChosenGround(); });

    auto* row = new QHBoxLayout(group);
    row->addWidget(preview_, 0);
    row->addWidget(okButton_, 0, Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
}

} // namespace kv
