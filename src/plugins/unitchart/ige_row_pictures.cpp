/*
 * Renews a unit's display fields from its stored ones, in two halves, so that a changed ground
 * does not redraw the index picture.
 */
#include "plugins/unitchart/ige_row_pictures.h"

namespace kv {

void IgeRowPictures::showIndex(StratigraphicRow& unit) const
{
    unit.indexPixmap = StratigraphicAdditionController::makeIndexPixmap(unit.index);
}

void IgeRowPictures::showGround(StratigraphicRow& unit) const
{
    unit.groundDescription = pictures_.composeGroundName(unit.groundCode, unit.featureCode);
    unit.hatchPixmap = StratigraphicAdditionController::makeHatchPixmap(unit.hatchIsSvg, unit.hatchPicture);
}

} // namespace kv
