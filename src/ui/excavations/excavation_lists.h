#pragma once

#include "constants/codes.h"

#include <QModelIndex>
#include <QStandardItemModel>

#include <array>
#include <string>

class QWidget;

namespace kv {

struct IDBProject;

/// The side panel's lists of the plan's points, one a kind (boreholes, static-probing points, pits),
/// and the views that show them, which are enabled in plan placement only. A row shows a symbol's
/// code and keeps the point's name, so that a choice never takes a code apart.
class ExcavationLists
{
public:
    /// Fills the list of `kind` afresh from the points table, each row `prefix` and the point name.
    QStandardItemModel* fill(ExcavationKind kind, const IDBProject* project, const std::wstring& prefix);
    void setView(ExcavationKind kind, QWidget* view);
    void enableViews(bool enabled);
    /// The point name of the row at `index` of the list of `kind`; empty when there is no such row.
    std::wstring pointNameAt(ExcavationKind kind, const QModelIndex& index) const;

private:
    struct List
    {
        QStandardItemModel model;
        QWidget* view = nullptr;
    };
    List& list(ExcavationKind kind);
    const List& list(ExcavationKind kind) const;

    std::array<List, 3> lists_;
    bool enabled_ = true;
};

} // namespace kv
