#pragma once

#include "support/modal.h"

#include <QDialog>
#include <QLineEdit>

namespace kv::test {

/// The dialog's line edits, top to bottom: the name, then the code.
inline QList<QLineEdit*> editsOf(QDialog* dialog)
{
    return dialog->findChildren<QLineEdit*>();
}

} // namespace kv::test
