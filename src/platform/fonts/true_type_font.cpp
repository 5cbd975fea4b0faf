/*
 * Reads a TrueType font held in memory and answers for its character map, advances, glyph boxes
 * and flattened outlines. The constructor lists the tables, then reads the header, the metrics and
 * the character map in that order, since the later steps use the glyph count and offsets found by
 * the earlier ones. Outlines stay in the font's bytes and are decoded on request, parts of
 * composite glyphs by recursion. Reads go through a bounds-checked window, and data that breaks
 * the format's rules ends in one "damaged font" exception, from the constructor or from a later
 * call for an outline.
 */
#include "platform/fonts/true_type_font.h"

#include "base/mexception.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

const std::wstring kDamagedFontError = L"Файл шрифта повреждён";

[[noreturn]] void damaged()
{
    throw MException(kDamagedFontError);
}

/// A bounded window on the font's bytes; big-endian reads that never pass its end.
class FontSpan
{
public:
    FontSpan(const std::string& bytes, std::size_t offset, std::size_t length) : bytes_(bytes)
    {
        // The length is compared with what is left after the offset, because offset + length could
        // wrap around and pass the test.
        if (offset > bytes.size() || length > bytes.size() - offset)
            damaged();
        begin_ = offset;
        end_ = offset + length;
    }

    std::size_t size() const { return end_ - begin_; }
    // The offset counts from the start of this window, not from the start of the file.
    FontSpan sub(std::size_t offset, std::size_t length) const
    {
        if (offset > size() || length > size() - offset)
            damaged();
        return FontSpan(bytes_, begin_ + offset, length);
    }
    /// From `offset` to the end of this window.
    FontSpan from(std::size_t offset) const
    {
        if (offset > size())
            damaged();
        return sub(offset, size() - offset);
    }

    std::uint8_t u8(std::size_t at) const { return static_cast<std::uint8_t>(bytes_[checked(at, 1)]); }
    std::int8_t i8(std::size_t at) const { return static_cast<std::int8_t>(u8(at)); }
    std::uint16_t u16(std::size_t at) const
    {
        const std::size_t i = checked(at, 2);
        return static_cast<std::uint16_t>((byte(i) << 8) | byte(i + 1));
    }
    std::int16_t i16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(std::size_t at) const
    {
        const std::size_t i = checked(at, 4);
        return (std::uint32_t(byte(i)) << 24) | (std::uint32_t(byte(i + 1)) << 16) |
               (std::uint32_t(byte(i + 2)) << 8) | std::uint32_t(byte(i + 3));
    }
    /// A 2.14 fixed-point number.
    double f2dot14(std::size_t at) const { return i16(at) / 16384.0; }

private:
    // Turns a position in the window into an index into the whole font, after making sure that
    // `count` bytes from there lie inside the window.
    std::size_t checked(std::size_t at, std::size_t count) const
    {
        if (at > size() || count > size() - at)
            damaged();
        return begin_ + at;
    }
    // Made unsigned before it is shifted; a plain char of 0x80 or more could otherwise spread its
    // sign over the higher bits.
    unsigned byte(std::size_t index) const { return static_cast<unsigned char>(bytes_[index]); }

    // A reference, not a copy: the string must outlive the window and keep its bytes meanwhile.
    const std::string& bytes_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

constexpr std::uint32_t kTrueTypeVersion = 0x00010000;
constexpr std::uint32_t kAppleTrueTypeVersion = 0x74727565; // "true"
constexpr char32_t kLastCharacter = 0x10FFFF;
// The glyph asked for is at depth 0, so parts may nest eight levels below it.
constexpr int kMaximumCompositeDepth = 8;

// The flags of a simple glyph's points.
constexpr std::uint8_t kOnCurve = 0x01;
constexpr std::uint8_t kShortX = 0x02;
constexpr std::uint8_t kShortY = 0x04;
constexpr std::uint8_t kRepeat = 0x08;
// This bit and the next mean two things: for a one-byte delta they say it is positive, and without
// the short flag they say the coordinate repeats the last one and takes no bytes.
constexpr std::uint8_t kSameOrPositiveX = 0x10;
constexpr std::uint8_t kSameOrPositiveY = 0x20;

// The flags of a composite glyph's parts.
constexpr std::uint16_t kArgumentsAreWords = 0x0001;
constexpr std::uint16_t kArgumentsAreOffsets = 0x0002;
constexpr std::uint16_t kHasScale = 0x0008;
constexpr std::uint16_t kMoreComponents = 0x0020;
constexpr std::uint16_t kHasXYScale = 0x0040;
constexpr std::uint16_t kHasTwoByTwo = 0x0080;

struct CurvePoint
{
    double x = 0;
    double y = 0;
    bool onCurve = true;
};

OutlinePoint midpoint(const CurvePoint& a, const CurvePoint& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

/// A closed contour of on- and off-curve points flattened into a polyline; two off-curve points in
/// a row imply the on-curve point halfway between them.
OutlineContour flattenContour(const std::vector<CurvePoint>& points, int curveSteps)
{
    OutlineContour polyline;
    if (points.empty())
        return polyline;
    const std::size_t n = points.size();
    // Flattening needs a point that lies on the curve to start from, so the walk begins at the
    // first on-curve point wherever it stands in the list.
    const auto start =
        std::find_if(points.begin(), points.end(), [](const CurvePoint& p) { return p.onCurve; });
    // A contour of off-curve points alone starts halfway between its first two.
    const std::size_t first = start == points.end() ? 0 : static_cast<std::size_t>(start - points.begin());
    OutlinePoint current =
        start == points.end() ? midpoint(points[0], points[1 % n]) : OutlinePoint{start->x, start->y};
    polyline.push_back(current);
    std::size_t i = start == points.end() ? 1 : first + 1;
    // The walk goes once round all n points, wrapping at the end of the list, so it comes back to
    // its starting point last and closes the contour.
    for (std::size_t visited = 0; visited < n; ++visited, ++i) {
        const CurvePoint& p = points[i % n];
        if (p.onCurve) {
            current = {p.x, p.y};
            polyline.push_back(current);
            continue;
        }
        const CurvePoint& next = points[(i + 1) % n];
        const OutlinePoint end = next.onCurve ? OutlinePoint{next.x, next.y} : midpoint(p, next);
        // Points of the quadratic curve from `current` to `end` with `p` as control. Step 0 is
        // left out, as `current` is in the polyline already. From (0, 0) by (10, 20) to (20, 0),
        // two steps give (10, 10) and (20, 0).
        for (int step = 1; step <= curveSteps; ++step) {
            const double t = double(step) / curveSteps;
            const double u = 1 - t;
            polyline.push_back({u * u * current.x + 2 * u * t * p.x + t * t * end.x,
                                u * u * current.y + 2 * u * t * p.y + t * t * end.y});
        }
        current = end;
        // The on-curve point after the control point was just added as the curve's end; stepping
        // over it keeps it from being added twice.
        if (next.onCurve) {
            ++i;
            ++visited;
        }
    }
    // An exact comparison is enough: the last step has t = 1 and u = 0, which gives the end point
    // without rounding.
    if (polyline.back() != polyline.front())
        polyline.push_back(polyline.front());
    return polyline;
}

/// The point coordinates of a simple glyph: each a delta of one byte (with the sign in the flags) or
/// of two, or the same as the last.
std::size_t readCoordinates(const FontSpan& glyph, std::size_t at, const std::vector<std::uint8_t>& flags,
                            std::uint8_t shortFlag, std::uint8_t sameFlag, std::vector<double>& values)
{
    // The deltas add up from 0. A short positive 5, then a two-byte -300, then a repeat give 5,
    // -295, -295.
    int value = 0;
    for (const std::uint8_t flag : flags) {
        if (flag & shortFlag) {
            const int delta = glyph.u8(at++);
            value += (flag & sameFlag) ? delta : -delta;
        } else if (!(flag & sameFlag)) {
            value += glyph.i16(at);
            at += 2;
        }
        values.push_back(value);
    }
    // The place after the last byte read, where the next list of coordinates begins.
    return at;
}

using Placement = TrueTypeFont::Placement;

constexpr Placement kIdentity = {1, 0, 0, 1, 0, 0};

// The six numbers are a, b, c, d, dx, dy, mapping x to a·x + c·y + dx and y to b·x + d·y + dy. The
// result counts as on the curve until the caller sets the flag.
CurvePoint place(const Placement& m, double x, double y)
{
    return {m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5], true};
}

/// `m` applied after the part's own map (a b c d, then the offset dx dy).
Placement combine(const Placement& m, const Placement& part)
{
    // The part's offset goes through `m` as well: under a scale of 2 with offset 10, a part moved
    // by 5 lands at 2 · 5 + 10 = 20.
    const auto [a, b, c, d, dx, dy] = part;
    return {m[0] * a + m[2] * b, m[1] * a + m[3] * b,          m[0] * c + m[2] * d,
            m[1] * c + m[3] * d, m[0] * dx + m[2] * dy + m[4], m[1] * dx + m[3] * dy + m[5]};
}

struct GlyphPart
{
    std::uint16_t glyph = 0;
    Placement placement{};
};

/// The parts of a composite glyph, each with its map into the outline.
std::vector<GlyphPart> compositeParts(const FontSpan& data, const Placement& placement)
{
    std::vector<GlyphPart> parts;
    // Skips the glyph's header: the contour count and the four edges of its box, two bytes each.
    std::size_t at = 10;
    // Set so that the first part is read; after that each part's own flags tell whether another
    // follows. Every turn moves on through the data, so a chain without an end runs into the
    // window's bound and throws.
    std::uint16_t flags = kMoreComponents;
    while (flags & kMoreComponents) {
        flags = data.u16(at);
        const std::uint16_t glyph = data.u16(at + 2);
        at += 4;
        double dx = 0, dy = 0;
        // The two arguments are signed words or signed bytes. They are read past in either case,
        // even when they turn out not to be offsets, because the scale follows them.
        if (flags & kArgumentsAreWords) {
            dx = data.i16(at);
            dy = data.i16(at + 2);
            at += 4;
        } else {
            dx = data.i8(at);
            dy = data.i8(at + 1);
            at += 2;
        }
        // Parts placed by matching points are rare; they keep their own place.
        if (!(flags & kArgumentsAreOffsets))
            dx = dy = 0;
        double a = 1, b = 0, c = 0, d = 1;
        // At most one of the three forms is read: one factor for both axes, one for each axis, or
        // a full matrix. A stored 0x2000 is 8192 / 16384 = 0.5.
        if (flags & kHasScale) {
            a = d = data.f2dot14(at);
            at += 2;
        } else if (flags & kHasXYScale) {
            a = data.f2dot14(at);
            d = data.f2dot14(at + 2);
            at += 4;
        } else if (flags & kHasTwoByTwo) {
            a = data.f2dot14(at);
            b = data.f2dot14(at + 2);
            c = data.f2dot14(at + 4);
            d = data.f2dot14(at + 6);
            at += 8;
        }
        parts.push_back({glyph, combine(placement, {a, b, c, d, dx, dy})});
    }
    return parts;
}

/// The last point of each contour of a simple glyph, rising.
std::vector<std::size_t> contourEnds(const FontSpan& data, std::size_t contourCount)
{
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < contourCount; ++i) {
        const std::size_t end = data.u16(10 + 2 * i);
        // Ends must rise strictly, so each contour has at least one point and the last end is the
        // greatest. Ends 3 and 7 mean points 0 to 3 and 4 to 7.
        if (!ends.empty() && end <= ends.back())
            damaged();
        ends.push_back(end);
    }
    return ends;
}

/// The flags of `pointCount` points from `at`, a repeated flag written once with its count.
std::vector<std::uint8_t> pointFlags(const FontSpan& data, std::size_t& at, std::size_t pointCount)
{
    std::vector<std::uint8_t> flags;
    flags.reserve(pointCount);
    while (flags.size() < pointCount) {
        const std::uint8_t flag = data.u8(at++);
        std::size_t repeat = 1;
        // The next byte counts the further points with this flag: a count of 3 stands for four
        // points in all.
        if (flag & kRepeat)
            repeat += data.u8(at++);
        // A run past the last point would leave the flags out of step with the points, so it is
        // refused rather than cut.
        if (repeat > pointCount - flags.size())
            damaged();
        flags.insert(flags.end(), repeat, flag);
    }
    return flags;
}

/// The contours of a simple glyph: its points, placed, flattened contour by contour.
void appendSimpleOutline(const FontSpan& data, std::size_t contourCount, const Placement& placement,
                         int curveSteps, std::vector<OutlineContour>& contours)
{
    const std::vector<std::size_t> ends = contourEnds(data, contourCount);
    // A glyph of no contours draws nothing, and the last end read below would not exist.
    if (ends.empty())
        return;
    const std::size_t pointCount = ends.back() + 1;
    std::size_t at = 10 + 2 * contourCount;
    // Their length comes first, in two bytes, then the instructions themselves. The new position
    // is checked by the next read from it.
    at += 2 + data.u16(at); // the hinting instructions

    const std::vector<std::uint8_t> flags = pointFlags(data, at, pointCount);
    std::vector<double> xs, ys;
    xs.reserve(pointCount);
    ys.reserve(pointCount);
    // All x deltas are stored before all y deltas, so the y list can be found only by reading the
    // x list to its end.
    at = readCoordinates(data, at, flags, kShortX, kSameOrPositiveX, xs);
    readCoordinates(data, at, flags, kShortY, kSameOrPositiveY, ys);

    std::size_t first = 0;
    for (const std::size_t last : ends) {
        std::vector<CurvePoint> points;
        for (std::size_t i = first; i <= last; ++i) {
            // Points are placed before they are flattened. An affine map turns a quadratic curve
            // into the quadratic curve of the mapped points, so the shape is the same and the
            // number of steps does not depend on the scale.
            CurvePoint p = place(placement, xs[i], ys[i]);
            p.onCurve = flags[i] & kOnCurve;
            points.push_back(p);
        }
        contours.push_back(flattenContour(points, curveSteps));
        first = last + 1;
    }
}

} // namespace

void TextBox::include(const TextBox& other)
{
    // An empty box has no edges that count, so it must not pull the others towards its numbers;
    // for the same reason an empty target is replaced below, not merged.
    if (other.empty)
        return;
    if (empty) {
        *this = other;
        return;
    }
    minX = std::min(minX, other.minX);
    minY = std::min(minY, other.minY);
    maxX = std::max(maxX, other.maxX);
    maxY = std::max(maxY, other.maxY);
}

TrueTypeFont::TrueTypeFont(std::string bytes) : bytes_(std::move(bytes))
{
    const FontSpan file(bytes_, 0, bytes_.size());
    const std::uint32_t version = file.u32(0);
    if (version != kTrueTypeVersion && version != kAppleTrueTypeVersion)
        damaged();
    const std::uint16_t tableCount = file.u16(4);
    for (std::size_t i = 0; i < tableCount; ++i) {
        // The directory follows a 12-byte header in records of 16 bytes: tag, checksum, offset,
        // length. Record 2 starts at byte 44. The checksum is not looked at.
        const std::size_t record = 12 + 16 * i;
        const std::uint32_t tag = file.u32(record);
        const std::string name{char(tag >> 24), char((tag >> 16) & 0xFF), char((tag >> 8) & 0xFF),
                               char(tag & 0xFF)};
        const Table entry{file.u32(record + 8), file.u32(record + 12)};
        // Called for its check alone: it throws when the table reaches past the file.
        file.sub(entry.offset, entry.length); // the table lies inside the file
        // When a tag occurs twice, the first table is kept.
        tables_.emplace(name, entry);
    }
    // The order matters: the header gives the glyph count that the metrics and the character map
    // are checked against, and the glyph offsets that the box of "H" below needs.
    readHeader();
    readMetrics();
    readCharacterMap();
    const std::uint16_t capital = glyphIndex(U'H');
    // The height from "OS/2" is used when positive, otherwise the top of the "H". If that is not
    // positive either, the ascender serves, and at last the em, which is at least 16. The cap
    // height therefore ends up above zero, and text heights can be divided by it.
    capHeight_ = capHeight_ > 0 ? capHeight_ : int(glyphBox(capital).maxY);
    if (capHeight_ <= 0)
        capHeight_ = ascender_ > 0 ? ascender_ : unitsPerEm_;
}

TrueTypeFont TrueTypeFont::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw MException(L"Не удалось открыть файл шрифта " + path.toStdWString());
    // The whole file is kept in memory, since boxes and outlines are read from its bytes long
    // after the file is closed.
    const QByteArray bytes = file.readAll();
    return TrueTypeFont(bytes.toStdString());
}

// For tables the font cannot do without: a missing one makes the font damaged. "OS/2" is optional
// and is looked up directly instead.
TrueTypeFont::Table TrueTypeFont::table(const char* tag) const
{
    const auto found = tables_.find(tag);
    if (found == tables_.end())
        damaged();
    return found->second;
}

void TrueTypeFont::readHeader()
{
    const Table headTable = table("head");
    const FontSpan head(bytes_, headTable.offset, headTable.length);
    unitsPerEm_ = head.u16(18);
    // The range that the TrueType format allows for units per em.
    if (unitsPerEm_ < 16 || unitsPerEm_ > 16384)
        damaged();
    const std::int16_t locaFormat = head.i16(50);
    if (locaFormat != 0 && locaFormat != 1)
        damaged();
    // Long entries are byte offsets in four bytes; short ones hold half the offset in two, so a
    // stored 150 means byte 300.
    longOffsets_ = locaFormat == 1;

    const Table maxpTable = table("maxp");
    glyphCount_ = FontSpan(bytes_, maxpTable.offset, maxpTable.length).u16(4);
    if (glyphCount_ == 0)
        damaged();

    // Every glyph's data lies inside "glyf", in order, and holds at least its header and box.
    loca_ = table("loca");
    glyf_ = table("glyf");
    const FontSpan loca(bytes_, loca_.offset, loca_.length);
    const std::size_t glyfLength = glyf_.length;
    std::size_t previous = 0;
    // The table has one entry more than there are glyphs, and the extra one ends the last glyph.
    // Offsets 0, 0, 40 mean an empty glyph 0 and a glyph 1 of 40 bytes. Lengths from 1 to 9 are
    // refused, because the header alone takes 10 bytes.
    for (int glyph = 0; glyph <= glyphCount_; ++glyph) {
        const std::size_t offset = longOffsets_ ? loca.u32(4 * std::size_t(glyph))
                                                : 2 * std::size_t(loca.u16(2 * std::size_t(glyph)));
        if (offset < previous || offset > glyfLength ||
            (glyph > 0 && offset != previous && offset - previous < 10))
            damaged();
        previous = offset;
    }

    const auto os2 = tables_.find("OS/2");
    // The capital height sits at bytes 88 and 89 and exists from version 2 of the table on.
    // Without it the constructor measures the "H".
    if (os2 != tables_.end() && os2->second.length >= 90) {
        const FontSpan metrics(bytes_, os2->second.offset, os2->second.length);
        if (metrics.u16(0) >= 2)
            capHeight_ = metrics.i16(88);
    }
}

void TrueTypeFont::readMetrics()
{
    const Table hheaTable = table("hhea");
    const FontSpan hhea(bytes_, hheaTable.offset, hheaTable.length);
    ascender_ = hhea.i16(4);
    descender_ = hhea.i16(6);
    const std::uint16_t metricCount = hhea.u16(34);
    // At least one metric is needed for the last advance to be repeated below, and no more than
    // there are glyphs, so that the resize does not cut any off.
    if (metricCount == 0 || metricCount > glyphCount_)
        damaged();
    const Table hmtxTable = table("hmtx");
    const FontSpan hmtx(bytes_, hmtxTable.offset, hmtxTable.length);
    advances_.reserve(std::size_t(glyphCount_));
    // Each record is four bytes, the advance and then the left side bearing, which is passed over.
    for (std::size_t glyph = 0; glyph < metricCount; ++glyph)
        advances_.push_back(hmtx.u16(4 * glyph));
    // The glyphs after the last metric share its advance.
    advances_.resize(std::size_t(glyphCount_), advances_.back());
}

void TrueTypeFont::readCharacterMap()
{
    const Table cmapTable = table("cmap");
    const FontSpan cmap(bytes_, cmapTable.offset, cmapTable.length);
    const std::uint16_t subtableCount = cmap.u16(2);
    // The Unicode map with all planes first, then the one of the basic plane, then a symbol map.
    int bestRank = 0;
    std::size_t best = 0;
    for (std::size_t i = 0; i < subtableCount; ++i) {
        const std::size_t record = 4 + 8 * i;
        const std::uint16_t platform = cmap.u16(record);
        const std::uint16_t encoding = cmap.u16(record + 2);
        const std::uint32_t offset = cmap.u32(record + 4);
        // Subtable offsets count from the start of "cmap"; the format is the subtable's first
        // word.
        const std::uint16_t format = cmap.u16(offset);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        // Platform 3 with encoding 10 in format 12 ranks 3, encoding 1 in format 4 ranks 2, and
        // encoding 0 in format 4 ranks 1. Other formats rank 0 and are never chosen.
        const int rank = format == 12 && unicode        ? 3
                         : format == 4 && unicode       ? 2
                         : format == 4 && platform == 3 ? 1
                                                        : 0;
        // Among maps of equal rank the first one stays.
        if (rank > bestRank) {
            bestRank = rank;
            best = offset;
        }
    }
    if (bestRank == 0)
        damaged();
    // The window runs to the end of "cmap"; the length written in the subtable itself is not used.
    const FontSpan subtable = cmap.from(best);
    const std::size_t offset = cmapTable.offset + best;
    if (subtable.u16(0) == 12)
        readGroups(offset, subtable.size());
    else
        readSegments(offset, subtable.size());
}

void TrueTypeFont::readSegments(std::size_t offset, std::size_t length)
{
    const FontSpan subtable(bytes_, offset, length);
    // The field holds twice the number of segments.
    const std::size_t segmentCount = subtable.u16(6) / 2;
    const std::size_t ends = 14;
    // Four lists follow one another, with a two-byte pad after the first. Three segments put the
    // ends at 14, the starts at 22, the deltas at 28 and the range offsets at 34.
    const std::size_t starts = ends + 2 * segmentCount + 2;
    const std::size_t deltas = starts + 2 * segmentCount;
    const std::size_t rangeOffsets = deltas + 2 * segmentCount;
    // Segments are sorted and apart, so a damaged map cannot make the walk longer than the plane.
    std::uint32_t firstFree = 0;
    for (std::size_t s = 0; s < segmentCount; ++s) {
        const std::uint16_t last = subtable.u16(ends + 2 * s);
        const std::uint16_t first = subtable.u16(starts + 2 * s);
        const std::uint16_t delta = subtable.u16(deltas + 2 * s);
        const std::uint16_t rangeOffset = subtable.u16(rangeOffsets + 2 * s);
        // A segment whose first character is above its last covers nothing and takes no part in
        // the order check.
        if (first <= last) {
            if (first < firstFree)
                damaged();
            firstFree = std::uint32_t(last) + 1;
        }
        // The counter is wider than 16 bits, so it can pass a last character of 0xFFFF without
        // wrapping. That value is no character but the mark of the closing segment, and is left
        // out.
        for (std::uint32_t c = first; c <= last && c != 0xFFFF; ++c) {
            std::uint16_t glyph = 0;
            if (rangeOffset == 0) {
                // The sum is taken modulo 65536, which lets the delta act as a negative number:
                // 0x41 + 0xFFE3 gives glyph 0x24.
                glyph = static_cast<std::uint16_t>(c + delta);
            } else {
                // The offset counts from this segment's own entry of the offsets.
                glyph = subtable.u16(rangeOffsets + 2 * s + rangeOffset + std::size_t{2} * (c - first));
                // A 0 in the glyph list means "missing" and must stay 0, so the delta is added to
                // other values only.
                if (glyph != 0)
                    glyph = static_cast<std::uint16_t>(glyph + delta);
            }
            // Glyph numbers the font does not have are not stored; glyphIndex then answers 0 for
            // their characters.
            if (glyph != 0 && glyph < glyphCount_)
                glyphByCharacter_.emplace(static_cast<char32_t>(c), glyph);
        }
    }
}

void TrueTypeFont::readGroups(std::size_t offset, std::size_t length)
{
    const FontSpan subtable(bytes_, offset, length);
    const std::uint32_t groupCount = subtable.u32(12);
    // Reading the count at byte 12 has proved that the window holds 16 bytes, so the subtraction
    // cannot wrap. Dividing instead of multiplying avoids overflow, and the check keeps a false
    // count from reserving a huge amount of memory.
    if (groupCount > (subtable.size() - 16) / 12)
        damaged();
    groups_.reserve(groupCount);
    for (std::size_t g = 0; g < groupCount; ++g) {
        const std::size_t at = 16 + 12 * g;
        const CharacterGroup group{subtable.u32(at), subtable.u32(at + 4), subtable.u32(at + 8)};
        // Groups are sorted and apart, so that a character is found by halving.
        if (group.first > group.last || group.last > kLastCharacter ||
            (!groups_.empty() && group.first <= groups_.back().last))
            damaged();
        groups_.push_back(group);
    }
}

// Looks in the groups if the font's map gave any, otherwise in the table filled from segments. A
// character found in neither gets glyph 0, the font's "missing" glyph.
std::uint16_t TrueTypeFont::glyphIndex(char32_t character) const
{
    std::uint32_t glyph = 0;
    if (!groups_.empty()) {
        // Finds the first group that ends at or after the character; the character may still lie
        // in the gap before it, hence the test of its start. In a group from 0x41 with first glyph
        // 36, 0x43 gives 38.
        const auto group = std::lower_bound(groups_.begin(), groups_.end(), character,
                                            [](const CharacterGroup& g, char32_t c) { return g.last < c; });
        if (group != groups_.end() && group->first <= character)
            glyph = group->firstGlyph + (character - group->first);
    } else if (const auto found = glyphByCharacter_.find(character); found != glyphByCharacter_.end()) {
        glyph = found->second;
    }
    // Groups are stored without a check of their glyph numbers, so the range is enforced here.
    return glyph < std::uint32_t(glyphCount_) ? static_cast<std::uint16_t>(glyph) : 0;
}

int TrueTypeFont::advanceWidth(std::uint16_t glyph) const
{
    return advances_[glyph < glyphCount_ ? glyph : 0];
}

// Gives the place of the glyph's data in the whole file and its length, which is the distance to
// the next entry. The header check has shown that the entries never fall, so the difference cannot
// wrap. A glyph out of range is read as glyph 0.
std::size_t TrueTypeFont::glyphOffset(std::uint16_t glyph, std::size_t* length) const
{
    if (glyph >= glyphCount_)
        glyph = 0;
    const FontSpan loca(bytes_, loca_.offset, loca_.length);
    const auto entry = [&](std::size_t g) {
        return longOffsets_ ? std::size_t(loca.u32(4 * g)) : 2 * std::size_t(loca.u16(2 * g));
    };
    const std::size_t offset = entry(glyph);
    *length = entry(std::size_t(glyph) + 1) - offset;
    return glyf_.offset + offset;
}

TextBox TrueTypeFont::glyphBox(std::uint16_t glyph) const
{
    std::size_t length = 0;
    const std::size_t offset = glyphOffset(glyph, &length);
    // No data means a glyph without ink, such as the space, so its box is empty.
    if (length == 0)
        return {};
    const FontSpan data(bytes_, offset, length);
    return {double(data.i16(2)), double(data.i16(4)), double(data.i16(6)), double(data.i16(8)), false};
}

std::vector<OutlineContour> TrueTypeFont::outline(std::uint16_t glyph, int curveSteps) const
{
    std::vector<OutlineContour> contours;
    // At least one step, so that each curve reaches its end point; one step draws it as a straight
    // line.
    appendOutline(glyph, std::max(curveSteps, 1), kIdentity, 0, contours);
    return contours;
}

void TrueTypeFont::appendOutline(std::uint16_t glyph, int curveSteps, const Placement& placement, int depth,
                                 std::vector<OutlineContour>& contours) const
{
    // A composite that names itself, directly or through its parts, would never end.
    if (depth > kMaximumCompositeDepth)
        damaged();
    std::size_t length = 0;
    const std::size_t offset = glyphOffset(glyph, &length);
    if (length == 0)
        return;
    const FontSpan data(bytes_, offset, length);
    const std::int16_t contourCount = data.i16(0);
    // A negative count marks a composite glyph, whose data lists parts instead of points.
    if (contourCount >= 0) {
        appendSimpleOutline(data, std::size_t(contourCount), placement, curveSteps, contours);
        return;
    }
    // Each part's map already includes this glyph's own placement, so nested parts land in the
    // coordinates of the outermost glyph.
    for (const GlyphPart& part : compositeParts(data, placement))
        appendOutline(part.glyph, curveSteps, part.placement, depth + 1, contours);
}

} // namespace kv
