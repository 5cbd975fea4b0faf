/*
 * Turns the layer and fill cells of a well into a flat list of drawable records. The constructor
 * makes three passes, over layer cells, fill cells and labels, and each appends to records_, so
 * the list holds them in that order. The label pass also sets the square used for hit tests. The
 * flag methods walk the same list, which is why highlighting comes after the last pass.
 */
#include "model/entities/gl_well.h"

#include "constants/excavations.h"
#include "model/entities/gl_hatch.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_polygon.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_text.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kv {

namespace {

constexpr SpacePoint kBlack{0, 0, 0};
constexpr float kThinLine = 1;
constexpr float kEdgeLine = 3;
constexpr float kCellTextHeight = 2;
constexpr float kLabelHeight = 5;

/// A pattern from its 32 rows, bottom row first; each row is stored most significant byte first.
template <class RowBits>
constexpr HatchMask makeMask(RowBits rowBits)
{
    // Row r fills bytes 4r to 4r + 3, so a full row 2 sets bytes 8 to 11.
    HatchMask mask{};
    for (int row = 0; row < 32; ++row) {
        const std::uint32_t bits = rowBits(row);
        for (int byte = 0; byte < 4; ++byte)
            mask[row * 4 + byte] = static_cast<std::uint8_t>(bits >> (24 - 8 * byte));
    }
    return mask;
}

constexpr std::uint32_t kFullRow = 0xFFFFFFFFu;

// The lines lie 15 rows apart within the pattern and 17 across its repeat.
constexpr HatchMask kTwoLinesMask = makeMask([](int row) { return row == 2 || row == 17 ? kFullRow : 0u; });
constexpr HatchMask kOneLineMask = makeMask([](int row) { return row == 19 ? kFullRow : 0u; });
// Two bits 16 apart move up one place per row, from bits 0 and 16 in row 0 to bits 15 and 31 in
// row 15. Row 16 starts over, so no bit is shifted out.
constexpr HatchMask kDiagonalsMask = makeMask([](int row) { return 0x00010001u << (row % 16); });
constexpr HatchMask kBrokenDiagonalsMask = makeMask([](int row) {
    constexpr std::uint32_t kQuarterRows[] = {0x01000001u, 0x00010000u, 0x00000100u, 0x01000001u};
    // The row picks one of four starting values, eight rows to each, then shifts it by its place
    // in that group. Row 10 takes the second value and moves its bit from 16 to 18.
    return kQuarterRows[row / 8] << (row % 8);
});
constexpr HatchMask kEmptyMask{};

/// The mask of a hatched fill, or none for the fills that are no hatch.
const HatchMask* hatchMaskOf(WellFill fill)
{
    switch (fill) {
    case WellFill::None:
    case WellFill::CentreLine:
    case WellFill::Solid:
        return nullptr;
    case WellFill::TwoLines:
        return &kTwoLinesMask;
    case WellFill::OneLine:
        return &kOneLineMask;
    case WellFill::Diagonals:
        return &kDiagonalsMask;
    case WellFill::BrokenDiagonals:
    case WellFill::BrokenDiagonalsToo:
        return &kBrokenDiagonalsMask;
    }
    // Reached by codes outside the enumerators, which an enum based on int can hold. The result is
    // not null, so such a cell still gets a hatch record.
    return &kEmptyMask;
}

SpacePoint flat(float x, float y)
{
    return {x, y, 0};
}

SpacePoint flat(const SpacePoint& p)
{
    return {p.x, p.y, 0};
}

SpacePoint midpoint(const SpacePoint& a, const SpacePoint& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
}

Ref<GLObjectDB> makeLine(const SpacePoint& start, const SpacePoint& end)
{
    return makeRef<GLLineDB>(newId(), flat(start), flat(end), kThinLine, kBlack, LineType::KeepsPattern,
                             Id{});
}

Ref<GLObjectDB> makePolyLine(const std::vector<SpacePoint>& points, float width, bool closed)
{
    return makeRef<GLPolyLineDB>(newId(), points, kBlack, width, closed, LineType::KeepsPattern, Id{});
}

Ref<GLObjectDB> makeText(std::wstring text, float x, float y, float height)
{
    return makeRef<GLTextDB>(newId(), std::move(text), flat(x, y), height, kBlack, 0, Id{});
}

template <class Flag>
bool anyRecord(const GLObjectList& records, Flag flag)
{
    // Takes a pointer to a member function, so one loop serves all three flags; an empty list
    // answers false.
    return std::any_of(records.begin(), records.end(),
                       [&](const Ref<GLObjectDB>& r) { return ((*r).*flag)(); });
}

template <class Setter>
void setOnAll(const GLObjectList& records, Setter setter, bool value)
{
    for (const Ref<GLObjectDB>& record : records)
        ((*record).*setter)(value);
}

} // namespace

GLWellDB::GLWellDB(const Id& id, std::wstring name, const WellLayerColumn& layers,
                   const WellFillColumn& fills, const WellSite& site, bool highlightAll, std::wstring typeTag)
    : GLObjectDB(id, std::move(typeTag), Id{}), name_(std::move(name))
{
    // A point missing from the elevations counts as 0, so its printed elevations are the negated
    // depths.
    for (const auto& [point, cells] : layers) {
        const auto elevation = site.groundElevations.find(point);
        addLayerCells(cells, elevation == site.groundElevations.end() ? 0.0f : elevation->second);
    }
    // Runs independently of the layers: a point found only here still gets its patterns and bottom
    // lines.
    for (const auto& [point, cells] : fills) {
        for (const WellFillCell& cell : cells)
            addFillCell(cell);
    }
    for (const auto& [point, cells] : layers)
        addLabel(cells, site);
    // False leaves the new records as they were made instead of clearing their flags.
    if (highlightAll)
        setHighlightedAll(true);
}

void GLWellDB::addLayerCells(const std::vector<WellLayerCell>& cells, float groundElevation)
{
    // A point without cells has no column to edge.
    if (cells.empty())
        return;
    for (const WellLayerCell& c : cells) {
        const float depth = readFloatOr(c.depthText, 0);
        // The corners go round the frame, top left, top right, bottom right, bottom left; the
        // closed flag adds the way back.
        records_.push_back(makePolyLine({flat(c.tl), flat(c.tr), flat(c.br), flat(c.bl)}, kThinLine, true));
        records_.push_back(makeText(c.depthText, c.tl.x - 6, c.br.y + 0.5f, kCellTextHeight));
        // The tick is 8 long and crosses the left edge, reaching 2.5 outside and 5.5 inside. Both
        // texts stand 0.5 above its level.
        records_.push_back(makeLine(flat(c.tl.x - 2.5f, c.br.y), flat(c.tl.x + 5.5f, c.br.y)));
        // Ground at 152.3 and a depth of 4.5 give 147.8.
        records_.push_back(
            makeText(floatToString(groundElevation - depth, 2), c.tl.x + 6, c.br.y + 0.5f, kCellTextHeight));
    }
    // One stroke spans the whole column, which relies on the cells being ordered from top to
    // bottom.
    records_.push_back(makePolyLine({flat(cells.front().tl), flat(cells.back().bl)}, kEdgeLine, false));
}

void GLWellDB::addFillCell(const WellFillCell& f)
{
    // Repeats the first corner by hand, because polygons and hatches have no closed flag to do it.
    const std::vector<SpacePoint> outline{flat(f.tl), flat(f.tr), flat(f.br), flat(f.bl), flat(f.tl)};
    // The centre line and the solid fill are handled before the mask lookup, which returns null
    // for both. None also gets null there and is left with the bottom line.
    if (f.kind == WellFill::CentreLine)
        records_.push_back(makeLine(midpoint(f.tl, f.tr), midpoint(f.bl, f.br)));
    else if (f.kind == WellFill::Solid)
        records_.push_back(makeRef<GLPolygonDB>(newId(), outline, kBlack, 0, Id{}));
    else if (const HatchMask* mask = hatchMaskOf(f.kind))
        records_.push_back(makeRef<GLHatchDB>(newId(), outline, *mask, kBlack, Id{}));
    records_.push_back(makeLine(f.bl, f.br));
}

void GLWellDB::addLabel(const std::vector<WellLayerCell>& cells, const WellSite& site)
{
    if (cells.empty())
        return;
    const WellLayerCell& first = cells.front();
    const WellLayerCell& last = cells.back();
    // Overwritten for each point that has cells, so the last one stays. A column from y = 100 down
    // to 60, with x from 10 to 16, passes 10, 60, 6 and 40.
    square_ =
        PlaneRect(last.bl.x, last.bl.y, std::fabs(last.bl.x - last.br.x), std::fabs(last.bl.y - first.tl.y));
    const SpacePoint m = midpoint(last.bl, last.br);
    // The base line lies 6.5 under the column; with a text height of 5, a gap of 1.5 remains.
    records_.push_back(makeText(excavationKindLabel(site.kind, site.language) + L" " + name_, m.x - 5,
                                m.y - 6.5f, kLabelHeight));
}

bool GLWellDB::isAnyPicked() const
{
    return anyRecord(records_, &GLObjectDB::isPicked);
}

bool GLWellDB::isAnySelected() const
{
    return anyRecord(records_, &GLObjectDB::isSelected);
}

bool GLWellDB::isAnyHighlighted() const
{
    return anyRecord(records_, &GLObjectDB::isHighlighted);
}

void GLWellDB::setPickedAll(bool picked)
{
    // Every record gets the same value, so isAnyPicked then agrees with it, unless the list is
    // empty.
    setOnAll(records_, &GLObjectDB::setPicked, picked);
}

void GLWellDB::setSelectedAll(bool selected)
{
    setOnAll(records_, &GLObjectDB::setSelected, selected);
}

void GLWellDB::setHighlightedAll(bool highlighted)
{
    setOnAll(records_, &GLObjectDB::setHighlighted, highlighted);
}

} // namespace kv
