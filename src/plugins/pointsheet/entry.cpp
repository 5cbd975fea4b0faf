#include "plugins/pointsheet/list_coord_widget.h"

/// The coordinates list module. It catches nothing: a failure to build it reaches the main program.
extern "C" __attribute__((visibility("default"))) QWidget* createWidget(const kv::KV_Modes& mode,
                                                                        kv::IKelvoraController* controller)
{
    auto* widget = new kv::ListCoordWidget(mode, controller);
    widget->showMaximized();
    return widget;
}
