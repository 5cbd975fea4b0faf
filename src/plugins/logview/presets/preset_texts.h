/*
 * Declares the preset tab's texts, which are defined once in preset_texts.cpp and shared by the
 * files that include this header. The source file must include it too: a const at namespace scope
 * is private to its file unless an extern declaration comes first, and the users would then fail
 * to link.
 */
#pragma once

#include <QString>

#include <string>

namespace kv {

// The texts of the preset tab.

extern const QString kPresetListTitle;
extern const QString kCurrentPresetTitle;
extern const QString kSavePresetsText;
extern const QString kMoveRightText;
extern const QString kMoveLeftText;
extern const QString kCreatePresetText;
extern const QString kDeletePresetText;
extern const QString kRenamePresetText;

extern const QString kCreateDialogTitle;
extern const QString kCreateDialogGroup;
extern const QString kNewPresetName;
extern const QString kRenameDialogTitle;
extern const QString kRenameDialogGroup;

extern const QString kDeleteQuestionTitle;
extern const QString kDeleteQuestion;

extern const std::wstring kPresetNameTaken;
extern const std::wstring kActivePresetNotDeleted;
extern const std::wstring kStandardPresetNotDeleted;

} // namespace kv
