#pragma once

#include "model/project/db_project.h"

namespace kv::bench {

/// A large survey: `points` boreholes with coordinates, `layers` layers each with a sample and a
/// consistency, a water level in each, and a terrain model of `faces` faces.
Ref<DBProject> generatedProject(int points, int layers, int faces);

} // namespace kv::bench
