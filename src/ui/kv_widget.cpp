#include "ui/kv_widget.h"

namespace kv {

KVWidget::KVWidget(QWidget* parent) : QWidget(parent) {}

} // namespace kv
