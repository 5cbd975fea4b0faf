#include "model/host/view_state.h"

namespace kv {

namespace {

/// Which selections of the position a module's view state carries.
enum class Detail {
    None,       ///< the shared state of mode 99
    Mode,       ///< the module alone
    Point,      ///< and the current point
    Laboratory, ///< and the sample with the laboratory selections
    Static,     ///< and the static-probing selections
    Relief,     ///< and the sample name, which the relief tab uses for its second excavation
    Chemistry   ///< and the sample with the chemistry flag
};

Detail detailOf(KV_Modes mode)
{
    switch (mode) {
    case KV_Modes::Coordinates:
    case KV_Modes::Section:
    case KV_Modes::TerrainSection:
    case KV_Modes::LongitudinalProfile:
    case KV_Modes::CrossProfile:
    case KV_Modes::SectionEditor:
    case KV_Modes::StratigraphicColumns:
    case KV_Modes::StratigraphicColumn:
        return Detail::Mode;
    case KV_Modes::Lithology:
    case KV_Modes::Samples:
    case KV_Modes::GroundWater:
    case KV_Modes::Consistency:
    case KV_Modes::Subsidence:
        return Detail::Point;
    case KV_Modes::Laboratory:
        return Detail::Laboratory;
    case KV_Modes::StaticProbing:
        return Detail::Static;
    case KV_Modes::Relief:
        return Detail::Relief;
    case KV_Modes::Chemistry:
        return Detail::Chemistry;
    default:
        return Detail::None;
    }
}

} // namespace

ViewState viewStateOf(const ProgramPosition& position)
{
    ViewState state;
    const Detail detail = detailOf(position.mode);
    if (detail == Detail::None)
        return state;
    state.mode = position.mode;
    if (detail == Detail::Mode)
        return state;
    state.pointName = position.pointName;
    switch (detail) {
    case Detail::Laboratory:
        state.labMode = position.labMode;
        state.labPage = position.labPage;
        state.sampleName = position.sampleName;
        if (position.labMode == KV_Lab_Modes::Compression)
            state.labSelection4 = position.labSelection4;
        if (position.labMode == KV_Lab_Modes::Shear)
            state.labSelection5 = position.labSelection5;
        break;
    case Detail::Static:
        state.staticSelection = position.staticSelection;
        state.staticSubSelection = position.staticSubSelection;
        break;
    case Detail::Relief:
        state.sampleName = position.sampleName;
        break;
    case Detail::Chemistry:
        state.sampleName = position.sampleName;
        state.chemistry = position.chemistry;
        break;
    default:
        break;
    }
    return state;
}

} // namespace kv
