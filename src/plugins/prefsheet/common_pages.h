#pragma once

#include "constants/codes.h"
#include "plugins/prefsheet/settings_page.h"

namespace kv {

/// "Общие": the interface and report languages, autosave and the log file.
class CommonSetup : public SettingsPage
{
    Q_OBJECT

public:
    CommonSetup(ISettings* settings, QWidget* parent);

signals:
    /// A report language was clicked, also the one already chosen; it is stored before.
    void signalChoosedLanguage(kv::Language language);
};

/// "Общая просадочность": the method of the total subsidence and the smoothing of its graphs.
class CommonSubsidence : public SettingsPage
{
    Q_OBJECT

public:
    CommonSubsidence(ISettings* settings, QWidget* parent);
};

} // namespace kv
