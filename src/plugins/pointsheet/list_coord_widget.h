#pragma once

#include "constants/codes.h"
#include "ui/kv_widget.h"

#include <memory>

namespace kv {

class IKelvoraController;
class ListCoordControl;
class ListCoordController;

/// The coordinates list module: the project's complex points, one row each. It follows no
/// observer list: its rows are the source of the points table.
class ListCoordWidget : public KVWidget
{
    Q_OBJECT

public:
    ListCoordWidget(const KV_Modes& mode, IKelvoraController* controller);
    ~ListCoordWidget() override;

    ListCoordController* getController() const { return controller_.get(); }
    ListCoordControl* getControl() const { return control_; }

private:
    std::unique_ptr<ListCoordController> controller_;
    ListCoordControl* control_ = nullptr;
};

} // namespace kv
