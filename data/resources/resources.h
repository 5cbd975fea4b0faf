#pragma once

namespace kv {

/// Makes the program's pictures (":/images/...") and help pages (":/help/...") available to
/// every `QIcon`, `QPixmap` and `QFile` of the process. Loading the library already does it;
/// calling this also keeps the linker from dropping the library. Calling it again does nothing.
void registerResources();

} // namespace kv
