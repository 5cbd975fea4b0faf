/*
 * Writes the preset store to its file and turns whatever is thrown into a warning box, so no
 * exception reaches the caller.
 */
#include "ui/preset_saving.h"

#include "base/mexception.h"
#include "constants/section_drawing.h"
#include "model/stores/igk_preset_file.h"
#include "ui/coded_message.h"

#include <QMessageBox>

namespace kv {

bool writeIgkPresets(IDBIgkPreset* store, QWidget* parent)
{
    try {
        IgkPresetFileWriter(store).write();
        // Reached only when write() has not thrown.
        store->markSaved();
        return true;
    } catch (const MException& error) {
        showCodedMessage(KV_Modes::IgkSetup, error.getMessage(), parent, QMessageBox::Warning);
    } catch (...) {
        showCodedMessage(KV_Modes::IgkSetup, kWriteUnknownError, parent, QMessageBox::Warning);
    }
    return false;
}

} // namespace kv
