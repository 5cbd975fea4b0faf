/*
 * Holds the wording of the preset tab: captions, buttons, the two name dialogs, the question
 * before a deletion and the refusals. The constants are built when the program starts, in no fixed
 * order against globals of other source files, so another file's global must not be initialised
 * from them.
 */
#include "plugins/logview/presets/preset_texts.h"

namespace kv {

const QString kPresetListTitle = QStringLiteral("Список настроек");
const QString kCurrentPresetTitle = QStringLiteral("Текущая выбранная настройка");
const QString kSavePresetsText = QStringLiteral("Сохранить файл настроек");
const QString kMoveRightText = QStringLiteral("Вправо");
const QString kMoveLeftText = QStringLiteral("Влево");
const QString kCreatePresetText = QStringLiteral("Создать");
const QString kDeletePresetText = QStringLiteral("Удалить");
const QString kRenamePresetText = QStringLiteral("Переименовать");

const QString kCreateDialogTitle = QStringLiteral("Создание настройки");
const QString kCreateDialogGroup = QStringLiteral("Наименование новой настройки");
// The create dialog opens with this name, so it has to satisfy that dialog's validator: letters,
// digits and underscores, no spaces.
const QString kNewPresetName = QStringLiteral("Новая");
const QString kRenameDialogTitle = QStringLiteral("Переименование настройки");
const QString kRenameDialogGroup = QStringLiteral("Наименование настройки");

const QString kDeleteQuestionTitle = QStringLiteral("Установки для инженерно-геологических колонок");
const QString kDeleteQuestion = QStringLiteral("Хотите удалить установку инженерно-геологических колонок?");

// The refusals are std::wstring, unlike the texts above, so they need converting where a QString
// is wanted.
const std::wstring kPresetNameTaken = L"Наименование настройки уже есть в списке!";
const std::wstring kActivePresetNotDeleted = L"Нельзя удалить активную настройку!";
const std::wstring kStandardPresetNotDeleted = L"Нельзя удалить стандартную настройку!";

} // namespace kv
