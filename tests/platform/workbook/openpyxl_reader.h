#pragma once

#include "support/python_json.h"

namespace kv::test {

/// Runs a script of the system's own Python with openpyxl, the independent reader of workbooks,
/// and gives what it prints as JSON. `arguments` reach the script as sys.argv[1:].
inline QJsonObject runOpenpyxl(const QString& script, const QStringList& arguments)
{
    return runPythonForJson(script, arguments, 60000);
}

/// Changes the workbook at `path` as a user would before it is filled: the title merged over
/// B1:L1, column C widened to 33, then the Python lines `more` over `wb` and its first sheet `ws`.
inline void changeLikeAUser(const QString& path, const QString& more)
{
    const QString script = QStringLiteral(R"py(
import sys, openpyxl
from openpyxl.styles import Font
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
ws.merge_cells("B1:L1")
ws.column_dimensions["C"].width = 33
)py") + more + QStringLiteral(R"py(
wb.save(sys.argv[1])
print("{}")
)py");
    runOpenpyxl(script, {path});
}

} // namespace kv::test
