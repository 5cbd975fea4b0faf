#include "plugins/prefsheet/profile_pages.h"

#include "constants/choices.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv {

// The system combo boxes offer one system, so they always start at it.

CrossSectionSetup::CrossSectionSetup(ISettings* settings, QWidget* parent) : SettingsPage(settings, parent)
{
    addCombo(contentOf(addGroup(QStringLiteral("Система создания продольного профиля"))), kCadAddOnNames,
             kLongitudinalProfile, ComboStart::FirstItem);
    addCombo(contentOf(addGroup(QStringLiteral("Система создания поперечного профиля"))), kCadAddOnNames,
             kTransverseProfile, ComboStart::FirstItem);

    // Geology is always placed in blocks; the choice has one answer and no key.
    auto* inBlocks = new QRadioButton(QStringLiteral("в блоках"));
    inBlocks->setChecked(true);
    contentOf(addGroup(QStringLiteral("Нанесение геологии на профиль")))->addWidget(inBlocks);
    connect(inBlocks, &QRadioButton::clicked, inBlocks, [inBlocks] { inBlocks->setChecked(true); });

    addCheckBox(contentOf(addGroup(QStringLiteral("Простановка номера пробы по реесту проб"))), QString(),
                kIsNumberTestsProfile);
    addStaticGraphGroup({kIsStaticGraphProfileCheck, kStaticGraphProfileValues,
                         kIsStaticGraphChoosedProfileColor, kProfileGraphColours});
}

DigitalModelSetup::DigitalModelSetup(ISettings* settings, QWidget* parent) : SettingsPage(settings, parent)
{
    addCombo(contentOf(addGroup(QStringLiteral("Система создания цифровой модели"))), kCadAddOnNames,
             kDigitalModel, ComboStart::FirstItem);
}

} // namespace kv
