#pragma once

#include "plugins/intervals/frame/interval_controller.h"

namespace kv {

/// The lithology of the current complex point: layers of a depth and an IGE name. Its rows are the
/// borehole: the other interval tables measure against the depth of its last stored layer. Edits
/// change the rows only; the project gets them on a point switch and before every save.
class LitologyController : public IntervalController
{
public:
    explicit LitologyController(IKelvoraController* controller);
};

/// What the lithology module is, as the frame takes it.
IntervalDescription lithologyDescription();
/// The project's lithology table as rows [depth, IGE, description]; the description is not shown,
/// and goes wherever its row goes.
std::unique_ptr<IntervalTableAccess> lithologyTableAccess();

} // namespace kv
