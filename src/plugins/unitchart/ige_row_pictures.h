#pragma once

#include "plugins/strata/common/stratigraphic_addition_controller.h"
#include "plugins/strata/common/stratigraphic_row.h"

namespace kv {

class IKelvoraController;

/// Makes what the tables show of a unit from what is stored: the index and hatch pixmaps and the
/// ground description in the report language.
class IgeRowPictures
{
public:
    explicit IgeRowPictures(IKelvoraController* controller) : pictures_(controller) {}

    void showIndex(StratigraphicRow& unit) const;
    void showGround(StratigraphicRow& unit) const;

    /// The unit of a column record or of a stored element, shown.
    template <class Stored>
    StratigraphicRow unitOf(const Stored& stored) const
    {
        StratigraphicRow unit;
        unit.index = stored.index;
        unit.groundCode = stored.groundCode;
        unit.featureCode = stored.featureCode;
        unit.backgroundCode = stored.backgroundCode;
        unit.hatchIsSvg = stored.hatchIsSvg;
        unit.hatchPicture = stored.hatchPicture;
        showIndex(unit);
        showGround(unit);
        return unit;
    }

private:
    StratigraphicAdditionController pictures_;
};

} // namespace kv
