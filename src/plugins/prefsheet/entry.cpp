#include "plugins/prefsheet/setup_widget.h"

namespace kv {
class IKelvoraController;
}

/// The settings dialog of the running program. Nothing is caught: a failure while the pages are
/// built reaches the caller.
extern "C" __attribute__((visibility("default"))) QWidget* createWidget(kv::IKelvoraController* controller)
{
    auto* dialog = new kv::SetupWidget(controller);
    dialog->show();
    return dialog;
}
