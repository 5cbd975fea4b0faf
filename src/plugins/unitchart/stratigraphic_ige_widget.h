#pragma once

#include "constants/codes.h"
#include "ui/kv_widget.h"
#include "ui/roll_control.h"

#include <memory>

namespace kv {

class IKelvoraController;
class StratigraphicColumnListCommonController;
class StratigraphicIgeController;

/// The side panel of the IGE column: the column list, the ground chooser (shown on demand) and the
/// project information.
class StratigraphicIgeRoll : public RollCommonControl
{
    Q_OBJECT

public:
    StratigraphicIgeRoll(const KV_Modes& mode, IKelvoraController* controller,
                         StratigraphicIgeController* ige, StratigraphicColumnListCommonController* columnList,
                         QWidget* parent);

signals:
    void signalEnableChooseGround(bool value);
    void signalSetCurrentChoosedGround();
};

/// The module window's content: the IGE table above the column table, the side panel beside them.
class StratigraphicIgeControl : public QWidget
{
    Q_OBJECT

public:
    StratigraphicIgeControl(const KV_Modes& mode, IKelvoraController* controller,
                            StratigraphicIgeController* ige,
                            StratigraphicColumnListCommonController* columnList, QWidget* parent);
};

/// The module "Стратиграфическая колонка": assigns the units of stratigraphic columns to the open
/// project's engineering-geological elements. It writes no column file; the assignment reaches the
/// project on the host's request before a save.
class StratigraphicIgeWidget : public KVWidget
{
    Q_OBJECT

public:
    StratigraphicIgeWidget(const KV_Modes& mode, IKelvoraController* controller, QWidget* parent = nullptr);
    ~StratigraphicIgeWidget() override;

private:
    IKelvoraController* controller_;
    std::unique_ptr<StratigraphicColumnListCommonController> columnList_;
    std::unique_ptr<StratigraphicIgeController> ige_;
};

} // namespace kv
