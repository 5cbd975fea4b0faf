/*
 * Works out which menu and tool bar entries are enabled from a set of facts gathered beforehand.
 * menuState fills one map from top to bottom, and the helpers above it settle the entries that
 * depend on mode, laboratory page or selection. No state is kept between calls apart from a
 * constant table, so equal facts and equal callback answers give an equal map. commandEnabled and
 * moduleAvailable are called on every run and must be set, as an empty std::function throws.
 */
#include "app/menu_state.h"

namespace kv {

namespace {

constexpr int kSampleRegisterPage = 8;
constexpr int kIgeOwnSelection = 1;

template <class T>
bool isOneOf(T value, std::initializer_list<T> values)
{
    for (T candidate : values)
        if (candidate == value)
            return true;
    return false;
}

bool fileReportOffered(const MenuFacts& f)
{
    using M = KV_Modes;
    using L = KV_Lab_Modes;
    if (isOneOf(f.mode, {M::Coordinates, M::Ige, M::Subsidence, M::Chemistry, M::Consolidation}))
        return true;
    if (f.mode == M::Laboratory)
        return isOneOf(f.labMode, {L::Compression, L::Shear, L::Swelling, L::Shrinkage}) &&
               f.labPage == kSampleRegisterPage;
    // Selection 1 counts only together with sub-selection 1, while 2 and 4 ignore the
    // sub-selection; the initial 99 matches nothing.
    if (f.mode == M::StaticProbing)
        return f.staticSelection == 4 || f.staticSelection == 2 ||
               (f.staticSelection == 1 && f.staticSubSelection == 1);
    return false;
}

// The order of the tests matters: the common defaults list is looked up only for an open project,
// on page 0, in one of four laboratory modes.
bool propertySetOffered(const MenuFacts& f)
{
    const int labMode = int(f.labMode);
    if (f.labPage == kSampleRegisterPage)
        return false;
    if (!f.projectOpen || f.labPage != 0)
        return f.commandEnabled(RecordCommand::CommonDefaultProperties, labMode);
    if (!isOneOf(f.labMode, {KV_Lab_Modes::Physical, KV_Lab_Modes::Compression, KV_Lab_Modes::Shear,
                             KV_Lab_Modes::Swelling}))
        return false;
    if (f.labDefaultsEmpty(f.labMode))
        return f.commandEnabled(RecordCommand::CommonDefaultProperties, labMode);
    // Here the result is the opposite of MainPropertySet, which asks for the same command with the
    // same sub-key, so one of the two entries is enabled and the other is not.
    return !f.commandEnabled(RecordCommand::OwnDefaultProperties, labMode);
}

bool calcOfferedOutsideSamples(const MenuFacts& f)
{
    using M = KV_Modes;
    if (f.mode == M::Ige)
        return f.igeSelection != kIgeOwnSelection;
    // Selection 1 is split with the report rule: sub-selection 0 offers the calculation,
    // sub-selection 1 the file report.
    if (f.mode == M::StaticProbing)
        return f.staticSelection == 0 || f.staticSelection == 2 ||
               (f.staticSelection == 1 && f.staticSubSelection == 0);
    return isOneOf(f.mode, {M::Subsidence, M::Chemistry, M::Consolidation});
}

void setSampleEntries(const MenuFacts& f, std::map<MenuEntry, bool>& state)
{
    if (f.labPage != 0) {
        state[MenuEntry::SamplePropertySet] =
            !isOneOf(f.labMode, {KV_Lab_Modes::Granulometry, KV_Lab_Modes::Shrinkage});
        const bool editingSample = f.samplePropertySetChecked;
        state[MenuEntry::Calc] = !editingSample;
        state[MenuEntry::ClearData] = !editingSample;
        if (editingSample)
            state[MenuEntry::EndSampleEdit] = false;
        return;
    }
    state[MenuEntry::SamplePropertySet] = false;
    state[MenuEntry::ClearData] = false;
    state[MenuEntry::Calc] = calcOfferedOutsideSamples(f);
}

} // namespace

const std::map<MenuEntry, KV_Modes>& moduleEntries()
{
    static const std::map<MenuEntry, KV_Modes> entries{
        {MenuEntry::Lithology, KV_Modes::Lithology},
        {MenuEntry::Samples, KV_Modes::Samples},
        {MenuEntry::WaterLevels, KV_Modes::GroundWater},
        {MenuEntry::Consistency, KV_Modes::Consistency},
        {MenuEntry::Laboratory, KV_Modes::Laboratory},
        {MenuEntry::Ige, KV_Modes::Ige},
        {MenuEntry::StaticProbing, KV_Modes::StaticProbing},
        {MenuEntry::Section, KV_Modes::Section},
        {MenuEntry::Igk, KV_Modes::Igk},
        {MenuEntry::Subsidence, KV_Modes::Subsidence},
        {MenuEntry::Chemistry, KV_Modes::Chemistry},
        {MenuEntry::ModuleReport, KV_Modes::Consolidation},
    };
    return entries;
}

std::map<MenuEntry, bool> menuState(const MenuFacts& f)
{
    const bool W = f.moduleCurrent;
    const bool P = f.projectOpen;
    const bool A = f.accessAllModes;
    std::map<MenuEntry, bool> state;
    state[MenuEntry::Save] = W;
    state[MenuEntry::CloseProject] = A && W;
    state[MenuEntry::FileReport] = P && W && fileReportOffered(f);
    state[MenuEntry::NewProject] = A && !f.columnModified;
    state[MenuEntry::ExportOgm] = P && A && W;
    for (const auto& [entry, mode] : moduleEntries()) {
        // With a project open and a module current but A false, Laboratory can still be enabled
        // while the other modules are switched off.
        const bool byState = entry == MenuEntry::Laboratory ? P && W : P && A && W;
        state[entry] = byState && f.moduleAvailable(mode);
    }
    // Handled apart from the module loop, since the mode to look up changes with P, and neither W
    // nor A limits this entry.
    state[MenuEntry::StratigraphicColumn] =
        f.moduleAvailable(P ? KV_Modes::StratigraphicColumn : KV_Modes::StratigraphicColumns);
    state[MenuEntry::Studies] = P && W;
    state[MenuEntry::Stamps] = P;
    state[MenuEntry::DeleteRecord] = f.commandEnabled(RecordCommand::DeleteRecord, 0);
    state[MenuEntry::AddRecord] = f.commandEnabled(RecordCommand::AddRecord, 0);
    state[MenuEntry::MainPropertySet] = f.labPage != kSampleRegisterPage &&
                                        f.commandEnabled(RecordCommand::OwnDefaultProperties, int(f.labMode));
    state[MenuEntry::PropertySet] = propertySetOffered(f);
    // Must come before setSampleEntries, which writes false over this value when the sample
    // property set is checked on a page other than 0.
    state[MenuEntry::EndSampleEdit] = !A;
    setSampleEntries(f, state);
    state[MenuEntry::Sort] = f.mode == KV_Modes::StratigraphicColumn;
    state[MenuEntry::Undo] = f.canUndo;
    state[MenuEntry::Redo] = f.canRedo;
    state[MenuEntry::Synchronisation] = f.mode == KV_Modes::SectionEditor;
    return state;
}

} // namespace kv
