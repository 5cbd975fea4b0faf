#pragma once

#include "ui/common_table_controller.h"

namespace kv {

/// The controller of the static-probing page: the project queries of the rig editor, over the
/// project that was open when the dialog was made, and the side panel it sits in.
class StaticController : public CommonTableController
{
public:
    using CommonTableController::CommonTableController;

    /// The page shows no complex point.
    void setCurrentName(const QString&) override {}
};

} // namespace kv
