/*
 * Checks how a well turns its columns of layer and fill cells into a flat list of drawable
 * records. Construction does all the work: cells give frames, texts, lines and hatches, and the
 * site supplies elevations and the label's wording. The tests find records by index, so the order
 * in which the constructor appends them is part of what is checked. The last tests cover the
 * square around a point's cells, the flags passed on to the records, and the records' lifetime.
 */
#include "model/entities/gl_hatch.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_polygon.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_text.h"
#include "model/entities/gl_well.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

/// A layer frame 10 units wide with its left edge at x = 10, from `top` down to `bottom`.
WellLayerCell layer(std::wstring depth, float top, float bottom)
{
    // All corners have z = 7, while the expected records have z = 0, which shows that the well
    // flattens its cells.
    return {std::move(depth), {10, top, 7}, {20, top, 7}, {10, bottom, 7}, {20, bottom, 7}};
}

WellFillCell fill(WellFill kind)
{
    return {kind, {30, 100, 0}, {34, 100, 0}, {30, 90, 0}, {34, 90, 0}};
}

template <class T>
const T& recordAs(const GLWellDB& well, std::size_t index)
{
    // An index past the end throws from at(), and a record of another kind throws below, so a
    // wrong order fails the test with a message instead of dereferencing null. The reference
    // returned is good only while the well holds the record.
    const auto* record = dynamic_cast<const T*>(well.getRecords().at(index).get());
    if (!record)
        throw std::runtime_error("record " + std::to_string(index) + " is of another kind");
    return *record;
}

// Point "7" lies at elevation 120, from which the layer depths are subtracted.
const WellSite kSite{{{L"7", 120}}, ExcavationKind::Borehole, Language::Russian};

TEST(WellRecord, EachLayerGetsFrameDepthTickAndElevation)
{
    const WellLayerColumn layers{{L"7", {layer(L"1.2", 100, 95), layer(L"3.5", 95, 80)}}};
    const GLWellDB well(newId(), L"7", layers, {}, kSite, false);
    // Four records a layer, the edge and the label.
    ASSERT_EQ(well.getRecords().size(), 10u);

    // Each layer adds frame, depth, tick and elevation in that order, so the second layer starts
    // at index 4. The edge follows at 8 and the label at 9.
    const auto& frame = recordAs<GLPolyLineDB>(well, 4);
    EXPECT_TRUE(frame.isClosed());
    EXPECT_EQ(frame.getPoints(),
              (std::vector<SpacePoint>{{10, 95, 0}, {20, 95, 0}, {20, 80, 0}, {10, 80, 0}, {10, 95, 0}}));
    EXPECT_EQ(frame.getWidth(), 1);
    EXPECT_EQ(frame.getLineType(), LineType::KeepsPattern);

    const auto& depth = recordAs<GLTextDB>(well, 5);
    EXPECT_EQ(depth.getText(), L"3.5");
    // Texts stand 0.5 above the layer's bottom at 80. Measured from the left edge at 10, the depth
    // starts 6 to the left and the elevation 6 to the right, and the tick runs from 2.5 left to
    // 5.5 right.
    EXPECT_EQ(depth.getPosition(), (SpacePoint{4, 80.5f, 0}));
    EXPECT_EQ(depth.getHeight(), 2);

    const auto& tick = recordAs<GLLineDB>(well, 6);
    EXPECT_EQ(tick.getStart(), (SpacePoint{7.5f, 80, 0}));
    EXPECT_EQ(tick.getEnd(), (SpacePoint{15.5f, 80, 0}));

    const auto& elevation = recordAs<GLTextDB>(well, 7);
    // 120 - 3.5, written with two decimals.
    EXPECT_EQ(elevation.getText(), L"116.50");
    EXPECT_EQ(elevation.getPosition(), (SpacePoint{16, 80.5f, 0}));
    EXPECT_EQ(recordAs<GLTextDB>(well, 3).getText(), L"118.80");

    const auto& edge = recordAs<GLPolyLineDB>(well, 8);
    EXPECT_FALSE(edge.isClosed());
    EXPECT_EQ(edge.getWidth(), 3);
    // One line down the left side, from the top of the first layer to the bottom of the last.
    EXPECT_EQ(edge.getPoints(), (std::vector<SpacePoint>{{10, 100, 0}, {10, 80, 0}}));

    for (const Ref<GLObjectDB>& record : well.getRecords()) {
        EXPECT_EQ(record->getColor(), (SpacePoint{0, 0, 0}));
        EXPECT_TRUE(record->getOwnerId().isNull());
        EXPECT_NE(record->getId(), well.getId());
    }
    EXPECT_EQ(well.getTypeTag(), L"GLWellDB");
}

TEST(WellRecord, DepthThatIsNoNumberAndUnknownPointCountAsZero)
{
    const WellLayerColumn layers{{L"7", {layer(L"забой", 100, 95)}}, {L"8", {layer(L"2", 100, 95)}}};
    const GLWellDB well(newId(), L"7", layers, {}, kSite, false);
    EXPECT_EQ(recordAs<GLTextDB>(well, 3).getText(), L"120.00");
    // Only one record stands between the layers of the two points, so the second layer starts at 5
    // and its elevation is at 8. The site does not know point "8", which makes it 0 - 2.
    EXPECT_EQ(recordAs<GLTextDB>(well, 8).getText(), L"-2.00");
}

struct LabelCase
{
    ExcavationKind kind;
    Language language;
    const wchar_t* label;
};

TEST(WellRecord, LabelIsTheKindAbbreviationAndTheName)
{
    // A kind without an abbreviation still keeps the space before the name, and so does the value
    // 9.
    const LabelCase cases[] = {
        {ExcavationKind::Borehole, Language::Russian, L"Скв. 7"},
        {ExcavationKind::Borehole, Language::Ukrainian, L"Свд. 7"},
        {ExcavationKind::StaticPoint, Language::Ukrainian, L" 7"},
        {ExcavationKind::Pit, Language::Russian, L"Шурф 7"},
        {ExcavationKind::Virtual, Language::Russian, L"Вирт. 7"},
        {static_cast<ExcavationKind>(9), Language::Russian, L" 7"},
    };
    const WellLayerColumn layers{{L"7", {layer(L"1", 100, 90)}}};
    for (const LabelCase& c : cases) {
        const GLWellDB well(newId(), L"7", layers, {}, {{}, c.kind, c.language}, false);
        // The label comes last, whatever number of records the cells give.
        const auto& label = recordAs<GLTextDB>(well, well.getRecords().size() - 1);
        EXPECT_EQ(label.getText(), c.label);
        EXPECT_EQ(label.getPosition(), (SpacePoint{10, 83.5f, 0}));
        EXPECT_EQ(label.getHeight(), 5);
    }
}

TEST(WellRecord, EveryPointGetsALabelAndTheLastOneTheSquare)
{
    // Points in the project's order: "10" follows "2".
    const WellLayerColumn layers{{L"10", {layer(L"1", 60, 58), layer(L"4", 58, 50)}},
                                 {L"2", {layer(L"1", 100, 90)}}};
    const GLWellDB well(newId(), L"7", layers, {}, kSite, false);
    int labels = 0;
    // Labels are told from the other texts by their height of 5.
    for (const Ref<GLObjectDB>& record : well.getRecords()) {
        const auto* text = dynamic_cast<const GLTextDB*>(record.get());
        labels += text && text->getHeight() == 5;
    }
    EXPECT_EQ(labels, 2);
    // As plain strings "10" would sort before "2", and the last square would start at y = 90. In
    // the project's order "10" is last, and its square spans both of its layers, from 60 down to
    // 50.
    EXPECT_EQ(well.getSquare(), (PlaneRect{10, 50, 10, 10}));
    // The corner (20, 60) itself belongs to the square.
    EXPECT_TRUE(well.squareContains({20, 60}));
    EXPECT_FALSE(well.squareContains({20, 60.01f}));
}

TEST(WellRecord, PointWithoutCellsIsSkipped)
{
    const WellLayerColumn layers{{L"1", {layer(L"1", 100, 90)}}, {L"2", {}}};
    const GLWellDB well(newId(), L"7", layers, {}, kSite, false);
    // Four records for the layer, the edge and the label. Point "2" adds nothing and leaves the
    // square of point "1" in place.
    EXPECT_EQ(well.getRecords().size(), 6u);
    EXPECT_EQ(well.getSquare(), (PlaneRect{10, 90, 10, 10}));

    const GLWellDB empty(newId(), L"7", {{L"1", {}}}, {}, kSite, false);
    EXPECT_TRUE(empty.getRecords().empty());
    EXPECT_EQ(empty.getSquare(), PlaneRect{});
}

/// Row `row` of a mask as its 32-bit value.
std::uint32_t maskRow(const HatchMask& mask, int row)
{
    // The first byte of a row is the most significant: the bytes 00 02 00 02 read as 0x00020002.
    std::uint32_t bits = 0;
    for (int byte = 0; byte < 4; ++byte)
        bits = bits << 8 | mask[row * 4 + byte];
    return bits;
}

TEST(WellRecord, FillCellsGetTheirPatternAndABottomLine)
{
    for (const WellFill kind : {WellFill::None, WellFill::TwoLines, WellFill::CentreLine, WellFill::Solid,
                                static_cast<WellFill>(9)}) {
        const GLWellDB well(newId(), L"7", {}, {{L"7", {fill(kind)}}}, kSite, false);
        const std::size_t count = well.getRecords().size();
        // None draws only the bottom line. The other kinds, the unknown 9 included, put one
        // pattern record before it.
        ASSERT_EQ(count, kind == WellFill::None ? 1u : 2u);
        const auto& bottom = recordAs<GLLineDB>(well, count - 1);
        EXPECT_EQ(bottom.getStart(), (SpacePoint{30, 90, 0}));
        EXPECT_EQ(bottom.getEnd(), (SpacePoint{34, 90, 0}));
    }
    const GLWellDB centre(newId(), L"7", {}, {{L"7", {fill(WellFill::CentreLine)}}}, kSite, false);
    // The line stands midway between the sides, at (30 + 34) / 2 = 32, and runs the full height of
    // the cell.
    EXPECT_EQ(recordAs<GLLineDB>(centre, 0).getStart(), (SpacePoint{32, 100, 0}));
    EXPECT_EQ(recordAs<GLLineDB>(centre, 0).getEnd(), (SpacePoint{32, 90, 0}));

    const GLWellDB solid(newId(), L"7", {}, {{L"7", {fill(WellFill::Solid)}}}, kSite, false);
    EXPECT_EQ(recordAs<GLPolygonDB>(solid, 0).getPoints().size(), 5u);

    const GLWellDB unknown(newId(), L"7", {}, {{L"7", {fill(static_cast<WellFill>(9))}}}, kSite, false);
    // An unknown kind still gets a hatch record, but with a default mask.
    EXPECT_EQ(recordAs<GLHatchDB>(unknown, 0).getMask(), HatchMask{});
}

struct MaskCase
{
    WellFill kind;
    int row;
    std::uint32_t bits;
};

TEST(WellRecord, HatchMasksHaveTheirRows)
{
    // The line patterns are sampled on full rows and on an empty one, so a mask filled throughout
    // would not pass.
    const MaskCase cases[] = {
        {WellFill::TwoLines, 2, 0xFFFFFFFF},
        {WellFill::TwoLines, 17, 0xFFFFFFFF},
        {WellFill::TwoLines, 3, 0},
        {WellFill::OneLine, 19, 0xFFFFFFFF},
        {WellFill::OneLine, 2, 0},
        {WellFill::Diagonals, 1, 0x00020002},
        {WellFill::Diagonals, 31, 0x80008000},
        {WellFill::BrokenDiagonals, 7, 0x80000080},
        {WellFill::BrokenDiagonals, 9, 0x00020000},
        {WellFill::BrokenDiagonalsToo, 16, 0x00000100},
        {WellFill::BrokenDiagonalsToo, 31, 0x80000080},
    };
    for (const MaskCase& c : cases) {
        const GLWellDB well(newId(), L"7", {}, {{L"7", {fill(c.kind)}}}, kSite, false);
        // Without layers, the pattern is record 0 and the bottom line follows it.
        const auto& hatch = recordAs<GLHatchDB>(well, 0);
        EXPECT_EQ(maskRow(hatch.getMask(), c.row), c.bits) << int(c.kind) << " row " << c.row;
        EXPECT_EQ(hatch.contourRef().size(), 5u);
    }
}

TEST(WellRecord, FlagsActOnAllRecordsAndRecordsDieWithTheWell)
{
    const WellLayerColumn layers{{L"7", {layer(L"1", 100, 90)}}};
    // Declared outside the block so that this reference outlives the well.
    Ref<GLObjectDB> kept;
    {
        GLWellDB highlighted(newId(), L"7", layers, {{L"7", {fill(WellFill::OneLine)}}}, kSite, true);
        for (const Ref<GLObjectDB>& record : highlighted.getRecords())
            EXPECT_TRUE(record->isHighlighted());
        // The constructor's flag goes to the records; the well's own flag stays unset.
        EXPECT_FALSE(highlighted.isHighlighted());

        auto well = makeRef<GLWellDB>(newId(), L"7", layers, WellFillColumn{}, kSite, false);
        EXPECT_FALSE(well->isAnySelected());
        well->getRecords().back()->setSelected(true);
        EXPECT_TRUE(well->isAnySelected());
        well->setPickedAll(true);
        EXPECT_TRUE(well->isAnyPicked());
        // Picking all marks the records, not the well, so callers have to ask isAnyPicked().
        EXPECT_FALSE(well->isPicked());
        well->setPickedAll(false);
        EXPECT_FALSE(well->isAnyPicked());
        EXPECT_FALSE(well->isAnyHighlighted());
        kept = well->getRecords().front();
        EXPECT_EQ(kept->refCount(), 2);
    }
    // The well's list gave up its reference when the well was destroyed, and the record lives on
    // through this one alone.
    EXPECT_EQ(kept->refCount(), 1);
}

} // namespace
} // namespace kv
