#pragma once

#include "plugins/prefsheet/settings_page.h"

namespace kv {

/// "Профили": how geology is put on longitudinal and cross profiles.
class CrossSectionSetup : public SettingsPage
{
    Q_OBJECT

public:
    CrossSectionSetup(ISettings* settings, QWidget* parent);
};

/// "Цифровая модель местности": the system that makes the terrain model.
class DigitalModelSetup : public SettingsPage
{
    Q_OBJECT

public:
    DigitalModelSetup(ISettings* settings, QWidget* parent);
};

} // namespace kv
