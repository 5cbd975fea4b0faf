/*
 * Defines the program's settings as typed constants, each tying a group and a key to a default
 * value, and builds the name of the ini file. A setting is defined once as a `Setting<T>`, with
 * its default colour taken from the private constants where it has one, and is then listed by
 * address in `kSettingsTable`, so that code can walk the settings without naming them. The objects
 * at the end bundle related settings, such as a background choice and its colour, under one name.
 * A new setting therefore needs a definition and a table entry, and sometimes a place in a bundle.
 */
#include "constants/settings_keys.h"

#include "constants/modules.h"

namespace kv {

// Puts `kVersionSuffix` between a fixed stem and ".ini". The result is a bare file name without a
// folder, so the caller decides where the file lies. A changed suffix yields a different name, and
// values saved under the previous name stay behind in that other file.
QString settingsFileName()
{
    return QStringLiteral("kelvora") + kVersionSuffix + QStringLiteral(".ini");
}

namespace {

// The unnamed namespace keeps these colours private to this file. They stand above the settings
// because initialisation runs from top to bottom and the settings take them as defaults. Editing
// one reaches several settings at once: `kRed` and `kBlue` each serve four graph colours, `kWhite`
// three backgrounds.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
// The components are red, green and blue, from 0 to 255, so sand is yellow, loam dark red, sandy
// loam magenta and clay an orange brown. Each of the four is the default in both the
// `PatternSection` and the `Igk` group.
const QColor kSandColour(255, 255, 0);
const QColor kLoamColour(128, 0, 0);
const QColor kSandyLoamColour(255, 0, 255);
const QColor kClayColour(200, 100, 0);

} // namespace

// The arguments are the group, the key, the default and, where given, the storage mode. The key
// repeats the constant's name without the k and with a small first letter: `kReportLanguage` has
// "reportLanguage". Names are unique within the namespace, so keys formed this way cannot collide.
// The key string identifies a stored value: renaming the constant does not disturb saved files,
// while editing the string cuts the setting off from what was saved under the old one.
const Setting<std::wstring> kProjectPath{"", "projectPath", L""};
// Fusion is the Qt style that does not depend on the platform, so this default can be created on
// any system; some other Qt styles exist on one platform only.
const Setting<std::wstring> kVisualStyleName{"", "visualStyleName", L"Fusion"};
const Setting<int> kReportLanguage{"", "reportLanguage", 0};
// The switch and the number are separate settings: `kTimer` has its default of 10 even while the
// switch is off.
const Setting<bool> kIsSetTimer{"", "isSetTimer", false};
const Setting<int> kTimer{"", "timer", 10};
// Names its storage mode, where most entries leave the argument out and take the default of
// `Setting`. It still has a key and a place in `kSettingsTable`, so being in the table does not
// show that a setting belongs in the file; code that walks the table has to go by the mode.
const Setting<bool> kShowUkrainianReport{"", "showUkrainianReport", true, SettingStorage::MemoryOnly};
const Setting<bool> kIsLog{"", "isLog", false};
const Setting<int> kTypeObject{"", "typeObject", 1};
// The one entry with `WrittenOnly`. The mode is part of the definition, so dropping the argument
// would compile and silently turn this into an ordinary setting.
const Setting<bool> kIsShowTypeObject{"", "isShowTypeObject", true, SettingStorage::WrittenOnly};

const Setting<bool> kIsNameIgeNearHoleSection{"Section", "isNameIgeNearHoleSection", false};
const Setting<bool> kIsBlueLabelSection{"Section", "isBlueLabelSection", false};
const Setting<bool> kIsBlueLineSection{"Section", "isBlueLineSection", false};
const Setting<bool> kIsSceletonSection{"Section", "isSceletonSection", false};
const Setting<bool> kIsLensesSection{"Section", "isLensesSection", false};
const Setting<bool> kIsNumberTestsSection{"Section", "isNumberTestsSection", false};
const Setting<int> kFormConturIgeSection{"Section", "formConturIgeSection", 0};
const Setting<int> kConventionsCellHeightSection{"Section", "conventionsCellHeightSection", 10};
// From here to the side colour come the section's graph settings: two flags, a choice kept as a
// number and two colours. The `CrossSection` group repeats the set under its own keys with equal
// defaults, so the two start out alike but are stored apart, and a changed default here does not
// reach the profiles.
const Setting<bool> kIsStaticGraphSection{"Section", "isStaticGraphSection", true};
const Setting<int> kStaticGraphSectionValues{"Section", "staticGraphSectionValues", 0};
const Setting<bool> kIsStaticGraphColorCheckSection{"Section", "isStaticGraphColorCheckSection", true};
const Setting<QColor> kStaticGraphColorForeheadColor{"Section", "staticGraphColorForeheadColor", kRed};
const Setting<QColor> kStaticGraphColorSideColor{"Section", "staticGraphColorSideColor", kBlue};
const Setting<int> kBackgroundSection{"Section", "backgroundSection", 0};
const Setting<QColor> kChooseBackgroundSectionColor{"Section", "chooseBackgroundSectionColor", kWhite};
const Setting<bool> kIsSectionEditorActivated{"Section", "isSectionEditorActivated", false};
const Setting<bool> kIsSectionEditorLocal{"Section", "isSectionEditorLocal", true};
// The editor has its own background choice and colour, independent of `kBackgroundSection` and
// `kChooseBackgroundSectionColor`, although both pairs start with the same values.
const Setting<int> kBackgroundSectionEditor{"Section", "backgroundSectionEditor", 0};
const Setting<QColor> kChooseBackgroundSectionEditorColor{"Section", "chooseBackgroundSectionEditorColor",
                                                          kWhite};
// This and the next setting are the only ones of type `double`. The template argument fixes the
// type of the value, so an `int` setting that should take fractions needs its type changed as well
// as its default, along with the code that reads it.
const Setting<double> kPowerSectionEditor{"Section", "powerSectionEditor", 0.1};
const Setting<double> kDistanceSectionEditor{"Section", "distanceSectionEditor", 1.0};
const Setting<bool> kIsArrow{"Section", "isArrow", true};
const Setting<int> kCrosshairSizeSectionEditor{"Section", "crosshairSizeSectionEditor", 0};
const Setting<bool> kIsShowHatch{"Section", "isShowHatch", true};
const Setting<int> kCountPolylinePoints{"Section", "countPolylinePoints", 50};

// The three flags start switched off, yet the soil colours after them have defaults of their own,
// so a colour is defined whatever the flags say.
const Setting<bool> kIsPatternSectionActivated{"PatternSection", "isPatternSectionActivated", false};
const Setting<bool> kIsPatternSectionColorCheck{"PatternSection", "isPatternSectionColorCheck", false};
const Setting<bool> kIsPatternSectionConventionsColor{"PatternSection", "isPatternSectionConventionsColor",
                                                      false};
const Setting<QColor> kPatternSectionColorSand{"PatternSection", "patternSectionColorSand", kSandColour};
const Setting<QColor> kPatternSectionColorLoam{"PatternSection", "patternSectionColorLoam", kLoamColour};
const Setting<QColor> kPatternSectionColorSandyLoam{"PatternSection", "patternSectionColorSandyLoam",
                                                    kSandyLoamColour};
const Setting<QColor> kPatternSectionColorClay{"PatternSection", "patternSectionColorClay", kClayColour};

// The profile settings live in the group "CrossSection", not in "Section", although their
// constants speak of profiles. Just these first two have a key for each direction; the test
// numbers and graph settings below have one key each, so the longitudinal and the transverse
// profile cannot hold different values for them.
const Setting<int> kLongitudinalProfile{"CrossSection", "longitudinalProfile", 0};
const Setting<int> kTransverseProfile{"CrossSection", "transverseProfile", 0};
const Setting<bool> kIsNumberTestsProfile{"CrossSection", "isNumberTestsProfile", false};
const Setting<bool> kIsStaticGraphProfileCheck{"CrossSection", "isStaticGraphProfileCheck", true};
const Setting<int> kStaticGraphProfileValues{"CrossSection", "staticGraphProfileValues", 0};
const Setting<bool> kIsStaticGraphChoosedProfileColor{"CrossSection", "isStaticGraphChoosedProfileColor",
                                                      true};
const Setting<QColor> kStaticGraphColorForeheadProfileColor{"CrossSection",
                                                            "staticGraphColorForeheadProfileColor", kRed};
const Setting<QColor> kStaticGraphColorSideProfileColor{"CrossSection", "staticGraphColorSideProfileColor",
                                                        kBlue};

// Each kind of drawing has its own hatching scale. The column starts at 15 and the other three at
// 25, so they should not be folded into one setting without choosing which default wins.
const Setting<int> kScaleHatchingColumn{"ScaleHatching", "scaleHatchingColumn", 15};
const Setting<int> kScaleHatchingSection{"ScaleHatching", "scaleHatchingSection", 25};
const Setting<int> kScaleHatchingLongitudinalProfile{"ScaleHatching", "scaleHatchingLongitudinalProfile", 25};
const Setting<int> kScaleHatchingTransverseProfile{"ScaleHatching", "scaleHatchingTransverseProfile", 25};

const Setting<int> kDigitalModel{"DigitalModel", "digitalModel", 0};

const Setting<bool> kIsActiveSameScaleCompressGraphLabotatory{
    "Laboratory", "isActiveSameScaleCompressGraphLabotatory", false};
const Setting<bool> kIsScaleGranGraphLaboratory{"Laboratory", "isScaleGranGraphLaboratory", false};
const Setting<bool> kIsSaveLastMethodLaboratory{"Laboratory", "isSaveLastMethodLaboratory", false};
// Both smoothing flags default to true, unlike the three flags above them, so smoothing is on
// until a value says otherwise.
const Setting<bool> kIsSmoothingGranLaboratory{"Laboratory", "isSmoothingGranLaboratory", true};
const Setting<bool> kIsSmoothingSwellingLaboratory{"Laboratory", "isSmoothingSwellingLaboratory", true};
const Setting<int> kGranGostLaboratory{"Laboratory", "granGostLaboratory", 1};
// The second of the two `MemoryOnly` entries, beside `kShowUkrainianReport`. Its group and key are
// filled in all the same, which keeps it uniform with its neighbours in the table.
const Setting<int> kCompressionInputUnit{"Laboratory", "compressionInputUnit", 1, SettingStorage::MemoryOnly};

const Setting<int> kTypeGraphStatic{"Static", "typeGraphStatic", 1};
// Defaults differ between groups even where the names match: blue labels and coloured graphs start
// on here and off in `Igk`, and the grid choice starts at 1 here and 0 there. Copying a line from
// one group to another therefore needs a look at its default too.
const Setting<bool> kIsBlueLabelStatic{"Static", "isBlueLabelStatic", true};
const Setting<bool> kIsColorGraphStatic{"Static", "isColorGraphStatic", true};
const Setting<QColor> kStaticGraphColorForeheadStaticColor{"Static", "staticGraphColorForeheadStaticColor",
                                                           kRed};
const Setting<QColor> kStaticGraphColorSideStaticColor{"Static", "staticGraphColorSideStaticColor", kBlue};
const Setting<int> kGridGraphStatic{"Static", "gridGraphStatic", 1};
const Setting<int> kIgeConturStatic{"Static", "igeConturStatic", 0};
const Setting<int> kTypeDocStatic{"Static", "typeDocStatic", 1};

const Setting<bool> kIsValuesSwellIge{"Ige", "isValuesSwellIge", false};
const Setting<bool> kIsValuesAngleFrictionIge{"Ige", "isValuesAngleFrictionIge", false};
const Setting<bool> kIsValuesModulDefIge{"Ige", "isValuesModulDefIge", false};
const Setting<bool> kIsValuesGravityIge{"Ige", "isValuesGravityIge", false};
const Setting<bool> kIsGranCurveCheckIge{"Ige", "isGranCurveCheckIge", false};
// Starts on while `kIsGranCurveCheckIge` above starts off; the two are stored independently, and
// neither definition forces the other.
const Setting<bool> kIsGranCurveSplainIge{"Ige", "isGranCurveSplainIge", true};
const Setting<bool> kIsGenManualValuesCheckIge{"Ige", "isGenManualValuesCheckIge", true};

const Setting<bool> kIsBlueLabelIgk{"Igk", "isBlueLabelIgk", false};
const Setting<bool> kIsColorPatternIgk{"Igk", "isColorPatternIgk", false};
// The same four soils as in `PatternSection`, under separate keys. Only the defaults are shared: a
// sand colour changed for the section leaves this one as it was.
const Setting<QColor> kPatternIgkColorSand{"Igk", "patternIgkColorSand", kSandColour};
const Setting<QColor> kPatternIgkColorLoam{"Igk", "patternIgkColorLoam", kLoamColour};
const Setting<QColor> kPatternIgkColorSandyLoam{"Igk", "patternIgkColorSandyLoam", kSandyLoamColour};
const Setting<QColor> kPatternIgkColorClay{"Igk", "patternIgkColorClay", kClayColour};
const Setting<bool> kIsColorGraphIgk{"Igk", "isColorGraphIgk", false};
const Setting<QColor> kStaticGraphColorForeheadIgkColor{"Igk", "staticGraphColorForeheadIgkColor", kRed};
const Setting<QColor> kStaticGraphColorSideIgkColor{"Igk", "staticGraphColorSideIgkColor", kBlue};
const Setting<int> kGridGraphIgk{"Igk", "gridGraphIgk", 0};
const Setting<int> kKvIndexIgk{"Igk", "kvIndexIgk", 0};
const Setting<bool> kIsNumberTestsIgk{"Igk", "isNumberTestsIgk", false};
const Setting<bool> kIsCloseFileIgk{"Igk", "isCloseFileIgk", false};
const Setting<bool> kIsFormColIgk{"Igk", "isFormColIgk", false};
// Keeps its default of 5 although `kIsFormColIgk` starts off, so a number is defined whether or
// not the flag is set.
const Setting<int> kFormColNumberColIgk{"Igk", "formColNumberColIgk", 5};
const Setting<int> kBackgroundIgk{"Igk", "backgroundIgk", 0};
const Setting<QColor> kChooseBackgroundIgkColor{"Igk", "chooseBackgroundIgkColor", kWhite};

// The group is called "CommonSubsidence", longer than the ending of the constants suggests; a
// lookup by text has to use that exact group.
const Setting<int> kTypeCalcSubsidence{"CommonSubsidence", "typeCalcSubsidence", 0};
const Setting<bool> kIsSmoothingGraphSubsidence{"CommonSubsidence", "isSmoothingGraphSubsidence", true};

// Lists each setting defined above, in the order of the definitions, including those with a
// special storage mode. `AnySetting` lets pointers to settings of different types, text, numbers,
// flags and colours, share one vector. The pointers stay valid because the settings live as long
// as the program. Nothing ties a definition to its entry: a setting left out here still compiles
// and works by name, but code that walks the table will miss it. Initialisers in other files must
// not read the table, as the order between files is not fixed and it may still be empty.
const std::vector<AnySetting> kSettingsTable{&kProjectPath,
                                             &kVisualStyleName,
                                             &kReportLanguage,
                                             &kIsSetTimer,
                                             &kTimer,
                                             &kShowUkrainianReport,
                                             &kIsLog,
                                             &kTypeObject,
                                             &kIsShowTypeObject,
                                             &kIsNameIgeNearHoleSection,
                                             &kIsBlueLabelSection,
                                             &kIsBlueLineSection,
                                             &kIsSceletonSection,
                                             &kIsLensesSection,
                                             &kIsNumberTestsSection,
                                             &kFormConturIgeSection,
                                             &kConventionsCellHeightSection,
                                             &kIsStaticGraphSection,
                                             &kStaticGraphSectionValues,
                                             &kIsStaticGraphColorCheckSection,
                                             &kStaticGraphColorForeheadColor,
                                             &kStaticGraphColorSideColor,
                                             &kBackgroundSection,
                                             &kChooseBackgroundSectionColor,
                                             &kIsSectionEditorActivated,
                                             &kIsSectionEditorLocal,
                                             &kBackgroundSectionEditor,
                                             &kChooseBackgroundSectionEditorColor,
                                             &kPowerSectionEditor,
                                             &kDistanceSectionEditor,
                                             &kIsArrow,
                                             &kCrosshairSizeSectionEditor,
                                             &kIsShowHatch,
                                             &kCountPolylinePoints,
                                             &kIsPatternSectionActivated,
                                             &kIsPatternSectionColorCheck,
                                             &kIsPatternSectionConventionsColor,
                                             &kPatternSectionColorSand,
                                             &kPatternSectionColorLoam,
                                             &kPatternSectionColorSandyLoam,
                                             &kPatternSectionColorClay,
                                             &kLongitudinalProfile,
                                             &kTransverseProfile,
                                             &kIsNumberTestsProfile,
                                             &kIsStaticGraphProfileCheck,
                                             &kStaticGraphProfileValues,
                                             &kIsStaticGraphChoosedProfileColor,
                                             &kStaticGraphColorForeheadProfileColor,
                                             &kStaticGraphColorSideProfileColor,
                                             &kScaleHatchingColumn,
                                             &kScaleHatchingSection,
                                             &kScaleHatchingLongitudinalProfile,
                                             &kScaleHatchingTransverseProfile,
                                             &kDigitalModel,
                                             &kIsActiveSameScaleCompressGraphLabotatory,
                                             &kIsScaleGranGraphLaboratory,
                                             &kIsSaveLastMethodLaboratory,
                                             &kIsSmoothingGranLaboratory,
                                             &kIsSmoothingSwellingLaboratory,
                                             &kGranGostLaboratory,
                                             &kCompressionInputUnit,
                                             &kTypeGraphStatic,
                                             &kIsBlueLabelStatic,
                                             &kIsColorGraphStatic,
                                             &kStaticGraphColorForeheadStaticColor,
                                             &kStaticGraphColorSideStaticColor,
                                             &kGridGraphStatic,
                                             &kIgeConturStatic,
                                             &kTypeDocStatic,
                                             &kIsValuesSwellIge,
                                             &kIsValuesAngleFrictionIge,
                                             &kIsValuesModulDefIge,
                                             &kIsValuesGravityIge,
                                             &kIsGranCurveCheckIge,
                                             &kIsGranCurveSplainIge,
                                             &kIsGenManualValuesCheckIge,
                                             &kIsBlueLabelIgk,
                                             &kIsColorPatternIgk,
                                             &kPatternIgkColorSand,
                                             &kPatternIgkColorLoam,
                                             &kPatternIgkColorSandyLoam,
                                             &kPatternIgkColorClay,
                                             &kIsColorGraphIgk,
                                             &kStaticGraphColorForeheadIgkColor,
                                             &kStaticGraphColorSideIgkColor,
                                             &kGridGraphIgk,
                                             &kKvIndexIgk,
                                             &kIsNumberTestsIgk,
                                             &kIsCloseFileIgk,
                                             &kIsFormColIgk,
                                             &kFormColNumberColIgk,
                                             &kBackgroundIgk,
                                             &kChooseBackgroundIgkColor,
                                             &kTypeCalcSubsidence,
                                             &kIsSmoothingGraphSubsidence};

// Each pair couples the number of a background choice with the colour setting of the same drawing.
// The member types differ, so swapping the two does not compile, but mixing the section's choice
// with the editor's colour would.
const BackgroundSettings kSectionBackground{kBackgroundSection, kChooseBackgroundSectionColor};
const BackgroundSettings kSectionEditorBackground{kBackgroundSectionEditor,
                                                  kChooseBackgroundSectionEditorColor};
const BackgroundSettings kIgkBackground{kBackgroundIgk, kChooseBackgroundIgkColor};
// Gathers the three pairs for code that treats them alike. It holds pointers to the objects just
// above, so a new pair has to be added here by hand.
const std::vector<const BackgroundSettings*> kBackgroundSettings{&kSectionBackground,
                                                                 &kSectionEditorBackground, &kIgkBackground};

// The order is sand, loam, sandy loam, clay. All four are colour settings, so the compiler would
// accept two in the wrong places and the soils would simply trade colours.
const SoilColourSettings kSectionSoilColours{kPatternSectionColorSand, kPatternSectionColorLoam,
                                             kPatternSectionColorSandyLoam, kPatternSectionColorClay};
const SoilColourSettings kIgkSoilColours{kPatternIgkColorSand, kPatternIgkColorLoam,
                                         kPatternIgkColorSandyLoam, kPatternIgkColorClay};

// In each of the four bundles the forehead colour comes first and the side colour second, by
// default red and blue. Both have the same type, so a swap would go unnoticed by the compiler.
const GraphColourSettings kSectionGraphColours{kStaticGraphColorForeheadColor, kStaticGraphColorSideColor};
const GraphColourSettings kProfileGraphColours{kStaticGraphColorForeheadProfileColor,
                                               kStaticGraphColorSideProfileColor};
// Belongs to the "Static" group alone. The words "static graph" also occur in the setting names of
// the section, the profiles and `Igk`, which have their own bundles here.
const GraphColourSettings kStaticGraphColours{kStaticGraphColorForeheadStaticColor,
                                              kStaticGraphColorSideStaticColor};
const GraphColourSettings kIgkGraphColours{kStaticGraphColorForeheadIgkColor, kStaticGraphColorSideIgkColor};

} // namespace kv
