#pragma once

#include "plugins/prefsheet/settings_snapshot.h"

#include <QDialog>

#include <memory>

class QTabWidget;

namespace kv {

class IKelvoraController;
class StaticController;

/// The settings of the whole program: a modal dialog of fourteen pages whose tabs run down its
/// left side.
///
/// Every page stores each change at once. Cancel, Escape and the title bar's close button put back
/// what the dialog changed, the settings and the open project's rigs alike; the main program writes
/// the settings file when the dialog is accepted.
class SetupWidget : public QDialog
{
    Q_OBJECT

public:
    explicit SetupWidget(IKelvoraController* controller);
    ~SetupWidget() override;

    QTabWidget* tabs() const { return tabs_; }

    /// Puts back every value the dialog changed, then closes it.
    void reject() override;

private:
    void addPages(IKelvoraController* controller);
    /// The page in a scroll area of its own, unless it scrolls itself.
    QWidget* scrollable(QWidget* page);
    /// As large as the pages ask, as far as the screen has room, a quarter of the screen from the
    /// left and a fourteenth from the top where that room allows.
    void placeOnScreen();

    const SettingsSnapshot opened_;
    std::unique_ptr<StaticController> staticController_;
    QTabWidget* tabs_ = nullptr;
};

} // namespace kv
