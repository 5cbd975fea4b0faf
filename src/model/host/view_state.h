#pragma once

#include "constants/codes.h"

#include <string>

namespace kv {

/// What the user is looking at, as far as undo and redo care: every distinct view state has an
/// undo history of its own. Modules that carry no detail share the state of mode 99.
struct ViewState
{
    static constexpr int kDefaultLabSelection4 = 20;
    static constexpr int kNoSelection = 99;

    KV_Modes mode = KV_Modes::None;
    std::wstring pointName;
    std::wstring sampleName;
    KV_Lab_Modes labMode = KV_Lab_Modes::None;
    int labPage = 0;
    int labSelection4 = kDefaultLabSelection4;
    int labSelection5 = kNoSelection;
    int staticSelection = kNoSelection;
    int staticSubSelection = kNoSelection;
    bool chemistry = false;

    friend bool operator==(const ViewState&, const ViewState&) = default;
};

/// Where the running program stands: the module and the selections that modules report.
struct ProgramPosition
{
    KV_Modes mode = KV_Modes::Projects;
    std::wstring pointName;
    std::wstring sampleName;
    KV_Lab_Modes labMode = KV_Lab_Modes::None;
    int labPage = 0;
    int labSelection4 = ViewState::kDefaultLabSelection4;
    int labSelection5 = ViewState::kNoSelection;
    int staticSelection = ViewState::kNoSelection;
    int staticSubSelection = ViewState::kNoSelection;
    bool chemistry = false;
};

/// The view state of a position: each module carries only the selections its edits depend on.
ViewState viewStateOf(const ProgramPosition& position);

} // namespace kv
