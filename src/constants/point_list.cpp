/*
 * Turns codes into the text of list cells and cell text back into codes. Categories and profile
 * kinds each keep one code-to-text map that serves both directions, so a changed caption changes
 * writing and reading together. Excavation kinds use the shared abbreviation table for reading
 * instead. Unknown text falls back to a default code, while an unknown category or profile kind
 * gives an empty string, so neither direction reports an error.
 */
#include "constants/point_list.h"

#include "constants/captions.h"
#include "constants/excavations.h"
#include "constants/shared_texts.h"

#include <map>

namespace kv {
namespace {

/// The code of `label` in `labels`, `fallback` for a text that is none of them.
template <class Code>
Code codeOfLabel(const std::map<Code, std::wstring>& labels, const std::wstring& label, Code fallback)
{
    // The match is exact, so "Геол" without its dot gives the fallback. Were two codes to share a
    // text, the lower one would win, because a map is walked in key order.
    for (const auto& [code, text] : labels)
        if (text == label)
            return code;
    return fallback;
}

/// The label of `code`; a value outside the table, as a damaged file may hold, has none.
template <class Code>
std::wstring labelOf(const std::map<Code, std::wstring>& labels, Code code)
{
    // A lookup with find lets a damaged code end as an empty cell, where at() would throw.
    const auto found = labels.find(code);
    return found == labels.end() ? std::wstring() : found->second;
}

const std::map<BoreholeCategory, std::wstring>& boreholeCategoryLabels()
{
    // Built on the first call, so captions defined in another source file are not copied while
    // that file may still be uninitialised.
    static const std::map<BoreholeCategory, std::wstring> labels{
        {BoreholeCategory::Geological, kGeologyShort},
        {BoreholeCategory::Mapping, kCartographicShort},
        {BoreholeCategory::Virtual, kVirtualShort},
    };
    return labels;
}

const std::map<ProfileKind, std::wstring>& profileKindLabels()
{
    static const std::map<ProfileKind, std::wstring> labels{
        {ProfileKind::Longitudinal, kLongitudinalCaption},
        {ProfileKind::Cross, kCrossCaption},
        {ProfileKind::Both, kProfileBothShort},
        {ProfileKind::None, kNoProfileCaption},
    };
    return labels;
}

} // namespace

const std::wstring kPicketCaption = L"ПК";
const std::wstring kPicketPlusCaption = L"+";

std::wstring pointKindLabel(ExcavationKind kind, Language language)
{
    const std::wstring label = excavationKindLabel(kind, language);
    return label.empty() ? excavationKindLabel(kind, Language::Russian) : label;
}

ExcavationKind pointKindOfLabel(const std::wstring& label)
{
    // Only the kind in the key is returned and the rest of the key is ignored, so a text is
    // recognised whatever the report language is.
    for (const auto& [key, text] : kExcavationKindAbbreviations)
        if (text == label)
            return key.first;
    return ExcavationKind::Borehole;
}

std::wstring boreholeCategoryLabel(BoreholeCategory category)
{
    return labelOf(boreholeCategoryLabels(), category);
}

BoreholeCategory boreholeCategoryOfLabel(const std::wstring& label)
{
    return codeOfLabel(boreholeCategoryLabels(), label, BoreholeCategory::Geological);
}

std::wstring profileKindLabel(ProfileKind kind)
{
    return labelOf(profileKindLabels(), kind);
}

ProfileKind profileKindOfLabel(const std::wstring& label)
{
    return codeOfLabel(profileKindLabels(), label, ProfileKind::Both);
}

} // namespace kv
