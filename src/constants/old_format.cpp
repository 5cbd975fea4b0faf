#include "constants/old_format.h"

namespace kv {

const std::wstring kOldProjectReadError = L"Ошибка при чтении проекта!";
const std::wstring kOldProjectDamagedError =
    L"Неизвестная ошибка при конвертации проекта.\nВозможно проект запорчен !!!";
const std::wstring kOldProjectOldFormatError =
    L"Неизвестная ошибка при конвертации проекта.\nВозможно старый формат файла проекта !!!";
const std::wstring kOldProjectConvertError =
    L"Ошибка при конвертации проекта или при сохранение базы проекта !";
const std::wstring kProfileModelDamagedError = L"Модель профиля запорчена!";
const std::wstring kCrossProfileModelDamagedError = L"Модель поперечного профиля запорчена!";
const std::wstring kUuidError = L"Can't create UUID";
const std::wstring kUnknownCreationError = L"Unknown error during creation of database";
const std::wstring kProjectConverterTitle = L"Kelvora Convertor";
const std::wstring kColumnConverterTitle = L"Kelvora Convertor Column";

const std::wstring kProjectVersionStream = L"VERSION_PROJECT";
const std::wstring kProjectStorage = L"STORAGE_PRJ";
const std::wstring kProjectDataStorage = L"PRJ_DATA";
const std::wstring kOldProjectExtension = L"KVR";
const std::wstring kRecordVersionName = L"STORAGE_VER";
const std::wstring kRecordDataName = L"STORAGE_DATA";

const std::wstring kOldCoordinatesData = L"STORAGE_VED_KOORD_DATA";
const std::wstring kOldLithologyData = L"STORAGE_LITOLOGY_DATA";
const std::wstring kOldSamplesData = L"STORAGE_PROBY_DATA";
const std::wstring kOldGroundWaterData = L"STORAGE_WATER_CTRL_DATA";
const std::wstring kOldConsistencyData = L"STORAGE_CONS_CTRL_DATA";
const std::wstring kOldGroundClassData = L"STORAGE_CLASS_GROUND_DATA";
const std::wstring kOldShearData = L"STORAGE_SDVIG_DATA";
const std::wstring kOldCompressionData = L"STORAGE_COMPRESS_DATA";
const std::wstring kOldCompressionEnterData = L"STORAGE_COMPRESS_ENTER_DATA";
const std::wstring kOldCompressionRowsData = L"STORAGE_COMPRESSDATA_DATA";
const std::wstring kOldSwellingData = L"STORAGE_SWELL_DATA";
const std::wstring kOldRockGroundData = L"STORAGE_SKAL_DATA";
const std::wstring kOldManualLabNumbersData = L"STORAGE_MANUAL_LABN_DATA";
const std::wstring kOldProbingMainData = L"STORAGE_STATZ_MAIN_DATA";
const std::wstring kOldSoundingsData = L"STORAGE_STAT_ZOND_DATA";
const std::wstring kOldGroundTypesData = L"STORAGE_GRUNT_TYPE_DATA";
const std::wstring kOldProbeCalibrationData = L"STORAGE_STATZ_TAR_DATA";
const std::wstring kOldRigCalibrationData = L"STORAGE_STATZ_TAR_UST_DATA";
const std::wstring kOldProbingScalesData = L"STORAGE_STATZ_SCALE_DATA";
const std::wstring kOldSectionMode = L"STORAGE_SEC_MODE";
const std::wstring kOldSectionAddData = L"STORAGE_SEC_ADD_DATA";
const std::wstring kOldDataDigital = L"STORAGE_DATA_DIGITAL";
const std::wstring kOldDataDraw = L"STORAGE_DATA_DRAW";
const std::wstring kOldReliefData = L"STORAGE_RELIEF_DATA";
const std::wstring kOldTerrainModelData = L"STORAGE_DIGIT_TERR_MODEL_DATA";
const std::wstring kOldTerrainEntityVersionData = L"STORAGE_DIGIT_ENTITY_VER_DATA";
const std::wstring kOldSectionLayerData = L"STORAGE_SEC_LAYER_DATA";
const std::wstring kOldSectionTerrainLayerData = L"STORAGE_SEC_TER_LAYER_DATA";
const std::wstring kOldSectionAddLayerVersion = L"STORAGE_VER_SEC_ADD_LAYER";
const std::wstring kOldProfileData = L"STORAGE_DIGIT_PROFILE_DATA";
const std::wstring kOldProfileSaveType = L"STORAGE_TYPE_SAVE_PROFILE";
const std::wstring kOldCrossProfileData = L"STORAGE_PROFILE_CROSS_DATA";
const std::wstring kOldCrossProfileBoreholes = L"STORAGE_PROFILE_CROSS_SKV";
const std::wstring kOldIgkColumnsData = L"STORAGE_IGK_ADD_DATA";
const std::wstring kOldChemistryData = L"STORAGE_CHEMISTRY_DATA";
const std::wstring kOldStratigraphicIgeData = L"STORAGE_STRATIC_IGE_DATA";

} // namespace kv
