#pragma once

#include "constants/codes.h"
#include "ui/kv_widget.h"

namespace kv {

class IKelvoraController;

/// The coordinates list module: the project's complex points, one row each.
class ListCoordWidget : public KVWidget
{
    Q_OBJECT

public:
    ListCoordWidget(const KV_Modes& mode, IKelvoraController* controller);
};

} // namespace kv
