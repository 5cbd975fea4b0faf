#pragma once

#include "constants/codes.h"

#include <QMessageBox>
#include <QString>

#include <string>

namespace kv {

/// The title of a module's messages: its name, or the product's name for a module without one.
QString moduleTitle(KV_Modes module);

/// A modal message with one Ok button, titled for the module.
int showModuleMessage(KV_Modes module, const std::wstring& text, QWidget* parent,
                      QMessageBox::Icon icon = QMessageBox::Warning);

} // namespace kv
