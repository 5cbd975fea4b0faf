#pragma once

#include "model/profiles/property_grid_item.h"

#include <QFont>
#include <QModelIndex>
#include <QStringList>

#include <string>

class QTreeView;

namespace kv {

class PropertyGridModel;

/// What the section and profile modules see of a property grid: its rows and the hooks its editors
/// call. Every operation has a neutral body.
class IPropertyGridController
{
public:
    virtual ~IPropertyGridController() = default;

    virtual const PropertyGridItemList& getItems() const;
    virtual void setItems(const PropertyGridItemList& items);
    virtual QTreeView* getView() const { return nullptr; }
    virtual PropertyGridItem* findItem(const Id& id) const;
    virtual void removeItem(const Id& id);
    /// Appends `item` to `list` (null `parentId`) or to the children of the row `parentId` in `list`
    /// and three levels below; the item's id, or the null id when the parent is not there.
    virtual Id addItem(PropertyGridItemList& list, const Ref<PropertyGridItem>& item, const Id& parentId);
    virtual void refreshCurrent() {}
    virtual void expandAll() {}
    virtual void setModified(bool /*modified*/) {}
    /// The choices of the combo box inside the editor widget (kinds 6, 7, 9).
    virtual QStringList getEditorChoices(const QModelIndex& /*index*/) { return {}; }
    /// The choices of the combo-box editor (kinds 11, 12).
    virtual QStringList getEditorChoicesAlt(const QModelIndex& /*index*/) { return {}; }
    /// Every value change of the real-number editor, before it is committed.
    virtual void handleEditorValue(double /*value*/, const QModelIndex& /*index*/) {}
    virtual void resetView() {}
};

/// The base of the section and profile grids: the tree of rows, its searches and the hooks that
/// the delegate and the editors call. The rows are shared with whoever built them; the grid holds
/// one reference to each root, and each row holds its children.
class PropertyGridController : public IPropertyGridController
{
public:
    /// Rows below the roots are searched this deep at most: the roots and four levels below.
    static constexpr int kTreeDepth = 5;

    const PropertyGridItemList& getItems() const override { return roots_; }
    /// Replaces the rows. Views drop every index into the old rows, and the current cell stays at
    /// the same place among the new rows when there is one.
    void setItems(const PropertyGridItemList& items) override;
    QTreeView* getView() const override { return view_; }
    /// The row of that id on any of the five levels; the last found when ids repeat.
    PropertyGridItem* findItem(const Id& id) const override;
    /// Takes the row out of the tree and drops the grid's hold on it; whoever else holds it keeps it.
    void removeItem(const Id& id) override;
    Id addItem(PropertyGridItemList& list, const Ref<PropertyGridItem>& item, const Id& parentId) override;
    /// Announces the current row as changed, so an open editor loads it again, and keeps it current.
    void refreshCurrent() override;
    void expandAll() override;
    void resetView() override;

    void setModified(bool modified) override = 0;
    QStringList getEditorChoices(const QModelIndex& index) override = 0;
    QStringList getEditorChoicesAlt(const QModelIndex& index) override = 0;
    void handleEditorValue(double value, const QModelIndex& index) override = 0;

    /// Stores `text` as the row's value and reports the grid modified; true.
    virtual bool setItemValue(const QModelIndex& index, const std::wstring& text);
    /// What a cell shows: the value in column 1; in column 0 the name, or the value for the rows
    /// that show their value as their caption (kinds 13, 16, 17).
    virtual std::wstring getItemText(const QModelIndex& index) const;
    /// No editor opens, loads or commits while this is false.
    virtual bool isEditable() = 0;
    /// Bounds and step of the real-number editor and of the slider.
    virtual double getItemMinimum(const QModelIndex& /*index*/) { return 0; }
    virtual double getItemMaximum(const QModelIndex& /*index*/) { return 0; }
    virtual double getItemStep(const QModelIndex& /*index*/) { return 0; }
    /// Bounds of the integer editor, by the row's texts.
    virtual int getItemIntMinimum(const PropertyText& texts) = 0;
    virtual int getItemIntMaximum(const PropertyText& texts) = 0;
    /// The view's clicked, activated and double-clicked signals (the clear button raises activated).
    virtual void itemClicked(const QModelIndex& index) = 0;
    virtual void itemActivated(const QModelIndex& index) = 0;
    virtual void itemDoubleClicked(const QModelIndex& index) = 0;
    /// The user made another row current: by a click, the keys or a row's chooser button. The
    /// grid's own moves, while it replaces or refreshes its rows, do not count.
    virtual void currentItemChanged(const QModelIndex& /*index*/) {}
    /// The view's current row changed; hands the change on unless the grid itself moved it.
    void viewCurrentChanged(const QModelIndex& index);
    /// The user picked entry `row` in a combo box of the row.
    virtual void choiceActivated(const QModelIndex& index, int row) = 0;
    /// The slider of a kind-17 row was dragged or clicked to `value`.
    virtual void sliderMoved(int value, const QModelIndex& index) = 0;
    /// The date a date editor starts with, as "dd.MM.yyyy".
    virtual std::wstring getItemDate(const QModelIndex& index) = 0;
    /// The date editor changed to `text` ("dd.MM.yyyy").
    virtual void dateChanged(const std::wstring& text, const QModelIndex& index) = 0;

    void setView(QTreeView* view) { view_ = view; }
    void setModel(PropertyGridModel* model) { model_ = model; }
    PropertyGridModel* getModel() const { return model_; }
    int getColumnCount() const { return 2; }
    /// A copy of the view's font; the application's font before there is a view.
    QFont getFont() const;
    /// The number of roots for an invalid index, else of the row's children.
    int childCount(const QModelIndex& index) const;
    /// The position of the row among its siblings; -1 for null or a row whose parent is not found.
    int rowOf(const PropertyGridItem* item) const;
    /// The children of the row of that id, searched in the roots and three levels below.
    PropertyGridItemList childrenOf(const Id& id) const;

    /// The row an index of the grid's model stands for; null for an invalid index.
    static PropertyGridItem* itemOf(const QModelIndex& index);

private:
    /// Puts the view's current index at `index`, a move of the grid's own.
    void moveCurrent(const QModelIndex& index);

    QTreeView* view_ = nullptr;
    PropertyGridModel* model_ = nullptr;
    PropertyGridItemList roots_;
    bool movingCurrent_ = false;
};

} // namespace kv
