#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace kv {

/// A point of a glyph outline in the units of the font's em square, y upwards from the base line.
struct OutlinePoint
{
    double x = 0;
    double y = 0;
    friend bool operator==(const OutlinePoint&, const OutlinePoint&) = default;
};

/// One closed contour of a glyph as a polyline; its last point repeats the first.
using OutlineContour = std::vector<OutlinePoint>;

/// An upright box: of a glyph's ink in font units, of a text in drawing units. A glyph without
/// contours (the blank) and a text without ink have an empty box.
struct TextBox
{
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    bool empty = true;

    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
    /// Grows to hold `other` as well.
    void include(const TextBox& other);
};

/// A TrueType font file read without a display: character map, advances, glyph boxes and
/// outlines. Every offset and count in the file is checked against its size: a damaged or cut file
/// throws MException, its tables when it is read and a glyph's own points when they are drawn.
class TrueTypeFont
{
public:
    /// An affine map of font units: x' = [0]x + [2]y + [4], y' = [1]x + [3]y + [5].
    using Placement = std::array<double, 6>;

    /// Reads the font from the bytes of a whole file.
    explicit TrueTypeFont(std::string bytes);
    /// Reads the font file at `path`; a missing or unreadable file throws MException.
    static TrueTypeFont fromFile(const QString& path);

    int unitsPerEm() const { return unitsPerEm_; }
    /// The height of the capitals, which CAD programs take as a text's height (OS/2 cap height,
    /// else the top of "H").
    int capHeight() const { return capHeight_; }
    /// Below the base line, so negative.
    int descender() const { return descender_; }

    /// The glyph that shows `character`; 0 (the font's "missing" glyph) when the font has none.
    std::uint16_t glyphIndex(char32_t character) const;
    bool hasCharacter(char32_t character) const { return glyphIndex(character) != 0; }
    /// The advance of the pen after `glyph`, in font units.
    int advanceWidth(std::uint16_t glyph) const;
    TextBox glyphBox(std::uint16_t glyph) const;
    /// The contours of `glyph`, quadratic curves flattened into `curveSteps` pieces each; the parts
    /// of a composite glyph are placed and scaled as the file says.
    std::vector<OutlineContour> outline(std::uint16_t glyph, int curveSteps = 8) const;

private:
    struct Table
    {
        std::size_t offset = 0;
        std::size_t length = 0;
    };
    /// A run of characters shown by a run of glyphs.
    struct CharacterGroup
    {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::uint32_t firstGlyph = 0;
    };

    Table table(const char* tag) const;
    std::size_t glyphOffset(std::uint16_t glyph, std::size_t* length) const;
    void readHeader();
    void readMetrics();
    void readCharacterMap();
    void readSegments(std::size_t offset, std::size_t length);
    void readGroups(std::size_t offset, std::size_t length);
    void appendOutline(std::uint16_t glyph, int curveSteps, const Placement& placement, int depth,
                       std::vector<OutlineContour>& contours) const;

    std::string bytes_;
    std::unordered_map<std::string, Table> tables_;
    int unitsPerEm_ = 0;
    int capHeight_ = 0;
    int ascender_ = 0;
    int descender_ = 0;
    int glyphCount_ = 0;
    bool longOffsets_ = false;
    std::vector<std::uint16_t> advances_;
    Table loca_;
    Table glyf_;
    std::unordered_map<char32_t, std::uint16_t> glyphByCharacter_;
    std::vector<CharacterGroup> groups_;
};

} // namespace kv
