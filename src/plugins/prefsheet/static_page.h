#pragma once

#include "plugins/prefsheet/settings_page.h"

#include "ui/roll_control.h"

namespace kv {

class RigEditor;
class StaticController;
struct IDBProject;

/// The settings of the static-probing graphs and reports, as the groups of a settings page.
class StaticGraphSetup : public SettingsPage
{
    Q_OBJECT

public:
    StaticGraphSetup(ISettings* settings, QWidget* parent);
};

/// "Статическое зондирование": a scrolling panel of the graph settings and, while a project is open,
/// the project's rigs.
class StaticSetup : public RollCommonControl
{
    Q_OBJECT

public:
    StaticSetup(ISettings* settings, IDBProject* project, StaticController* controller, QWidget* parent);

    /// Room for all of its groups; it scrolls in less.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// Null when no project was open.
    RigEditor* rigEditor() const { return rigEditor_; }

private:
    RigEditor* rigEditor_ = nullptr;
};

} // namespace kv
