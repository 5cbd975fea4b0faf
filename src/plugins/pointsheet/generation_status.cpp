/*
 * Puts each step of a sheet into the bar and runs the pending events by hand, because the writing
 * does not return to the event loop between steps.
 */
#include "plugins/pointsheet/generation_status.h"

#include <QCoreApplication>
#include <QLabel>

namespace kv {

GenerationStatus::GenerationStatus(QWidget* parent) : Status(parent)
{
    placeInTitledBox(Qt::Horizontal);
}

void GenerationStatus::report(const CoordinateSheetProgress& progress)
{
    show();
    if (label()->text() != progress.status)
        setText(progress.status);
    setRange(0, progress.total);
    setValue(progress.done);
    QCoreApplication::processEvents();
}

void GenerationStatus::finish()
{
    hide();
    QCoreApplication::processEvents();
}

} // namespace kv
