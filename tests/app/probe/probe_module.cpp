// A module for the host's tests: it answers the plug-in entry with a module widget that carries
// the arguments it was given as properties. It is built once for each argument list.

#include "ui/kv_widget.h"

#include <QDialog>
#include <QProgressBar>
#include <QVariant>

namespace kv {
class ICreateWidget;
class IKelvoraController;
class IMainController;
} // namespace kv

namespace {

quintptr address(const void* pointer)
{
    return reinterpret_cast<quintptr>(pointer);
}

/// A module that gives its pending rows back whenever the host asks.
[[maybe_unused]] kv::KVWidget* probeWidget(int mode, const void* controller)
{
    auto* widget = new kv::KVWidget;
    widget->setProperty("probeMode", mode);
    widget->setProperty("probeController", address(controller));
    QObject::connect(widget, &kv::KVWidget::signalUpdateDB, widget, [] { return true; });
    return widget;
}

} // namespace

#define KV_PROBE_EXPORT extern "C" __attribute__((visibility("default")))

#if defined(KV_PROBE_ENTRY_projects)
KV_PROBE_EXPORT QWidget* createWidget(kv::IMainController* mainController, QProgressBar* progress)
{
    kv::KVWidget* widget = probeWidget(0, nullptr);
    widget->setProperty("probeMainController", address(mainController));
    widget->setProperty("probeProgress", address(progress));
    return widget;
}
#elif defined(KV_PROBE_ENTRY_setup)
KV_PROBE_EXPORT QWidget* createWidget(kv::IKelvoraController* controller)
{
    auto* dialog = new QDialog;
    dialog->setProperty("probeController", address(controller));
    return dialog;
}
#elif defined(KV_PROBE_ENTRY_plain)
KV_PROBE_EXPORT QWidget* createWidget(const kv::KV_Modes& mode, kv::IKelvoraController* controller)
{
    return probeWidget(int(mode), controller);
}
#elif defined(KV_PROBE_ENTRY_section)
KV_PROBE_EXPORT QWidget* createWidget(const kv::KV_Modes& mode, kv::IKelvoraController* controller,
                                      kv::ICreateWidget* factory)
{
    kv::KVWidget* widget = probeWidget(int(mode), controller);
    widget->setProperty("probeFactory", address(factory));
    return widget;
}
#elif defined(KV_PROBE_ENTRY_editor)
KV_PROBE_EXPORT QWidget* createWidget(const kv::KV_Modes& mode, kv::IKelvoraController* controller,
                                      kv::IMainController* mainController)
{
    kv::KVWidget* widget = probeWidget(int(mode), controller);
    widget->setProperty("probeMainController", address(mainController));
    return widget;
}
#endif
