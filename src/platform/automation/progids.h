#pragma once

#include "base/id.h"

#include <ostream>
#include <string>

namespace kv {

// The automation layer's own table of ProgIDs and their class ids. A program that serves
// automation objects (the CAD host) registers its ProgID; clients look it up before they connect.
// Names compare without regard to ASCII case.

/// Makes `progId` known with `classId`, replacing an earlier registration. Throws MException
/// `kClsidWriteErrorText` followed by the ProgID for an empty ProgID or the null id.
void registerProgId(const std::wstring& progId, const Id& classId);
/// Forgets `progId`; nothing happens when it is not registered.
void unregisterProgId(const std::wstring& progId);

/// The class id registered for `progId`. When none is, the null id, and one sized-string record
/// `kClsidInvalidText` followed by the ProgID is written to `log` when one is given. Never throws.
Id findClsidByProgId(const std::wstring& progId, std::ostream* log = nullptr);

} // namespace kv
