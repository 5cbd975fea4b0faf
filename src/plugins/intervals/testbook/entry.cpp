#include "plugins/intervals/frame/interval_widget.h"
#include "plugins/intervals/testbook/tests_controller.h"

/// The samples module. It catches nothing: a failure to build it reaches the main program.
extern "C" __attribute__((visibility("default"))) QWidget* createWidget(const kv::KV_Modes&,
                                                                        kv::IKelvoraController* controller)
{
    return kv::createIntervalWidget<kv::TestsController>(controller);
}
