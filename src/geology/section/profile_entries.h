#pragma once

#include "constants/codes.h"

#include <string>

namespace kv {

/// An excavation placed on a window of a longitudinal profile. A virtual point (kind 4) stands at
/// an end of its window, where the window's break curve begins or ends.
struct ProfileBoreholeEntry
{
    int segment = 0; // the window, counted from 0
    std::wstring point;
    ExcavationKind kind = ExcavationKind::Borehole;
    friend bool operator==(const ProfileBoreholeEntry&, const ProfileBoreholeEntry&) = default;
};

/// An excavation placed on a cross profile, named by the profile's picket text.
struct CrossProfileBoreholeEntry
{
    std::wstring picket;
    std::wstring point;
    ExcavationKind kind = ExcavationKind::Borehole;
    friend bool operator==(const CrossProfileBoreholeEntry&, const CrossProfileBoreholeEntry&) = default;
};

} // namespace kv
