#pragma once

#include "constants/codes.h"
#include "ui/roll_control.h"

#include <QWidget>

namespace kv {

class IKelvoraController;
class SectionCommonController;
class SectionController;
class SectionDmmController;

/// The side panel "Разрез" of the section page: the project parameters, the section list, the
/// point lists, the scales, the plan's placement and symbol sizes, the legend, the drawing's
/// progress (hidden until a build shows it) and the information panel.
class SectionExcavationRoll : public RollCommonControl
{
    Q_OBJECT

public:
    SectionExcavationRoll(const KV_Modes& mode, IKelvoraController* controller,
                          SectionController* sectionController, QWidget* parent);
};

/// The terrain section's twin of `SectionExcavationRoll`: in place of the placement it offers the
/// terrain model's loading and the interval at which its relief is read.
class SectionDigitalRoll : public RollCommonControl
{
    Q_OBJECT

public:
    SectionDigitalRoll(const KV_Modes& mode, IKelvoraController* controller,
                       SectionDmmController* sectionController, QWidget* parent);
};

/// The side panel "Параметры разрезов": the parameter table's sections and the grid of the chosen
/// one's first and last excavation.
class SectionExcavationParamRoll : public RollCommonControl
{
    Q_OBJECT

public:
    SectionExcavationParamRoll(const KV_Modes& mode, IKelvoraController* controller,
                               SectionCommonController* sectionController, QWidget* parent);
};

/// The property grid of a section under a tool bar that carries its save action.
class SectionPropertyGrid : public QWidget
{
    Q_OBJECT

public:
    SectionPropertyGrid(SectionCommonController* controller, QWidget* parent);
};

} // namespace kv
