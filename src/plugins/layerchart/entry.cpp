#include "plugins/layerchart/stratigraphic_widget.h"

/// The stratigraphic column editor. It catches nothing: a failure to build it reaches the main
/// program.
extern "C" __attribute__((visibility("default"))) QWidget* createWidget(const kv::KV_Modes&,
                                                                        kv::IKelvoraController* controller)
{
    auto* widget = new kv::StratigraphicWidget(controller);
    widget->showMaximized();
    return widget;
}
