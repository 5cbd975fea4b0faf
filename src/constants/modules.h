#pragma once

#include "constants/codes.h"

#include <QString>

#include <map>
#include <string>

namespace kv {

// Module numbers, the file names of the plug-in libraries and converters, and the titles under which
// each module is shown.

// Version and file names
extern const QString kVersionSuffix;         ///< "19", the version part of every file name
extern const std::wstring kProjectExtension; ///< ".KVR", with its dot
extern const QString kBuildRegistryKey;      ///< the settings key that holds the build text
extern const std::wstring kLogFileName;      ///< the exception log, "kelvora19.log"
extern const std::wstring kLineBreak;        ///< CR LF, the end of a log line
extern const std::wstring kUnknownText;      ///< stands in for the class and message of a foreign exception
extern const QString kProjectsFolderName;    ///< "Проекты"
extern const QString kProjectsFolderPath;    ///< "/Проекты/", appended to the projects path
extern const QString kSupportFolder;         ///< "/Support/", the folder of the drawing templates

// File names: base name, version suffix, then ".so" for a library and nothing for a program.
extern const QString kProjectsLibraryFile;
extern const QString kCoordinatesLibraryFile;
extern const QString kSetupLibraryFile;
extern const QString kLithologyLibraryFile;
extern const QString kTestsLibraryFile;
extern const QString kWatersLibraryFile;
extern const QString kConsistencyLibraryFile;
extern const QString kLaboratoryLibraryFile;
extern const QString kIgeLibraryFile;
extern const QString kStaticProbingLibraryFile;
extern const QString kSectionLibraryFile;
/// The section editor is optional: start-up goes on when it fails to load.
extern const QString kSectionEditorFile;
extern const QString kIgkLibraryFile;
extern const QString kSubsidenceLibraryFile;
extern const QString kChemistryLibraryFile;
extern const QString kConsolidationLibraryFile;
extern const QString kStratigraphicLibraryFile;
extern const QString kStratigraphicIgeLibraryFile;
extern const QString kPlainLibraryFile; ///< has no module number
extern const QString kProjectConverterFile;
extern const QString kColumnConverterFile;
/// Follows the path of a converter program that is not installed.
extern const std::wstring kConverterMissingText;

/// Every module library by its full file name; the loader walks it in key order.
extern const std::map<QString, KV_Modes> kModeByLibraryName;

// Plain module names, the texts of the module menu
extern const std::wstring kCoordinatesModuleName;
extern const std::wstring kLithologyModuleName;
extern const std::wstring kSamplesModuleName;
extern const std::wstring kWaterLevelModuleName;
extern const std::wstring kConsistencyModuleName;
extern const std::wstring kLaboratoryModuleName;
extern const std::wstring kIgeModuleName;
extern const std::wstring kStaticProbingModuleName;
extern const std::wstring kSectionModuleName;
extern const std::wstring kTerrainSectionModuleName;
extern const std::wstring kLongitudinalProfileModuleName;
extern const std::wstring kCrossProfileModuleName;
extern const std::wstring kSectionEditorModuleName;
extern const std::wstring kIgkModuleName;
extern const std::wstring kIgkSetupModuleName;
extern const std::wstring kSubsidenceModuleName;
extern const std::wstring kChemistryModuleName;
extern const std::wstring kReportModuleName;
extern const std::wstring kStratigraphicColumnsModuleName;
extern const std::wstring kStratigraphicColumnModuleName;
extern const std::wstring kGranulometryModuleName;

/// The bracketed window title of a module; not every module has one.
extern const std::map<KV_Modes, QString> kModuleWindowTitles;
/// The plain name of a module, also the title of its coded message boxes.
extern const std::map<KV_Modes, std::wstring> kModuleNames;
extern const QString kStaticProbingCaption;

// Titles of the laboratory module's property sets
extern const QString kPhysicalPropertiesSetTitle;
extern const QString kGranulometrySetTitle;
extern const QString kCompressionSetTitle;
extern const QString kShearSetTitle;
extern const QString kSwellingShrinkageSetTitle; ///< swelling and shrinkage share it
extern const std::map<KV_Lab_Modes, QString> kLabPropertySetTitles;
extern const QString kSampleRegisterTitle;

// Names of the widget styles
extern const std::wstring kStyleNameCleanlooks;
extern const std::wstring kStyleNameFusion;
extern const std::wstring kStyleNamePlastique;
extern const std::wstring kStyleNameWindows;
extern const std::wstring kStyleNameWindowsVista;
extern const std::wstring kStyleNameWindowsXp;

} // namespace kv
