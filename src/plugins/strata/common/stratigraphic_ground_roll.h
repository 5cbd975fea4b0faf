#pragma once

#include "plugins/strata/common/stratigraphic_ground_controller.h"
#include "ui/roll_control.h"

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QTabWidget;

namespace kv {

struct ChoiceRowPlan;

/// One tab of the ground chooser: group boxes of check boxes, one a code of its kind, of which the
/// controller keeps at most one checked. The three tabs are this one panel built from three tables.
class StratigraphicChoiceRoll : public RollControl
{
    Q_OBJECT

public:
    StratigraphicChoiceRoll(const KV_Modes& mode, GroundChoice kind,
                            StratigraphicGroundController* controller, QTabWidget* parent);

    GroundChoice kind() const { return kind_; }
    /// The box of the code; null when the tab has none.
    QCheckBox* boxOf(int code) const;

private:
    void addGroundRow(QGroupBox* group, const ChoiceRowPlan& row);
    void addBackgroundRow(QGroupBox* group, int code);
    QCheckBox* addBox(QGroupBox* group, QHBoxLayout* row, int code, const QString& caption);
    /// The user's click: only one box of the kind stays checked, and unchecking it chooses none.
    void onToggled(QCheckBox* box, int code, bool checked);

    GroundChoice kind_;
    StratigraphicGroundController* controller_ = nullptr;
    std::map<int, QCheckBox*> boxes_;
};

/// The ground types of table 4, groups 4.1 to 4.5.
class StratigraphicGroundRoll : public StratigraphicChoiceRoll
{
    Q_OBJECT

public:
    StratigraphicGroundRoll(const KV_Modes& mode, StratigraphicGroundController* controller,
                            QTabWidget* parent);
};

/// The ground features of table 5, group 5.1.
class StratigraphicFeatureRoll : public StratigraphicChoiceRoll
{
    Q_OBJECT

public:
    StratigraphicFeatureRoll(const KV_Modes& mode, StratigraphicGroundController* controller,
                             QTabWidget* parent);
};

/// The background subdivisions, groups 6.1 to 6.3, each with a swatch of its colour.
class StratigraphicGroundFonRoll : public StratigraphicChoiceRoll
{
    Q_OBJECT

public:
    StratigraphicGroundFonRoll(const KV_Modes& mode, StratigraphicGroundController* controller,
                               QTabWidget* parent);
};

} // namespace kv
