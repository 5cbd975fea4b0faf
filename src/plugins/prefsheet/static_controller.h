#pragma once

#include "geology/common_controller.h"

namespace kv {

class IKelvoraController;

/// The running program as the project queries of the settings dialog see it.
class KelvoraContext : public IControllerContext
{
public:
    explicit KelvoraContext(IKelvoraController* controller) : controller_(controller) {}

    IDBProject* getProject() const override;
    Language getReportLanguage() const override;

private:
    IKelvoraController* controller_;
};

/// Holds the context while the controller's base is built from it.
struct KelvoraContextHolder
{
    explicit KelvoraContextHolder(IKelvoraController* controller) : context(controller) {}
    KelvoraContext context;
};

/// The project queries of the rig editor, over the project that was open when the dialog was made.
class StaticController : private KelvoraContextHolder, public CommonController
{
public:
    explicit StaticController(IKelvoraController* controller)
        : KelvoraContextHolder(controller), CommonController(&context)
    {}
};

} // namespace kv
