/*
 * Supplies fixed Russian wording and a few symbol characters as constants that are built once and
 * then only read. A const object at namespace scope is private to its file by default; the extern
 * declarations in the included header are what let other files link to these. The objects are
 * built from top to bottom, so the map here can copy a caption defined above it. Across files that
 * order is not fixed, so a static initialiser elsewhere may run before these texts exist.
 */
#include "constants/captions.h"

namespace kv {

const std::wstring kPointNameCaption = L"Имя точки";
const std::wstring kTypeCaption = L"Тип";
const std::wstring kXCaption = L"X,(м)";
const std::wstring kYCaption = L"Y,(м)";
const std::wstring kAbsoluteElevationCaption = L"Абсолютная отметка(м)";
const std::wstring kRelativeElevationCaption = L"Относительная отметка(м)";
const std::wstring kAbsoluteElevationShort = L"Абс. отметка";
const std::wstring kProfileTypeCaption = L"Тип профиля";
const std::wstring kBoreholeTypeCaption = L"Тип скв.";
const std::wstring kLeftCaption = L"Влево";
const std::wstring kRightCaption = L"Вправо";
const std::wstring kLongitudinalCaption = L"Продольный";
const std::wstring kCrossCaption = L"Поперечный";
const std::wstring kProfileBothShort = L"Прод. и попереч.";
const std::wstring kNoProfileCaption = L"Без профиля";
const std::wstring kCartographicShort = L"Карт.";
const std::wstring kGeologyShort = L"Геол.";

// Key 1 copies its caption, so the map has to stay below kPointNameCaption; above it, it would
// read a string not yet constructed. The elevation texts carry no unit: key 2 lacks the "(м)" that
// ends kAbsoluteElevationCaption.
const std::map<int, std::wstring> kPointElevationHeadings{
    {0, L""},
    {1, kPointNameCaption},
    {2, L"Абсолютная отметка"},
    {3, L"Планировочная отметка"},
};

const std::wstring kDepthCaption = L"Глубина";
const std::wstring kIgeCaption = L"ИГЭ";
const std::wstring kSampleCodeCaption = L"Код пробы";
const std::wstring kSamplingDepthCaption = L"Глубина отбора";
const std::wstring kCodeCaption = L"Код";
const std::wstring kSampleTypeCaption = L"Тип пробы";
const std::wstring kMeasureDateCaption = L"Дата замера";
const std::wstring kNumberCaption = L"Номер";
const std::wstring kSampleCaption = L"Проба";
const std::wstring kExcavationCaption = L"Выработка";
const std::wstring kLabNumberCaption = L"Лаб.№";

const std::wstring kFractionBoundsHeading = L"Границы фракций ( мм )";
const std::wstring kParticleContentHeading = L"Содержание частиц ( % )";
const std::wstring kCumulativeCurveHeading = L"Интегральная кривая ( % )";
const std::wstring kConventionalHeading = L"Условные";
const std::wstring kPhysicalPropertyNameHeading = L"Наименование физических свойств";
const std::wstring kValueHeading = L"Значение";
const std::wstring kLoadsHeading = L"Нагрузки ( МПа )";
const std::wstring kLoadHeading = L"Нагрузка ( МПа )";
const std::wstring kShearResistanceHeading = L"Сопротивление сдвгу ( МПа )";
const std::wstring kSampleDiameterHeading = L"Диаметр образца (см)";
const std::wstring kSampleHeightHeading = L"Высота образца (см)";
// A comparison of whole texts treats this and kSampleHeightHeading as different headings, although
// they read the same.
const std::wstring kSampleHeightSpacedHeading = L"Высота образца ( см )";
const std::wstring kSampleMoistureHeading = L"Влажность образца (д.е.)";
const std::wstring kSampleVolumeHeading = L"Объем образца (см3)";
const std::wstring kSampleWeightHeading = L"Вес образца (г)";
const std::wstring kDryingStageHeading = L"Этап сушки";
// The line feed splits this heading, and the next one, into two lines, and it counts as one
// character when the text is compared or measured.
const std::wstring kRelativeSwellingHeading = L"Относительная\nнабухаемость образца ( см )";
const std::wstring kAbsoluteSwellingHeading = L"Набухание образца\nабсолютное ( см )";
const std::wstring kLoadUnloadShort = L"Н/У";
// Some of these capitals look like Latin ones: Н like H, К like K, С like C. Their code points
// differ, so text typed with the Latin letter does not compare equal.
const std::wstring kLetterI = L"И";
const std::wstring kLetterN = L"Н";
const std::wstring kLetterK = L"К";
const std::wstring kLetterG = L"Г";
const std::wstring kLetterF = L"Ф";
const std::wstring kLetterS = L"С";

const std::wstring kSoilTypesHeading = L"Типы грунта";
const std::wstring kKVIndexHeading = L"Геоиндекс";
const std::wstring kSoilDescriptionHeading = L"Описание грунта";
const std::wstring kHatchTypeHeading = L"Тип штриховки";

const std::wstring kConsistencyContourName = L"Контур консистенции";
const std::wstring kIgeContourName = L"Контур ИГЭ";
const std::wstring kLithologyContourName = L"Контур литологии";
const std::wstring kLineName = L"Линия";
const std::wstring kPolylineName = L"Полилиния";
const std::wstring kSplineName = L"Сплайн";

const std::wstring kDefaultSectionName = L"Разрез 0-0'";
const std::wstring kPropertiesCaption = L"Свойства";
const std::wstring kCalculationCaption = L"Расчет";
const std::wstring kStaticGraphTitle = L"График статического зондирования";

const std::wstring kMinDistanceMessage = L"Минимальное расстояние не должно быть меньше ";
const std::wstring kPointOutsideContourMessage = L"Точка выходит за пределы контура!";
const std::wstring kMinLayerThicknessMessage = L"Мощность слоя не должна быть меньше: ";
const std::wstring kUnknownErrorMessage = L"Неизвестная ошибка!";

const std::wstring kEmptyText;
const std::wstring kApostropheText = L"'";
const std::wstring kExclamationText = L"!";
const std::wstring kPlusText = L"+";
// Below, characters outside ASCII are written by code point, which keeps them independent of the
// encoding the source is read in.
const std::wstring kBulletText = L"\u2022";
const std::wstring kCharacterD6 = L"\u00D6";
const std::wstring kCharacterA5 = L"\u00A5";
const std::wstring kCharacterFe = L"\u00FE";
const std::wstring kCharacter6f = L"o";
// Unicode has a control code here, so a sign appears only in a font that assigns a glyph to this
// position.
const std::wstring kCharacter88 = L"\u0088";

} // namespace kv
