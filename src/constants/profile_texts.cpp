/*
 * Holds the Russian wording of the profile modes: panel captions, grid values, questions and
 * messages. Some constants are whole texts and others are pieces that callers join with a name or
 * number, so the spaces at their ends are part of the wording. Including the header matters here:
 * without its extern declarations these namespace-scope constants would have internal linkage and
 * other files could not link to them. They are constructed at program start, so an initialiser of
 * a static object in another source file must not rely on them.
 */
#include "constants/profile_texts.h"

namespace kv {

const std::wstring kProfileLoadCaption = L"Загрузка профиля(ей)";
const std::wstring kProfileFileCaption = L"Наименование файла профиля";
const std::wstring kProfileGeologyFileCaption = L"Наименование файла профиля для нанесения геологии";
// The pattern in brackets is what limits the file dialog to .dxf files; the word before it is just
// the shown description.
const std::wstring kProfileFileFilter = L"Drawing (*.dxf)";
const std::wstring kGeologyLayerNamesCaption = L"Наименования слоев, на которых находится геология";
const std::wstring kLongitudinalInformsCaption = L"Информационные записи по продольным профилям";
const std::wstring kCrossInformsCaption = L"Информационные записи по поперечным профилям";
const std::wstring kShowHideInformsCaption = L"Показать/скрыть информационные записи";
const std::wstring kZoomPicketsCaption = L"Зуммирование до границ пикета(ов)";
const std::wstring kPlaceBoreholesCaption = L"Нанесение скважин на профиль";
const std::wstring kDrawGeologyCaption = L"Нанести геологию на профиль";
const std::wstring kPickPointCaption = L"Выбранная точка в формате в формате пикет/отметка";
const std::wstring kCreateInformCaption = L"Создать информационную запись";
const std::wstring kDeleteInformCaption = L"Удалить информационную запись";
const std::wstring kSelectAllInformsCaption = L"Выбрать все информационные записи";
const std::wstring kCreateFaultCaption = L"Создать сброс профиля";
const std::wstring kDeleteFaultCaption = L"Удалить сброс профиля";

// This name is also written out inside kNewProfileExistsMessage, so the two must be changed
// together.
const std::wstring kNewRecordName = L"Новая запись";
const std::wstring kBoreholesChosenValue = L"Скважины выбранны";
const std::wstring kBoreholesNotChosenValue = L"Скважины не выбранны";
const std::wstring kCurveChosenValue = L"Кривая выбрана";
const std::wstring kCurveNotChosenValue = L"Кривая не выбрана";
const std::wstring kNoProfileWindowValue = L"Нет окна профиля";
// Has the form of a complete picket text, the number before the plus and the distance with two
// decimals after it.
const std::wstring kZeroPicketText = L"0+00.00";
// Completes a bare picket number: "12" becomes "12+00.00", the same form as kZeroPicketText.
const std::wstring kZeroPlusText = L"+00.00";
// Has no space after the colon, so a scale of 500 reads "1:500".
const std::wstring kScalePrefix = L"1:";
const std::wstring kBoreholesAssignedValue = L"Скважины присвоены";
const std::wstring kBoreholesNotAssignedValue = L"Скважины не присвоены";
// The number follows the trailing space directly; the first fault reads "Сброс: 0".
const std::wstring kFaultPrefix = L"Сброс: ";

const std::wstring kProfileLoadError = L"Ошибка загрузки профиля!";
const std::wstring kNoProfileBlocksMessage =
    L"В загруженной модели нет блоков! Каждый профиль должен быть вставлен в чертеж блоком.";
// Joined around the profile's name; for a profile named 5 the message reads "Профиль 5 уже
// существует!". The space on each side of the name comes from these two pieces.
const std::wstring kProfileNamePrefix = L"Профиль ";
const std::wstring kProfileExistsSuffix = L" уже существует!";
const std::wstring kNewProfileExistsMessage = L"Профиль с именем <Новая запись> уже существует!";
const std::wstring kChooseProfileWindowMessage = L"Необходимо выбрать окно профиля!";
// This message and the next are a pair for opposite wrong selections: a fault chosen where a
// window is needed, and a window where a fault is needed.
const std::wstring kChooseWindowNotFaultMessage = L"Необходимо выбрать окно профиля, а не сброс!";
const std::wstring kChooseFaultNotWindowMessage = L"Необходимо выбрать сброс, а не окно профиля!";
const std::wstring kChooseFaultMessage = L"Необходимо выбрать сброс!";
const std::wstring kDeleteProfileWindowQuestion =
    L"Хотите удалить выбранное окно профиля из списка профилей?";
const std::wstring kDeleteFaultQuestion = L"Хотите удалить сброс профиля из списка сброса профиля?";

const std::wstring kInformsUndefinedMessage = L"Информационные записи не определены";
const std::wstring kChooseInformMessage = L"Необходимо выбрать информационную запись";
const std::wstring kInvalidInformIdMessage = L"Не допустимый идентификатор в информационных записях";
const std::wstring kSetInformValuesMessage = L"Необходимо задать значения в информационных записях";
const std::wstring kSetFaultInformsMessage = L"Необходимо задать информационные записи для сбросов";
const std::wstring kNoFaultBoreholesMessage = L"Нет присвоеных скважин для сброса";
const std::wstring kReliefBlockIdError = L"Ошибка получения идентификатора блока рельефа профиля";
const std::wstring kFaultCurveIdError = L"Ошибка получения идентификатора для кривой сброса";
const std::wstring kHorizontalScaleError = L"Ошибка получения горизонтального масштаба профиля";
const std::wstring kVerticalScaleError = L"Ошибка получения вертикального масштаба профиля";
// The start picket and the start mark have two messages apiece, one for the value itself and one
// for its model coordinates, so the user can tell which of the two failed.
const std::wstring kStartPicketError = L"Ошибка получения начального пикета профиля";
const std::wstring kStartPicketModelError = L"Ошибка получения координат модели начального пикета профиля";
const std::wstring kStartMarkError = L"Ошибка получения начальной вертикальной отметки";
const std::wstring kStartMarkModelError = L"Ошибка получения координат модели начальной вертикальной отметки";
const std::wstring kPicketNumberMissingMessage = L"Номер пикета в ведомости координат не задан";
const std::wstring kAbsoluteMarkMissingMessage = L"Абсолютная отметка не задана в ведомости координат";

const std::wstring kPicketUndefinedText = L"Пикет/отметка не заданы";
const std::wstring kUndefinedValueText = L"Не определено";
// With picket 0+00.00 and mark 8.20 the caption reads "Пикет: 0+00.00 ; отметка: 8.20"; either
// part can be replaced by kUndefinedValueText.
const std::wstring kPicketCaptionPrefix = L"Пикет: ";
const std::wstring kMarkCaptionPrefix = L"отметка: ";

} // namespace kv
