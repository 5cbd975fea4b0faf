#pragma once

#include "plugins/prefsheet/settings_page.h"

class QCheckBox;
class QLineEdit;
class QSlider;

namespace kv {

/// "Редактор разреза": the settings of the section editor, its cursor among them.
///
/// The arrow and the crosshair are one choice of two check boxes: clicking either sets the other to
/// the opposite. The crosshair size is typed or slid, and the slider's range keeps it within 1 to 100.
class SectionEditSetup : public SettingsPage
{
    Q_OBJECT

public:
    SectionEditSetup(ISettings* settings, QWidget* parent);

private:
    void addCursorGroup();
    void chooseArrow(bool arrow);
    void chooseCrosshair(bool crosshair);
    void slideSize(int size);
    void typeSize(const QString& text);

    QCheckBox* arrow_ = nullptr;
    QCheckBox* crosshair_ = nullptr;
    QLineEdit* sizeEdit_ = nullptr;
    QSlider* sizeSlider_ = nullptr;
};

} // namespace kv
