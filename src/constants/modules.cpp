#include "constants/modules.h"

namespace kv {

// Composites follow their parts: static initialisation runs in the order of this file.

const QString kVersionSuffix = QStringLiteral("19");
const std::wstring kProjectExtension = L".KVR";
// A key name of the settings layer that stands in for the system registry, not a path.
const QString kBuildRegistryKey =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Kelvora_") + kVersionSuffix + QStringLiteral("\\CurBuild");
const std::wstring kLogFileName = L"kelvora" + kVersionSuffix.toStdWString() + L".log";
const std::wstring kLineBreak = L"\r\n";
const std::wstring kUnknownText = L"Unknown";
const QString kProjectsFolderName = QStringLiteral("Проекты");
const QString kProjectsFolderPath = QStringLiteral("/") + kProjectsFolderName + QStringLiteral("/");
const QString kSupportFolder = QStringLiteral("/Support/");

namespace {

QString libraryFile(const char* baseName)
{
    return QString::fromLatin1(baseName) + kVersionSuffix + QStringLiteral(".so");
}

QString programFile(const char* baseName)
{
    return QString::fromLatin1(baseName) + kVersionSuffix;
}

} // namespace

const QString kProjectsLibraryFile = libraryFile("casefolder");
const QString kCoordinatesLibraryFile = libraryFile("pointsheet");
const QString kSetupLibraryFile = libraryFile("prefsheet");
const QString kLithologyLibraryFile = libraryFile("rockbook");
const QString kTestsLibraryFile = libraryFile("testbook");
const QString kWatersLibraryFile = libraryFile("aquabook");
const QString kConsistencyLibraryFile = libraryFile("plasticbook");
const QString kLaboratoryLibraryFile = libraryFile("labsheet");
const QString kIgeLibraryFile = libraryFile("unitsheet");
const QString kStaticProbingLibraryFile = libraryFile("probesheet");
const QString kSectionLibraryFile = libraryFile("crossview");
const QString kSectionEditorFile = libraryFile("crossedit");
const QString kIgkLibraryFile = libraryFile("logview");
const QString kSubsidenceLibraryFile = libraryFile("sagsheet");
const QString kChemistryLibraryFile = libraryFile("chemsheet");
const QString kConsolidationLibraryFile = libraryFile("presssheet");
const QString kStratigraphicLibraryFile = libraryFile("layerchart");
const QString kStratigraphicIgeLibraryFile = libraryFile("unitchart");
const QString kPlainLibraryFile = libraryFile("plainsheet");
const QString kProjectConverterFile = programFile("migrator");
const QString kColumnConverterFile = programFile("layermigrator");
const std::wstring kConverterMissingText = L" не найден.\nПроверьте наличие файла по пути установки Kelvora.";

const std::map<QString, KV_Modes> kModeByLibraryName{
    {kProjectsLibraryFile, KV_Modes::Projects},
    {kCoordinatesLibraryFile, KV_Modes::Coordinates},
    {kSetupLibraryFile, KV_Modes::Setup},
    {kLithologyLibraryFile, KV_Modes::Lithology},
    {kTestsLibraryFile, KV_Modes::Samples},
    {kWatersLibraryFile, KV_Modes::GroundWater},
    {kConsistencyLibraryFile, KV_Modes::Consistency},
    {kLaboratoryLibraryFile, KV_Modes::Laboratory},
    {kIgeLibraryFile, KV_Modes::Ige},
    {kStaticProbingLibraryFile, KV_Modes::StaticProbing},
    {kSectionLibraryFile, KV_Modes::Section},
    {kSectionEditorFile, KV_Modes::SectionEditor},
    {kIgkLibraryFile, KV_Modes::Igk},
    {kSubsidenceLibraryFile, KV_Modes::Subsidence},
    {kChemistryLibraryFile, KV_Modes::Chemistry},
    {kConsolidationLibraryFile, KV_Modes::Consolidation},
    {kStratigraphicLibraryFile, KV_Modes::StratigraphicColumns},
    {kStratigraphicIgeLibraryFile, KV_Modes::StratigraphicColumn},
};

const std::wstring kCoordinatesModuleName = L"Ведомость координат";
const std::wstring kLithologyModuleName = L"Литология";
const std::wstring kSamplesModuleName = L"Пробы";
const std::wstring kWaterLevelModuleName = L"Уровень воды";
const std::wstring kConsistencyModuleName = L"Консистенция";
const std::wstring kLaboratoryModuleName = L"Лабораторные пробы";
const std::wstring kIgeModuleName = L"Инженерно-геологический элемент";
const std::wstring kStaticProbingModuleName = L"Статическое зондирование";
const std::wstring kSectionModuleName = L"Разрез";
const std::wstring kTerrainSectionModuleName = L"Разрез (Цифровая модель местности)";
const std::wstring kLongitudinalProfileModuleName = L"Разрез (Продольный профиль)";
const std::wstring kCrossProfileModuleName = L"Разрез (Поперечный профиль)";
const std::wstring kSectionEditorModuleName = L"Редактор разреза";
const std::wstring kIgkModuleName = L"Инженерно-геологическая колонка";
const std::wstring kIgkSetupModuleName = L"Настройка ИГК";
const std::wstring kSubsidenceModuleName = L"Общая просадочность";
const std::wstring kChemistryModuleName = L"Химический анализ";
const std::wstring kReportModuleName = L"Генерация отчетной документации";
const std::wstring kStratigraphicColumnsModuleName = L"Стратиграфические колонки";
const std::wstring kStratigraphicColumnModuleName = L"Стратиграфическая колонка";
const std::wstring kGranulometryModuleName = L"Гранулометрия";

namespace {

QString bracketed(const std::wstring& name)
{
    return QStringLiteral("[") + QString::fromStdWString(name) + QStringLiteral("]");
}

} // namespace

const std::map<KV_Modes, QString> kModuleWindowTitles{
    {KV_Modes::Coordinates, bracketed(kCoordinatesModuleName)},
    {KV_Modes::Lithology, bracketed(kLithologyModuleName)},
    {KV_Modes::Samples, bracketed(kSamplesModuleName)},
    {KV_Modes::GroundWater, bracketed(kWaterLevelModuleName)},
    {KV_Modes::Consistency, bracketed(kConsistencyModuleName)},
    {KV_Modes::Laboratory, bracketed(kLaboratoryModuleName)},
    {KV_Modes::Ige, bracketed(kIgeModuleName)},
    {KV_Modes::StaticProbing, bracketed(kStaticProbingModuleName)},
    {KV_Modes::Section, bracketed(kSectionModuleName)},
    {KV_Modes::SectionEditor, bracketed(kSectionEditorModuleName)},
    {KV_Modes::Igk, bracketed(kIgkModuleName)},
    {KV_Modes::Subsidence, bracketed(kSubsidenceModuleName)},
    {KV_Modes::Chemistry, bracketed(kChemistryModuleName)},
    {KV_Modes::Consolidation, bracketed(kReportModuleName)},
    {KV_Modes::StratigraphicColumns, bracketed(kStratigraphicColumnsModuleName)},
    {KV_Modes::StratigraphicColumn, bracketed(kStratigraphicColumnModuleName)},
};

const std::map<KV_Modes, std::wstring> kModuleNames{
    {KV_Modes::Coordinates, kCoordinatesModuleName},
    {KV_Modes::Lithology, kLithologyModuleName},
    {KV_Modes::Samples, kSamplesModuleName},
    {KV_Modes::GroundWater, kWaterLevelModuleName},
    {KV_Modes::Consistency, kConsistencyModuleName},
    {KV_Modes::Laboratory, kLaboratoryModuleName},
    {KV_Modes::Ige, kIgeModuleName},
    {KV_Modes::StaticProbing, kStaticProbingModuleName},
    {KV_Modes::Section, kSectionModuleName},
    {KV_Modes::TerrainSection, kTerrainSectionModuleName},
    {KV_Modes::LongitudinalProfile, kLongitudinalProfileModuleName},
    {KV_Modes::CrossProfile, kCrossProfileModuleName},
    {KV_Modes::Igk, kIgkModuleName},
    {KV_Modes::IgkSetup, kIgkSetupModuleName},
    {KV_Modes::Subsidence, kSubsidenceModuleName},
    {KV_Modes::Chemistry, kChemistryModuleName},
    {KV_Modes::Consolidation, kReportModuleName},
    {KV_Modes::StratigraphicColumns, kStratigraphicColumnsModuleName},
    {KV_Modes::StratigraphicColumn, kStratigraphicColumnModuleName},
    {KV_Modes::Granulometry, kGranulometryModuleName},
};

const QString kStaticProbingCaption = QStringLiteral("Статическое зондирование");

const QString kPhysicalPropertiesSetTitle = QStringLiteral("Физические свойства");
const QString kGranulometrySetTitle = QStringLiteral("Гранулометрия");
const QString kCompressionSetTitle = QStringLiteral("Компрессия");
const QString kShearSetTitle = QStringLiteral("Сдвиг");
const QString kSwellingShrinkageSetTitle = QStringLiteral("Набухание/Усадка");

const std::map<KV_Lab_Modes, QString> kLabPropertySetTitles{
    {KV_Lab_Modes::Physical, kPhysicalPropertiesSetTitle},
    {KV_Lab_Modes::Granulometry, kGranulometrySetTitle},
    {KV_Lab_Modes::Compression, kCompressionSetTitle},
    {KV_Lab_Modes::Shear, kShearSetTitle},
    {KV_Lab_Modes::Swelling, kSwellingShrinkageSetTitle},
    {KV_Lab_Modes::Shrinkage, kSwellingShrinkageSetTitle},
};

const QString kSampleRegisterTitle = QStringLiteral("Реестр проб");

const std::wstring kStyleNameCleanlooks = L"cleanlooks";
const std::wstring kStyleNameFusion = L"Fusion";
const std::wstring kStyleNamePlastique = L"Plastique";
const std::wstring kStyleNameWindows = L"Windows";
const std::wstring kStyleNameWindowsVista = L"WindowsVista";
const std::wstring kStyleNameWindowsXp = L"WindowsXP";

} // namespace kv
