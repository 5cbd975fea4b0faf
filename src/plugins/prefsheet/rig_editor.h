#pragma once

#include "plugins/prefsheet/rig_book.h"

#include <QGroupBox>
#include <QStringList>

#include <array>
#include <string>

class QDateEdit;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;
class QStringListModel;

namespace kv {

class DBProjectController;

/// The project's list of static-probing rigs with the values of the current rig. Every change goes
/// into the project at once, outside the undo history.
///
/// The current rig is always the list's current row. A name is committed when the row's editor
/// closes: an empty name drops a new row and leaves an existing rig as it was, a name that another
/// rig has is refused, and a renamed rig keeps its values, its place and its soundings.
class RigEditor : public QGroupBox
{
    Q_OBJECT

public:
    /// `queries` answers whether a sounding was made with a rig; both outlive the editor.
    RigEditor(IDBProject& project, const DBProjectController& queries, QWidget* parent = nullptr);

    QListView* rigList() const { return list_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* renameButton() const { return rename_; }
    QDateEdit* dateEdit() const { return date_; }
    QLineEdit* fieldEdit(RigField field) const;
    /// The rig that the field editors write to; empty when no rig is current.
    const std::wstring& currentRig() const { return currentRig_; }

private:
    void buildWidgets();
    void connectWidgets();

    void addRig();
    void deleteRig();
    void renameRig();
    void selectRig(const QModelIndex& index);
    void showRig();
    void refreshRigList();
    void commitName(int row, const QString& name);
    void dropPendingRow();
    void editField(RigField field, const QString& text);

    RigBook book_;
    const DBProjectController& queries_;

    QListView* list_ = nullptr;
    QStringListModel* model_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* rename_ = nullptr;
    QDateEdit* date_ = nullptr;
    std::array<QLineEdit*, 6> fields_{}; // in the order of RigField, without the date

    std::wstring currentRig_;
    QStringList shownNames_; // what each row showed before its name was edited
    int newRow_ = -1; // the row that "Добавить установку" inserted, until it gets a name
};

} // namespace kv
