#pragma once

#include "ui/roll_control.h"

namespace kv {

class ChoiceGroup;
class GenerationStatus;
class ListCoordCommonController;

/// The side panel of the coordinates list: the project parameters, the choice groups of the
/// elevation, excavation and (for a linear object) borehole type and profile placement, the
/// progress of the coordinates sheet and the information panel.
class ListCoordRoll : public RollCommonControl
{
    Q_OBJECT

public:
    ListCoordRoll(ListCoordCommonController* controller, QWidget* parent);

    ChoiceGroup* getElevationType() const { return elevationType_; }
    ChoiceGroup* getExcavationType() const { return excavationType_; }
    /// Null in the reduced list of an area object.
    ChoiceGroup* getBoreholeType() const { return boreholeType_; }
    ChoiceGroup* getPlacementProfile() const { return placementProfile_; }
    GenerationStatus* getGenerationStatus() const { return generationStatus_; }

private:
    ChoiceGroup* elevationType_ = nullptr;
    ChoiceGroup* excavationType_ = nullptr;
    ChoiceGroup* boreholeType_ = nullptr;
    ChoiceGroup* placementProfile_ = nullptr;
    GenerationStatus* generationStatus_ = nullptr;
};

} // namespace kv
