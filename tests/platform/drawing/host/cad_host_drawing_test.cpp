/*
 * Drives the CAD host by member names, as a client of its automation objects would, and checks the
 * drawings it makes in two ways: by reading the saved DXF with ezdxf and by asking the host's own
 * objects. Small helpers wrap numbers, texts, insertions and boxes into the calls' variants. A
 * test opens a drawing by file name, fills its model space or block definitions, and saves before
 * any outside reader looks, because the readers see the file and not the live drawing. Opening a
 * name that already exists in the folder reads that file back.
 */
#include "host_fixture.h"
#include "platform/drawing/ezdxf_hatch_loops.h"
#include "platform/drawing/ezdxf_reader.h"

#include <QFileInfo>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

namespace kv {
namespace {

using test::CadHost;
using test::call;
using test::callForObject;
using test::get;
using test::getObject;
using test::held;
using test::point;
using test::put;

ComVariant number(double value)
{
    return ComVariant::fromDouble(value);
}

ComVariant text(const std::wstring& value)
{
    return ComVariant::fromString(value);
}

/// Puts a colour on an object as the writer does: read "TrueColor", "SetRGB", put it back.
void colour(AutomationObject* object, int red, int green, int blue)
{
    auto color = getObject(object, L"TrueColor");
    call(color.get(), L"SetRGB",
         {ComVariant::fromLong(red), ComVariant::fromLong(green), ComVariant::fromLong(blue)});
    put(object, L"TrueColor", ComVariant::fromDispatch(color.get(), true));
}

// The one scale goes to x, y and z alike, so a mirrored reference has to call "InsertBlock"
// itself. The rotation is in radians. The name may be that of a definition in the drawing or the
// path of a DXF file, which then becomes a definition.
Ref<AutomationObject> insert(AutomationObject* space, const std::wstring& name, double x, double y,
                             double scale, double rotation)
{
    return callForObject(
        space, L"InsertBlock",
        {point(x, y), text(name), number(scale), number(scale), number(scale), number(rotation)});
}

// Unpacks the array that "Explode" answers into held references, in the array's order. The callers
// rely on that order: the first part is the definition's first entity.
std::vector<Ref<AutomationObject>> parts(const ComVariant& exploded)
{
    std::vector<Ref<AutomationObject>> found;
    // An expectation and not an assertion, since gtest's fatal assertions can stand only in
    // functions that return nothing.
    EXPECT_EQ(exploded.type(), VariantType::ValueArray);
    for (const ComVariant& element : exploded.elements())
        found.push_back(held(element));
    return found;
}

// Compares x and y and leaves z alone. The small tolerance takes up the rounding that sines and
// cosines bring into turned points.
void expectPoint(const ComVariant& value, double x, double y)
{
    const auto coordinates = value.doubles();
    // Guards the two indexes below. It leaves this helper only; the calling test goes on.
    ASSERT_GE(coordinates.size(), 2u);
    EXPECT_NEAR(coordinates[0], x, 1e-9);
    EXPECT_NEAR(coordinates[1], y, 1e-9);
}

// The two opposite corners as the host gives them, each a list of x, y and z.
struct Box
{
    std::vector<double> low;
    std::vector<double> high;
};

// The host answers through two by-reference arguments, so both variants must outlive the call;
// their numbers are then copied out and the box depends on the object no longer.
Box boundingBox(AutomationObject* object)
{
    ComVariant low, high;
    call(object, L"GetBoundingBox", {ComVariant::fromVariantRef(&low), ComVariant::fromVariantRef(&high)});
    return {low.doubles(), high.doubles()};
}

// Everything the writers make, read back by ezdxf: the audit, geometry, layers, colours, texts
// and the islands of a hatch whose boundary came as loose, shuffled lines.
TEST_F(CadHost, EveryKindTheWritersMakeReadsBackInAnIndependentReader)
{
    auto [document, space] = newDrawing("every.dxf");
    auto layers = getObject(document.get(), L"Layers");
    auto layer = callForObject(layers.get(), L"Add", {text(L"Геология")});
    colour(layer.get(), 255, 0, 0);

    auto coloured = line(space.get(), 0, 0, 10, 0);
    colour(coloured.get(), 255, 127, 51);
    put(coloured.get(), L"Layer", text(L"Геология"));

    // Here the array holds triples of x, y and z, three vertices in all; the light polyline
    // further down takes pairs, so its six numbers are three vertices too.
    auto polyline = callForObject(space.get(), L"AddPolyline",
                                  {ComVariant::fromDoubleArray({0, 10, 0, 5, 12, 0, 10, 10, 0})});
    // Vertices are numbered from 0, and each has a width at its start and one at its end.
    for (int i = 0; i < 3; ++i)
        call(polyline.get(), L"SetWidth", {ComVariant::fromLong(i), number(0.5), number(0.5)});
    put(polyline.get(), L"Closed", ComVariant::fromBool(true));
    callForObject(space.get(), L"AddLightWeightPolyline",
                  {ComVariant::fromDoubleArray({0, 20, 4, 24, 8, 20})});
    // Backslash codes, caret codes and percent codes have a meaning inside DXF texts. Here they
    // are plain characters, so the writer has to escape them and the reader has to undo that.
    callForObject(space.get(), L"AddText", {text(L"ИГЭ-1 \\P ^I %%c"), point(20, 0), number(2.5)});
    auto mtext = callForObject(space.get(), L"AddMText",
                               {point(20, 10), number(30), text(L"Суглинок\\тугопластичный {a}")});
    put(mtext.get(), L"AttachmentPoint", ComVariant::fromInt(5));
    // The third and fourth corners coincide, which makes the four-cornered solid a triangle.
    callForObject(space.get(), L"AddSolid", {point(40, 0), point(42, 0), point(41, 2), point(41, 2)});

    // An outer square from pieces out of order and direction, and one inner call holding a
    // rectangle and a circle: two islands.
    auto hatch = callForObject(
        space.get(), L"AddHatch",
        {ComVariant::fromLong(2), text(L"клетка"), ComVariant::fromBool(true), ComVariant::fromLong(0)});
    // To close this square the host has to chain the lines by their ends: up from (100, 0) to
    // (100, 100), the last line backwards to (0, 100), the second down to (0, 0), the third back
    // to (100, 0).
    std::vector<Ref<AutomationObject>> outer{line(space.get(), 100, 0, 100, 100),
                                             line(space.get(), 0, 100, 0, 0), line(space.get(), 0, 0, 100, 0),
                                             line(space.get(), 0, 100, 100, 100)};
    // Three of the four lines run against the direction of the first, so joining end to start
    // alone would not close the rectangle. The circle is closed by itself and must become a loop
    // of its own.
    std::vector<Ref<AutomationObject>> inner{
        line(space.get(), 10, 10, 30, 10), line(space.get(), 30, 30, 30, 10),
        line(space.get(), 10, 30, 30, 30), line(space.get(), 10, 10, 10, 30),
        callForObject(space.get(), L"AddCircle", {point(70, 70), number(10)})};
    // The list is made of bare pointers, so the vector of references passed in has to stay alive
    // through the call that uses it.
    auto asList = [](const std::vector<Ref<AutomationObject>>& objects) {
        std::vector<AutomationObject*> raw;
        for (const auto& object : objects)
            raw.push_back(object.get());
        return ComVariant::fromDispatchList(raw);
    };
    call(hatch.get(), L"AppendOuterLoop", {asList(outer)});
    call(hatch.get(), L"AppendInnerLoop", {asList(inner)});
    put(hatch.get(), L"PatternScale", number(25));
    call(hatch.get(), L"Evaluate");
    // The boundary objects go once the hatch is evaluated. The loops must survive that, and the
    // counts below depend on it: with the lines gone, the coloured line is the one "LINE" left in
    // the file.
    for (const auto& boundary : outer)
        call(boundary.get(), L"Delete");
    for (const auto& boundary : inner)
        call(boundary.get(), L"Delete");
    auto solid = callForObject(
        space.get(), L"AddHatch",
        {ComVariant::fromLong(1), text(L"Solid"), ComVariant::fromBool(true), ComVariant::fromLong(0)});
    // Unlike the boundary of the hatch before, this circle stays in the drawing beside its hatch.
    auto disc = callForObject(space.get(), L"AddCircle", {point(200, 0), number(1)});
    call(solid.get(), L"AppendOuterLoop", {ComVariant::fromDispatchAsArray(disc.get())});
    call(solid.get(), L"AppendInnerLoop", {ComVariant::fromDispatchList({})});
    // A refused call must also leave nothing behind, or the count of entities below would be 10
    // and not 9.
    EXPECT_EQ(test::invokeMember(
                  space.get(), CallKind::Method, L"AddHatch",
                  {ComVariant::fromLong(2), text(L""), ComVariant::fromBool(true), ComVariant::fromLong(0)})
                  .status,
              status::kInvalidArgument);
    call(document.get(), L"SaveAs", {text(path("every.dxf"))});

    const QJsonObject read = test::readWithEzdxf(folder.filePath("every.dxf"));
    EXPECT_TRUE(read["errors"].toArray().isEmpty())
        << QJsonDocument(read["errors"].toArray()).toJson().constData();
    // The map keeps the first entity of each type, because try_emplace leaves an existing key
    // alone. The hatches are gathered apart, since the map would hide the second one.
    std::map<QString, QJsonObject> first;
    std::vector<QJsonObject> hatches;
    for (const QJsonValue value : read["entities"].toArray()) {
        const QJsonObject entity = value.toObject();
        first.try_emplace(entity["type"].toString(), entity);
        if (entity["type"] == QStringLiteral("HATCH"))
            hatches.push_back(entity);
    }
    // One each of line, polyline, light polyline, text, multiline text, solid and circle, and two
    // hatches: 7 + 2 = 9.
    EXPECT_EQ(read["entities"].toArray().size(), 9);
    EXPECT_EQ(first["LINE"]["layer"].toString(), "Геология");
    // The object's own colour, although its layer is red: a colour set on the entity must not be
    // lost when the layer is assigned after it.
    EXPECT_EQ(first["LINE"]["rgb"].toArray(), (QJsonArray{255, 127, 51}));
    for (const QJsonValue value : read["layers"].toArray()) {
        if (value.toObject()["name"] == QStringLiteral("Геология")) {
            EXPECT_EQ(value.toObject()["rgb"].toArray(), (QJsonArray{255, 0, 0}));
        }
    }
    const QJsonObject widePolyline = first["POLYLINE"];
    EXPECT_TRUE(widePolyline["closed"].toBool());
    EXPECT_FALSE(widePolyline["is3d"].toBool());
    EXPECT_EQ(widePolyline["points"].toArray(),
              (QJsonArray{QJsonArray{0, 10, 0}, QJsonArray{5, 12, 0}, QJsonArray{10, 10, 0}}));
    EXPECT_EQ(widePolyline["widths"].toArray(),
              (QJsonArray{QJsonArray{0.5, 0.5}, QJsonArray{0.5, 0.5}, QJsonArray{0.5, 0.5}}));
    EXPECT_EQ(first["LWPOLYLINE"]["points"].toArray().size(), 3);
    // ezdxf reads "%%" before a letter as a special character even when the percent signs are
    // escaped, so the last two characters are left to the host's own reading below.
    EXPECT_TRUE(first["TEXT"]["text"].toString().startsWith("ИГЭ-1 \\P ^I %%"));
    EXPECT_EQ(first["MTEXT"]["text"].toString(), "Суглинок\\тугопластичный {a}");
    EXPECT_EQ(first["MTEXT"]["attachment"].toInt(), 5);
    // Fatal, because both elements are indexed below.
    ASSERT_EQ(hatches.size(), 2u);
    EXPECT_EQ(hatches[0]["pattern"].toString(), "клетка");
    // One loop for the outer square, and from the single inner call one for the rectangle and one
    // for the circle.
    EXPECT_EQ(hatches[0]["loops"].toArray().size(), 3);
    // Two families scaled by 25: lines 50 apart, the second dashed 25 on, 25 off.
    const QJsonArray lines = hatches[0]["pattern_lines"].toArray();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].toObject()["dashes"].toArray(), (QJsonArray{25, -25}));
    EXPECT_EQ(hatches[1]["solid"].toInt(), 1);
    EXPECT_EQ(hatches[1]["loops"].toArray().size(), 1) << "an empty inner loop adds none";

    // The host reads its own file back: texts are literal, the hatch kept its islands.
    auto [reread, rereadSpace] = newDrawing("every.dxf");
    // Entities are numbered from 0 in the model space. The class name separates single-line texts
    // from multiline ones, so one string is expected.
    std::vector<std::wstring> texts;
    for (std::int32_t i = 0; i < count(rereadSpace.get()); ++i) {
        auto entity = callForObject(rereadSpace.get(), L"Item", {ComVariant::fromInt(i)});
        const std::wstring name = get(entity.get(), L"ObjectName").stringValue();
        if (name == L"AcDbText")
            texts.push_back(get(entity.get(), L"TextString").stringValue());
    }
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"ИГЭ-1 \\P ^I %%c"}));
}

TEST_F(CadHost, BlocksComeFromFilesOrDefinitionsAndExplodeInPlace)
{
    // A stamp drawing with its own layer; inserted twice, it becomes one block.
    {
        // The inner scope lets go of the stamp's document and space before the sheet is opened, so
        // what the sheet inserts comes from the saved file.
        auto [stamp, stampSpace] = newDrawing("stamp.dxf");
        call(getObject(stamp.get(), L"Layers").get(), L"Add", {text(L"Штамп")});
        auto frame = line(stampSpace.get(), 0, 0, 10, 0);
        put(frame.get(), L"Layer", text(L"Штамп"));
        callForObject(stampSpace.get(), L"AddText", {text(L"???"), point(1, 1), number(2)});
        // With true and a path, closing writes the drawing there first.
        call(stamp.get(), L"Close", {ComVariant::fromBool(true), text(path("stamp.dxf"))});
    }
    auto [document, space] = newDrawing("sheet.dxf");
    // The definition takes the file's name without folder and extension. The second insertion
    // finds that name already defined and reuses it, hence the single block counted below.
    auto first = insert(space.get(), path("stamp.dxf"), 0, 0, 1, 0);
    auto second = insert(space.get(), path("stamp.dxf"), 100, 0, 1, 0);
    EXPECT_EQ(get(first.get(), L"Name").stringValue(), L"stamp");
    EXPECT_EQ(count(getObject(document.get(), L"Blocks").get()), 1);
    // The layer came along with the stamp's contents; nothing in this drawing added it.
    EXPECT_EQ(get(callForObject(getObject(document.get(), L"Layers").get(), L"Item", {text(L"Штамп")}).get(),
                  L"Name")
                  .stringValue(),
              L"Штамп");

    // Explode applies base point, scale, mirroring and rotation; the reference stays.
    auto blocks = getObject(document.get(), L"Blocks");
    // The base point (1, 0) is what lands on a reference's insertion point, so the parts are
    // measured from it: the line from x = 1 to x = 3 runs from 0 to 2.
    auto sign = callForObject(blocks.get(), L"Add", {point(1, 0), text(L"знак")});
    line(sign.get(), 1, 0, 3, 0);
    callForObject(sign.get(), L"InsertBlock",
                  {point(1, 0), text(L"stamp"), number(1), number(1), number(1), number(0)});
    auto turned = insert(space.get(), L"знак", 10, 10, 2, std::numbers::pi / 2);
    // Counted just before, so that the difference shows what exploding adds: two parts, with the
    // reference itself still there.
    const std::int32_t before = count(space.get());
    const auto exploded = parts(call(turned.get(), L"Explode"));
    ASSERT_EQ(exploded.size(), 2u);
    EXPECT_EQ(count(space.get()), before + 2);
    EXPECT_EQ(get(exploded[0].get(), L"ObjectName").stringValue(), L"AcDbLine");
    expectPoint(get(exploded[0].get(), L"StartPoint"), 10, 10);
    // The end is 3 - 1 = 2 from the base point, scaled by 2 to 4, turned a quarter from x to y and
    // moved to (10, 10): it ends at (10, 14).
    expectPoint(get(exploded[0].get(), L"EndPoint"), 10, 14);
    // Exploding takes one level: the nested stamp comes out as a reference, which has taken on the
    // outer rotation.
    EXPECT_EQ(get(exploded[1].get(), L"ObjectName").stringValue(), L"AcDbBlockReference");
    EXPECT_NEAR(get(exploded[1].get(), L"Rotation").doubleValue(), std::numbers::pi / 2, 1e-12);
    // The part is an entity of its own; moving it leaves the reference it came from as it was.
    call(exploded[0].get(), L"Move", {point(0, 0), point(1, 0)});
    expectPoint(get(exploded[0].get(), L"StartPoint"), 11, 10);
    EXPECT_EQ(get(turned.get(), L"Name").stringValue(), L"знак");

    // Mirrored in x: the part runs the other way from the reference's point.
    auto mirrored = callForObject(space.get(), L"InsertBlock",
                                  {point(0, 50), text(L"знак"), number(-1), number(1), number(1), number(0)});
    const auto inMirror = parts(call(mirrored.get(), L"Explode"));
    ASSERT_FALSE(inMirror.empty());
    expectPoint(get(inMirror[0].get(), L"StartPoint"), 0, 50);
    // The length of 2 from the base point times the x scale of -1 gives -2, while y stays at the
    // insertion point's 50.
    expectPoint(get(inMirror[0].get(), L"EndPoint"), -2, 50);

    // A definition takes "AddMText" and "Delete", and its name can then be used again.
    auto note = callForObject(blocks.get(), L"Add", {point(0, 0), text(L"надпись")});
    callForObject(note.get(), L"AddMText", {point(0, 0), number(10), text(L"текст")});
    call(note.get(), L"Delete");
    auto again = callForObject(blocks.get(), L"Add", {point(0, 0), text(L"надпись")});
    // The new definition begins empty: nothing of the deleted one comes back with its name.
    EXPECT_EQ(count(again.get()), 0);
    call(document.get(), L"SaveAs", {text(path("sheet.dxf"))});
    const QJsonObject read = test::readWithEzdxf(folder.filePath("sheet.dxf"));
    EXPECT_TRUE(read["errors"].toArray().isEmpty())
        << QJsonDocument(read["errors"].toArray()).toJson().constData();
    // Names that begin with an asterisk belong to the blocks DXF keeps for layouts and unnamed
    // content. The script sorts the names by code point, which puts the Latin one before the
    // Cyrillic ones.
    QJsonArray named;
    for (const QJsonValue name : read["blocks"].toArray())
        if (!name.toString().startsWith('*'))
            named.append(name);
    EXPECT_EQ(named, (QJsonArray{"stamp", "знак", "надпись"}));
}

/// Builds in `space` what the sheets build: a disc filled solid within its circle, and a hatched square
/// whose island is a label's round frame; the circles stay, the square's lines go. Answers what stays.
std::vector<Ref<AutomationObject>> markAndFramedLabel(AutomationObject* space)
{
    const auto hatchOf = [&](long type, const std::wstring& pattern) {
        return callForObject(
            space, L"AddHatch",
            {ComVariant::fromLong(type), text(pattern), ComVariant::fromBool(true), ComVariant::fromLong(0)});
    };
    // The centre lies off the origin, so a turned or mirrored reference has to move the circle as
    // well as place its edge.
    auto disc = callForObject(space, L"AddCircle", {point(2, 1), number(2)});
    auto solid = hatchOf(1, L"Solid");
    call(solid.get(), L"AppendOuterLoop", {ComVariant::fromDispatchAsArray(disc.get())});
    call(solid.get(), L"Evaluate");
    auto frame = callForObject(space, L"AddCircle", {point(20, 0), number(3)});
    const auto side = [&](double x1, double y1, double x2, double y2) {
        return callForObject(space, L"AddLine", {point(x1, y1), point(x2, y2)});
    };
    std::vector<Ref<AutomationObject>> square{side(10, -10, 30, -10), side(30, -10, 30, 10),
                                              side(30, 10, 10, 10), side(10, 10, 10, -10)};
    auto ground = hatchOf(2, L"клетка");
    std::vector<AutomationObject*> outline;
    for (const auto& edge : square)
        outline.push_back(edge.get());
    // The outline goes in as a list of four lines that close together, the frame as one object
    // that closes by itself.
    call(ground.get(), L"AppendOuterLoop", {ComVariant::fromDispatchList(outline)});
    call(ground.get(), L"AppendInnerLoop", {ComVariant::fromDispatchAsArray(frame.get())});
    call(ground.get(), L"Evaluate");
    for (const auto& edge : square)
        call(edge.get(), L"Delete");
    // The lines are left out because they are deleted. The hatches are returned with their circles
    // so that a caller can move them together.
    return {disc, solid, frame, ground};
}

// A circle of a hatch's boundary stays a whole circle wherever the hatch goes: moved as a sheet
// moves everything it wrote, and exploded from references turned, scaled and mirrored.
TEST_F(CadHost, EveryCircleOfAHatchsBoundaryStaysWholeWhereverTheHatchIsPlaced)
{
    // Every object moves by the same distance. If a hatch moved without its circle, the reader
    // would find no circle standing where the loop is.
    auto [document, space] = newDrawing("placed.dxf");
    for (const auto& object : markAndFramedLabel(space.get()))
        call(object.get(), L"Move", {point(0, 0), point(105.5, 37.25)});
    auto block =
        callForObject(getObject(document.get(), L"Blocks").get(), L"Add", {point(0, 0), text(L"знак")});
    markAndFramedLabel(block.get());
    // The x scale takes the sign and the y scale the absolute value, so -1 mirrors in x alone.
    // Both have the same size in each row, which keeps circles circular. The disc's centre (2, 1)
    // comes to (-1, 102) by the first row and to (198, 101) by the third; by the second its radius
    // grows from 2 to 5.
    const struct
    {
        double x, y, scale, rotation;
    } references[] = {{0, 100, 1, std::numbers::pi / 2}, {100, 100, 2.5, 0.3}, {200, 100, -1, 0}};
    for (const auto& placed : references) {
        auto reference = callForObject(space.get(), L"InsertBlock",
                                       {point(placed.x, placed.y), text(L"знак"), number(placed.scale),
                                        number(std::abs(placed.scale)), number(1), number(placed.rotation)});
        // The hatch readers query the model space and do not look inside blocks, so the parts have
        // to be exploded into it. The reference is then deleted, and its parts must stay.
        call(reference.get(), L"Explode");
        call(reference.get(), L"Delete");
    }
    call(document.get(), L"SaveAs", {text(path("placed.dxf"))});

    // Four placements, one moved and three exploded, with three loops each: the disc, the square
    // and the frame. The exact number also shows that no hatch was lost on the way and that there
    // was something to check.
    EXPECT_EQ(test::expectEveryHatchLoopWhole({folder.filePath("placed.dxf")}), 4 * 3);
    // One solid disc for each placement; the patterned hatch is not counted as a mark.
    EXPECT_EQ(test::expectSolidMarksFilled({folder.filePath("placed.dxf")}), 4);
}

TEST_F(CadHost, BoundingBoxesComeFromTheFont)
{
    // The expected boxes leave some room because they depend on the shapes of the font's letters:
    // a first letter may begin slightly beside the insertion point, and its top is near 20 + 2.5 =
    // 22.5.
    auto [document, space] = newDrawing("boxes.dxf");
    auto label = callForObject(space.get(), L"AddText", {text(L"ИГЭ-1"), point(10, 20), number(2.5)});
    auto longer = callForObject(space.get(), L"AddText", {text(L"ИГЭ-1 ИГЭ-1"), point(10, 20), number(2.5)});
    const Box one = boundingBox(label.get());
    const Box two = boundingBox(longer.get());
    EXPECT_NEAR(one.low[0], 10, 0.5);
    EXPECT_NEAR(one.low[1], 20, 0.1);
    EXPECT_NEAR(one.high[1], 22.5, 0.1);
    // The longer text is the shorter one twice with a space between, so the space makes it more
    // than twice as wide.
    EXPECT_GT(two.high[0] - two.low[0], 2 * (one.high[0] - one.low[0]));

    auto empty = callForObject(space.get(), L"AddText", {text(L""), point(3, 4), number(2.5)});
    const Box none = boundingBox(empty.get());
    EXPECT_EQ(none.low, none.high);
    // With no extent both corners fall on the insertion point, and the call still succeeds.
    EXPECT_EQ(none.low, (std::vector<double>{3, 4, 0}));

    // Wrapped to a width of 2, each word is a line of its own, centred on the point.
    auto wrapped =
        callForObject(space.get(), L"AddMText", {point(50, 50), number(2), text(L"пески глины суглинки")});
    put(wrapped.get(), L"AttachmentPoint", ComVariant::fromInt(5));
    put(wrapped.get(), L"Height", number(2.5));
    const Box words = boundingBox(wrapped.get());
    // Three lines: one letter height of 2.5 and two steps of 2.5 * 5 / 3, about 4.17 each,
    // together about 10.83.
    EXPECT_NEAR(words.high[1] - words.low[1], 2.5 + 2 * 2.5 * 5 / 3, 0.5);
    EXPECT_NEAR((words.high[1] + words.low[1]) / 2, 50, 0.5);
    EXPECT_NEAR((words.high[0] + words.low[0]) / 2, 50, 0.5);

    // A turned block reference covers its turned parts.
    auto blocks = getObject(document.get(), L"Blocks");
    auto bar = callForObject(blocks.get(), L"Add", {point(0, 0), text(L"bar")});
    line(bar.get(), 0, 0, 10, 0);
    // The reference that "insert" returns is a temporary; it lives until the whole statement ends,
    // long enough for the box to be asked. The bar of length 10 is turned upright at (5, 5), so x
    // stays at 5 and y runs from 5 to 15.
    const Box turned = boundingBox(insert(space.get(), L"bar", 5, 5, 1, std::numbers::pi / 2).get());
    EXPECT_NEAR(turned.low[0], 5, 1e-9);
    EXPECT_NEAR(turned.high[0], 5, 1e-9);
    EXPECT_NEAR(turned.low[1], 5, 1e-9);
    EXPECT_NEAR(turned.high[1], 15, 1e-9);

    // A block that contains itself (twice) has no box, at once; exploding it takes one level.
    auto loop = callForObject(blocks.get(), L"Add", {point(0, 0), text(L"петля")});
    // With two references to itself in the definition, following them without a check would double
    // the work at each level and never end.
    line(loop.get(), 0, 0, 1, 0);
    insert(loop.get(), L"петля", 1, 0, 1, 0);
    insert(loop.get(), L"петля", 2, 0, 1, 0);
    auto looped = insert(space.get(), L"петля", 0, 0, 1, 0);
    ComVariant low, high;
    EXPECT_EQ(test::invokeMember(looped.get(), CallKind::Method, L"GetBoundingBox",
                                 {ComVariant::fromVariantRef(&low), ComVariant::fromVariantRef(&high)})
                  .status,
              status::kException);
    // The line and the two inner references, which are left unexploded.
    EXPECT_EQ(parts(call(looped.get(), L"Explode")).size(), 3u);
}

// A polyline's class tells a line from a mesh: the vertices of a mesh's face records lie at the
// origin and are no points of a line, so a reader that took the mesh for a 3-D polyline drew a line
// to (0, 0, 0).
TEST_F(CadHost, PolylinesAnswerTheClassOfTheirKind)
{
    // Writes one polyline as pairs of group code and value, each on its own line: code 66 says
    // that vertices follow, code 70 holds the flags that tell the kind, and "SEQEND" closes the
    // vertices.
    auto polyline = [](int flags, const char* vertices) {
        return QByteArray("0\nPOLYLINE\n8\n0\n66\n1\n70\n") + QByteArray::number(flags) + "\n" + vertices +
               "0\nSEQEND\n8\n0\n";
    };
    const char* points = "0\nVERTEX\n8\n0\n10\n1\n20\n2\n30\n3\n70\n32\n"
                         "0\nVERTEX\n8\n0\n10\n4\n20\n5\n30\n6\n70\n32\n";
    // The first two records are the mesh's corners. The third is a face: its point is (0, 0, 0),
    // and codes 71 to 73 refer to the corners by number.
    const char* mesh = "0\nVERTEX\n8\n0\n10\n1\n20\n2\n30\n3\n70\n192\n"
                       "0\nVERTEX\n8\n0\n10\n4\n20\n5\n30\n6\n70\n192\n"
                       "0\nVERTEX\n8\n0\n10\n0\n20\n0\n30\n0\n70\n128\n71\n1\n72\n2\n73\n1\n";
    // The file has to be written before the drawing is opened under its name, since opening is
    // what reads it. The first two polylines share the same vertices, so their flags, 0 and 8, are
    // what sets their classes apart.
    writeFile(folder.filePath("meshes.dxf"), "0\nSECTION\n2\nENTITIES\n" + polyline(0, points) +
                                                 polyline(8, points) + polyline(64, mesh) +
                                                 "0\nENDSEC\n0\nEOF\n");
    auto [document, space] = newDrawing("meshes.dxf");
    std::vector<std::wstring> names;
    for (std::int32_t i = 0; i < count(space.get()); ++i)
        names.push_back(
            get(callForObject(space.get(), L"Item", {ComVariant::fromInt(i)}).get(), L"ObjectName")
                .stringValue());
    // The names come in the file's order, one for each polyline; the vertices are not entities of
    // the space.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"AcDb2dPolyline", L"AcDb3dPolyline", L"AcDbPolyFaceMesh"}));
}

} // namespace
} // namespace kv
