#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

// Hatch patterns and line types as the CAD pattern files (".pat") and line-type files (".lin") give
// them. A pattern file holds patterns, each a header "*NAME, description" followed by its families
// of lines "angle, x-origin, y-origin, delta-x, delta-y [, dash, ...]"; a line-type file holds line
// types, each a header and one line "A, dash, ...". Dashes are positive when drawn, negative when
// left open and 0 for a dot. Text after ";" is a comment. The files are UTF-8 or Windows-1251.

/// One family of parallel lines: their angle in degrees, a point the first line passes through, the
/// step to the next line (along the lines and across them, in the lines' own directions) and the
/// dashes that repeat along every line, starting at the origin. No dashes: solid lines.
struct PatternLine
{
    double angle = 0;
    double originX = 0;
    double originY = 0;
    double deltaX = 0;
    double deltaY = 0;
    std::vector<double> dashes;

    bool operator==(const PatternLine&) const = default;
};

struct HatchPatternDefinition
{
    std::wstring name;
    std::wstring description;
    /// Empty for a solid fill.
    std::vector<PatternLine> lines;
    bool solid = false;
};

struct LinetypeDefinition
{
    std::wstring name;
    std::wstring description;
    /// Empty for a continuous line.
    std::vector<double> dashes;
};

/// The largest pattern or line-type file read; no real one comes near it.
constexpr qint64 kMaxPatternFileBytes = qint64{4} * 1024 * 1024;
/// The most dashes one line of a pattern or line type may have.
constexpr std::size_t kMaxPatternDashes = 128;

/// The patterns of a pattern file's text, in the file's order. Throws MException, naming the line,
/// at the first damaged one: a family before any header, a header without a name, a pattern without
/// lines, fewer than five numbers, a field that is no finite number, lines 0 apart, dashes of no
/// length, or too many dashes.
std::vector<HatchPatternDefinition> parseHatchPatterns(std::string_view text);
/// `parseHatchPatterns` of a file; throws MException when it cannot be read or is too large.
std::vector<HatchPatternDefinition> readHatchPatternFile(const QString& path);

/// The patterns that need no file: "LINE" (lines at 0 degrees) and "ANSI31" (at 45 degrees), both
/// 3.175 apart, and the solid fill "SOLID". Names are matched without regard to case.
std::optional<HatchPatternDefinition> builtInHatchPattern(std::wstring_view name);

/// The line types of a line-type file's text, in order; the same failures as the patterns, and a
/// header that is not followed by its "A" line.
std::vector<LinetypeDefinition> parseLinetypes(std::string_view text);
std::vector<LinetypeDefinition> readLinetypeFile(const QString& path);

/// The lines as a hatch with the scale (> 0) and the angle (radians, counter-clockwise) draws them:
/// angles turned, origins turned and scaled, steps and dashes scaled.
std::vector<PatternLine> placePatternLines(const std::vector<PatternLine>& lines, double scale, double angle);
/// The step from one line of the family to the next in drawing coordinates, as a hatch entity of a
/// drawing stores it.
std::pair<double, double> lineOffset(const PatternLine& line);

} // namespace kv
