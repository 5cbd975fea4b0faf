#pragma once

#include <array>
#include <string>

namespace kv {

// Names and messages of the older project and column files that the converters read.

// Messages of the converters.
extern const std::wstring kOldProjectReadError;      // "Ошибка при чтении проекта!"
extern const std::wstring kOldProjectDamagedError;   // the damaged-project text
extern const std::wstring kOldProjectOldFormatError; // the text of a file that is no old project
extern const std::wstring kOldProjectConvertError;   // a failure while converting or saving
extern const std::wstring kProfileModelDamagedError;
extern const std::wstring kCrossProfileModelDamagedError;
extern const std::wstring kUuidError;
extern const std::wstring kUnknownCreationError;
extern const std::wstring kProjectConverterTitle;
extern const std::wstring kColumnConverterTitle;

// The project container and the record-version containers of every data storage.
extern const std::wstring kProjectVersionStream; // "VERSION_PROJECT"
extern const std::wstring kProjectStorage;       // "STORAGE_PRJ"
extern const std::wstring kProjectDataStorage;   // "PRJ_DATA"
extern const std::wstring kOldProjectExtension;  // "KVR", without a dot
extern const std::wstring kRecordVersionName;    // "STORAGE_VER", the storage and its stream
extern const std::wstring kRecordDataName;       // "STORAGE_DATA", the storage and its stream

// The section storages in "PRJ_DATA", in the order in which the converter opens them.
extern const std::array<std::wstring, 13> kOldSectionStorages;

// The data storages, by the section whose readers open them.

// Section 1.
extern const std::wstring kOldCoordinatesData;    // "STORAGE_VED_KOORD_DATA"
extern const std::wstring kOldMainControllerData; // "STORAGE_MAIN_CTRL_DATA", the project's texts

// Section 3.
extern const std::wstring kOldLithologyData; // "STORAGE_LITOLOGY_DATA"

// Section 4.
extern const std::wstring kOldSamplesData; // "STORAGE_PROBY_DATA"

// Section 5.
extern const std::wstring kOldGroundWaterData; // "STORAGE_WATER_CTRL_DATA"

// Section 6.
extern const std::wstring kOldConsistencyData; // "STORAGE_CONS_CTRL_DATA"

// Section 7, the laboratory.
extern const std::wstring kOldGroundClassData;        // "STORAGE_CLASS_GROUND_DATA"
extern const std::wstring kOldShearData;              // "STORAGE_SDVIG_DATA"
extern const std::wstring kOldCompressionData;        // "STORAGE_COMPRESS_DATA"
extern const std::wstring kOldCompressionEnterData;   // "STORAGE_COMPRESS_ENTER_DATA"
extern const std::wstring kOldCompressionNumbersData; // "STORAGE_COMPRESSDATA_DATA"
extern const std::wstring kOldSwellingData;           // "STORAGE_SWELL_DATA"
extern const std::wstring kOldRockGroundData;         // "STORAGE_SKAL_DATA"
extern const std::wstring kOldManualLabNumbersData;   // "STORAGE_MANUAL_LABN_DATA"
extern const std::wstring kOldSoilIndicesData;        // "STORAGE_POKAZ_DATA"
extern const std::wstring kOldSampleRegisterData;     // "STORAGE_REESTR_DATA"
extern const std::wstring kOldRingHeightsMarker;      // "Высоты колец", before the rings

// Section 10, static probing.
extern const std::wstring kOldProbingMainData;      // "STORAGE_STATZ_MAIN_DATA"
extern const std::wstring kOldSoundingsData;        // "STORAGE_STAT_ZOND_DATA"
extern const std::wstring kOldGroundTypesData;      // "STORAGE_GRUNT_TYPE_DATA"
extern const std::wstring kOldProbeCalibrationData; // "STORAGE_STATZ_TAR_DATA"
extern const std::wstring kOldRigCalibrationData;   // "STORAGE_STATZ_TAR_UST_DATA"
extern const std::wstring kOldProbingScalesData;    // "STORAGE_STATZ_SCALE_DATA"
extern const std::wstring kOldFirstSoundingKind;    // "I", the marker of a sounding of kind 0

// Section 11, sections and drawings.
extern const std::wstring kOldSectionMode;              // "STORAGE_SEC_MODE"
extern const std::wstring kOldSectionAddData;           // "STORAGE_SEC_ADD_DATA"
extern const std::wstring kOldTerrainSectionAddData;    // "STORAGE_SEC_ADD_DATA_TER"
extern const std::wstring kOldDataDigital;              // "STORAGE_DATA_DIGITAL"
extern const std::wstring kOldDataDraw;                 // "STORAGE_DATA_DRAW"
extern const std::wstring kOldReliefData;               // "STORAGE_RELIEF_DATA"
extern const std::wstring kOldTerrainModelData;         // "STORAGE_DIGIT_TERR_MODEL_DATA"
extern const std::wstring kOldTerrainEntityVersionData; // "STORAGE_DIGIT_ENTITY_VER_DATA"
extern const std::wstring kOldSectionLayerData;         // "STORAGE_SEC_LAYER_DATA"
extern const std::wstring kOldSectionTerrainLayerData;  // "STORAGE_SEC_TER_LAYER_DATA"
extern const std::wstring kOldSectionAddLayerVersion;   // "STORAGE_VER_SEC_ADD_LAYER"
extern const std::wstring kOldProfileData;              // "STORAGE_DIGIT_PROFILE_DATA"
extern const std::wstring kOldProfileSaveType;          // "STORAGE_TYPE_SAVE_PROFILE"
extern const std::wstring kOldCrossProfileData;         // "STORAGE_PROFILE_CROSS_DATA"
extern const std::wstring kOldCrossProfileBoreholes;    // "STORAGE_PROFILE_CROSS_SKV"
extern const std::wstring kOldProfileAddonData;         // "STORAGE_PROFILE_ADDON_DATA"
extern const std::wstring kOldProfileInformData;        // "STORAGE_INFORM_PROFILES_DATA"
extern const std::wstring kOldCrossProfileType;         // "STORAGE_TYPE_CROSS_PROFILE"
extern const std::wstring kOldCrossProfileAddonData;    // "STORAGE_CROSS_ADDON_DATA"
extern const std::wstring kOldCrossProfileInformData;   // "STORAGE_INFORM_CROSSES_DATA"
// The model files inside the archives that the terrain model and the profiles embed.
extern const std::wstring kOldTerrainModelFile;      // "model.dat"
extern const std::wstring kOldProfileModelFile;      // "profile.dat"
extern const std::wstring kOldCrossProfileModelFile; // "profile_cross.dat"

// Section 17.
extern const std::wstring kOldIgkColumnsData; // "STORAGE_IGK_ADD_DATA"

// Section 20.
extern const std::wstring kOldChemistryData; // "STORAGE_CHEMISTRY_DATA"

// Section 22.
extern const std::wstring kOldStratigraphicIgeData; // "STORAGE_STRATIC_IGE_DATA"

// The older column files.
extern const std::wstring kOldColumnVersionStream; // "Version_CLF"
extern const std::wstring kOldColumnStorage;       // "Storage_CLF"
extern const std::wstring kOldColumnData;          // "CLF_DATA", also the prefix of its row storages
extern const std::wstring kOldColumnRecords;       // "NAME_STR_CLASSF", storage and stream
extern const std::wstring kOldColumnRowNumber;     // "NAME_ROW"
extern const std::wstring kOldColumnIndex;         // "NAME_CLASSF", storage and stream
extern const std::wstring kOldColumnGround;        // "DESC_GROUND", storage and stream
extern const std::wstring kOldColumnHatch;         // "DISP_HATCH", storage and stream
extern const std::wstring kOldColumnExtension;     // "STR", without a dot
extern const std::wstring kInvalidColumnError;     // "Invalid database"
extern const std::wstring kOldColumnNotCompoundError;
extern const std::wstring kOldColumnIdentifierError;
extern const std::wstring kOldColumnVersionError;
extern const std::wstring kOldColumnDamagedError;
extern const std::wstring kOldColumnConvertError;
// Told after a conversion, before a line for each storage it left out by its record version or
// its storage mode: "<storage>: нет версии записей", "<storage>: версия записей <number>" or
// "<storage>: режим хранения <number>".
extern const std::wstring kOldDataNotConvertedNote;
extern const std::wstring kOldNoRecordVersionNote;
extern const std::wstring kOldRecordVersionNote;
extern const std::wstring kOldStorageModeNote;

// The code texts of the borehole records, each at the index of the value it stands for.
extern const std::array<std::wstring, 3> kOldBoreholeCategories; // "Геол.", "Карт.", "Вирт."
extern const std::array<std::wstring, 3> kOldSampleKinds;        // "57347", "57348", "57349"
extern const std::array<std::wstring, 4> kOldWaterLevelMarks;    // "( П )", "( У )", "( Н )", "( Р )"
extern const std::array<std::wstring, 11> kOldWaterHorizons;     // "В" (0), then "1" to "10"
extern const std::array<std::wstring, 8> kOldConsistencyCodes;   // "194" to "199", "201", "202"

/// The background codes of the hatch colours of the older files: red, green, blue, code.
struct OldBackgroundColour
{
    int red;
    int green;
    int blue;
    int code;
};
extern const std::array<OldBackgroundColour, 116> kOldBackgroundColours;

} // namespace kv
