/*
 * Shows modal message boxes through one shared helper, titled with a module's name or the product
 * name.
 */
#include "ui/coded_message.h"

#include "constants/modules.h"

namespace kv {
namespace {

void runMessage(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Runs a nested event loop, so the caller waits here while other events are still handled.
    box.exec();
}

} // namespace

const QString kProductName = QStringLiteral("Kelvora");

void showCodedMessage(const KV_Modes& mode, const std::wstring& text, QWidget* parent,
                      const QMessageBox::Icon& icon)
{
    // A lookup with find leaves the table unchanged when the mode has no entry.
    const auto name = kModuleNames.find(mode);
    const QString title = name == kModuleNames.end() ? kProductName : QString::fromStdWString(name->second);
    runMessage(icon, title, QString::fromStdWString(text), parent);
}

void showProductWarning(const QString& text, QWidget* parent)
{
    runMessage(QMessageBox::Warning, kProductName, text, parent);
}

} // namespace kv
