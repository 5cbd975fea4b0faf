#pragma once

#include "ui/middle_elided_label.h"

#include <QListView>
#include <QWidget>

class QLabel;
class QStandardItemModel;

namespace kv {

class IExcavationPlan;

/// The legend of the plan: the symbols of a borehole and of a pit.
class ExcavationConversions : public QWidget
{
    Q_OBJECT

public:
    explicit ExcavationConversions(QWidget* parent);
};

/// The lists of the plan's boreholes, static-probing points and pits, one tab each; a double click
/// on a row shows that point on the plan.
class ExcavationEntityList : public QWidget
{
    Q_OBJECT

public:
    ExcavationEntityList(IExcavationPlan* plan, QWidget* parent);
};

/// The choice between plan and schematic placement of the symbols.
class ExcavationLocation : public QWidget
{
    Q_OBJECT

public:
    ExcavationLocation(IExcavationPlan* plan, QWidget* parent);
};

/// The symbol size and the label height of the plan, each from 2 to 10.
class ExcavationParameters : public QWidget
{
    Q_OBJECT

public:
    ExcavationParameters(IExcavationPlan* plan, QWidget* parent);
};

/// One list of the plan's points: the codes that the plan lends it, not editable.
class ExcavationListView : public QListView
{
    Q_OBJECT

public:
    ExcavationListView(QStandardItemModel* model, QWidget* parent);
};

/// The dark-red label that names the placement in force, elided in the middle to its width.
class ExcavationPositionLabel : public MiddleElidedLabel
{
    Q_OBJECT

public:
    explicit ExcavationPositionLabel(QWidget* parent);
};

/// Names the placement `placement` (0 plan, else schematic) on the label.
void setLabelByFlag(QLabel* label, const int& placement);

} // namespace kv
