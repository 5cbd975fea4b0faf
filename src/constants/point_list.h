#pragma once

#include "constants/codes.h"

#include <string>

namespace kv {

// The label cells of the coordinates list and the codes they stand for.

/// The label of an excavation kind in the report language; a kind without a label of its own in
/// that language shows the Russian one, so that every stored kind is shown and read back.
std::wstring pointKindLabel(ExcavationKind kind, Language language);
/// "Скв." and "Свд." a borehole, "Тсз." a static probing point, "Шурф" a pit, "Вирт." a virtual
/// point; any other text a borehole.
ExcavationKind pointKindOfLabel(const std::wstring& label);

/// "Геол.", "Карт." or "Вирт."; empty for any other value.
std::wstring boreholeCategoryLabel(BoreholeCategory category);
/// The inverse; any other text a geological borehole.
BoreholeCategory boreholeCategoryOfLabel(const std::wstring& label);

/// "Продольный", "Поперечный", "Прод. и попереч." or "Без профиля"; empty for any other value.
std::wstring profileKindLabel(ProfileKind kind);
/// The inverse; any other text both profiles.
ProfileKind profileKindOfLabel(const std::wstring& label);

/// The heading of column 6 of the full list, the picket number.
extern const std::wstring kPicketCaption;
extern const std::wstring kPicketPlusCaption;

} // namespace kv
