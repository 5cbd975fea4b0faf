#pragma once

#include "constants/codes.h"
#include "model/host/kelvora_controller.h"

#include <functional>
#include <map>

namespace kv {

/// Every entry of the main window's menus and tool bars.
enum class MenuEntry {
    Save,
    CloseProject,
    FileReport,
    ExportOgm,
    Exit,
    ToolBarAbout,
    Undo,
    Redo,
    NewProject,
    Lithology,
    Samples,
    WaterLevels,
    Consistency,
    Laboratory,
    Ige,
    StaticProbing,
    Section,
    Igk,
    StratigraphicColumn,
    Subsidence,
    Chemistry,
    ModuleReport,
    Studies,
    Stamps,
    Setup,
    Synchronisation,
    DeleteRecord,
    AddRecord,
    MainPropertySet,
    PropertySet,
    SamplePropertySet,
    Calc,
    ClearData,
    Sort,
    EndSampleEdit,
    HelpGuide,
    HelpAbout,
};

/// The module entries of the menu "Комплексная точка" and the module each opens.
const std::map<MenuEntry, KV_Modes>& moduleEntries();

/// What the enabled state of the entries depends on.
struct MenuFacts
{
    bool moduleCurrent = false; ///< a module window is open and a module other than the list is current
    bool projectOpen = false;
    bool accessAllModes = true; ///< false while the laboratory keeps the user inside it
    KV_Modes mode = KV_Modes::Projects;
    KV_Lab_Modes labMode = KV_Lab_Modes::None;
    int labPage = 0;
    int staticSelection = 99;
    int staticSubSelection = 99;
    int igeSelection = 3;
    bool columnModified = false;
    bool samplePropertySetChecked = false;
    bool canUndo = false;
    bool canRedo = false;
    /// The availability of a record command for the current mode and a sub-key.
    std::function<bool(RecordCommand, int)> commandEnabled;
    /// Whether the open project's common default list of a laboratory property set is empty.
    std::function<bool(KV_Lab_Modes)> labDefaultsEmpty;
    /// Whether the module's library is loaded: a module without one cannot be opened.
    std::function<bool(KV_Modes)> moduleAvailable;
};

/// The enabled state of every entry that depends on the facts. "Выход", "О Kelvora..." and
/// "Настройка программы" are always enabled and not listed.
std::map<MenuEntry, bool> menuState(const MenuFacts& facts);

} // namespace kv
