/*
 * Exports an unmangled createWidget function that builds the ground-water table's widget, with a
 * WatersController as its logic, for the host controller passed in.
 */
#include "plugins/intervals/aquabook/waters_controller.h"
#include "plugins/intervals/frame/interval_widget.h"

#include "constants/codes.h"

class QWidget;

extern "C" __attribute__((visibility("default"))) QWidget* createWidget(const kv::KV_Modes& mode,
                                                                        kv::IKelvoraController* controller)
{
    (void)mode; // the module has one number
    return kv::createIntervalWidget<kv::WatersController>(controller);
}
