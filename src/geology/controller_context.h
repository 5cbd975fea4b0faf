#pragma once

#include "constants/codes.h"

namespace kv {

struct IDBProject;

/// What a module controller takes from the running program. The main program's central controller
/// provides it; tests give a small one of their own.
struct IControllerContext
{
    virtual ~IControllerContext() = default;

    /// The open project; null while none is open (the stratigraphic column editor runs only then).
    virtual IDBProject* getProject() const = 0;
    /// The language of reports and drawings, as the settings hold it now.
    virtual Language getReportLanguage() const = 0;
};

} // namespace kv
