#pragma once

#include "base/mobject.h"
#include "constants/codes.h"
#include "model/strata/stratigraphic_column.h"

#include <QList>
#include <QString>

#include <memory>

class QAbstractItemView;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;

namespace kv {

class IKelvoraController;
class KVWidget;
class StratigraphicCommonController;

/// The column list of both stratigraphic modules: the column files of the folder as checkable
/// items, the open column, and deleting and renaming files. `mode` is the module it serves (22 or
/// 23); the list keeps that number current in the host.
class StratigraphicColumnListCommonController
{
public:
    StratigraphicColumnListCommonController(IKelvoraController* controller, KV_Modes mode);
    virtual ~StratigraphicColumnListCommonController();

    StratigraphicColumnListCommonController(const StratigraphicColumnListCommonController&) = delete;
    StratigraphicColumnListCommonController&
    operator=(const StratigraphicColumnListCommonController&) = delete;

    void setStratigraphicController(StratigraphicCommonController* controller);
    void setListView(QAbstractItemView* view);
    void setModuleWidget(KVWidget* widget);
    /// The converter program run on files of the older format; beside the main program by default.
    void setConverterPath(const QString& path);

    /// The open column, null when none is open.
    DBStratigraphicColumn* getOpenColumn() const { return openColumn_.get(); }

    /// Fills the list, then returns its model (the view calls it once).
    QStandardItemModel* getListModel();
    /// Lists the folder again; every item unchecked.
    void refreshColumnList();

    /// Reads the column file `name` and makes it the open column; a failure leaves the open column
    /// as it was and shows its message.
    void openColumnFile(const QString& name);
    /// A click on an item: a checked item opens its column and unchecks the others, an unchecked
    /// one closes the open column.
    void onColumnClicked(const QModelIndex& index);
    /// "Открыть": checks the current item and opens its column.
    void openSelectedColumn();
    /// "Удалить": asks, then removes the current item's file and closes the open column; the open
    /// column's unsaved edits are asked about first unless its own file goes.
    void deleteSelectedColumn();
    /// "Переименовать": asks for a new name, then about the open column's unsaved edits, renames
    /// the current item's file and closes the open column.
    void renameColumnFile();
    /// "Создать"; the column editor's list creates columns, the IGE column's does not.
    virtual void createColumnFile() {}

    /// The editor's rows differ from what the open column holds: the edits a save would write.
    /// False without an open column, which has nowhere to be saved.
    bool hasUnsavedRows() const;
    /// Rows typed while no column is open, which opening a column would replace; "Создать" keeps
    /// them in the new column.
    bool hasRowsWithoutColumn() const;

    /// The confirmation of a name dialog: a refused or taken name shows its message and returns
    /// false (the dialog stays open); otherwise the name with ".str" becomes the new name. The file
    /// `currentName` may keep its own name in another letter case.
    bool acceptColumnName(const QString& text, const QString& currentName = {});
    const QString& getNewName() const { return newName_; }

    /// Empties the table and closes the open column, so that no later save writes the emptied
    /// column over its file; drops the undo histories and leaves this module current.
    void resetColumnView();

    /// Puts the editor's rows into the open column as its records, numbered. Without an open column
    /// it throws the message "Invalid database".
    void storeRowsInColumn();

protected:
    /// Whether the editor's rows, which hold what no file has yet, may be dropped now; the column
    /// editor asks first, the IGE column keeps no edits.
    virtual bool mayDropRows() { return true; }
    /// Whether the open column may be closed now: asks about its unsaved edits.
    bool mayLeaveOpenColumn();
    /// Whether the rows may be replaced by another column's: asks also about rows typed while no
    /// column was open.
    bool mayOpenColumn();
    /// Makes a new empty column named by the last name dialog the open one.
    void createOpenColumn();
    void releaseOpenColumn();
    void updateMenus();
    QAbstractItemView* listView() const { return view_; }
    void showWarning(const std::wstring& text) const;

private:
    QStandardItem* currentItem() const;
    bool isOpenColumn(const QStandardItem* item) const;
    void uncheckOthers(const QStandardItem* kept);

    IKelvoraController* controller_ = nullptr;
    KV_Modes mode_;
    StratigraphicCommonController* stratigraphicController_ = nullptr;
    Ref<DBStratigraphicColumn> openColumn_;
    std::unique_ptr<QStandardItemModel> model_;
    QList<QStandardItem*> items_;
    QAbstractItemView* view_ = nullptr;
    KVWidget* moduleWidget_ = nullptr;
    QString converterPath_;
    QString newName_;
};

} // namespace kv
