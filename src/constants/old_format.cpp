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

const std::array<std::wstring, 13> kOldSectionStorages{
    L"STORAGE_VED_KOORD",   L"STORAGE_LITOLOGY",  L"STORAGE_PROBY",     L"STORAGE_WATER_LEVEL",
    L"STORAGE_CONSISTENT",  L"STORAGE_STAT_ZOND", L"STORAGE_LAB_PROBY", L"STORAGE_SECTION",
    L"STORAGE_IGE",         L"STORAGE_IGK",       L"STORAGE_SLUMP",     L"STORAGE_CHEMISTRY",
    L"STORAGE_STRATIGRAFIC"};

const std::wstring kOldCoordinatesData = L"STORAGE_VED_KOORD_DATA";
const std::wstring kOldMainControllerData = L"STORAGE_MAIN_CTRL_DATA";
const std::wstring kOldLithologyData = L"STORAGE_LITOLOGY_DATA";
const std::wstring kOldSamplesData = L"STORAGE_PROBY_DATA";
const std::wstring kOldGroundWaterData = L"STORAGE_WATER_CTRL_DATA";
const std::wstring kOldConsistencyData = L"STORAGE_CONS_CTRL_DATA";
const std::wstring kOldGroundClassData = L"STORAGE_CLASS_GROUND_DATA";
const std::wstring kOldShearData = L"STORAGE_SDVIG_DATA";
const std::wstring kOldCompressionData = L"STORAGE_COMPRESS_DATA";
const std::wstring kOldCompressionEnterData = L"STORAGE_COMPRESS_ENTER_DATA";
const std::wstring kOldCompressionNumbersData = L"STORAGE_COMPRESSDATA_DATA";
const std::wstring kOldSwellingData = L"STORAGE_SWELL_DATA";
const std::wstring kOldRockGroundData = L"STORAGE_SKAL_DATA";
const std::wstring kOldManualLabNumbersData = L"STORAGE_MANUAL_LABN_DATA";
const std::wstring kOldSoilIndicesData = L"STORAGE_POKAZ_DATA";
const std::wstring kOldSampleRegisterData = L"STORAGE_REESTR_DATA";
const std::wstring kOldRingHeightsMarker = L"Высоты колец";
const std::wstring kOldProbingMainData = L"STORAGE_STATZ_MAIN_DATA";
const std::wstring kOldSoundingsData = L"STORAGE_STAT_ZOND_DATA";
const std::wstring kOldGroundTypesData = L"STORAGE_GRUNT_TYPE_DATA";
const std::wstring kOldProbeCalibrationData = L"STORAGE_STATZ_TAR_DATA";
const std::wstring kOldRigCalibrationData = L"STORAGE_STATZ_TAR_UST_DATA";
const std::wstring kOldProbingScalesData = L"STORAGE_STATZ_SCALE_DATA";
const std::wstring kOldFirstSoundingKind = L"I";
const std::wstring kOldSectionMode = L"STORAGE_SEC_MODE";
const std::wstring kOldSectionAddData = L"STORAGE_SEC_ADD_DATA";
const std::wstring kOldTerrainSectionAddData = L"STORAGE_SEC_ADD_DATA_TER";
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
const std::wstring kOldProfileAddonData = L"STORAGE_PROFILE_ADDON_DATA";
const std::wstring kOldProfileInformData = L"STORAGE_INFORM_PROFILES_DATA";
const std::wstring kOldCrossProfileType = L"STORAGE_TYPE_CROSS_PROFILE";
const std::wstring kOldCrossProfileAddonData = L"STORAGE_CROSS_ADDON_DATA";
const std::wstring kOldCrossProfileInformData = L"STORAGE_INFORM_CROSSES_DATA";
const std::wstring kOldTerrainModelFile = L"model.dat";
const std::wstring kOldProfileModelFile = L"profile.dat";
const std::wstring kOldCrossProfileModelFile = L"profile_cross.dat";
const std::wstring kOldIgkColumnsData = L"STORAGE_IGK_ADD_DATA";
const std::wstring kOldChemistryData = L"STORAGE_CHEMISTRY_DATA";
const std::wstring kOldStratigraphicIgeData = L"STORAGE_STRATIC_IGE_DATA";

const std::wstring kOldColumnVersionStream = L"Version_CLF";
const std::wstring kOldColumnStorage = L"Storage_CLF";
const std::wstring kOldColumnData = L"CLF_DATA";
const std::wstring kOldColumnRecords = L"NAME_STR_CLASSF";
const std::wstring kOldColumnRowNumber = L"NAME_ROW";
const std::wstring kOldColumnIndex = L"NAME_CLASSF";
const std::wstring kOldColumnGround = L"DESC_GROUND";
const std::wstring kOldColumnHatch = L"DISP_HATCH";
const std::wstring kOldColumnExtension = L"STR";
const std::wstring kInvalidColumnError = L"Invalid database";
const std::wstring kOldColumnNotCompoundError =
    L"Неизвестная ошибка при конвертации стратиграфической колонки.\n"
    L"Возможно старый формат файла стратиграфической колонки !!!";
const std::wstring kOldColumnIdentifierError =
    L"Неизвестный идентификатор выбранной стратиграфической колонки !!!";
const std::wstring kOldColumnVersionError = L"Неизвестная версия выбранной стратиграфической колонки !!!";
const std::wstring kOldColumnDamagedError = L"Неизвестная ошибка при конвертации стратиграфической колонки.\n"
                                            L"Возможно файл запорчен !!!";
const std::wstring kOldColumnConvertError =
    L"Ошибка при конвертации колонки или при сохранение базы колонки !";
const std::wstring kOldDataNotConvertedNote = L"Не сконвертированы данные:";
const std::wstring kOldNoRecordVersionNote = L"нет версии записей";
const std::wstring kOldRecordVersionNote = L"версия записей";
const std::wstring kOldStorageModeNote = L"режим хранения";

const std::array<std::wstring, 3> kOldBoreholeCategories{L"Геол.", L"Карт.", L"Вирт."};
const std::array<std::wstring, 3> kOldSampleKinds{L"57347", L"57348", L"57349"};
// The blanks inside the parentheses belong to the marks.
const std::array<std::wstring, 4> kOldWaterLevelMarks{L"( П )", L"( У )", L"( Н )", L"( Р )"};
const std::array<std::wstring, 11> kOldWaterHorizons{L"В", L"1", L"2", L"3", L"4", L"5",
                                                     L"6", L"7", L"8", L"9", L"10"};
// 200 is no code of its own.
const std::array<std::wstring, 8> kOldConsistencyCodes{L"194", L"195", L"196", L"197",
                                                       L"198", L"199", L"201", L"202"};

// In the order of the older program; black stands for no background.
const std::array<OldBackgroundColour, 116> kOldBackgroundColours{{
    {255, 212, 240, 11},  {255, 184, 72, 12},   {255, 199, 177, 13},  {255, 72, 115, 14},
    {255, 143, 107, 15},  {255, 142, 171, 16},  {248, 140, 182, 17},  {255, 152, 174, 18},
    {255, 199, 177, 19},  {171, 255, 142, 110}, {255, 255, 142, 111}, {255, 212, 142, 112},
    {212, 255, 142, 113}, {226, 255, 177, 114}, {177, 255, 226, 115}, {142, 255, 171, 116},
    {137, 177, 217, 117}, {160, 201, 155, 118}, {255, 171, 142, 119}, {211, 200, 162, 120},
    {113, 182, 131, 121}, {171, 255, 142, 122}, {255, 255, 107, 123}, {202, 207, 191, 124},
    {193, 196, 171, 125}, {204, 187, 186, 126}, {255, 171, 142, 127}, {255, 107, 107, 128},
    {255, 107, 198, 129}, {143, 255, 107, 130}, {255, 212, 142, 131}, {255, 212, 240, 132},
    {255, 142, 142, 21},  {255, 226, 177, 22},  {255, 143, 107, 23},  {255, 142, 212, 24},
    {255, 143, 107, 25},  {255, 171, 142, 26},  {94, 155, 134, 27},   {170, 219, 148, 28},
    {236, 220, 116, 29},  {126, 84, 179, 210},  {203, 127, 212, 211}, {197, 180, 177, 212},
    {255, 255, 189, 31},  {240, 255, 226, 32},  {255, 202, 178, 33},  {255, 226, 131, 34},
    {255, 155, 172, 35},  {255, 187, 106, 36},  {175, 195, 179, 37},  {193, 224, 197, 38},
    {207, 158, 208, 39},  {208, 243, 148, 310}, {194, 228, 204, 311}, {242, 152, 169, 312},
    {254, 255, 127, 41},  {169, 250, 169, 42},  {183, 227, 129, 43},  {255, 134, 134, 44},
    {242, 151, 187, 45},  {247, 229, 209, 51},  {255, 253, 134, 52},  {255, 207, 123, 53},
    {158, 250, 158, 54},  {18, 185, 255, 55},   {255, 155, 194, 56},  {255, 190, 91, 57},
    {166, 166, 166, 58},  {216, 186, 144, 59},  {194, 218, 160, 510}, {91, 191, 152, 511},
    {129, 210, 207, 512}, {255, 178, 178, 513}, {255, 153, 153, 514}, {250, 210, 226, 515},
    {246, 181, 206, 516}, {255, 249, 229, 61},  {255, 244, 224, 62},  {255, 239, 219, 63},
    {252, 234, 214, 64},  {255, 254, 182, 65},  {255, 253, 158, 66},  {255, 236, 202, 67},
    {255, 226, 176, 68},  {255, 217, 149, 69},  {206, 252, 206, 610}, {182, 251, 182, 611},
    {196, 237, 255, 612}, {136, 220, 255, 613}, {65, 199, 255, 614},  {255, 215, 231, 615},
    {255, 195, 218, 616}, {255, 175, 206, 617}, {255, 222, 173, 618}, {255, 206, 132, 619},
    {219, 219, 219, 620}, {202, 202, 202, 621}, {184, 184, 184, 622}, {239, 227, 211, 623},
    {232, 214, 188, 624}, {224, 200, 166, 625}, {224, 236, 207, 626}, {209, 227, 183, 627},
    {189, 229, 214, 628}, {157, 217, 193, 629}, {124, 204, 173, 630}, {205, 237, 236, 631},
    {179, 228, 226, 632}, {154, 219, 217, 633}, {255, 218, 218, 634}, {255, 198, 198, 635},
    {255, 183, 183, 636}, {255, 173, 173, 637}, {255, 163, 163, 638}, {0, 0, 0, 777},
}};

} // namespace kv
