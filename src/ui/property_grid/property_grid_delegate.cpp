/*
 * Draws a property grid's cell lines and moves each row's value between the model and the widget
 * that edits it. The row's kind drives everything: creation picks the widget, while loading and
 * committing cast the editor back to that widget without a check, so the three switches must agree
 * on every kind. Spin boxes, plain combo boxes and typed fields are written back through the model
 * at commit. The slider, the date editor and the choices inside a composite editor report to the
 * controller as the user changes them.
 */
#include "ui/property_grid/property_grid_delegate.h"

#include "platform/numbers.h"
#include "ui/decimal_spin_box.h"
#include "ui/property_grid/property_grid_controller.h"
#include "ui/property_grid/property_grid_editors.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QTreeView>

namespace kv {

namespace {

// One format serves reading, display and writing, so a date's text survives the round trip.
// Capital MM is the month; in Qt, lower-case mm would mean minutes.
const QString kDateFormat = QStringLiteral("dd.MM.yyyy");
constexpr int kSliderIndent = 20;

// Asks the widget's style for the line colour, or the application's style when there is no widget.
// The style returns the colour as an int, hence the cast to QRgb. Width 0 makes a cosmetic pen,
// one pixel wide at any painter scale.
QPen gridPenOf(const QWidget* widget)
{
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QStyleOptionViewItem option;
    const QColor colour =
        QColor::fromRgba(QRgb(style->styleHint(QStyle::SH_Table_GridLineColor, &option, widget)));
    return QPen(QBrush(colour), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
}

PropertyEditorKind kindOf(const QModelIndex& index)
{
    const PropertyGridItem* item = PropertyGridController::itemOf(index);
    return item ? item->getKind() : PropertyEditorKind::Text;
}

// The kinds edited by a PropertyGridWidget. createEditor and setEditorData both ask here, so a
// kind added to this list gets its widget and the matching cast together.
bool isWidgetKind(PropertyEditorKind kind)
{
    switch (kind) {
    case PropertyEditorKind::Chooser:
    case PropertyEditorKind::DecimalChooser:
    case PropertyEditorKind::Choice:
    case PropertyEditorKind::ChooserWithChoice:
    case PropertyEditorKind::Picket:
    case PropertyEditorKind::ChoiceAlt:
        return true;
    default:
        return false;
    }
}

/// A real number as the project stores it: with a point, whatever the locale shows.
QString storedReal(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

PropertyGridDelegate::PropertyGridDelegate(PropertyGridController* controller, QWidget* parent)
    : QStyledItemDelegate(parent), controller_(controller), gridPen_(gridPenOf(parent))
{}

void PropertyGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // The view goes on using this painter for other cells, so its pen is put back after the lines
    // are drawn.
    const QPen pen = painter->pen();
    painter->setPen(gridPen_);
    const QRect& cell = option.rect;
    painter->drawLine(cell.topRight(), cell.bottomRight());
    // The bottom line reaches under the indentation.
    painter->drawLine(QPoint(0, cell.bottom()), cell.bottomRight());
    painter->setPen(pen);
}

QWidget* PropertyGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex& index) const
{
    const PropertyGridItem* item = PropertyGridController::itemOf(index);
    if (!item || !controller_ || !controller_->isEditable())
        return nullptr;
    PropertyGridController* controller = controller_;
    // The callbacks outlive this call, and a plain index would go stale when rows are inserted or
    // removed. A persistent index follows its row and turns invalid once the row is gone.
    const QPersistentModelIndex row(index);
    switch (item->getKind()) {
    case PropertyEditorKind::Integer: {
        auto* spin = new QSpinBox(parent);
        spin->setKeyboardTracking(false);
        spin->setRange(controller->getItemIntMinimum(item->getText()),
                       controller->getItemIntMaximum(item->getText()));
        return spin;
    }
    case PropertyEditorKind::Real: {
        auto* spin = new DecimalSpinBox(parent);
        spin->setSingleStep(controller->getItemStep(index));
        // Without keyboard tracking, typing 125 reports one value when the entry is finished,
        // instead of 1, 12 and 125.
        spin->setKeyboardTracking(false);
        // The range is set before the connection is made: a range of 5 to 10 moves the initial 0
        // to 5, and that must not reach the controller as an edit. Loading a different value later
        // does pass through the connection.
        spin->setRange(controller->getItemMinimum(index), controller->getItemMaximum(index));
        connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), spin,
                [controller, row](double value) { controller->handleEditorValue(value, row); });
        return spin;
    }
    case PropertyEditorKind::Slider:
        return new PropertyGridSlider(controller, item->getText().second, index, parent);
    case PropertyEditorKind::Date: {
        const QDate date =
            QDate::fromString(QString::fromStdWString(controller->getItemDate(index)), kDateFormat);
        auto* edit = new QDateTimeEdit(date, parent);
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(kDateFormat);
        connect(edit, &QDateTimeEdit::dateChanged, edit, [controller, row](const QDate& changed) {
            controller->dateChanged(changed.toString(kDateFormat).toStdWString(), row);
        });
        return edit;
    }
    // The activated signal fires on a user's pick and not on setCurrentText, so loading the row
    // does not count as a choice.
    case PropertyEditorKind::RowChoice:
    case PropertyEditorKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        // Filled once here: loading the row again must not repeat the choices.
        combo->addItems(controller->getEditorChoicesAlt(index));
        connect(combo, QOverload<int>::of(&QComboBox::activated), combo,
                [controller, row](int choice) { controller->choiceActivated(row, choice); });
        return combo;
    }
    default:
        if (isWidgetKind(item->getKind()))
            return new PropertyGridWidget(controller, index, parent);
        // A null editor tells the view that this cell is not edited in place.
        return nullptr;
    }
}

void PropertyGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    PropertyGridItem* item = PropertyGridController::itemOf(index);
    if (!item || !controller_ || !controller_->isEditable())
        return;
    const QString text = index.data(Qt::EditRole).toString();
    const std::wstring wide = text.toStdWString();
    switch (item->getKind()) {
    case PropertyEditorKind::Integer:
        // Text that is not a number loads as 0, which the spin box then moves into its range: with
        // 1 to 10 it shows 1.
        static_cast<QSpinBox*>(editor)->setValue(readInt(wide).value_or(0));
        break;
    case PropertyEditorKind::Real: {
        // Stored text may carry either separator: "3,5" becomes "3.5" before it is read.
        QString point = text;
        point.replace(QLatin1Char(','), QLatin1Char('.'));
        static_cast<QDoubleSpinBox*>(editor)->setValue(readDouble(point.toStdWString()).value_or(0));
        break;
    }
    case PropertyEditorKind::Slider:
        // The slider's own handler moves the handle and rewrites the number beside it. That does
        // not raise sliderMoved, so loading is not reported back as a drag.
        emit static_cast<PropertyGridSlider*>(editor)->signalSetSliderPosition(readInt(wide).value_or(0));
        break;
    case PropertyEditorKind::Date: {
        // This case runs from editor to row: the date the editor started with becomes the row's
        // first text, and the second text is kept. It writes to the item directly, so no model
        // change is signalled.
        const auto* edit = static_cast<QDateTimeEdit*>(editor);
        item->setText({edit->date().toString(kDateFormat).toStdWString(), item->getText().second});
        break;
    }
    case PropertyEditorKind::RowChoice:
        // The combo box is not editable, so a text missing from its entries leaves the current
        // entry as it is.
        static_cast<QComboBox*>(editor)->setCurrentText(QString::fromStdWString(item->getText().first));
        break;
    case PropertyEditorKind::ComboBox:
        static_cast<QComboBox*>(editor)->setCurrentText(text);
        break;
    default:
        if (isWidgetKind(item->getKind()))
            static_cast<PropertyGridWidget*>(editor)->showValue(
                QString::fromStdWString(item->getText().second));
        break;
    }
}

void PropertyGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                        const QModelIndex& index) const
{
    const PropertyGridItem* item = PropertyGridController::itemOf(index);
    if (!item || !controller_ || !controller_->isEditable())
        return;
    switch (item->getKind()) {
    case PropertyEditorKind::Integer: {
        auto* spin = static_cast<QSpinBox*>(editor);
        // With keyboard tracking off, value() can lag behind digits still being typed;
        // interpretText takes them in first.
        spin->interpretText();
        model->setData(index, QString::number(spin->value()), Qt::EditRole);
        break;
    }
    case PropertyEditorKind::Real: {
        auto* spin = static_cast<QDoubleSpinBox*>(editor);
        spin->interpretText();
        model->setData(index, storedReal(spin->value(), spin->decimals()), Qt::EditRole);
        break;
    }
    case PropertyEditorKind::RowChoice:
    case PropertyEditorKind::ComboBox:
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
        break;
    case PropertyEditorKind::DecimalChooser:
    case PropertyEditorKind::Picket:
        // An empty result means the typed text was refused; the model is then left alone and the
        // row keeps its old value.
        if (const auto typed = static_cast<PropertyGridWidget*>(editor)->typedValue())
            model->setData(index, *typed, Qt::EditRole);
        break;
    default:
        break;
    }
}

void PropertyGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const
{
    const QTreeView* view = controller_ ? controller_->getView() : nullptr;
    if (!PropertyGridController::itemOf(index) || !view || !view->header())
        return;
    const PropertyEditorKind kind = kindOf(index);
    if (kind != PropertyEditorKind::RowChoice && kind != PropertyEditorKind::Date &&
        kind != PropertyEditorKind::Slider) {
        editor->setGeometry(option.rect);
        return;
    }
    const QHeaderView* header = view->header();
    const int indent = kind == PropertyEditorKind::Slider ? kSliderIndent : 0;
    // Adds the widths of the first and last columns as displayed, which with two columns is the
    // whole row. For columns of 120 and 180 pixels, a slider gets 300 - 20 = 280 and starts at 20,
    // so it still ends at 300.
    const int width = header->sectionSize(header->logicalIndex(0)) +
                      header->sectionSize(header->logicalIndex(header->count() - 1)) - indent;
    QRect row = option.rect;
    // Left goes before width: setLeft keeps the right edge and so changes the width, which
    // setWidth then fixes.
    row.setLeft(indent);
    row.setWidth(width);
    editor->setGeometry(row);
}

} // namespace kv
