#include "app/session/project_session.h"

namespace kv {

ProjectSession::~ProjectSession() = default;

} // namespace kv
