#include "plugins/unitchart/stratigraphic_ige_widget.h"

/// The IGE column module. It catches nothing: a failure to build it reaches the main program.
extern "C" __attribute__((visibility("default"))) QWidget* createWidget(const kv::KV_Modes& mode,
                                                                        kv::IKelvoraController* controller)
{
    auto* widget = new kv::StratigraphicIgeWidget(mode, controller);
    widget->showMaximized();
    return widget;
}
