// The part both profile modes share, over a project open in the real main window: the excavation
// lists handed to the geology write, the texts of the grid, the lookups in the loaded drawing, and
// the wells placed on a real canvas with their hover, picks and marks.

#include "constants/settings_keys.h"
#include "model/entities/gl_block.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_text.h"
#include "model/host/isettings.h"
#include "platform/numbers.h"
#include "plugins/crossview/modes/section_mode_fixture.h"
#include "plugins/crossview/profiles/profile_common_controller.h"
#include "plugins/crossview/profiles/profile_record_builders.h"
#include "ui/canvas/canvas_widget.h"
#include "ui/canvas/view_canvas_controller.h"

#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <QListView>
#include <QMouseEvent>
#include <QTest>

#include <memory>

namespace kv::test {
namespace {

namespace rec = records;

// The shared controller with refreshCurrentRow stubbed out, so it can be built and driven without
// a mode's property grid; a refresh asked for during a test simply ends here.
class ProbeProfileCommon final : public SectionProfileCommonController
{
public:
    using SectionProfileCommonController::SectionProfileCommonController;
    void refreshCurrentRow() override {}
};

/// Rows of records in a flat list, as the profile list hands them to the reader.
class RecordRows final : public QAbstractListModel
{
public:
    // Takes its own copy of the list, so the records stay alive as long as the model whose indexes
    // carry bare pointers to them.
    explicit RecordRows(InformRecordList rows) : rows_(std::move(rows)) {}
    int rowCount(const QModelIndex& parent) const override
    {
        // A flat list: a valid parent has no rows, which also makes hasIndex reject child
        // positions.
        return parent.isValid() ? 0 : int(rows_.size());
    }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    // The index carries the record's address as its internal pointer, which is how a reader gets
    // from the view's current index to a record. hasIndex comes first, so rows_ is never read out
    // of range: with three rows, row 3 gives an invalid index.
    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        return hasIndex(row, column, parent) ? createIndex(row, column, rows_[std::size_t(row)].get())
                                             : QModelIndex();
    }

private:
    InformRecordList rows_;
};

/// The wells of the common part drawn on a white canvas of 400 x 400 pixels showing 100 units from
/// (0, 0): the drawing point (x, y) is the pixel (4x, 400 - 4y).
class WellCanvas final : public ViewCanvasController
{
public:
    WellCanvas() : ViewCanvasController(KV_Modes::LongitudinalProfile) { setBackgroundColor({1, 1, 1}); }
    void drawScene() override
    {
        // Null while the fixture is being set up and torn down; the widget may paint at both
        // times.
        if (common)
            common->drawWellViews(*this);
    }
    // Turns a drawing point into a widget pixel. The y axis is flipped because widget rows count
    // downwards: (11.5, 65) becomes (46, 140). It holds only for the 400 x 400 widget and the
    // 100-unit view that WellsTest sets up.
    static QPoint pixelOf(float x, float y)
    {
        return {int(std::lround(x * 4)), int(std::lround(400 - y * 4))};
    }

    // Not owned. WellsTest sets it after the widget is shown and clears it before the controller
    // is destroyed.
    SectionProfileCommonController* common = nullptr;
};

// Holds one project with three boreholes, a pit and a static point, and builds the shared
// controller on first use, so that a test can choose its mode.
class ProfileCommonTest : public testing::Test
{
protected:
    ProfileCommonTest()
        : shell_(*makeSite(
              {{L"A"}, {L"B"}, {L"C"}, {L"D", ExcavationKind::Pit}, {L"S", ExcavationKind::StaticPoint}}))
    {}

    IDBProject& project() { return *shell_.fixture().controller().getProject(); }
    ISettings& settings() { return *shell_.fixture().controller().getSettings(); }
    // `mode` counts only on the first call. Later calls return the controller already built,
    // whatever mode they name, so a test needing another mode must ask for it first or build a
    // controller of its own.
    ProbeProfileCommon& common(KV_Modes mode = KV_Modes::LongitudinalProfile)
    {
        if (!common_)
            common_ = std::make_unique<ProbeProfileCommon>(&shell_.fixture().controller(), mode);
        return *common_;
    }
    /// Makes `row` of `rows` the list's current row.
    void makeCurrent(const InformRecordList& rows, int row)
    {
        rows_ = std::make_unique<RecordRows>(rows);
        list_ = std::make_unique<QListView>();
        list_->setModel(rows_.get());
        common().setListView(list_.get());
        // A negative row sets no current index.
        if (row >= 0)
            list_->setCurrentIndex(rows_->index(row, 0, {}));
    }

    // Declared first and so destroyed last: the controller in common_ is built on a pointer to
    // this shell's central controller.
    IntervalShell shell_;
    std::unique_ptr<ProbeProfileCommon> common_;
    std::unique_ptr<RecordRows> rows_;
    std::unique_ptr<QListView> list_;
};

// Breaks are numbered from 0 in their window. Where one break meets the next, both sides get a
// Virtual entry, here named C after the first excavation of the second break; the outer ends of
// the window get none.
TEST_F(ProfileCommonTest, CurrentProfileListsTheWindowBreakByBreakWithTheVirtualEnds)
{
    auto window = rec::window();
    auto first = rec::fault(*window, {L"A", L"B"});
    rec::fault(*window, {L"C", L"D"});
    // A window without breaks is a valid current record and yields an empty list.
    auto empty = rec::window();
    project().setProfileInforms({window, empty});

    const std::vector<ProfileBoreholeEntry> expected{
        {0, L"A", ExcavationKind::Borehole}, {0, L"B", ExcavationKind::Borehole},
        {0, L"C", ExcavationKind::Virtual},  {1, L"C", ExcavationKind::Virtual},
        {1, L"C", ExcavationKind::Borehole}, {1, L"D", ExcavationKind::Pit}};
    makeCurrent({window, first, empty}, 0);
    EXPECT_EQ(common().collectCurrentProfile(), expected);
    list_->setCurrentIndex(rows_->index(1, 0, {})); // a break stands for its window
    EXPECT_EQ(common().collectCurrentProfile(), expected);
    list_->setCurrentIndex(rows_->index(2, 0, {}));
    EXPECT_TRUE(common().collectCurrentProfile().empty());
    // An invalid index takes the current row away; the collection then has no record to start from
    // and comes back empty.
    list_->setCurrentIndex({});
    EXPECT_TRUE(common().collectCurrentProfile().empty());
}

// Only ticked profiles count, and the ticked one holding a single excavation adds no entry either.
// A and B also stand in the unticked profile, so they would appear twice if its tick were ignored.
TEST_F(ProfileCommonTest, SelectedCrossProfilesListEachExcavationOnce)
{
    auto ticked = rec::crossProfile(L"12+35.40", {L"A", L"B", L"D"});
    auto unticked = rec::crossProfile(L"14+00.00", {L"A", L"B"}, false);
    auto single = rec::crossProfile(L"15+00.00", {L"C"});
    project().setCrossProfileInforms({ticked, unticked, single});

    // The entries carry the record's text as the reader forms it, so the expectation asks the same
    // reader. The check for an empty text keeps the comparison below from passing on blank names.
    const std::wstring picket = common().getInformReader()->getRecordText(*ticked);
    ASSERT_FALSE(picket.empty());
    const std::vector<CrossProfileBoreholeEntry> expected{{picket, L"A", ExcavationKind::Borehole},
                                                          {picket, L"B", ExcavationKind::Borehole},
                                                          {picket, L"D", ExcavationKind::Pit}};
    // The longitudinal part reads the cross records too: the write asks either.
    EXPECT_EQ(common().collectSelectedBoreholes(), expected);
}

TEST_F(ProfileCommonTest, BoreholeListNamesEachKindInTheReportLanguage)
{
    const auto row = rec::row(ProfileRole::FaultBoreholes, L"", {L"A", L"D", L"S"});
    // Names are grouped behind the prefix of their kind, and each group ends with "; ", the last
    // one included.
    EXPECT_EQ(common().formatBoreholeList(*row), L"Скв.: A; Шурф: D; Тсз.: S; ");
    settings().set(kReportLanguage, 1);
    EXPECT_EQ(common().formatBoreholeList(*row), L"Свд.: A; : D; : S; ");
    settings().set(kReportLanguage, 0); // the run's settings are shared by the tests after it
}

/// Two marks picked on a scale row, `distance` units apart along the row's axis (x for the horizontal
/// scale, y otherwise), the first one at negative coordinates.
struct ScaleCase
{
    // Also becomes the gtest name of the case, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    KV_Modes mode;
    ProfileRole role;
    std::wstring firstMark;
    std::wstring lastMark;
    // In drawing units, not metres; the metres come from the difference between the two mark
    // texts.
    float distance;
    // A bare "1:" stands for no scale found.
    std::wstring expected;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ScaleCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScaleTextTest : public ProfileCommonTest, public testing::WithParamInterface<ScaleCase>
{};

TEST_P(ScaleTextTest, TwoPickedMarksGiveTheScaleOfTheirTable)
{
    const ScaleCase& c = GetParam();
    // Negative coordinates show that only the difference between the marks counts, not where they
    // lie.
    const SpacePoint first{-300, -40, 0};
    SpacePoint last = first;
    (c.role == ProfileRole::HorizontalScale ? last.x : last.y) += c.distance;
    const auto row = rec::row(c.role);
    row->setNamedPoints({{c.firstMark, first}, {c.lastMark, last}});
    // This is the test's first call of common(), so the mode of the case takes effect.
    EXPECT_EQ(common(c.mode).formatScaleText(*row), c.expected);
}

constexpr KV_Modes kLong = KV_Modes::LongitudinalProfile;
constexpr KV_Modes kCross = KV_Modes::CrossProfile;
constexpr ProfileRole kVertical = ProfileRole::VerticalScale;
constexpr ProfileRole kHorizontal = ProfileRole::HorizontalScale;

// The expected ratios follow 1000 divided by the drawing units per metre. Marks 120 and 121 lying
// 5 units apart give 5 units a metre, so 1:200; "120,5" and "121" with 2.5 units are also 5 a
// metre. Pickets 12 and 13 are 100 m apart, so 50 units make 0.5 a metre and 1:2000. 30 units for
// 100 m would be about 1:3333, which is no scale of the table, and equal marks leave no distance
// to divide by.
INSTANTIATE_TEST_SUITE_P(
    Scales, ScaleTextTest,
    testing::Values(
        // Horizontal marks in metres: 100 units for 100 m is one unit a metre.
        ScaleCase{"MetresOneUnit", kLong, kHorizontal, L"0", L"100", 100, L"1:1000"},
        ScaleCase{"MetresHalfUnit", kLong, kHorizontal, L"0", L"100", 50, L"1:2000"},
        ScaleCase{"PicketsFiftyUnits", kLong, kHorizontal, L"12", L"13", 50, L"1:2000"},
        ScaleCase{"NoScaleOfThatRatio", kLong, kHorizontal, L"0", L"100", 30, L"1:"},
        ScaleCase{"TextWithoutNumberIsZero", kLong, kHorizontal, L"abc", L"100", 100, L"1:1000"},
        ScaleCase{"VerticalFiveUnitsAMetre", kLong, kVertical, L"120", L"121", 5, L"1:200"},
        // 0.1 m apart does not divide exactly in floats.
        ScaleCase{"VerticalRounding", kLong, kVertical, L"120.1", L"120.2", 1, L"1:100"},
        ScaleCase{"DecimalComma", kLong, kVertical, L"120,5", L"121", 2.5f, L"1:200"},
        ScaleCase{"EqualMarks", kLong, kVertical, L"120", L"120", 5, L"1:"},
        ScaleCase{"CrossHorizontalPerMetre", kCross, kHorizontal, L"0", L"2", 20, L"1:100"},
        ScaleCase{"NotAScaleRow", kLong, ProfileRole::StartPicket, L"0", L"1", 10, L"1:"}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

// The number may stand before or after other text and keeps its decimal point; an empty text gives
// an empty result. The function is static, so no project is opened.
TEST(ProfileTexts, PickedPicketTextGivesItsNumber)
{
    const std::vector<std::pair<std::wstring, std::wstring>> cases{
        {L"12.5м", L"12.5"}, {L"слева 3м", L"3"}, {L"ПК 12", L"12"}, {L"7", L"7"}, {L"", L""}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(SectionProfileCommonController::extractNumberText(text), number)
            << QString::fromStdWString(text).toStdString();
}

class DrawingLookupTest : public ProfileCommonTest
{
protected:
    DrawingLookupTest()
    {
        // Made before the block because the text and the polyline are given their block's id when
        // they are built.
        auto blockId = newId();
        text_ = makeRef<GLTextDB>(newId(), L"12+00", SpacePoint{5, 6, 0}, 2.5f, SpacePoint{}, 0.0f, blockId);
        polyline_ = makeRef<GLPolyLineDB>(newId(), std::vector<SpacePoint>{{1, 2, 0}, {-3, -4, 0}},
                                          SpacePoint{}, 1.0f, false, LineType(0), blockId);
        block_ = makeRef<GLBlockDB>(blockId, GLObjectList{text_, polyline_}, Id{}, L"GLBlockDB");
        other_ = makeRef<GLBlockDB>(newId(), GLObjectList{}, Id{}, L"GLBlockDB");
        // The empty block comes first, so a lookup has to go on past a block without a match.
        project().setProfileEntities({other_, block_});
    }
    Ref<GLTextDB> text_;
    Ref<GLPolyLineDB> polyline_;
    Ref<GLBlockDB> block_;
    Ref<GLBlockDB> other_;
};

// The search covers the contents of blocks: the id of a block itself finds nothing, just like an
// unknown id. Asking a polyline for its text gives an empty string and the default point, not a
// failure.
TEST_F(DrawingLookupTest, EntitiesAreFoundInsideTheirBlocksOnly)
{
    EXPECT_EQ(common().findModelEntity(text_->getId()), text_.get());
    EXPECT_EQ(common().findModelEntity(block_->getId()), nullptr);
    EXPECT_EQ(common().findModelEntity(newId()), nullptr);
    EXPECT_EQ(common().findBlockOf(polyline_->getId()), block_->getId());
    EXPECT_EQ(common().entityText(text_->getId()), L"12+00");
    EXPECT_EQ(common().entityText(polyline_->getId()), L"");
    EXPECT_EQ(common().entityTextPosition(text_->getId()), (SpacePoint{5, 6, 0}));
    EXPECT_EQ(common().entityTextPosition(polyline_->getId()), SpacePoint{});
    // The cross mode reads its own drawing.
    const ProbeProfileCommon cross(&shell_.fixture().controller(), KV_Modes::CrossProfile);
    // The same id is unknown here, because the drawing was stored only as the longitudinal one.
    EXPECT_EQ(cross.entityText(text_->getId()), L"");
}

TEST_F(DrawingLookupTest, CoordinatesComeFromATextOrTheMarkedPolylineEnd)
{
    // A text that is no number becomes -999, which is none of the expected coordinates, so a
    // failed lookup cannot pass as a match.
    const auto value = [&](const Id& id, int axis) {
        return readDouble(common().entityCoordinateText(id, axis)).value_or(-999);
    };
    EXPECT_DOUBLE_EQ(value(text_->getId(), 0), 5);
    EXPECT_DOUBLE_EQ(value(text_->getId(), 1), 6);
    // Mark B stands for the last point, (-3, -4), and mark A for the first, (1, 2). Reading a
    // coordinate uses the mark up, so the polyline has to be marked again before each read.
    polyline_->setMarkB(true);
    EXPECT_DOUBLE_EQ(value(polyline_->getId(), 0), -3);
    EXPECT_FALSE(polyline_->isMarkB());
    polyline_->setMarkA(true);
    EXPECT_DOUBLE_EQ(value(polyline_->getId(), 1), 2);
    EXPECT_FALSE(polyline_->isMarkA());
    // Both marks are used up by now, so the polyline has no end to read and the text is empty.
    EXPECT_EQ(common().entityCoordinateText(polyline_->getId(), 0), L"");
    EXPECT_EQ(common().entityCoordinateText(block_->getId(), 0), L"");
}

TEST_F(ProfileCommonTest, BoundEntityIsSearchedFourLevelsDeep)
{
    const Id relief = newId(), deeper = newId(), curve = newId(), later = newId();
    // Links the chain from its tail so that each row becomes the only child of the one before it,
    // then returns the top row. The chain must not be empty: size() - 1 would wrap round.
    const auto nest = [](std::vector<Ref<ProfilePropertyGridItem>> chain) {
        for (std::size_t i = chain.size() - 1; i > 0; --i)
            chain[i - 1]->addChild(chain[i]);
        return Ref<PropertyGridItem>(chain.front());
    };
    auto owner = rec::window();
    // Rows of role value 0 are padding that sets the depth. In the first chain `relief` sits at
    // level four and `deeper` at level five; the last chain has its StartPicket row at level five
    // only.
    owner->setRows({nest({rec::row(ProfileRole(0)), rec::row(ProfileRole(0)), rec::row(ProfileRole(0)),
                          rec::row(ProfileRole::ReliefBlock, L"", {}, relief),
                          rec::row(ProfileRole::ReliefBlock, L"", {}, deeper)}),
                    nest({rec::row(ProfileRole::FaultCurve, L"", {}, curve)}),
                    nest({rec::row(ProfileRole(0)), rec::row(ProfileRole::FaultCurve, L"", {}, later)}),
                    nest({rec::row(ProfileRole(0)), rec::row(ProfileRole(0)), rec::row(ProfileRole(0)),
                          rec::row(ProfileRole(0)), rec::row(ProfileRole::StartPicket, L"", {}, newId())})});
    EXPECT_EQ(common().findItemEntityId(*owner, ProfileRole::ReliefBlock), relief);
    // Two rows carry this role. The one at level two of a later chain is expected, not the
    // top-level row before it.
    EXPECT_EQ(common().findItemEntityId(*owner, ProfileRole::FaultCurve), later);
    // The only StartPicket row lies at level five, beyond the search, so the id comes back null.
    EXPECT_TRUE(common().findItemEntityId(*owner, ProfileRole::StartPicket).isNull());
}

// ---- Wells on a canvas ----

class WellsTest : public ProfileCommonTest
{
protected:
    // Shows the widget before asking the canvas for its font lists, since an OpenGL widget has no
    // context until it is first shown. The controller is then given the fonts, the glyph metrics,
    // the widget and the view, in that order, before a test places wells.
    WellsTest() : widget_(std::make_unique<CanvasWidget>(&canvas_))
    {
        widget_->resize(400, 400);
        // 100 units over 400 pixels, the four pixels a unit that pixelOf counts on.
        canvas_.setViewRect({0, 0, 100, 100});
        widget_->show();
        // EXPECT, because the fatal ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(widget_.get()));
        canvas_.common = &common();
        common().setFontListBase(canvas_.getFontListBase());
        common().setViewOwner(canvas_.getGlyphMetrics());
        common().setCanvas(widget_.get());
        common().setCanvasView(&canvas_);
    }

public:
    // The common part goes first: it deletes its display lists in the widget's context.
    ~WellsTest() override
    {
        // Cleared first, so a repaint during the teardown finds null in drawScene and draws no
        // wells.
        canvas_.common = nullptr;
        // Reset by hand because common_ belongs to the base class: left to itself it would be
        // destroyed after widget_.
        common_.reset();
        widget_.reset();
    }

protected:
    /// A column of one layer for A from x 10 to 13, for B from x 50 to 53 and for C from x 80 to 83,
    /// from y 50 to 80.
    static ProfileWells columns()
    {
        ProfileWells wells;
        for (const auto& [point, x] :
             {std::pair{L"A", 10.0f}, std::pair{L"B", 50.0f}, std::pair{L"C", 80.0f}})
            wells.layers[point] = {
                WellLayerCell{L"5.0", {x, 80, 0}, {x + 3, 80, 0}, {x, 50, 0}, {x + 3, 50, 0}}};
        return wells;
    }
    void place()
    {
        // The picked names are read from the wells still in place, before placeWells replaces
        // them; that is how picks survive a second placing.
        common().placeWells(common().collectWellSources(columns()), common().collectPickedWellNames());
    }
    // Needs place() first: an unknown name is reported as a failure and answered with the first
    // well, which must exist for front() to be valid. References got here do not outlast the next
    // place().
    GLWellDB& well(const std::wstring& name)
    {
        for (const Ref<GLWellDB>& w : common().getWells())
            if (w->getName() == name)
                return *w;
        ADD_FAILURE() << "no well";
        return *common().getWells().front();
    }
    void hover(float x, float y, bool pickingWells)
    {
        // Handed straight to the controller, not sent through Qt's event delivery, so the position
        // has to be in widget pixels already.
        QMouseEvent event(QEvent::MouseMove, WellCanvas::pixelOf(x, y), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        common().hoverWell(&event, pickingWells);
    }
    /// The pixels of the drawing box that show `colour` (within a margin) on the widget's frame.
    int pixelsOf(const PlaneRect& box, const QColor& colour)
    {
        widget_->update();
        const QImage frame = widget_->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        // The top left pixel comes from the upper edge of the box, as y is flipped. For kColumnA
        // the corners are (36, 76) and (56, 204), both included in the count.
        const QPoint a = WellCanvas::pixelOf(box.getX(), box.getY() + box.getHeight());
        const QPoint b = WellCanvas::pixelOf(box.getX() + box.getWidth(), box.getY());
        int count = 0;
        for (int y = a.y(); y <= b.y(); ++y)
            for (int x = a.x(); x <= b.x(); ++x) {
                const QColor p = frame.pixelColor(x, y);
                // A pixel counts when each channel is less than 30 away from the colour, which
                // lets slightly blended edges through.
                count += std::abs(p.red() - colour.red()) < 30 && std::abs(p.green() - colour.green()) < 30 &&
                         std::abs(p.blue() - colour.blue()) < 30;
            }
        return count;
    }

    WellCanvas canvas_;
    std::unique_ptr<CanvasWidget> widget_;
};

// The shade in which these tests expect both hovered and picked wells to be drawn.
const QColor kPaleRed(255, 133, 133);
const QColor kInk(0, 0, 0);
// The column of A with a margin of one unit: x 10 to 13 becomes 9 to 14, and y 50 to 80 becomes 49
// to 81.
const PlaneRect kColumnA{9, 49, 5, 32};
const PlaneRect kColumnB{49, 49, 5, 32};

TEST_F(WellsTest, EveryPointGetsAWellAndPlacingAgainKeepsThePicks)
{
    place();
    // Five points give five wells, although only A, B and C have a column.
    ASSERT_EQ(common().getWells().size(), project().getPoints().size());
    EXPECT_FALSE(well(L"A").getRecords().empty());
    EXPECT_TRUE(well(L"D").getRecords().empty()); // no column: nothing to draw
    well(L"A").setPickedAll(true);
    well(L"B").setPickedAll(true);
    EXPECT_EQ(common().collectPickedWellNames(), (std::vector<std::wstring>{L"A", L"B"}));
    place();
    EXPECT_TRUE(well(L"A").isAnyPicked());
    EXPECT_TRUE(well(L"B").isAnyPicked());
    EXPECT_FALSE(well(L"C").isAnyPicked());
}

TEST_F(WellsTest, WellsShowOnADarkAndOnALightDrawing)
{
    const QColor white(255, 255, 255);
    canvas_.setBackgroundColor({0, 0, 0.2f});
    place();
    EXPECT_GT(pixelsOf(kColumnA, white), 20);
    // The wells are not placed again: their ink has to follow the background at the next drawing.
    canvas_.setBackgroundColor({1, 1, 1});
    EXPECT_GT(pixelsOf(kColumnA, kInk), 20);
    EXPECT_GT(pixelsOf(kColumnB, kInk), 20);
}

TEST_F(WellsTest, TheBoreholeToolHoversTheWellUnderThePointer)
{
    place();
    // The middle of A's column, which spans x 10 to 13 and y 50 to 80.
    hover(11.5f, 65, true);
    ASSERT_NE(common().getHoveredView(), nullptr);
    EXPECT_EQ(common().getHoveredView()->object(), &well(L"A"));
    EXPECT_TRUE(well(L"A").isAnyHighlighted());
    EXPECT_GT(pixelsOf(kColumnA, kPaleRed), 0);

    // Acts on the well hovered last and sets two separate marks on it, selected and picked.
    common().toggleHoveredWell();
    EXPECT_TRUE(well(L"A").isAnySelected());
    EXPECT_TRUE(well(L"A").isAnyPicked());

    // Lies between A, which ends at x 13, and B, which starts at x 50, so the hover is dropped.
    hover(30, 65, true);
    EXPECT_EQ(common().getHoveredView(), nullptr);
    hover(51.5f, 65, false); // another pick hovers nothing
    EXPECT_EQ(common().getHoveredView(), nullptr);
    EXPECT_FALSE(well(L"B").isAnyHighlighted());
}

// Placing replaces the wells, so a hovered view kept from before would refer to one that is gone.
// It is reset to null, a toggle then does nothing, and the next hover finds the new well.
TEST_F(WellsTest, PlacingWellsForgetsTheHoveredView)
{
    place();
    hover(51.5f, 65, true);
    ASSERT_NE(common().getHoveredView(), nullptr);
    place();
    EXPECT_EQ(common().getHoveredView(), nullptr);
    common().toggleHoveredWell(); // would reach a freed view
    hover(51.5f, 65, true);
    EXPECT_EQ(common().getHoveredView()->object(), &well(L"B"));
}

TEST_F(WellsTest, EachBreakMarksItsOwnWells)
{
    // Every window numbers its breaks from 0, so two windows have a "Сброс: 0" each.
    auto first = rec::window(), second = rec::window();
    auto faultOfFirst = rec::fault(*first, {L"A"});
    auto faultOfSecond = rec::fault(*second, {L"B"});
    // Makes sure the names really are equal; otherwise the test would not show that marks go by
    // the record and not by its name.
    ASSERT_EQ(faultOfFirst->getName(), faultOfSecond->getName());
    project().setProfileInforms({first, second});
    place();
    // The starting state: without it the later count could come from something drawn pale red all
    // along.
    EXPECT_EQ(pixelsOf(kColumnB, kPaleRed), 0);

    common().pickRecordWells(*faultOfSecond, true);
    EXPECT_TRUE(well(L"B").isAnyPicked());
    EXPECT_FALSE(well(L"A").isAnyPicked());
    EXPECT_GT(pixelsOf(kColumnB, kPaleRed), 0); // shown at once, not at some later change
    EXPECT_EQ(pixelsOf(kColumnA, kPaleRed), 0);

    well(L"A").setSelectedAll(true);
    well(L"B").setSelectedAll(true);
    common().unselectRecordWells(*faultOfSecond);
    EXPECT_FALSE(well(L"B").isAnySelected());
    EXPECT_TRUE(well(L"A").isAnySelected());

    // Leaves both wells unpicked, so the picks checked next can only come from pickAllRecordWells,
    // which covers the breaks of both windows.
    common().pickRecordWells(*faultOfSecond, false);
    common().pickAllRecordWells();
    EXPECT_TRUE(well(L"A").isAnyPicked());
    EXPECT_TRUE(well(L"B").isAnyPicked());
}

// Two marks with different reach: picked covers the wells of the clicked break alone, selected
// covers those of its whole window. Entities are marked as well, through the block in the window's
// header and the curve the break is bound to.
TEST_F(WellsTest, ABreakClickedShowsItsWindowItsWellsAndItsCurve)
{
    auto windowBlock = makeRef<GLBlockDB>(newId(), GLObjectList{}, Id{}, L"GLBlockDB");
    auto curve = makeRef<GLPolyLineDB>(newId(), std::vector<SpacePoint>{{0, 0, 0}, {5, 5, 0}}, SpacePoint{},
                                       1.0f, false, LineType(0), Id{});
    auto curveBlock = makeRef<GLBlockDB>(newId(), GLObjectList{curve}, Id{}, L"GLBlockDB");
    auto lineInWindow = makeRef<GLPolyLineDB>(newId(), std::vector<SpacePoint>{{0, 0, 0}, {5, 0, 0}},
                                              SpacePoint{}, 1.0f, false, LineType(0), Id{});
    windowBlock->setEntities({lineInWindow});
    project().setProfileEntities({windowBlock, curveBlock});

    auto owner = rec::window();
    // The second part of the header holds the id of the block drawn for the record; this is the
    // link from the record to lineInWindow.
    owner->getHeader().second = windowBlock->getId();
    auto clicked = rec::fault(*owner, {L"A", L"B"}, curve->getId());
    rec::fault(*owner, {L"C"});
    project().setProfileInforms({owner});
    place();
    // Picked beforehand so that the click has to take the pick away from a well outside the break.
    well(L"C").setPickedAll(true);

    common().showRecordSelection(*clicked, true);
    EXPECT_TRUE(lineInWindow->isSelected());
    EXPECT_TRUE(curve->isSelected());
    EXPECT_TRUE(well(L"A").isAnyPicked() && well(L"B").isAnyPicked());
    EXPECT_FALSE(well(L"C").isAnyPicked());
    // The window's marks are those of all its breaks.
    EXPECT_TRUE(well(L"A").isAnySelected() && well(L"B").isAnySelected() && well(L"C").isAnySelected());

    common().clearModelSelection();
    EXPECT_FALSE(lineInWindow->isSelected() || curve->isSelected());
}

TEST_F(WellsTest, ACrossProfileShowsOnlyItsOwnMarks)
{
    // Local to the test, so it is destroyed before the fixture's widget, whose context its display
    // lists need.
    ProbeProfileCommon cross(&shell_.fixture().controller(), KV_Modes::CrossProfile);
    cross.setFontListBase(canvas_.getFontListBase());
    cross.setViewOwner(canvas_.getGlyphMetrics());
    auto named = makeRef<GLTextDB>(newId(), L"ПК 12", SpacePoint{}, 2.5f, SpacePoint{}, 0.0f, Id{});
    auto ground = makeRef<GLPolyLineDB>(newId(), std::vector<SpacePoint>{{0, 0, 0}, {5, 5, 0}}, SpacePoint{},
                                        1.0f, false, LineType(0), Id{});
    auto nameBlock = makeRef<GLBlockDB>(newId(), GLObjectList{named}, Id{}, L"GLBlockDB");
    auto reliefBlock = makeRef<GLBlockDB>(newId(), GLObjectList{ground}, Id{}, L"GLBlockDB");
    project().setCrossProfileEntities({nameBlock, reliefBlock});
    auto shown = rec::record(KV_Modes::CrossProfile,
                             {rec::row(ProfileRole::StartPicket, L"12+00.00"),
                              rec::row(ProfileRole::ReliefBlock, L"", {}, reliefBlock->getId()),
                              rec::row(ProfileRole::FaultBoreholes, L"", {L"A"})});
    shown->getHeader().second = nameBlock->getId();
    project().setCrossProfileInforms({shown, rec::crossProfile(L"13+00.00", {L"B"})});
    cross.placeWells(cross.collectWellSources(columns()), {});
    // With every well selected at the start, A alone staying selected proves that the marks of the
    // others were cleared.
    for (const Ref<GLWellDB>& w : cross.getWells())
        w->setSelectedAll(true);

    // Reaches the caption through the header's block and the ground line through the ReliefBlock
    // row, so both links are covered.
    cross.selectRecordEntities(*shown, true);
    EXPECT_TRUE(named->isSelected());
    EXPECT_TRUE(ground->isSelected());
    for (const Ref<GLWellDB>& w : cross.getWells())
        EXPECT_EQ(w->isAnySelected(), w->getName() == L"A")
            << QString::fromStdWString(w->getName()).toStdString();

    cross.clearRecordSelection();
    EXPECT_FALSE(named->isSelected() || ground->isSelected());
}

} // namespace
} // namespace kv::test
