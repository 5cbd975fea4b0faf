#include "ui/status.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kv {
namespace {

const QString kWaitingText = QStringLiteral("Ожидание...");
const QString kCalcStatusTitle = QStringLiteral("Статус формирования");
constexpr int kTextWidth = 350;
constexpr int kCalcStatusWidth = 500;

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
    label_->setText(label_->fontMetrics().elidedText(text, Qt::ElideMiddle, kTextWidth));
}

CalcStatus::CalcStatus(QWidget* parent) : Status(parent)
{
    hide();
    auto* box = new QGroupBox(kCalcStatusTitle, this);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setMaximumWidth(kCalcStatusWidth);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(label());
    boxLayout->addWidget(progressBar());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
}

} // namespace kv
