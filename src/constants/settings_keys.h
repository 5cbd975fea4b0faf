#pragma once

#include <QColor>
#include <QString>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kv {

// Every setting of the program is one typed key in this file: its INI group (empty for the top
// level of the file), its key and the value it has until the user changes it. The settings store
// reads and writes them by these keys; the settings pages show and change them by the same keys.

/// Whether the settings file holds a key.
enum class SettingStorage {
    File,        ///< read and written
    WrittenOnly, ///< written but never read: every start begins with the default
    MemoryOnly   ///< kept for the run only
};

template <class T>
struct Setting
{
    std::string_view group; ///< empty: the top level of the file
    std::string_view key;
    T defaultValue;
    SettingStorage storage = SettingStorage::File;

    /// The key as the settings file knows it, "group/key" or the key alone.
    QString path() const
    {
        const QString name = QString::fromLatin1(key.data(), int(key.size()));
        return group.empty() ? name : QString::fromLatin1(group.data(), int(group.size())) + '/' + name;
    }
};

/// Any key of the table.
using AnySetting = std::variant<const Setting<bool>*, const Setting<int>*, const Setting<double>*,
                                const Setting<std::wstring>*, const Setting<QColor>*>;

/// "kelvora19.ini", the settings file's name in the user's data folder.
QString settingsFileName();

// Top level of the file
/// The folder that holds the projects folder; paths keep "/". Empty here: opening the store gives
/// an empty one the default projects folder (platform/paths.h).
extern const Setting<std::wstring> kProjectPath;
extern const Setting<std::wstring> kVisualStyleName;
extern const Setting<int> kReportLanguage;
extern const Setting<bool> kIsSetTimer;
extern const Setting<int> kTimer;
extern const Setting<bool> kShowUkrainianReport;
extern const Setting<bool> kIsLog;
extern const Setting<int> kTypeObject;
/// True while no project is open; never read from the file.
extern const Setting<bool> kIsShowTypeObject;

// Group "Section"
extern const Setting<bool> kIsNameIgeNearHoleSection;
extern const Setting<bool> kIsBlueLabelSection;
extern const Setting<bool> kIsBlueLineSection;
extern const Setting<bool> kIsSceletonSection;
extern const Setting<bool> kIsLensesSection;
extern const Setting<bool> kIsNumberTestsSection;
extern const Setting<int> kFormConturIgeSection;
extern const Setting<int> kConventionsCellHeightSection;
extern const Setting<bool> kIsStaticGraphSection;
extern const Setting<int> kStaticGraphSectionValues;
extern const Setting<bool> kIsStaticGraphColorCheckSection;
extern const Setting<QColor> kStaticGraphColorForeheadColor;
extern const Setting<QColor> kStaticGraphColorSideColor;
extern const Setting<int> kBackgroundSection;
extern const Setting<QColor> kChooseBackgroundSectionColor;
extern const Setting<bool> kIsSectionEditorActivated;
extern const Setting<bool> kIsSectionEditorLocal;
extern const Setting<int> kBackgroundSectionEditor;
extern const Setting<QColor> kChooseBackgroundSectionEditorColor;
extern const Setting<double> kPowerSectionEditor;
extern const Setting<double> kDistanceSectionEditor;
extern const Setting<bool> kIsArrow;
extern const Setting<int> kCrosshairSizeSectionEditor;
extern const Setting<bool> kIsShowHatch;
extern const Setting<int> kCountPolylinePoints;

// Group "PatternSection"
extern const Setting<bool> kIsPatternSectionActivated;
extern const Setting<bool> kIsPatternSectionColorCheck;
extern const Setting<bool> kIsPatternSectionConventionsColor;
extern const Setting<QColor> kPatternSectionColorSand;
extern const Setting<QColor> kPatternSectionColorLoam;
extern const Setting<QColor> kPatternSectionColorSandyLoam;
extern const Setting<QColor> kPatternSectionColorClay;

// Group "CrossSection"
extern const Setting<int> kLongitudinalProfile;
extern const Setting<int> kTransverseProfile;
extern const Setting<bool> kIsNumberTestsProfile;
extern const Setting<bool> kIsStaticGraphProfileCheck;
extern const Setting<int> kStaticGraphProfileValues;
extern const Setting<bool> kIsStaticGraphChoosedProfileColor;
extern const Setting<QColor> kStaticGraphColorForeheadProfileColor;
extern const Setting<QColor> kStaticGraphColorSideProfileColor;

// Group "ScaleHatching"
extern const Setting<int> kScaleHatchingColumn;
extern const Setting<int> kScaleHatchingSection;
extern const Setting<int> kScaleHatchingLongitudinalProfile;
extern const Setting<int> kScaleHatchingTransverseProfile;

// Group "DigitalModel"
extern const Setting<int> kDigitalModel;

// Group "Laboratory"
extern const Setting<bool> kIsActiveSameScaleCompressGraphLabotatory;
extern const Setting<bool> kIsScaleGranGraphLaboratory;
extern const Setting<bool> kIsSaveLastMethodLaboratory;
extern const Setting<bool> kIsSmoothingGranLaboratory;
extern const Setting<bool> kIsSmoothingSwellingLaboratory;
extern const Setting<int> kGranGostLaboratory;
extern const Setting<int> kCompressionInputUnit;

// Group "Static"
extern const Setting<int> kTypeGraphStatic;
extern const Setting<bool> kIsBlueLabelStatic;
extern const Setting<bool> kIsColorGraphStatic;
extern const Setting<QColor> kStaticGraphColorForeheadStaticColor;
extern const Setting<QColor> kStaticGraphColorSideStaticColor;
extern const Setting<int> kGridGraphStatic;
extern const Setting<int> kIgeConturStatic;
extern const Setting<int> kTypeDocStatic;

// Group "Ige"
extern const Setting<bool> kIsValuesSwellIge;
extern const Setting<bool> kIsValuesAngleFrictionIge;
extern const Setting<bool> kIsValuesModulDefIge;
extern const Setting<bool> kIsValuesGravityIge;
extern const Setting<bool> kIsGranCurveCheckIge;
extern const Setting<bool> kIsGranCurveSplainIge;
extern const Setting<bool> kIsGenManualValuesCheckIge;

// Group "Igk"
extern const Setting<bool> kIsBlueLabelIgk;
extern const Setting<bool> kIsColorPatternIgk;
extern const Setting<QColor> kPatternIgkColorSand;
extern const Setting<QColor> kPatternIgkColorLoam;
extern const Setting<QColor> kPatternIgkColorSandyLoam;
extern const Setting<QColor> kPatternIgkColorClay;
extern const Setting<bool> kIsColorGraphIgk;
extern const Setting<QColor> kStaticGraphColorForeheadIgkColor;
extern const Setting<QColor> kStaticGraphColorSideIgkColor;
extern const Setting<int> kGridGraphIgk;
extern const Setting<int> kKvIndexIgk;
extern const Setting<bool> kIsNumberTestsIgk;
extern const Setting<bool> kIsCloseFileIgk;
extern const Setting<bool> kIsFormColIgk;
extern const Setting<int> kFormColNumberColIgk;
extern const Setting<int> kBackgroundIgk;
extern const Setting<QColor> kChooseBackgroundIgkColor;

// Group "CommonSubsidence"
extern const Setting<int> kTypeCalcSubsidence;
extern const Setting<bool> kIsSmoothingGraphSubsidence;

/// Every key above, in this order.
extern const std::vector<AnySetting> kSettingsTable;

/// A view with a chosen background: choosing the black background (mode 0) also makes the
/// chosen colour black.
struct BackgroundSettings
{
    const Setting<int>& mode;
    const Setting<QColor>& colour;
};
extern const BackgroundSettings kSectionBackground;
extern const BackgroundSettings kSectionEditorBackground;
extern const BackgroundSettings kIgkBackground;
extern const std::vector<const BackgroundSettings*> kBackgroundSettings;

/// The hatch colours of the four soils, on sections and in columns.
struct SoilColourSettings
{
    const Setting<QColor>& sand;
    const Setting<QColor>& loam;
    const Setting<QColor>& sandyLoam;
    const Setting<QColor>& clay;
};
extern const SoilColourSettings kSectionSoilColours;
extern const SoilColourSettings kIgkSoilColours;

/// The colours of a static-probing graph: cone resistance ("forehead") and sleeve friction ("side").
struct GraphColourSettings
{
    const Setting<QColor>& forehead;
    const Setting<QColor>& side;
};
extern const GraphColourSettings kSectionGraphColours;
extern const GraphColourSettings kProfileGraphColours;
extern const GraphColourSettings kStaticGraphColours;
extern const GraphColourSettings kIgkGraphColours;

// The int choices, as the settings hold them. The report language is `Language` (codes.h).

enum class DesignObjectType : int {
    Area = 1,
    Linear = 2
};
enum class IgeContourShape : int {
    Rectangle = 0,
    Circle = 1
};
/// The part of the distance between two boreholes that a static-probing graph takes.
enum class GraphZoneWidth : int {
    Third = 0,
    Half = 1,
    Full = 2
};
enum class BackgroundMode : int {
    Black = 0,
    Chosen = 1
};
enum class ProfileSystem : int {
    AddOn = 0
};
enum class GranulometryStandard : int {
    Standard2011 = 0,
    Standard1995 = 1
};
enum class StaticGraphType : int {
    Standard = 0,
    Extended = 1
};
enum class GraphGridStyle : int {
    Dashed = 0,
    Dotted = 1
};
enum class ReportDocumentType : int {
    Doc = 0,
    Dwg = 1
};
enum class KVIndexOrientation : int {
    Horizontal = 0,
    Vertical = 1
};
enum class SubsidenceMethod : int {
    TwoCurves = 0,
    OneCurve = 1,
    Combined = 2
};
/// The unit of compression-test input given to new projects.
enum class CompressionInputUnit : int {
    Centimetres = 1,
    Millimetres = 2
};

} // namespace kv
