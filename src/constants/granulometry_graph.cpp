#include "constants/granulometry_graph.h"

namespace kv {

const std::wstring kGranCurveTitleRu = L"Кумулятивная кривая грануломметрического состава";
const std::wstring kGranCurveTitleUa = L"Кумулятивна крива гранулометричного складу";

const std::wstring kGranAxis0p001 = L"0.001";
const std::wstring kGranAxis0p01 = L"0.01";
const std::wstring kGranAxis10p0 = L"10.0";
const std::wstring kGranAxis100p0 = L"100.0";
const std::wstring kGranAxis200p0 = L"200.0";
const std::wstring kGranAxis400p0 = L"400.0";
const std::wstring kGranAxis800p0 = L"800.0";

const std::wstring kGranAxis40 = L"40";
const std::wstring kGranAxis60 = L"60";
const std::wstring kGranAxis80 = L"80";

const std::wstring kGranD60D10Text = L"60(10)% частиц диаметром < ";
const std::wstring kGranD60D10TextSpaced = L"60 ( 10 )% частиц диаметром  <";
const std::wstring kGranUniformityText = L" ) мм. Степень неоднородности Cu (d60/d10) = ";
const std::wstring kSoilVarietyTitle = L"Определение разновидности грунтов";
const std::wstring kSoilVarietyCaption = L"Разновидность грунта:";
const std::wstring kGranImagePngFileName = L"GranImage.png";
const std::wstring kGranImageSvgFileName = L"GranImage.svg";

} // namespace kv
