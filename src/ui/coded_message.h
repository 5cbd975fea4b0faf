#pragma once

#include "constants/codes.h"

#include <QMessageBox>
#include <QString>

#include <string>

namespace kv {

/// The product name: the title of message boxes that belong to no module.
extern const QString kProductName;

/// Shows a modal message box titled with the module's name (the product name for a module without
/// one) and returns when it is closed.
void showCodedMessage(const KV_Modes& mode, const std::wstring& text, QWidget* parent,
                      const QMessageBox::Icon& icon);

/// A modal warning titled with the product name.
void showProductWarning(const QString& text, QWidget* parent);

} // namespace kv
