/*
 * Timer events are accepted here and never reach QSpinBox, so its auto-repeat cannot run.
 */
#include "plugins/prefsheet/kv_spin_box.h"

#include <QTimerEvent>

namespace kv {

void KVSpinBox::timerEvent(QTimerEvent* event)
{
    event->accept();
}

} // namespace kv
