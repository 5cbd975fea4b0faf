#pragma once

#include "base/mobject.h"
#include "model/strata/stratigraphic_column.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kv {

// The column files of the column folder: where they lie, which are listed, and how one is read,
// converting a file of the older format first.

/// The folder of the column files: "Stratigraphic" in the user's data home. It is made on the
/// first save.
QString columnFolder();

/// The path of the column file `name` (a file name with its suffix) in the column folder.
QString columnFilePath(const QString& name);

/// The column converter beside the main program.
QString defaultColumnConverter();

/// The names of the folder's own files ending in ".str" in any letter case, in the order the
/// listing gives them; none when the folder is missing.
QStringList listColumnFiles();

/// True when `name` differs from `exceptName` and a file of the folder bears it, letter case
/// ignored: creating or renaming onto it would replace another column.
bool isColumnNameTaken(const QString& name, const QString& exceptName = {});

/// Shows a status text of a read or a conversion.
using ColumnStatus = std::function<void(const QString&)>;

/// Reads the column file at `path`. None when the file is missing or its complete suffix is not
/// "STR" in some letter case. A file of the older format is first copied to "<base>.old" (or the
/// first ".old1", ".old2"... that is free or already holds its very bytes) and converted in place by
/// the program `converter`; without an identical copy it is not converted. Every failure throws
/// MException with the text to show; the file stays as it was unless the converter replaced it.
Ref<DBStratigraphicColumn> openStratigraphicColumn(const QString& path, const QString& converter,
                                                   const ColumnStatus& status);

} // namespace kv
