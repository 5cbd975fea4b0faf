#pragma once

#include "plugins/pointsheet/coordinate_sheet.h"
#include "ui/status.h"

namespace kv {

/// The side panel's progress of a coordinates sheet: a box "Статус формирования" with the text
/// beside the bar, hidden until a generation reports its first step.
class GenerationStatus : public Status
{
    Q_OBJECT

public:
    explicit GenerationStatus(QWidget* parent = nullptr);

    /// Shows the step and lets the window repaint, so the program stays responsive while it writes.
    void report(const CoordinateSheetProgress& progress);
    /// Hides the panel again; called when the generation has ended, whatever its outcome.
    void finish();
};

} // namespace kv
