#include "plugins/crossview/terrain/section_relief_controller.h"

#include <QVariant>

namespace kv {

SectionReliefController::SectionReliefController(IKelvoraController* controller)
    : CommonTableController(controller)
{
    getRows().push_back(TextRow(2));
}

void SectionReliefController::setFirstCombo(QComboBox* combo)
{
    firstCombo_ = combo;
}
void SectionReliefController::setSecondCombo(QComboBox* combo)
{
    secondCombo_ = combo;
}
void SectionReliefController::setFirstExcavation(const std::wstring& code)
{
    firstCode_ = code;
}
void SectionReliefController::setSecondExcavation(const std::wstring& code)
{
    secondCode_ = code;
}
void SectionReliefController::refillCombos() {}
void SectionReliefController::updateMode() {}
void SectionReliefController::saveRelief() {}
std::wstring SectionReliefController::getHeaderText(int) const
{
    return {};
}
bool SectionReliefController::setCell(int, int, const QVariant&)
{
    return false;
}
void SectionReliefController::handleTableKey(QKeyEvent*) {}
bool SectionReliefController::isIncrementSumTooLarge() const
{
    return false;
}

} // namespace kv
