#pragma once

#include "app/session/project_session.h"

class QMainWindow;

namespace kv {

/// The session's questions and messages as message boxes over the main window and its status bar.
class WindowPrompts : public SessionPrompts
{
public:
    /// Without a window the boxes have no parent and the status messages are skipped.
    explicit WindowPrompts(QMainWindow* window) : window_(window) {}

    void showWarning(const std::wstring& text) override;
    void showStatus(const QString& text, int timeoutMs) override;
    SaveAnswer askSave(const QString& title, const QString& text) override;

private:
    QMainWindow* window_;
};

} // namespace kv
