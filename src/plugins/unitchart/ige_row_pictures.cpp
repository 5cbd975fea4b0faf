#include "plugins/unitchart/ige_row_pictures.h"

namespace kv {

void IgeRowPictures::showIndex(StratigraphicIgeRow& row) const
{
    row.indexPixmap = StratigraphicAdditionController::makeIndexPixmap(row.index);
}

void IgeRowPictures::showGround(StratigraphicIgeRow& row) const
{
    row.groundDescription = pictures_.composeGroundName(row.groundCode, row.featureCode);
    row.hatchPixmap = StratigraphicAdditionController::makeHatchPixmap(row.hatchIsSvg, row.hatchPicture);
}

StratigraphicRow IgeRowPictures::columnRowOf(const StratigraphicColumnRecord& record) const
{
    StratigraphicRow row;
    row.index = record.index;
    row.indexPixmap = StratigraphicAdditionController::makeIndexPixmap(record.index);
    row.groundCode = record.groundCode;
    row.featureCode = record.featureCode;
    row.backgroundCode = record.backgroundCode;
    row.hatchIsSvg = record.hatchIsSvg;
    row.hatchPicture = record.hatchPicture;
    row.hatchPixmap =
        StratigraphicAdditionController::makeHatchPixmap(record.hatchIsSvg, record.hatchPicture);
    row.groundDescription = pictures_.composeGroundName(record.groundCode, record.featureCode);
    return row;
}

} // namespace kv
