#pragma once

#include "constants/codes.h"
#include "plugins/strata/common/stratigraphic_ground_controller.h"

#include <QWidget>

class QTabWidget;

namespace kv {

class StratigraphicChoiceRoll;
class StratigraphicGroundHatch;

/// The ground chooser of a side panel: tabs of ground types, features and backgrounds, and the
/// hatch they make with its "OK". It keeps no choice of its own: the controller does, and shows it
/// in the boxes.
///
/// The side panel that owns it shows it when a row's ground is to be chosen and then emits
/// `signalSetCurrentChoosedGround`, upon which the boxes show the current row's codes.
class StratigraphicGround : public QWidget
{
    Q_OBJECT

public:
    StratigraphicGround(const KV_Modes& mode, StratigraphicGroundController* controller, QWidget* parent);

    QTabWidget* tabs() const { return tabs_; }
    StratigraphicChoiceRoll* roll(GroundChoice kind) const;
    StratigraphicGroundHatch* hatch() const { return hatch_; }

signals:
    void signalSetCurrentChoosedGround();

private:
    /// Checks the boxes of the current row's ground type, feature and background and scrolls each
    /// tab to its box.
    void showCurrentRowChoice();

    StratigraphicGroundController* controller_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<StratigraphicChoiceRoll*, 3> rolls_{};
    StratigraphicGroundHatch* hatch_ = nullptr;
};

/// The chooser as a side panel holds it: of its own size, at most 600 pixels either way, hidden
/// until a row's ground is to be chosen.
StratigraphicGround* makeSidePanelChooser(const KV_Modes& mode, StratigraphicGroundController* controller,
                                          QWidget* parent);

} // namespace kv
