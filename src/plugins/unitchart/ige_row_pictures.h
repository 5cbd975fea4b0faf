#pragma once

#include "plugins/strata/common/stratigraphic_addition_controller.h"
#include "plugins/strata/common/stratigraphic_row.h"
#include "plugins/unitchart/stratigraphic_ige_row.h"

namespace kv {

class IKelvoraController;

/// Makes what the tables show of a unit from what is stored: the index and hatch pixmaps and the
/// ground description in the report language.
class IgeRowPictures
{
public:
    explicit IgeRowPictures(IKelvoraController* controller) : pictures_(controller) {}

    void showIndex(StratigraphicIgeRow& row) const;
    void showGround(StratigraphicIgeRow& row) const;
    StratigraphicRow columnRowOf(const StratigraphicColumnRecord& record) const;

private:
    StratigraphicAdditionController pictures_;
};

} // namespace kv
