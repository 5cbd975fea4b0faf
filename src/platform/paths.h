#pragma once

#include <QString>

namespace kv {

// Where Kelvora's files lie. What the user makes (settings, logs, presets, column files) lives in
// the data home; what comes with the program lies beside it and is only ever read.

/// `$XDG_DATA_HOME/kelvora`, or `~/.local/share/kelvora` when that variable is unset, empty or
/// not an absolute path. The folder is not created here; saving a file creates it.
QString dataHome();

/// The default of the setting "projectPath": "Kelvora" in the user's documents folder.
QString defaultProjectPath();

/// The folder of the running program, where the installed data lies. Never written.
QString installedDataFolder();

} // namespace kv
