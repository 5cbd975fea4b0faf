#pragma once

#include "constants/codes.h"
#include "model/host/observer.h"
#include "ui/kv_widget.h"

#include <memory>

class QTabWidget;

namespace kv {

class IKelvoraController;
class IgkController;
class IgkPresetController;

/// The log-column module: the column tab "Выработки в плане" and the preset tab "Настройка". It owns
/// both tabs' controllers and routes the main program's notifications to them.
class IgkWidget : public KVWidget, public IMObserver
{
    Q_OBJECT

public:
    IgkWidget(const KV_Modes& mode, IKelvoraController* controller);
    ~IgkWidget() override;

    /// Rebuilds the plan, which fits its view again.
    void update() override;

    IgkController* columns() const { return columns_.get(); }

    /// Writes the preset file; false, with its message, when it was not written. Called by the main
    /// program by name before it ends, as the module's signals are fixed.
    Q_INVOKABLE bool savePresets();
    IgkPresetController* presets() const { return presets_.get(); }

protected:
    /// Refused while a build runs, so that the drawings never lose the project under them.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTabs(const KV_Modes& mode);
    void connectHost();
    void modeUpdated();
    /// Takes the tabs down before the controllers whose widgets they hold.
    void destroyTabs();

    IKelvoraController* controller_;
    std::unique_ptr<IgkController> columns_;
    std::unique_ptr<IgkPresetController> presets_;
    QTabWidget* tabs_ = nullptr;
};

} // namespace kv
