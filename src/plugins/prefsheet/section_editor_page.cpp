/*
 * Builds the settings page of the section editor as a column of group boxes in the order of the
 * constructor's calls, most controls being bound to their keys by the base class. The cursor group
 * is wired by hand, because two check boxes share the flag kIsArrow, and a line edit and a slider
 * share one size. Its handlers write the setting and bring the partner controls into line without
 * setting off the partner's handler.
 */
#include "plugins/prefsheet/section_editor_page.h"

#include "platform/numbers.h"
#include "ui/enter_value_validator.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kv {

namespace {

constexpr int kSmallestCrosshair = 1;
constexpr int kLargestCrosshair = 100;

} // namespace

SectionEditSetup::SectionEditSetup(ISettings* settings, QWidget* parent) : SettingsPage(settings, parent)
{
    // The cast relies on the base constructor having installed a QGridLayout.
    static_cast<QGridLayout*>(layout())->setVerticalSpacing(0);

    addCheckBox(addRow(contentOf(addGroup(QStringLiteral("Формируемые разрезы в редактор"))), Qt::AlignLeft),
                QString(), kIsSectionEditorActivated);
    addCheckBox(addRow(contentOf(addGroup(QStringLiteral("Разрезы редактируются локально"))), Qt::AlignLeft),
                QString(), kIsSectionEditorLocal);
    addCursorGroup();
    addBackgroundChoice(addRow(contentOf(addGroup(QStringLiteral("Цвет фона"))), Qt::AlignHCenter),
                        kSectionEditorBackground);

    QHBoxLayout* power = addRow(contentOf(addGroup(QStringLiteral("Мощность слоя не менее"))), Qt::AlignLeft);
    addDoubleSpinBox(power, kPowerSectionEditor, {0.1, 1.0, 0.1, 2});
    addLabel(power, QStringLiteral("м"));
    QHBoxLayout* distance =
        addRow(contentOf(addGroup(QStringLiteral("Минимальное расстояние между скважинами не менее"))),
               Qt::AlignLeft);
    addDoubleSpinBox(distance, kDistanceSectionEditor, {1.0, 10.0, 0.1, 2});
    addLabel(distance, QStringLiteral("м"));

    addCheckBox(addRow(contentOf(addGroup(QStringLiteral("Показывать штриховку контуров"))), Qt::AlignLeft),
                QString(), kIsShowHatch);
    // The range reads minimum, maximum, step and wrapping: 1 to 50 by ones, and stepping up stops
    // at 50 instead of going round to 1.
    addPlainSpinBox(addRow(contentOf(addGroup(QStringLiteral("Количество точек на линии"))), Qt::AlignLeft),
                    kCountPolylinePoints, {1, 50, 1, false});
}

void SectionEditSetup::addCursorGroup()
{
    QHBoxLayout* cursor = addRow(contentOf(addGroup(QStringLiteral("Курсор в виде"))));
    // One stored flag sets both boxes, so exactly one of them is checked from the start.
    const bool isArrow = settings().get(kIsArrow);
    const int size = settings().get(kCrosshairSizeSectionEditor);

    QGroupBox* arrowGroup = addGroup(QStringLiteral("Стрелка"), cursor);
    arrowGroup->setMaximumWidth(70);
    QHBoxLayout* arrowRow = addRow(contentOf(arrowGroup));
    arrow_ = new QCheckBox;
    arrow_->setMaximumHeight(20);
    arrow_->setChecked(isArrow);
    arrowRow->addWidget(arrow_);
    auto* picture = new QLabel;
    picture->setPixmap(
        QIcon::fromTheme(QStringLiteral("document-open"), QIcon(QStringLiteral(":/images/cursor.png")))
            .pixmap(16, 16));
    arrowRow->addWidget(picture);

    QHBoxLayout* sizeRow = addRow(contentOf(addGroup(QStringLiteral("Размер перекрестия"), cursor)));
    crosshair_ = new QCheckBox;
    crosshair_->setMaximumSize(20, 20);
    crosshair_->setChecked(!isArrow);
    sizeEdit_ = new QLineEdit(QString::number(size));
    sizeEdit_->setAlignment(Qt::AlignCenter);
    sizeEdit_->setMaximumSize(30, 20);
    // One to four digits without a leading zero; the empty text is let through.
    sizeEdit_->setValidator(new EnterValueValidator(QStringLiteral("^[1-9]\\d{1,3}$"), this));
    sizeSlider_ = new QSlider(Qt::Horizontal);
    sizeSlider_->setRange(kSmallestCrosshair, kLargestCrosshair);
    // The value is set before valueChanged is connected, so building the page stores nothing.
    sizeSlider_->setValue(size);
    sizeRow->addWidget(crosshair_);
    sizeRow->addWidget(sizeEdit_);
    sizeRow->addWidget(sizeSlider_);

    // The size controls start enabled and follow the crosshair box once a cursor box is clicked.
    connect(arrow_, &QCheckBox::clicked, this, &SectionEditSetup::chooseArrow);
    connect(crosshair_, &QCheckBox::clicked, this, &SectionEditSetup::chooseCrosshair);
    connect(sizeSlider_, &QSlider::valueChanged, this, &SectionEditSetup::slideSize);
    connect(sizeEdit_, &QLineEdit::textEdited, this, &SectionEditSetup::typeSize);
}

// Clicking the arrow box while it is checked unchecks it, so the argument is false and the
// crosshair takes over: one of the two stays checked. setChecked does not raise clicked, so
// chooseCrosshair does not run in turn.
void SectionEditSetup::chooseArrow(bool arrow)
{
    settings().set(kIsArrow, arrow);
    crosshair_->setChecked(!arrow);
    sizeEdit_->setEnabled(!arrow);
    sizeSlider_->setEnabled(!arrow);
}

void SectionEditSetup::chooseCrosshair(bool crosshair)
{
    sizeEdit_->setEnabled(crosshair);
    sizeSlider_->setEnabled(crosshair);
    settings().set(kIsArrow, !crosshair);
    arrow_->setChecked(!crosshair);
}

// setText raises textChanged but not textEdited, so typeSize does not run in answer.
void SectionEditSetup::slideSize(int size)
{
    settings().set(kCrosshairSizeSectionEditor, size);
    sizeEdit_->setText(QString::number(size));
}

// Typing 45 moves the slider to 45, stores 45 and leaves the text alone. Typing 250 stops the
// slider at 100, so 100 is stored and written back into the edit. When readInt gives no value the
// size is 1, which the slider can show, so the text stays as typed.
void SectionEditSetup::typeSize(const QString& text)
{
    const int size = readInt(text.toStdWString()).value_or(kSmallestCrosshair);
    // The slider holds the size within its range; a size it cannot show is stored as the slider's.
    const QSignalBlocker quiet(sizeSlider_);
    // If the slider's signals were on, this would run slideSize, which rewrites the text while the
    // user is typing. The size is read back only after setValue has clamped it.
    sizeSlider_->setValue(size);
    settings().set(kCrosshairSizeSectionEditor, sizeSlider_->value());
    if (sizeSlider_->value() != size)
        sizeEdit_->setText(QString::number(sizeSlider_->value()));
}

} // namespace kv
