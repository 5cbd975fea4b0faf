#pragma once

#include "geology/row_texts.h"
#include "ui/kv_table.h"

#include <QAbstractTableModel>
#include <QItemDelegate>
#include <QPointer>

#include <memory>

namespace kv {

class EnterValueValidator;
class IntervalController;

/// The rows of the controller as a table; edits go to `IntervalController::setCellValue`.
class IntervalModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    IntervalModel(IntervalController* controller, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    /// An exception of the edit is swallowed: the edit counts as done.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;

    /// Appends `row` to the controller's rows as an inserted row of the model; no command.
    void appendRow(const TextRow& row);

private:
    IntervalController* controller_ = nullptr;
};

/// The editors of the cells, by the column's kind. Every editor opens on the cell's text (a text its
/// pattern refuses opens an empty line edit), and an editor the user did not change writes nothing.
class IntervalDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    IntervalDelegate(IntervalController* controller, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    /// The editor open now; null when there is none.
    QWidget* openEditor() const { return openEditor_; }

    /// An editor opened while the keyboard's focus is on a field inside `area` leaves the focus
    /// there (see `returnFocus`).
    void keepFocusIn(QWidget* area) { focusArea_ = area; }
    /// Gives the keyboard's focus back to the field of the area that held it when the editor
    /// opened, which the view gave the editor; the editor stays open and takes the keys once the
    /// user comes to it.
    void returnFocus();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    IntervalController* controller_ = nullptr;
    mutable QPointer<QWidget> openEditor_;
    QPointer<QWidget> focusArea_;
    /// The field that held the focus when the open editor was made; null when none of the area.
    mutable QPointer<QWidget> focusBefore_;
    bool returningFocus_ = false;
};

/// The table of an interval module: keys and mouse go to the controller after the view's own
/// handling; rows are dragged when the module moves rows.
class IntervalTable : public KVTable
{
    Q_OBJECT

public:
    IntervalTable(IntervalController* controller, QWidget* parent);

    IntervalModel* intervalModel() const { return model_; }
    /// Commits the open editor now, before Return walks on (the delegate would commit it only after
    /// the walk). False when the edit was refused: the refused cell is open again and stays so.
    bool commitOpenEditor();
    /// Whether the cell's editor is open.
    bool isEditorOpenAt(const QModelIndex& index) const;
    /// A cell opened from code (a point switch reloads the table with its first cell open) does
    /// not take the keyboard's focus from a field inside `area`, the module's side panel, in which
    /// the user works: the point chooser keeps its arrow keys.
    void keepFocusIn(QWidget* area);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// Widens each column to its title and to its cell editor, so that neither is cut.
    void fitColumns();

    IntervalController* controller_ = nullptr;
    IntervalModel* model_ = nullptr;
    IntervalDelegate* delegate_ = nullptr;
};

} // namespace kv
