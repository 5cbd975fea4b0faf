#pragma once

#include "model/profiles/property_grid_item.h"

#include <QPersistentModelIndex>
#include <QWidget>

#include <optional>
#include <string>

class QComboBox;
class QLayout;
class QLineEdit;
class QToolButton;

namespace kv {

class EnterValueValidator;
class KVSlider;
class PropertyGridController;

/// The editor of a kind-17 row: the value, read-only, beside a slider whose every drag or click
/// goes to the controller.
class PropertyGridSlider : public QWidget
{
    Q_OBJECT

public:
    PropertyGridSlider(PropertyGridController* controller, const std::wstring& value,
                       const QModelIndex& index, QWidget* parent);

    KVSlider* getSlider() const { return slider_; }
    QLineEdit* getLineEdit() const { return edit_; }

signals:
    /// Moves the slider to `value` and shows it.
    void signalSetSliderPosition(int value);

private:
    KVSlider* slider_;
    QLineEdit* edit_;
};

/// The editor of the rows that pick something in a drawing (kinds 3, 4, 6, 7, 8, 9): the value, a
/// chooser button that makes the row current, a combo box of choices, and a clear button while
/// the row has a drawing object.
class PropertyGridWidget : public QWidget
{
    Q_OBJECT

public:
    PropertyGridWidget(PropertyGridController* controller, const QModelIndex& index, QWidget* parent);

    QLineEdit* getLineEdit() const { return edit_; }
    /// The part after "+" of a picket row; null for the other kinds.
    QLineEdit* getSecondEdit() const { return secondEdit_; }
    /// The choices of kinds 6, 7 and 9; null for the others.
    QComboBox* getComboBox() const { return comboBox_; }
    QToolButton* getChooserButton() const { return chooser_; }
    /// Null while the row has no drawing object.
    QToolButton* getClearButton() const { return clear_; }

    /// Shows the row's value: in the text fields, and as the current choice when it is one.
    void showValue(const QString& value);
    /// What the user typed, for the rows that take typing (kinds 4 and 8); nothing when the row
    /// takes none or a part is not a number of its field.
    std::optional<QString> typedValue() const;

private:
    void addButtons(PropertyGridController* controller, QLayout* layout, const QModelIndex& index);

    /// The row's kind; plain text, which takes no typing, for a widget without row.
    PropertyEditorKind kind_ = PropertyEditorKind::Text;
    EnterValueValidator* integerValidator_ = nullptr;
    EnterValueValidator* decimalValidator_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QLineEdit* secondEdit_ = nullptr;
    QComboBox* comboBox_ = nullptr;
    QToolButton* chooser_ = nullptr;
    QToolButton* clear_ = nullptr;
};

} // namespace kv
