/*
 * Maps the relief, terrain section, profile and section editor modes to Section; other modes map
 * to themselves.
 */
#include "app/session/project_session.h"

namespace kv {

KV_Modes windowModeOf(KV_Modes mode)
{
    switch (mode) {
    case KV_Modes::Relief:
    case KV_Modes::TerrainSection:
    case KV_Modes::LongitudinalProfile:
    case KV_Modes::CrossProfile:
    case KV_Modes::SectionEditor:
        return KV_Modes::Section;
    default:
        return mode;
    }
}

} // namespace kv
