#pragma once

#include <string>

namespace kv {

// The log-column module: its tabs, the column tab's panels and its messages.

extern const std::wstring kIgkPlanTabCaption;
extern const std::wstring kIgkSetupTabCaption;

extern const std::wstring kIgkColumnListCaption;
extern const std::wstring kAddAllCaption;
extern const std::wstring kIgkScaleCaption;
extern const std::wstring kIgkPresetListCaption;

extern const std::wstring kChooseExcavationMessage;
extern const std::wstring kExcavationListedMessage;
extern const std::wstring kReplaceColumnListQuestion;
extern const std::wstring kDeleteColumnQuestion;
extern const std::wstring kDeleteColumnListQuestion;
extern const std::wstring kChooseIgkPresetMessage;

} // namespace kv
