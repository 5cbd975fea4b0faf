#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kv::cadhost {

/// One family of parallel lines of a hatch pattern, in pattern units before scale and turn.
struct PatternLine
{
    double angle = 0; // degrees
    double originX = 0;
    double originY = 0;
    double offsetX = 0; // shift along the line from one line to the next
    double offsetY = 0; // distance between neighbouring lines
    std::vector<double> dashes; // positive a dash, negative a gap, 0 a dot; empty a solid line
};

struct HatchPattern
{
    std::wstring name;
    std::vector<PatternLine> lines; // empty for a solid fill
    bool solid = false;
};

/// The definitions of one `.pat` text: every "*NAME, description" header and its line rows.
/// Rows that do not read as numbers are passed over; a pattern without rows is kept only when it
/// is the solid fill.
std::vector<HatchPattern> parsePatternText(const std::wstring& text);

/// The patterns a drawing can use: "LINE", "ANSI31" and "SOLID" built in, the others read on
/// first use from "<folder>/<name>.pat". Names compare without regard to case.
class PatternLibrary
{
public:
    explicit PatternLibrary(std::wstring folder);

    /// The pattern of that name, or none when neither built in nor found in the folder.
    std::optional<HatchPattern> find(const std::wstring& name) const;

private:
    std::wstring folder_;
    mutable std::map<std::wstring, std::optional<HatchPattern>> cache_;
};

/// The text of a file as a wide string: UTF-8 when it is valid UTF-8, Windows-1251 otherwise.
std::wstring decodeTextFile(const std::string& bytes);

} // namespace kv::cadhost
