/*
 * Builds the two composite editors of a property grid: a slider with its number, and a row of text
 * fields, buttons and choices whose make-up depends on the row's kind. Both connect their parts to
 * the controller when they are constructed, and hold a persistent index so that later signals
 * still name the right row. Values come in through showValue or the slider's signal. Typed text
 * goes out through typedValue, while picks and drags go straight to the controller.
 */
#include "ui/property_grid/property_grid_editors.h"

#include "model/profiles/inform_record.h"
#include "platform/numbers.h"
#include "ui/enter_value_validator.h"
#include "ui/kv_scroll_area.h"
#include "ui/property_grid/property_grid_controller.h"
#include "ui/property_grid/property_grid_texts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>

#include <cmath>

namespace kv {

namespace {

constexpr int kSliderEditWidth = 50;
constexpr int kSliderEditHeight = 22;
constexpr int kButtonWidth = 20;
constexpr int kPicketPartWidth = 100;

// Digits 0 to 9 only: the values are read back as numbers of the project.
const QString kIntegerPartPattern = QStringLiteral("[0-9]{0,8}");
// Both groups are optional: "12", "12,5", ".5" and the empty text fit, while "1,255" has a decimal
// too many.
const QString kDecimalPartPattern = QStringLiteral("([0-9]{0,8})?([,.][0-9]{0,2})?");

const QString kEmptyIntegerPart = QStringLiteral("0");
// Stands in for an empty decimal part and itself fits the decimal pattern, so a filled-in picket
// still passes the check in typedValue.
const QString kEmptyDecimalPart = QStringLiteral("00.00");
const QChar kPicketSeparator = QLatin1Char('+');

QHBoxLayout* tightRow(QWidget* owner)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// The text is taken by value because validate() wants a reference it may change. An intermediate
// result, text that could still become valid, counts as refused.
bool accepts(const EnterValueValidator* validator, QString text)
{
    int position = 0;
    return validator->validate(text, position) == QValidator::Acceptable;
}

/// The integer part of a picket ("12" of "12+3,5") and its decimal part ("3,5"); a text without
/// "+" is the integer part alone.
std::pair<QString, QString> splitPicket(const QString& value)
{
    // The split uses the first and the last "+", so "1+2+3" gives "1" and "3" and drops the
    // middle. Empty parts get their defaults: "+5" gives "0" and "5", "12+" gives "12" and
    // "00.00".
    const int first = value.indexOf(kPicketSeparator);
    if (first < 0)
        return {value.isEmpty() ? kEmptyIntegerPart : value, kEmptyDecimalPart};
    const QString integer = value.left(first);
    const QString decimal = value.mid(value.lastIndexOf(kPicketSeparator) + 1);
    return {integer.isEmpty() ? kEmptyIntegerPart : integer, decimal.isEmpty() ? kEmptyDecimalPart : decimal};
}

// For these kinds the combo box is the whole editor; the text field and the chooser button are
// created but hidden.
bool showsChoiceAlone(PropertyEditorKind kind)
{
    return kind == PropertyEditorKind::Choice || kind == PropertyEditorKind::ChoiceAlt;
}

bool hasChoices(PropertyEditorKind kind)
{
    return showsChoiceAlone(kind) || kind == PropertyEditorKind::ChooserWithChoice;
}

QToolButton* narrowButton(QWidget* owner, const std::wstring& toolTip)
{
    auto* button = new QToolButton(owner);
    button->setMaximumWidth(kButtonWidth);
    button->setToolTip(QString::fromStdWString(toolTip));
    return button;
}

} // namespace

PropertyGridSlider::PropertyGridSlider(PropertyGridController* controller, const std::wstring& value,
                                       const QModelIndex& index, QWidget* parent)
    : QWidget(parent), slider_(new KVSlider(Qt::Horizontal, this)), edit_(new QLineEdit(this))
{
    slider_->setSingleStep(int(controller->getItemStep(index)));
    // The bounds come before the value, because a slider clamps to its current range: 150 set
    // under the default maximum of 99 would stay at 99.
    slider_->setMinimum(int(controller->getItemMinimum(index)));
    slider_->setMaximum(int(controller->getItemMaximum(index)));
    // The slider holds whole numbers: "12.7" puts the handle at 12, while the field beside it
    // shows the full text.
    slider_->setValue(int(std::trunc(readDouble(value).value_or(0))));

    edit_->setReadOnly(true);
    edit_->setText(QString::fromStdWString(value));
    edit_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    edit_->setAlignment(Qt::AlignCenter);
    edit_->setMaximumSize(kSliderEditWidth, kSliderEditHeight);

    // The editor lies over its row, whose texts must not show through between the parts.
    setAutoFillBackground(true);
    QHBoxLayout* layout = tightRow(this);
    layout->addWidget(edit_);
    layout->addWidget(slider_);
    // The view gives focus to the editor as a whole; the proxy passes it on to the slider.
    setFocusProxy(slider_);

    const QPersistentModelIndex row(index);
    const auto report = [controller, row](int position) { controller->sliderMoved(position, row); };
    connect(slider_, &QSlider::sliderMoved, this, report);
    connect(slider_, &KVSlider::signalClick, this, report);
    // Dragging does not touch the number field; it is rewritten when this signal arrives. Since
    // setValue does not raise sliderMoved, the handler cannot set off another report.
    connect(this, &PropertyGridSlider::signalSetSliderPosition, this, [this](int position) {
        slider_->setValue(position);
        edit_->setText(QString::number(position));
    });
}

PropertyGridWidget::PropertyGridWidget(PropertyGridController* controller, const QModelIndex& index,
                                       QWidget* parent)
    : QWidget(parent)
{
    const PropertyGridItem* item = PropertyGridController::itemOf(index);
    // Without a row no child is created. showValue then stops at the null edit_, and typedValue
    // returns nothing because kind_ is still Text.
    if (!item)
        return;
    kind_ = item->getKind();
    setAutoFillBackground(true);
    integerValidator_ = new EnterValueValidator(kIntegerPartPattern, this);
    decimalValidator_ = new EnterValueValidator(kDecimalPartPattern, this);
    edit_ = new QLineEdit(this);

    const bool picket = kind_ == PropertyEditorKind::Picket;
    if (kind_ == PropertyEditorKind::DecimalChooser)
        edit_->setValidator(decimalValidator_);
    else if (picket)
        edit_->setValidator(integerValidator_);
    else
        edit_->setReadOnly(true);

    QHBoxLayout* layout = tightRow(this);
    if (showsChoiceAlone(kind_))
        edit_->hide();
    else
        layout->addWidget(edit_);
    // The "+" is a fixed field between the two parts. A non-null secondEdit_ is also what makes
    // showValue split the value.
    if (picket) {
        auto* plus = new QLineEdit(QString(kPicketSeparator), this);
        plus->setReadOnly(true);
        plus->setMaximumWidth(kButtonWidth);
        plus->setAlignment(Qt::AlignCenter);
        layout->addWidget(plus);
        secondEdit_ = new QLineEdit(this);
        secondEdit_->setValidator(decimalValidator_);
        secondEdit_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        secondEdit_->setMaximumWidth(kPicketPartWidth);
        layout->addWidget(secondEdit_);
    }
    // Must come before the focus proxy and the connections below, which use the buttons and the
    // combo box it creates. The chooser always exists afterwards; the combo box and the clear
    // button may be null.
    addButtons(controller, layout, index);
    setFocusProxy(comboBox_ && showsChoiceAlone(kind_) ? static_cast<QWidget*>(comboBox_) : edit_);

    const QPersistentModelIndex row(index);
    connect(chooser_, &QToolButton::clicked, this, [controller, row] {
        if (QTreeView* view = controller->getView())
            view->setCurrentIndex(row);
    });
    // The view is looked up at the time of the click, and its own activated signal is raised, so
    // clearing takes the same path as activating the row.
    if (clear_)
        connect(clear_, &QToolButton::clicked, this, [controller, row] {
            if (QTreeView* view = controller->getView())
                emit view->activated(row);
        });
    if (comboBox_)
        connect(comboBox_, QOverload<int>::of(&QComboBox::activated), this,
                [controller, row](int choice) { controller->choiceActivated(row, choice); });
    // Comes last, when all the fields and choices that showValue fills are in place.
    showValue(QString::fromStdWString(item->getText().second));
}

void PropertyGridWidget::addButtons(PropertyGridController* controller, QLayout* layout,
                                    const QModelIndex& index)
{
    // A row of another item type gives null here: its tooltip is looked up with code 0 and it gets
    // no clear button.
    const auto* row = dynamic_cast<const ProfilePropertyGridItem*>(PropertyGridController::itemOf(index));
    chooser_ = narrowButton(this, lookupConstantText(row ? row->getActionCode() : 0));
    chooser_->setText(QStringLiteral("..."));
    // A child left out of the layout would otherwise appear at the widget's top left corner, over
    // the combo box.
    if (showsChoiceAlone(kind_))
        chooser_->hide();
    else
        layout->addWidget(chooser_);

    if (hasChoices(kind_)) {
        comboBox_ = new QComboBox(this);
        comboBox_->addItems(controller->getEditorChoices(index));
        // Narrowed to little more than its arrow, since the value itself is shown in the text
        // field.
        if (kind_ == PropertyEditorKind::ChooserWithChoice)
            comboBox_->setMaximumWidth(kButtonWidth);
        layout->addWidget(comboBox_);
    }

    // Decided once, at construction: a row that gains or loses its value id later shows the change
    // when its editor is created again.
    if (row && !row->getValueId().isNull()) {
        clear_ = narrowButton(this, lookupConstantText(int(ProfileRole::Clear)));
        clear_->setIcon(style()->standardIcon(QStyle::SP_DockWidgetCloseButton));
        layout->addWidget(clear_);
    }
}

void PropertyGridWidget::showValue(const QString& value)
{
    if (!edit_)
        return;
    if (secondEdit_) {
        const auto [integer, decimal] = splitPicket(value);
        edit_->setText(integer);
        secondEdit_->setText(decimal);
    } else {
        edit_->setText(value);
    }
    if (comboBox_) {
        // The match is exact and case-sensitive, so "a1" does not select "A1". A value that is not
        // among the choices leaves the selection where it was.
        const int choice = comboBox_->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (choice >= 0)
            comboBox_->setCurrentIndex(choice);
    }
}

std::optional<QString> PropertyGridWidget::typedValue() const
{
    if (kind_ == PropertyEditorKind::DecimalChooser) {
        if (accepts(decimalValidator_, edit_->text()))
            return edit_->text();
    } else if (kind_ == PropertyEditorKind::Picket) {
        // Empty parts are filled in before the check: "12" with nothing after the "+" is returned
        // as "12+00.00".
        const QString integer = edit_->text().isEmpty() ? kEmptyIntegerPart : edit_->text();
        const QString decimal = secondEdit_->text().isEmpty() ? kEmptyDecimalPart : secondEdit_->text();
        // A part that its field does not take (an older text loaded into it) would lose the other.
        if (accepts(integerValidator_, integer) && accepts(decimalValidator_, decimal))
            return integer + kPicketSeparator + decimal;
    }
    return std::nullopt;
}

} // namespace kv
