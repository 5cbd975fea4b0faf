#include "constants/excavations.h"

namespace kv {

const std::map<ExcavationKindKey, std::wstring> kExcavationKindAbbreviations = {
    {{ExcavationKind::Borehole, Language::Russian}, L"Скв."},
    {{ExcavationKind::Borehole, Language::Ukrainian}, L"Свд."},
    {{ExcavationKind::StaticPoint, Language::Russian}, L"Тсз."},
    {{ExcavationKind::Pit, Language::Russian}, L"Шурф"},
    {{ExcavationKind::Virtual, Language::Russian}, L"Вирт."},
};

std::wstring excavationKindLabel(ExcavationKind kind, Language language)
{
    const auto found = kExcavationKindAbbreviations.find({kind, language});
    return found == kExcavationKindAbbreviations.end() ? std::wstring() : found->second;
}

const std::wstring kBoreholeLabelPrefixRu = L"Скв. ";
const std::wstring kBoreholeLabelPrefixUa = L"Сверд. ";
const std::wstring kStaticPointLabelPrefixRu = L"ТСЗ. ";
const std::wstring kStaticPointLabelPrefixUa = L"ТСЗ. ";
const std::wstring kPitLabelPrefixRu = L"Шурф ";
const std::wstring kPitLabelPrefixUa = L"Шурф ";

const std::wstring kBoreholesCaption = L"Скважины";
const std::wstring kStaticPointsCaption = L"ТСЗ";
const std::wstring kPitsCaption = L"Шурфы";
const std::wstring kPlanLayoutCaption = L"Плановое расположение выработок";
const std::wstring kSchematicLayoutCaption = L"Схематическое расположение выработок";

} // namespace kv
