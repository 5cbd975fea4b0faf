#include "plugins/pointsheet/list_coord_widget.h"

namespace kv {

ListCoordWidget::ListCoordWidget(const KV_Modes&, IKelvoraController*) {}

} // namespace kv
