/*
 * Shows progress as a text line and a bar that the widget creates as its children. The base class
 * only feeds them; placeInTitledBox adds the frame and the layout, and CalcStatus calls it while
 * it is constructed.
 */
#include "ui/status.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

namespace kv {
namespace {

const QString kWaitingText = QStringLiteral("Ожидание...");
const QString kStatusBoxTitle = QStringLiteral("Статус формирования");
constexpr int kTextWidth = 350;
constexpr int kStatusBoxWidth = 500;

} // namespace

Status::Status(QWidget* parent) : QWidget(parent)
{
    progressBar_ = new QProgressBar(this);
    progressBar_->setTextVisible(true);
    label_ = new QLabel(kWaitingText, this);
    label_->setBuddy(progressBar_);
}

void Status::setRange(int minimum, int maximum)
{
    progressBar_->setRange(minimum, maximum);
}

void Status::setValue(int value)
{
    progressBar_->setValue(value);
}

void Status::setText(const QString& text)
{
    // The text is measured in the font the label has at this moment; a later font change does not
    // shorten it again.
    label_->setText(label_->fontMetrics().elidedText(text, Qt::ElideMiddle, kTextWidth));
}

void Status::placeInTitledBox(Qt::Orientation orientation)
{
    hide();
    auto* box = new QGroupBox(kStatusBoxTitle, this);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setMaximumWidth(kStatusBoxWidth);
    auto* boxLayout =
        new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, box);
    // Adding the two parts to the box's layout makes the box their parent in place of this widget.
    boxLayout->addWidget(label_);
    boxLayout->addWidget(progressBar_);
    // This layout is installed on the widget itself, which takes only one, so the method is meant
    // for a single call.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
}

CalcStatus::CalcStatus(QWidget* parent) : Status(parent)
{
    placeInTitledBox(Qt::Vertical);
}

} // namespace kv
