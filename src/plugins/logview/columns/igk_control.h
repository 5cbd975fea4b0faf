#pragma once

#include "constants/codes.h"
#include "ui/canvas/canvas_widget.h"
#include "ui/roll_control.h"

#include <QListView>
#include <QWidget>

namespace kv {

class IKelvoraController;
class IgkController;

/// The column tab "Выработки в плане": the plan of the excavations under its tool bar and the
/// placement label, beside the side panel. A right click shows the host's record actions.
class IgkControl : public QWidget
{
    Q_OBJECT

public:
    IgkControl(const KV_Modes& mode, IKelvoraController* controller, IgkController* columns, QWidget* parent);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    IgkController* columns_;
};

/// The plan canvas of the column tab; its events reach the controller through the canvas base.
class IgkExcavationWidget : public CanvasWidget
{
    Q_OBJECT

public:
    IgkExcavationWidget(IgkController* columns, QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

/// The side panel of the column tab: the column list, the plan's point lists, the vertical scale,
/// the presets, the plan's placement and symbol sizes, the legend and the build's progress (hidden
/// until a build shows it), between the information and the project parameters.
class IgkExcavationRoll : public RollCommonControl
{
    Q_OBJECT

public:
    IgkExcavationRoll(const KV_Modes& mode, IKelvoraController* controller, IgkController* columns,
                      QWidget* parent);
};

/// "Список инженерно-геологических колонок": the list with its commands and "Все".
class IgkExcavationList : public QWidget
{
    Q_OBJECT

public:
    IgkExcavationList(IgkController* columns, QWidget* parent);
};

class IgkExcavationListView : public QListView
{
    Q_OBJECT

public:
    IgkExcavationListView(IgkController* columns, QWidget* parent);
};

/// "Масштаб для инженерно-геологических колонок": the vertical scale of the drawn columns.
class IgkExcavationScale : public QWidget
{
    Q_OBJECT

public:
    IgkExcavationScale(IgkController* columns, QWidget* parent);
};

/// "Список настроек": the presets, the checked one active.
class IgkExcavationPresetsList : public QWidget
{
    Q_OBJECT

public:
    IgkExcavationPresetsList(IgkController* columns, QWidget* parent);
};

class IgkExcavationPresetsListView : public QListView
{
    Q_OBJECT

public:
    IgkExcavationPresetsListView(IgkController* columns, QWidget* parent);
};

} // namespace kv
