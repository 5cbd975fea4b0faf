#pragma once

#include <QModelIndex>

#include <string>

class QStandardItemModel;
class QWidget;

namespace kv {

/// What the side panels of the excavation plan ask of it. The plan's controller answers; the
/// panels hold it without owning it, and it outlives them and the list models it lends them.
class IExcavationPlan
{
public:
    virtual ~IExcavationPlan() = default;

    /// 0 places the symbols at their plan coordinates, any other value in a schematic row; the
    /// plan rebuilds. Derived plans that show the placement label switch it here too.
    virtual void setLocationMode(const int& placement) = 0;
    /// The symbol size and the label height as the user chose them; the plan rebuilds.
    virtual void setDiameterFromText(const std::wstring& text) = 0;
    virtual void setTextHeightFromText(const std::wstring& text) = 0;

    /// The lists of the codes of the boreholes, static-probing points and pits, filled afresh.
    virtual QStandardItemModel* fillBoreholeModel() = 0;
    virtual QStandardItemModel* fillStaticPointModel() = 0;
    virtual QStandardItemModel* fillNounModel() = 0;
    /// The list views that show them; the plan enables them in plan placement only.
    virtual void setBoreholeListView(QWidget* view) = 0;
    virtual void setStaticPointListView(QWidget* view) = 0;
    virtual void setNounListView(QWidget* view) = 0;
    /// The user chose a row of a list: the plan shows that point.
    virtual void activateBoreholeItem(const QModelIndex& index) = 0;
    virtual void activateStaticPointItem(const QModelIndex& index) = 0;
    virtual void activateNounItem(const QModelIndex& index) = 0;
};

} // namespace kv
