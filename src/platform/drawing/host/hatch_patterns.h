#pragma once

#include "platform/drawing/patterns.h"

#include <map>
#include <optional>
#include <string>

namespace kv::cadhost {

/// The patterns a drawing can use: "LINE", "ANSI31" and "SOLID" built in, the others read on
/// first use from "<folder>/<name>.pat". Names compare without regard to case; a file that
/// cannot be read is a pattern that is not there.
class PatternLibrary
{
public:
    explicit PatternLibrary(std::wstring folder);

    std::optional<HatchPatternDefinition> find(const std::wstring& name) const;

private:
    std::wstring folder_;
    mutable std::map<std::wstring, std::optional<HatchPatternDefinition>> cache_;
};

} // namespace kv::cadhost
