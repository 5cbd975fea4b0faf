#include "constants/igk_module.h"

namespace kv {

const std::wstring kIgkPlanTabCaption = L"Выработки в плане";
const std::wstring kIgkSetupTabCaption = L"Настройка";

const std::wstring kIgkColumnListCaption = L"Список инженерно-геологических колонок";
const std::wstring kAddAllCaption = L"Добавить все";
const std::wstring kIgkScaleCaption = L"Масштаб для инженерно-геологических колонок";
const std::wstring kIgkPresetListCaption = L"Список настроек";

const std::wstring kChooseExcavationMessage = L"Необходимо выбрать выработку!";
const std::wstring kExcavationListedMessage = L"Выработка уже есть в списке!";
const std::wstring kReplaceColumnListQuestion =
    L"Список инженерно-геологических колонок уже существует. Создать новый?";
const std::wstring kDeleteColumnQuestion =
    L"Хотите удалить выбранную колонку из списка инженерно-геологических колонок?";
const std::wstring kDeleteColumnListQuestion =
    L"Хотите удалить текущий список инженерно-геологических колонок?";
const std::wstring kChooseIgkPresetMessage =
    L"Необходимо выбрать настройку для построения инженерно-геологической колонки!";

} // namespace kv
