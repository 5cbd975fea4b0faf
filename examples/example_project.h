#pragma once

#include "model/project/db_project.h"
#include "model/strata/stratigraphic_column.h"

#include <QString>

namespace kv::example {

/// The project of the example site in `folder`: its header, points, the four interval tables, the
/// laboratory, the soundings, the IGEs with their units, the section lines and the log columns.
/// A slip in the source fails naming its file and row.
Ref<DBProject> buildExampleProject(const QString& folder);

/// The site's stratigraphic column, its units top to bottom, named as "column.json" names its file.
Ref<DBStratigraphicColumn> buildExampleColumn(const QString& folder);

/// The file name of the column, as "column.json" gives it.
QString exampleColumnFileName(const QString& folder);

} // namespace kv::example
