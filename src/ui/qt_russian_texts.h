#pragma once

namespace kv {

/// Qt's own texts (the buttons of message boxes and dialogs, the headers of the file views) in
/// Russian, like every other text of the program, for the main program and the modules it hosts;
/// once a process, from Qt's installed translations.
void installQtRussianTexts();

} // namespace kv
