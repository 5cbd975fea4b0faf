/*
 * Shows modal message boxes titled from kModuleNames, with a fixed fallback title for a module
 * that the table lacks.
 */
#include "plugins/prefsheet/messages.h"

#include "constants/modules.h"

namespace kv {

QString moduleTitle(KV_Modes module)
{
    const auto found = kModuleNames.find(module);
    return found == kModuleNames.end() ? QStringLiteral("Kelvora") : QString::fromStdWString(found->second);
}

int showModuleMessage(KV_Modes module, const std::wstring& text, QWidget* parent, QMessageBox::Icon icon)
{
    QMessageBox box(icon, moduleTitle(module), QString::fromStdWString(text), QMessageBox::Ok, parent,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Blocks in a nested event loop until the box is closed.
    return box.exec();
}

} // namespace kv
