/*
 * Keeps one item model per excavation kind together with the widget that shows it. `fill` stores
 * the bare point name beside the shown text, and `pointNameAt` reads it back from a chosen row.
 * The enabled state is shared by the three views and remembered for views set later. The widgets
 * are borrowed pointers.
 */
#include "ui/excavations/excavation_lists.h"

#include "base/mexception.h"
#include "model/project/idb_project.h"

#include <QWidget>

namespace kv {

namespace {

/// Holds the text of a code's point name in the list models.
constexpr int kPointNameRole = Qt::UserRole + 1;

// The results index `lists_`, which has three elements; another kind throws instead of reaching
// past it.
std::size_t listIndex(ExcavationKind kind)
{
    switch (kind) {
    case ExcavationKind::Borehole:
        return 0;
    case ExcavationKind::StaticPoint:
        return 1;
    case ExcavationKind::Pit:
        return 2;
    default:
        throw MException(L"ExcavationLists: no list of this kind");
    }
}

} // namespace

ExcavationLists::List& ExcavationLists::list(ExcavationKind kind)
{
    return lists_[listIndex(kind)];
}

const ExcavationLists::List& ExcavationLists::list(ExcavationKind kind) const
{
    return lists_[listIndex(kind)];
}

QStandardItemModel* ExcavationLists::fill(ExcavationKind kind, const IDBProject* project,
                                          const std::wstring& prefix)
{
    QStandardItemModel& model = list(kind).model;
    // The same model object is emptied and refilled, so a view attached to it stays attached;
    // without a project it is left empty.
    model.clear();
    if (!project)
        return &model;
    const QString shownPrefix = QString::fromStdWString(prefix);
    for (const auto& [name, entry] : project->getPoints()) {
        if (entry.kind != kind)
            continue;
        const QString pointName = QString::fromStdWString(name);
        auto* item = new QStandardItem(shownPrefix + pointName);
        item->setEditable(false);
        item->setData(pointName, kPointNameRole);
        model.appendRow(item);
    }
    return &model;
}

void ExcavationLists::setView(ExcavationKind kind, QWidget* view)
{
    list(kind).view = view;
    // A view set after `enableViews` takes the state chosen then.
    if (view)
        view->setEnabled(enabled_);
}

void ExcavationLists::enableViews(bool enabled)
{
    enabled_ = enabled;
    for (const List& each : lists_)
        if (each.view)
            each.view->setEnabled(enabled);
}

std::wstring ExcavationLists::pointNameAt(ExcavationKind kind, const QModelIndex& index) const
{
    // `itemFromIndex` gives null for an index of another model, so a mismatched kind yields the
    // empty name.
    const QStandardItem* item = index.isValid() ? list(kind).model.itemFromIndex(index) : nullptr;
    return item ? item->data(kPointNameRole).toString().toStdWString() : std::wstring();
}

} // namespace kv
