/*
 * Holds the Russian wording of the section pages: tab titles, buttons, default layer names,
 * questions and error messages. Some strings are complete texts, while others are pieces that get
 * joined with a name or a number, so the blanks, colons and full stops at their ends are part of
 * the result. The included header matters to the linker: a `const` at namespace scope is private
 * to its file unless an `extern` declaration comes first.
 */
#include "constants/section_texts.h"

namespace kv {

// Tab titles double as identifiers, so two tabs of one window must not share a wording. Code that
// compares a title should use the constant, which keeps the comparison in step when the text is
// edited.
const std::wstring kWithoutTerrainModelCaption = L"Без использования ЦММ";
const std::wstring kWithTerrainModelCaption = L"С использованием ЦММ";
const std::wstring kLongitudinalProfileCaption = L"Продольный профиль";
const std::wstring kCrossProfileCaption = L"Поперечный профиль";
const std::wstring kExcavationsTabCaption = L"Выработки";
const std::wstring kReliefTabCaption = L"Рельеф";
const std::wstring kEditorCaption = L"Редактор";
const std::wstring kCadCaption = L"CAD";
// Joined with `kCadCaption` it reads "Формирование разрезов:  CAD".
const std::wstring kSectionOutputLabel = L"Формирование разрезов:  ";
const std::wstring kSectionParametersCaption = L"Параметры разрезов";

const std::wstring kSectionListCaption = L"Список разрезов";
const std::wstring kAddCaption = L"Добавить";
const std::wstring kChangeCaption = L"Изменить";
const std::wstring kDeleteCaption = L"Удалить";
const std::wstring kDeleteAllCaption = L"Удалить все";
const std::wstring kViewCaption = L"Просмотреть";
const std::wstring kBuildCaption = L"Формировать";
const std::wstring kAllCaption = L"Все";
const std::wstring kAbortCaption = L"Прервать";
const std::wstring kViewAllCaption = L"Просмотреть все";

const std::wstring kTerrainModelLoadCaption = L"Загрузка цифровой модели местности";
const std::wstring kTerrainModelFileCaption = L"Наименование файла цифровой модели";
const std::wstring kModelLevelsCaption = L"Список уровней выбранной модели";
const std::wstring kLoadCaption = L"Загрузить";
const std::wstring kContinueCaption = L"Продолжить";
const std::wstring kNoLevelsItem = L"Без уровней";
const std::wstring kNoModelText = L"Модель не задана";
const std::wstring kReliefReadIntervalCaption = L"Интервал считывания рельефа с ЦММ через";
const std::wstring kShowReliefCaption = L"Показать рельеф";
const std::wstring kShowHideCaption = L"Показать/скрыть";
const std::wstring kZoomWindowCaption = L"Зуммирование рамкой";
const std::wstring kZoomExtentsCaption = L"Зуммирование до границ модели";

const std::wstring kSectionOnOneLevelCaption = L"Разрез на одном уровне";
const std::wstring kSectionLayerNamesCaption = L"Наименования слоев, на которых находится разрез";
const std::wstring kStaticGraphLayerCaption = L"Наименование слоя для графика стат.зондирования";
// These four names end up as data in a project's drawing, not as labels. Editing one affects just
// the projects that store no layer name of their own.
const std::wstring kDefaultLineLayerName = L"Геология_линии";
const std::wstring kDefaultHatchLayerName = L"Геология_штриховка";
const std::wstring kDefaultTextLayerName = L"Геология_текст";
const std::wstring kDefaultGraphLayerName = L"Продольный_геология_график";

const std::wstring kLeftExcavationCodeCaption = L"Код левой выработки";
const std::wstring kRightExcavationCodeCaption = L"Код правой выработки";
const std::wstring kExcavationElevationCaption = L"Отметка для выработки";
const std::wstring kIncrementColumnTitle = L"Приращение (м)";
const std::wstring kRelativeElevationColumnTitle = L"Относительная отметка (м)";

// The blank at the end lets the number follow directly: number 3 gives "Разрез: 3 - 3'".
const std::wstring kSectionPrefix = L"Разрез: ";
const std::wstring kOleLogFileName = L"ole.log";
// Must stay below `kOleLogFileName`: objects in one file are initialised from top to bottom, and
// above it this line would read a string not yet constructed. The result is "Ошибка создания
// файла: ole.log".
const std::wstring kOleLogCreateError = L"Ошибка создания файла: " + kOleLogFileName;

const std::wstring kSectionNameExistsMessage = L"Наименование разреза уже есть в списке!";
const std::wstring kSectionRenameExistsMessage =
    L"Ошибка изменения наименования разреза. Разрез с таким именем уже существует!";
const std::wstring kSectionNotSelectedMessage = L"Наименование разреза не выбрано!";
const std::wstring kChooseExcavationsMessage = L"Необходимо выбрать выработки для разреза!";
const std::wstring kDeleteSectionQuestion =
    L"Хотите удалить выбранный разрез из списка инженерно-геологических разрезов?";
const std::wstring kDeleteAllSectionsQuestion =
    L"Хотите удалить текущий список инженерно-геологических разрезов?";
const std::wstring kSectionQuestionTitle = L"Инженерно-геологический разрез";
const std::wstring kSaveSectionParametersCaption = L"Сохранить параметры разрезва";
const std::wstring kSectionCalcError = L"Ошибка расчета разреза!";
const std::wstring kCalcControllerError = L"Ошибка CalcController!";
const std::wstring kColumnControllerError = L"Ошибка ColumnController!";
const std::wstring kModeInitError = L"Ошибка инициализации режима!";
const std::wstring kChooseReliefLevelsMessage = L"Выберите уровни, на которых находится рельеф";
// The compiler joins the two literals without a separator, so the blank after "Для" is what keeps
// the words apart.
const std::wstring kForeignObjectsWarning = L"В загруженной модели есть объекты надстройки САПР! Для "
                                            L"корректной загрузки их необходимо сконвертировать в блоки.";
const std::wstring kModelLoadUnknownError = L"Неизвестная ошибка при загрузке модели!";
const std::wstring kIncrementRequiredMessage = L"Приращение должно быть задано!";
// For example, increments of 20 and 35 add up to 55, too much for excavations 50 apart.
const std::wstring kIncrementsTooLongMessage = L"Сумма приращений больше расстояния между выработками!";
const std::wstring kOpenModelFileCaption = L"Открыть файл";
// Qt's file dialog takes the patterns from the parentheses, separated by blanks; the word before
// them is just the label. A second filter would follow after ";;".
const std::wstring kModelFileFilter = L"Drawing (*.dxf *.dwg)";
// With a file called a.dwg the two pieces read "Файл: a.dwg не найден!", both blanks coming from
// the pieces.
const std::wstring kModelFileMissingPrefix = L"Файл: ";
const std::wstring kModelFileMissingSuffix = L" не найден!";
const std::wstring kReliefExcavationsCaption = L"Выработки для рельефа";
const std::wstring kReliefDistanceCaption = L"Расстояние";

const std::wstring kSectionNameMissingMessage = L"Наименование разреза не задано!";
const std::wstring kEmptyBoreholeListMessage = L"Список скважин для разоеза пуст: ";
const std::wstring kNoLithologyMessage = L"Нет литологии для: ";
// Opens with a full stop because it closes the sentence begun by `kNoLithologyMessage`.
const std::wstring kBuildImpossibleSuffix = L". Формирование не возможно!";

const std::wstring kSectionTabCaption = L"Разрез";
const std::wstring kSectionScaleCaption = L"Масштаб по разрезу";
// The label carries the "1:" of the ratio, so the value that goes with it is the denominator
// alone: 100 stands for 1:100.
const std::wstring kVerticalScaleCaption = L"Вертикальный 1:";
const std::wstring kHorizontalScaleCaption = L"Горизонтальный 1:";

const std::wstring kLayerBottomCaption = L"Подошва слоя";

} // namespace kv
