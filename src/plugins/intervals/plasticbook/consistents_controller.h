#pragma once

#include "plugins/intervals/frame/interval_controller.h"

namespace kv {

/// The consistency of the soil of the current complex point, by depth: rows of a depth and a state.
/// A row is stored once it has a depth. Edits change the rows only; the project gets them on a
/// point switch and before every save. Space marks a row for the host's add and delete actions.
class ConsistentsController : public IntervalController
{
public:
    explicit ConsistentsController(IKelvoraController* controller);

    /// An empty depth and the default state.
    TextRow makeNewRow() const override;
};

/// What the consistency module is, as the frame takes it.
IntervalDescription consistencyDescription();
/// The project's consistency table as rows [depth, state text]. A state text the table does not
/// know is stored as code 0, and a stored code it does not know shows as an empty state.
std::unique_ptr<IntervalTableAccess> consistencyTableAccess();

} // namespace kv
