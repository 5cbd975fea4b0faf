#pragma once

#include "plugins/intervals/frame/interval_controller.h"

namespace kv {

/// The ground-water table of the current complex point: depth, level kind, measurement date and
/// horizon number, one row a stored water level. Its rows reach the project when the module saves.
class WatersController : public IntervalController
{
public:
    explicit WatersController(IKelvoraController* controller);

    TextRow makeNewRow() const override;
    /// The legend of the level kinds, below the research panel.
    void addExtraPanels(QVBoxLayout* layout, QWidget* parent) override;
};

} // namespace kv
