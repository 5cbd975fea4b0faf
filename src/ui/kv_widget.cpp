/*
 * Contains the failures that arise while a module's widget is built and shown. createModuleWidget
 * ends any exception in a warning, whereas buildContents, called from inside a widget, stops only
 * MException and passes the rest on after undo.
 */
#include "ui/kv_widget.h"

#include "base/mexception.h"
#include "constants/section_texts.h"
#include "ui/coded_message.h"

namespace kv {

KVWidget::KVWidget(QWidget* parent) : QWidget(parent) {}

void KVWidget::buildContents(KV_Modes module, const std::function<void()>& build,
                             const std::function<void()>& undo)
{
    try {
        build();
    } catch (const MException& error) {
        showCodedMessage(module, error.getMessage(), this, QMessageBox::Warning);
    } catch (...) {
        undo();
        throw;
    }
}

QWidget* createModuleWidget(KV_Modes module, const std::function<QWidget*()>& make)
{
    std::wstring message;
    QWidget* widget = nullptr;
    try {
        widget = make();
        widget->showMaximized();
    } catch (const MException& error) {
        message = error.getMessage();
    } catch (...) {
        message = kModeInitError;
    }
    if (message.empty())
        return widget;
    // The widget is still null if make threw, and deleting null does nothing; it is set if
    // showMaximized threw.
    delete widget;
    showCodedMessage(module, message, nullptr, QMessageBox::Warning);
    return nullptr;
}

} // namespace kv
