#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kv {

/// The answer to a question about saving before closing or switching; closing the box counts as
/// Cancel.
enum class SaveAnswer {
    Yes,
    No,
    Cancel
};

/// The question asked before the column editor's column is closed or replaced.
extern const QString kColumnQuestionTitle;
extern const QString kColumnQuestion;

/// A box with the warning icon, `title`, `text`, the buttons Yes, No and Cancel, Cancel by default.
SaveAnswer askSaveQuestion(QWidget* parent, const QString& title, const QString& text);

/// Whether the work may go on after `answer`: Yes only once `save` has succeeded, so that a failed
/// save keeps what it could not write; No at once; Cancel never.
bool goesOnAfter(SaveAnswer answer, const std::function<bool()>& save);

} // namespace kv
