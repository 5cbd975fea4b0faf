#pragma once

#include <QDir>
#include <QWidget>

namespace kv {

/// Saves a picture of the widget as "<name>.png" in the folder named by KV_SCREENSHOT_DIR, when that
/// variable is set, so the panels can be looked at after a run.
inline void saveScreenshot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        widget->grab().save(QDir(folder).filePath(name + ".png"));
}

} // namespace kv
