#pragma once

#include "constants/codes.h"
#include "plugins/prefsheet/settings_page.h"

class QRadioButton;

namespace kv {

/// "Лабораторные пробы": the graphs of the laboratory module, the compression input unit and the
/// standard of the grain-size classification, which follows the report language.
class LaboratorySetup : public SettingsPage
{
    Q_OBJECT

public:
    LaboratorySetup(ISettings* settings, QWidget* parent);

public slots:
    /// The report language was clicked on the common page: the 2011 standard is offered only for
    /// Russian reports, and the 1995 standard becomes the chosen one whatever the language.
    void chooseLanguage(kv::Language language);

private:
    QRadioButton* standard2011_ = nullptr;
    QRadioButton* standard1995_ = nullptr;
};

/// "Инженерно-геологический элемент": the values the IGE module computes for every element.
class IGESetup : public SettingsPage
{
    Q_OBJECT

public:
    IGESetup(ISettings* settings, QWidget* parent);
};

} // namespace kv
