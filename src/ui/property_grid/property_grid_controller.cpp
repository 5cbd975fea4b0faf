/*
 * Keeps the rows of a property grid as a tree under roots_ and answers the questions of its model
 * and view. Rows are found by id through findPlace, while model indexes lead to them through
 * itemOf. New rows come in through setItems, which tells the model and puts the current cell back.
 * Moves of the current cell made by the controller itself pass through moveCurrent, so they aren't
 * taken for the user's.
 */
#include "ui/property_grid/property_grid_controller.h"

#include "ui/property_grid/property_grid_model.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTreeView>

#include <optional>
#include <vector>

namespace kv {

namespace {

/// Where a row stands: the row above it (null for a list's own rows) and its position there.
struct RowPlace
{
    PropertyGridItem* row = nullptr;
    PropertyGridItem* parent = nullptr;
    std::size_t position = 0;
};

/// The first row of that id, depth first, in `rows` and `levels - 1` levels below them.
std::optional<RowPlace> findPlace(const PropertyGridItemList& rows, const Id& id, int levels,
                                  PropertyGridItem* parent = nullptr)
{
    // Null entries are skipped but still counted, so the position is the index in the stored list
    // and can be used to erase from it.
    for (std::size_t position = 0; position < rows.size(); ++position) {
        PropertyGridItem* row = rows[position].get();
        if (!row)
            continue;
        if (row->getId() == id)
            return RowPlace{row, parent, position};
        if (levels > 1)
            if (auto below = findPlace(row->getChildren(), id, levels - 1, row))
                return below;
    }
    return std::nullopt;
}

// The searches of the parent row look at the list and three levels below it.
constexpr int kParentSearchDepth = 4;

// Returned by reference from getItems(), so it has to outlive the call.
const PropertyGridItemList kNoItems;

/// The row numbers from the top level down to `index`.
std::vector<int> rowPath(QModelIndex index)
{
    // Each parent goes in at the front: the second child of the third top row gives {2, 1}.
    std::vector<int> path;
    for (; index.isValid(); index = index.parent())
        path.insert(path.begin(), index.row());
    return path;
}

/// The cell at `path` and `column`, or as far down the path as the rows reach.
QModelIndex indexAt(const QAbstractItemModel& model, const std::vector<int>& path, int column)
{
    QModelIndex index;
    for (const int row : path) {
        // Children hang from column 0, so the parent is taken in that column even when the cell is
        // in another. At the start the index is invalid, and so is its sibling, which stands for
        // the top level.
        const QModelIndex below = model.index(row, column, index.sibling(index.row(), 0));
        // With the path {2, 1} and a third top row that has no second child any more, the result
        // is the cell of that third row.
        if (!below.isValid())
            break;
        index = below;
    }
    return index;
}

} // namespace

// These base versions behave as a list without rows: nothing is found, and adding or removing has
// no effect.
const PropertyGridItemList& IPropertyGridController::getItems() const
{
    return kNoItems;
}

void IPropertyGridController::setItems(const PropertyGridItemList&) {}

PropertyGridItem* IPropertyGridController::findItem(const Id&) const
{
    return nullptr;
}

void IPropertyGridController::removeItem(const Id&) {}

Id IPropertyGridController::addItem(PropertyGridItemList&, const Ref<PropertyGridItem>&, const Id&)
{
    return {};
}

PropertyGridItem* PropertyGridController::findItem(const Id& id) const
{
    const auto place = findPlace(roots_, id, kTreeDepth);
    return place ? place->row : nullptr;
}

void PropertyGridController::removeItem(const Id& id)
{
    const auto place = findPlace(roots_, id, kTreeDepth);
    if (!place)
        return;
    // A top row has no parent row, so it is erased from roots_ itself.
    if (!place->parent) {
        roots_.erase(roots_.begin() + std::ptrdiff_t(place->position));
        return;
    }
    // The children are changed in a copy and handed back through setChildren().
    PropertyGridItemList siblings = place->parent->getChildren();
    siblings.erase(siblings.begin() + std::ptrdiff_t(place->position));
    place->parent->setChildren(std::move(siblings));
}

Id PropertyGridController::addItem(PropertyGridItemList& list, const Ref<PropertyGridItem>& item,
                                   const Id& parentId)
{
    if (!item)
        return {};
    // A null parent id means the list itself, and the row goes to its end.
    if (parentId.isNull()) {
        list.push_back(item);
        return list.back()->getId();
    }
    // rowOf finds a row's siblings through this owner id, so it has to name the row that takes the
    // item.
    item->setOwnerId(parentId);
    const auto parent = findPlace(list, parentId, kParentSearchDepth);
    if (!parent)
        return {};
    parent->row->addChild(item);
    return item->getId();
}

void PropertyGridController::setItems(const PropertyGridItemList& items)
{
    if (!model_) {
        roots_ = items;
        return;
    }
    // Model indexes don't survive the replacement, so the current cell is remembered as row
    // numbers. It returns to the same place in the tree, whichever row stands there now.
    const QModelIndex current = view_ ? view_->currentIndex() : QModelIndex();
    const std::vector<int> path = rowPath(current);
    // The swap has to lie between the two calls, so that the model can announce it before and
    // after the rows change.
    model_->beginRowsReplaced();
    roots_ = items;
    model_->endRowsReplaced();
    if (view_ && !path.empty())
        moveCurrent(indexAt(*model_, path, current.column()));
}

void PropertyGridController::moveCurrent(const QModelIndex& index)
{
    // setCurrentIndex() emits the change of current cell before it returns, which leads to
    // viewCurrentChanged; the flag keeps it quiet there. The rollback restores the former value,
    // so nested moves work too.
    const QScopedValueRollback<bool> moving(movingCurrent_, true);
    view_->setCurrentIndex(index);
}

void PropertyGridController::viewCurrentChanged(const QModelIndex& index)
{
    if (!movingCurrent_)
        currentItemChanged(index);
}

void PropertyGridController::refreshCurrent()
{
    if (!view_ || !model_)
        return;
    const QModelIndex current = view_->currentIndex();
    // An empty role list tells the view that any role may have changed.
    emit model_->dataChanged(current, current, {});
    emit model_->layoutChanged({}, QAbstractItemModel::NoLayoutChangeHint);
    // The cell is set again through moveCurrent, so the refresh isn't reported as a new choice.
    moveCurrent(current);
}

void PropertyGridController::expandAll()
{
    if (view_)
        view_->expandAll();
}

void PropertyGridController::resetView()
{
    if (view_)
        view_->reset();
}

bool PropertyGridController::setItemValue(const QModelIndex& index, const std::wstring& text)
{
    PropertyGridItem* item = itemOf(index);
    if (!item)
        return true;
    // Only the second text is replaced: {"Depth", "5"} with "7" becomes {"Depth", "7"}. The grid
    // counts as modified even when the text is the same.
    item->setText({item->getText().first, text});
    setModified(true);
    return true;
}

std::wstring PropertyGridController::getItemText(const QModelIndex& index) const
{
    const PropertyGridItem* item = itemOf(index);
    if (!item)
        return {};
    const PropertyText& texts = item->getText();
    if (index.column() == 1)
        return texts.second;
    if (index.column() != 0)
        return {};
    // Column 0 shows the first text, except for these three kinds, which show their second text
    // there as well as in column 1.
    switch (item->getKind()) {
    case PropertyEditorKind::Caption:
    case PropertyEditorKind::ValueCaption:
    case PropertyEditorKind::Slider:
        return texts.second;
    default:
        return texts.first;
    }
}

QFont PropertyGridController::getFont() const
{
    return view_ ? view_->font() : QApplication::font();
}

int PropertyGridController::childCount(const QModelIndex& index) const
{
    // An invalid index stands for the invisible root, whose children are the top rows.
    const PropertyGridItem* item = itemOf(index);
    return int(item ? item->getChildren().size() : roots_.size());
}

// The row's position among its siblings, found through its owner id; a null owner means the top
// level. The result is -1 for a null item, an owner that isn't found or a row that isn't in its
// owner's list.
int PropertyGridController::rowOf(const PropertyGridItem* item) const
{
    if (!item)
        return -1;
    const PropertyGridItemList* siblings = &roots_;
    if (!item->getOwnerId().isNull()) {
        const auto parent = findPlace(roots_, item->getOwnerId(), kParentSearchDepth);
        if (!parent)
            return -1;
        siblings = &parent->row->getChildren();
    }
    // Compared by address, not by id, so two rows with the same id keep their own positions.
    for (std::size_t position = 0; position < siblings->size(); ++position)
        if ((*siblings)[position].get() == item)
            return int(position);
    return -1;
}

PropertyGridItemList PropertyGridController::childrenOf(const Id& id) const
{
    const auto place = findPlace(roots_, id, kParentSearchDepth);
    // Gives a copy of the list, empty when no row has the id; changing it doesn't change the tree.
    return place ? place->row->getChildren() : PropertyGridItemList{};
}

PropertyGridItem* PropertyGridController::itemOf(const QModelIndex& index)
{
    // The cast relies on the model storing a PropertyGridItem pointer in each index it makes. An
    // index must not be used once its row is gone.
    return index.isValid() ? static_cast<PropertyGridItem*>(index.internalPointer()) : nullptr;
}

} // namespace kv
