#pragma once

namespace kv {

/// Why a workbook could not be used: the `MException::code()` of every failure of this layer, so
/// that a caller can tell a file that is no workbook from a write that failed.
enum class WorkbookFault {
    Unreadable = 1,   ///< the file could not be read at all
    NotAWorkbook = 2, ///< no ZIP archive, a damaged one, or one without a workbook's parts
    NoSuchSheet = 3,  ///< the workbook has no worksheet of that name or number
    BadCell = 4,      ///< a cell reference outside the sheet or that cannot be read
    NotSaved = 5,     ///< the file could not be written; the previous file is left as it was
};

constexpr int faultCode(WorkbookFault fault)
{
    return static_cast<int>(fault);
}

} // namespace kv
