/*
 * Checks how viewStateOf() reduces a full program position to the parts that matter for a module.
 * The input has its selections set away from their defaults, so a field copied by mistake makes
 * the comparison fail. The undo service uses the result as its key, which means a field too many
 * would split a history and one too few would merge two.
 */
#include "model/host/view_state.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

/// A position where every selection differs from its default.
ProgramPosition busyPosition(KV_Modes mode, KV_Lab_Modes labMode = KV_Lab_Modes::Physical)
{
    ProgramPosition position;
    position.mode = mode;
    position.pointName = L"СК-12";
    position.sampleName = L"3";
    position.labMode = labMode;
    position.labPage = 2;
    // The numbers 7, 8, 4 and 5 of the selections differ from one another, so a value copied into
    // the wrong field shows up.
    position.labSelection4 = 7;
    position.labSelection5 = 8;
    position.staticSelection = 4;
    position.staticSubSelection = 5;
    position.chemistry = true;
    return position;
}

ViewState modeOnly(KV_Modes mode)
{
    ViewState state;
    state.mode = mode;
    return state;
}

ViewState withPoint(KV_Modes mode)
{
    ViewState state = modeOnly(mode);
    state.pointName = L"СК-12";
    return state;
}

TEST(ViewStates, EachModuleCarriesOnlyWhatItsEditsDependOn)
{
    // Relief adds the sample to the point, and chemistry adds its flag to that; static probing
    // takes its two selections but no sample.
    ViewState relief = withPoint(KV_Modes::Relief);
    relief.sampleName = L"3";
    ViewState chemistry = relief;
    chemistry.mode = KV_Modes::Chemistry;
    chemistry.chemistry = true;
    ViewState probing = withPoint(KV_Modes::StaticProbing);
    probing.staticSelection = 4;
    probing.staticSubSelection = 5;

    // Modules that expect ViewState{} lose even their mode, so they share a single key. Those
    // built by modeOnly() are told apart by mode but not by point.
    const struct
    {
        KV_Modes mode;
        ViewState expected;
    } cases[] = {
        {KV_Modes::Projects, ViewState{}},
        {KV_Modes::Setup, ViewState{}},
        {KV_Modes::Ige, ViewState{}},
        {KV_Modes::Igk, ViewState{}},
        {KV_Modes::IgkSetup, ViewState{}},
        {KV_Modes::Consolidation, ViewState{}},
        {KV_Modes::Granulometry, ViewState{}},
        {KV_Modes::None, ViewState{}},
        {KV_Modes::Coordinates, modeOnly(KV_Modes::Coordinates)},
        {KV_Modes::Section, modeOnly(KV_Modes::Section)},
        {KV_Modes::TerrainSection, modeOnly(KV_Modes::TerrainSection)},
        {KV_Modes::LongitudinalProfile, modeOnly(KV_Modes::LongitudinalProfile)},
        {KV_Modes::CrossProfile, modeOnly(KV_Modes::CrossProfile)},
        {KV_Modes::SectionEditor, modeOnly(KV_Modes::SectionEditor)},
        {KV_Modes::StratigraphicColumns, modeOnly(KV_Modes::StratigraphicColumns)},
        {KV_Modes::StratigraphicColumn, modeOnly(KV_Modes::StratigraphicColumn)},
        {KV_Modes::Lithology, withPoint(KV_Modes::Lithology)},
        {KV_Modes::Samples, withPoint(KV_Modes::Samples)},
        {KV_Modes::GroundWater, withPoint(KV_Modes::GroundWater)},
        {KV_Modes::Consistency, withPoint(KV_Modes::Consistency)},
        {KV_Modes::Subsidence, withPoint(KV_Modes::Subsidence)},
        {KV_Modes::StaticProbing, probing},
        {KV_Modes::Relief, relief},
        {KV_Modes::Chemistry, chemistry},
    };
    for (const auto& c : cases) {
        // Names the mode in a failure message, since the loop reports the same source line for
        // each case.
        SCOPED_TRACE(int(c.mode));
        EXPECT_EQ(viewStateOf(busyPosition(c.mode)), c.expected);
    }
}

TEST(ViewStates, TheLaboratoryCarriesTheSelectionOfItsPropertySetOnly)
{
    // One expected state is carried through the three steps. Point, sample and page stay the same,
    // and only the fields tied to the laboratory mode change.
    ViewState expected = withPoint(KV_Modes::Laboratory);
    expected.sampleName = L"3";
    expected.labPage = 2;

    expected.labMode = KV_Lab_Modes::Physical;
    EXPECT_EQ(viewStateOf(busyPosition(KV_Modes::Laboratory)), expected);

    expected.labMode = KV_Lab_Modes::Compression;
    expected.labSelection4 = 7;
    EXPECT_EQ(viewStateOf(busyPosition(KV_Modes::Laboratory, KV_Lab_Modes::Compression)), expected);

    expected.labMode = KV_Lab_Modes::Shear;
    // Must go back to its default: Shear carries selection 5 and drops selection 4, although the
    // position still holds a 7 there.
    expected.labSelection4 = ViewState::kDefaultLabSelection4;
    expected.labSelection5 = 8;
    EXPECT_EQ(viewStateOf(busyPosition(KV_Modes::Laboratory, KV_Lab_Modes::Shear)), expected);
}

} // namespace
} // namespace kv
