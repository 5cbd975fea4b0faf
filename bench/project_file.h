#pragma once

#include "model/project/db_project.h"

#include <string>

namespace kv::bench {

/// The project of a project file; std::runtime_error when the file cannot be read.
Ref<DBProject> readProject(const std::string& path);

} // namespace kv::bench
