#include "constants/excavations.h"

#include "constants/shared_texts.h"

namespace kv {

const std::map<ExcavationKindKey, std::wstring> kExcavationKindAbbreviations = {
    {{ExcavationKind::Borehole, Language::Russian}, kBoreholeShort},
    {{ExcavationKind::Borehole, Language::Ukrainian}, kBoreholeShortUa},
    {{ExcavationKind::StaticPoint, Language::Russian}, kStaticPointShort},
    {{ExcavationKind::Pit, Language::Russian}, kPitCaption},
    {{ExcavationKind::Virtual, Language::Russian}, kVirtualShort},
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
