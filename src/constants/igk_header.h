#pragma once

#include "constants/codes.h"

#include <map>
#include <string>

namespace kv {

/// The lines of an IGK column's header in one report language; the point name, the scale number,
/// the collar elevation and the total depth follow the beginnings, the unit ends the last two.
struct IgkHeaderTexts
{
    std::wstring pointTitle;
    std::wstring scale;
    std::wstring collar;
    std::wstring depth;
    std::wstring metres;
};

/// The header lines by report language. The title names a borehole for every kind of point.
extern const std::map<Language, IgkHeaderTexts> kIgkHeaderTexts;

} // namespace kv
