#include "plugins/casefolder/projects_widget.h"

class QProgressBar;

/// The project list module. It catches nothing: a failure to build it reaches the main program.
extern "C" __attribute__((visibility("default"))) QWidget* createWidget(kv::IMainController* controller,
                                                                        QProgressBar* progress)
{
    auto* widget = new kv::ProjectsWidget(controller, progress);
    widget->showMaximized();
    return widget;
}
