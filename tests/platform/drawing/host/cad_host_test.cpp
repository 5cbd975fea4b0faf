/*
 * Checks the CAD host as its clients meet it: members called by name, answers and statuses, and
 * files in a temporary folder. The tests follow a drawing from opening through saving and closing
 * to its leaving the list of documents, and try selections, moves, deletions and the tables of
 * line types and styles. Calls expected to fail go through "invokeMember", whose answer carries
 * the status. Drawings with the same name are linked through the file on disk, so the order of
 * saving, closing and reopening matters. The wildcard rules of selection filters are tested apart,
 * without a host.
 */
#include "host_fixture.h"

#include "platform/automation/servers.h"
#include "platform/drawing/host/cad_host.h"
#include "platform/drawing/host/wildcard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kv {
namespace {

using test::Answer;
using test::CadHost;
using test::call;
using test::callForObject;
using test::get;
using test::getObject;
using test::invokeMember;
using test::point;

// The fixture has the application running already. A client that asks for the active server of
// this class must get that same object, not a second one.
TEST_F(CadHost, StartsAsTheProgramOfKindTwoAndEndsWhenItQuits)
{
    Ref<AutomationObject> attached;
    ASSERT_EQ(activeServerInstance(kCadHostClassId, attached), status::kOk);
    EXPECT_EQ(attached.get(), application.get());
    // There is no window, so the handle is zero.
    EXPECT_EQ(get(application.get(), L"HWND").intValue(), 0);
    auto files = getObject(getObject(application.get(), L"Preferences").get(), L"Files");
    EXPECT_EQ(get(files.get(), L"SupportPath").stringValue(), path("patterns"));
    EXPECT_EQ(get(files.get(), L"PrinterConfigPath").stringValue(), L"");

    call(application.get(), L"Quit");
    // Quitting ends the registration at once, though the test still holds the application.
    EXPECT_EQ(activeServerInstance(kCadHostClassId, attached), status::kServerUnavailable);
}

TEST_F(CadHost, MembersAnswerByNameInAnyCaseAndAWrongCallFailsWithItsStatus)
{
    auto [document, space] = newDrawing("names.dxf");
    auto text = callForObject(space.get(), L"AddText",
                              {ComVariant::fromString(L"a"), point(0, 0), ComVariant::fromDouble(2)});
    // The object is a bare pointer, so the references taken before the table must outlive it.
    struct Case
    {
        AutomationObject* object;
        CallKind kind;
        std::wstring name;
        std::vector<ComVariant> arguments;
        AutomationStatus expected;
    };
    // The rows run in order on one live drawing. "ADDLINE" adds a second entity, so index 2 is
    // just past the end, as entities count from 0. Documents count from 1: there 0 is the wrong
    // index. A property that cannot be written answers like an unknown name, while a layer that
    // does not exist is an exception, since the member was found and its value refused.
    const std::vector<Case> cases{
        {space.get(), CallKind::PropertyGet, L"count", {}, status::kOk},
        {space.get(), CallKind::Method, L"ADDLINE", {point(0, 0), point(1, 1)}, status::kOk},
        {space.get(), CallKind::Method, L"AddLine", {point(0, 0)}, status::kBadArgumentCount},
        {space.get(),
         CallKind::Method,
         L"AddLine",
         {point(0, 0), ComVariant::fromString(L"1,1")},
         status::kTypeMismatch},
        {space.get(), CallKind::Method, L"AddArrow", {}, status::kUnknownName},
        {space.get(), CallKind::Method, L"Item", {ComVariant::fromInt(2)}, status::kBadIndex},
        {text.get(), CallKind::PropertyPut, L"height", {ComVariant::fromDouble(5)}, status::kOk},
        {text.get(),
         CallKind::PropertyPut,
         L"ObjectName",
         {ComVariant::fromString(L"AcDbLine")},
         status::kUnknownName},
        {text.get(), CallKind::Method, L"Explode", {}, status::kUnknownName},
        {text.get(),
         CallKind::PropertyPut,
         L"Layer",
         {ComVariant::fromString(L"нет такого")},
         status::kException},
        {text.get(), CallKind::Method, L"Radius", {}, status::kUnknownName},
        {document.get(), CallKind::Method, L"Plot", {}, status::kUnknownName},
        {documents.get(), CallKind::Method, L"Item", {ComVariant::fromInt(0)}, status::kBadIndex},
        {documents.get(), CallKind::Method, L"Item", {ComVariant::fromInt(1)}, status::kOk},
        {application.get(), CallKind::Method, L"GetAcadState", {}, status::kOk},
    };
    for (const Case& c : cases)
        EXPECT_EQ(invokeMember(c.object, c.kind, c.name, c.arguments).status, c.expected)
            << QString::fromStdWString(c.name).toStdString();
    // The put under a lower-case name reached the same property.
    EXPECT_EQ(get(text.get(), L"Height").doubleValue(), 5);
    // The text and the one line that succeeded; the calls with wrong arguments added nothing.
    EXPECT_EQ(count(space.get()), 2);
}

TEST_F(CadHost, ADrawingStartsFromTheFileAtItsPathAndOnlySavingWritesIt)
{
    auto [first, firstSpace] = newDrawing("first.dxf");
    EXPECT_EQ(count(firstSpace.get()), 0);
    // These names are not in alphabetical order, so a table that was sorted on the way through the
    // file would show in the comparison below.
    for (const wchar_t* name : {L"пустой", L"Геология"})
        call(getObject(first.get(), L"Layers").get(), L"Add", {ComVariant::fromString(name)});
    EXPECT_EQ(get(first.get(), L"FullName").stringValue(), path("first.dxf"));
    line(firstSpace.get(), 0, 0, 10, 5);
    call(first.get(), L"SaveAs", {ComVariant::fromString(path("saved.dxf"))});
    // "SaveAs" writes to the new path and leaves the path the drawing was opened under untouched.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("first.dxf")));

    // "Save" after "SaveAs" writes the same file again.
    line(firstSpace.get(), 10, 5, 20, 0);
    call(first.get(), L"Save");
    auto [second, secondSpace] = newDrawing("saved.dxf");
    // Both lines, though the second was drawn after "SaveAs": "Save" wrote it to the new path.
    EXPECT_EQ(count(secondSpace.get()), 2);
    // Layers come in the file's order, also those without entities.
    auto layers = getObject(second.get(), L"Layers");
    std::vector<std::wstring> names;
    for (std::int32_t i = 0; i < count(layers.get()); ++i)
        names.push_back(
            get(callForObject(layers.get(), L"Item", {ComVariant::fromInt(i)}).get(), L"Name").stringValue());
    // Layer "0" comes first although nobody added it.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"0", L"пустой", L"Геология"}));
    EXPECT_EQ(count(documents.get()), 2);
    // The list hands out the very object that the client holds, not another wrapper for it.
    EXPECT_EQ(test::held(call(documents.get(), L"Item", {ComVariant::fromInt(2)})).get(), second.get());

    // Closing without saving writes nothing; closing with true writes where it is asked to.
    line(secondSpace.get(), 0, 0, 1, 1);
    call(second.get(), L"Close");
    EXPECT_EQ(count(documents.get()), 1);
    auto [third, thirdSpace] = newDrawing("saved.dxf");
    // Still two: the third line was drawn before a plain "Close" and is gone.
    EXPECT_EQ(count(thirdSpace.get()), 2);
    call(third.get(), L"Close", {ComVariant::fromBool(true), ComVariant::fromString(path("closed.dxf"))});
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("closed.dxf")));

    // A file that is no text DXF gives no drawing, and says why.
    writeFile(folder.filePath("damaged.dxf"), "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n");
    // The file breaks off after group code 10, with no value for it.
    const Answer damaged = invokeMember(documents.get(), CallKind::Method, L"Add",
                                        {ComVariant::fromString(path("damaged.dxf"))});
    EXPECT_EQ(damaged.status, status::kException);
    EXPECT_FALSE(damaged.error.empty());
    // Only the first drawing is left: the third was closed, and the failed "Add" listed nothing.
    EXPECT_EQ(count(documents.get()), 1);

    // A file that cannot be written is a failure, not a success.
    const Answer failed =
        invokeMember(first.get(), CallKind::Method, L"SaveAs", {ComVariant::fromString(path("patterns"))});
    EXPECT_EQ(failed.status, status::kException);
}

// The host has no window: a drawing whose client let go of its document is seen by nobody, so it
// leaves the list instead of standing in the way of the next drawing under its name.
TEST_F(CadHost, ADrawingNoClientHoldsLeavesTheListUnsaved)
{
    auto [kept, keptSpace] = newDrawing("kept.dxf");
    {
        // The inner scope holds the last references to two documents; leaving it drops both, one
        // saved and then changed, the other never saved.
        auto [dropped, droppedSpace] = newDrawing("dropped.dxf");
        line(droppedSpace.get(), 0, 0, 1, 1);
        call(dropped.get(), L"SaveAs", {ComVariant::fromString(path("dropped.dxf"))});
        line(droppedSpace.get(), 1, 1, 2, 2); // never saved
        auto [forgotten, forgottenSpace] = newDrawing("forgotten.dxf");
        EXPECT_EQ(count(documents.get()), 3);
    }
    // Only the document counts: an object of a drawing keeps that drawing alive, not listed.
    const Ref<AutomationObject> spaceLeft = keptSpace;
    // Asked after the scope has ended: of three drawings the one still held remains.
    EXPECT_EQ(count(documents.get()), 1);
    EXPECT_EQ(get(callForObject(documents.get(), L"Item", {ComVariant::fromInt(1)}).get(), L"FullName")
                  .stringValue(),
              path("kept.dxf"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("forgotten.dxf")));

    auto [again, againSpace] = newDrawing("dropped.dxf");
    EXPECT_EQ(count(againSpace.get()), 1) << "the file as saved, without the later line";
    EXPECT_EQ(count(documents.get()), 2);
    // Lets go of the document while two references to its space remain. The list must shorten all
    // the same, and the space must go on answering.
    kept.reset();
    EXPECT_EQ(count(documents.get()), 1);
    EXPECT_EQ(count(spaceLeft.get()), 0) << "the drawing's objects still answer";
}

TEST_F(CadHost, SelectionByModeAndFilter)
{
    auto [document, space] = newDrawing("select.dxf");
    // The first line lies inside the window used below, and the second runs from inside it to (50,
    // 50). The circle reaches from 2 to 4 and also lies inside.
    line(space.get(), 1, 1, 2, 2);
    line(space.get(), 1, 1, 50, 50);
    callForObject(space.get(), L"AddCircle", {point(3, 3), ComVariant::fromDouble(1)});
    auto blocks = getObject(document.get(), L"Blocks");
    auto block = callForObject(blocks.get(), L"Add", {point(0, 0), ComVariant::fromString(L"знак")});
    // This line belongs to the definition. It is no entity of the model space, so the selections
    // for lines find two and not three.
    line(block.get(), 0, 0, 1, 0);
    callForObject(space.get(), L"InsertBlock",
                  {point(5, 5), ComVariant::fromString(L"знак"), ComVariant::fromDouble(1),
                   ComVariant::fromDouble(1), ComVariant::fromDouble(1), ComVariant::fromDouble(0)});

    auto sets = getObject(document.get(), L"SelectionSets");
    auto utility = getObject(document.get(), L"Utility");
    // Makes a set, selects into it, counts and deletes it again, so that the next call can add a
    // set under the same name. The count of zero sets below depends on that deletion.
    auto selected = [&](std::int32_t mode, std::int32_t code, const std::wstring& pattern) {
        auto set = callForObject(sets.get(), L"Add", {ComVariant::fromString(L"SSGET")});
        ComVariant types;
        // The utility fills the by-reference variant with an array of filter codes. It gets one
        // code, to match the single pattern in the list of values.
        call(utility.get(), L"CreateTypedArray",
             {ComVariant::fromVariantRef(&types), ComVariant::fromLong(2), ComVariant::fromInt(code)});
        std::vector<ComVariant> arguments{ComVariant::fromLong(mode), point(0, 0), point(10, 10)};
        // Without a pattern the filter's two arguments are left off together, as codes and values
        // go in pairs.
        if (!pattern.empty()) {
            arguments.push_back(types);
            arguments.push_back(ComVariant::fromStringList({pattern}));
        }
        call(set.get(), L"Select", arguments);
        const std::int32_t found = count(set.get());
        call(set.get(), L"Delete");
        return found;
    };
    // With code 100 the reference is found by its DXF type name as well as by its class name, the
    // latter with a wildcard. In this mode the corners do not limit the result: the long line is
    // found too.
    EXPECT_EQ(selected(5, 100, L"INSERT"), 1);
    EXPECT_EQ(selected(5, 100, L"AcDbBlockReference*"), 1);
    EXPECT_EQ(selected(5, 0, L"GcDb*"), 0);
    EXPECT_EQ(selected(5, 0, L"line"), 2);
    // The comma separates alternatives: two lines and one circle.
    EXPECT_EQ(selected(5, 0, L"LINE,CIRCLE"), 3);
    EXPECT_EQ(selected(5, 0, L""), 4);
    // Wholly inside the window: the long line reaches out of it.
    EXPECT_EQ(selected(0, 0, L""), 3);
    EXPECT_EQ(count(sets.get()), 0);

    // The set moves what it holds.
    auto set = callForObject(sets.get(), L"Add", {ComVariant::fromString(L"MOVE_SELECTIONSET")});
    // This smaller window ends at 2.5. It holds the short line whole, while the circle, which
    // reaches to 4, stays out.
    call(set.get(), L"Select", {ComVariant::fromLong(0), point(0, 0), point(2.5, 2.5)});
    call(set.get(), L"Move", {point(0, 0), point(100, 0)});
    auto moved = callForObject(space.get(), L"Item", {ComVariant::fromInt(0)});
    // Item 0 is the short line, the first one drawn. It began at (1, 1), and 1 + 100 = 101.
    EXPECT_EQ(get(moved.get(), L"StartPoint").doubles(), (std::vector<double>{101, 1, 0}));
}

TEST_F(CadHost, MoveAndDeleteWorkOnEveryKindAndADeletedObjectFailsHarmlessly)
{
    auto [document, space] = newDrawing("move.dxf");
    auto text = callForObject(space.get(), L"AddText",
                              {ComVariant::fromString(L"ИГЭ-1"), point(1, 2), ComVariant::fromDouble(2.5)});
    auto hatch = callForObject(space.get(), L"AddHatch",
                               {ComVariant::fromLong(1), ComVariant::fromString(L"ANSI31"),
                                ComVariant::fromBool(true), ComVariant::fromLong(0)});
    auto circle = callForObject(space.get(), L"AddCircle", {point(5, 5), ComVariant::fromDouble(2)});
    call(hatch.get(), L"AppendOuterLoop", {ComVariant::fromDispatchList({circle.get()})});
    // The circle is deleted before the hatch moves, so the hatch has to carry its own copy of the
    // boundary.
    call(circle.get(), L"Delete");
    for (const auto& object : {text, hatch}) {
        call(object.get(), L"Move", {point(0, 0), point(10, 20)});
        call(object.get(), L"Update");
    }
    EXPECT_EQ(get(text.get(), L"InsertionPoint").doubles(), (std::vector<double>{11, 22, 0}));
    ComVariant low, high;
    call(hatch.get(), L"GetBoundingBox",
         {ComVariant::fromVariantRef(&low), ComVariant::fromVariantRef(&high)});
    // The circle's box was 3 to 7 both ways, 5 less and plus the radius 2. Moved by (10, 20) it
    // runs from (13, 23) to (17, 27).
    EXPECT_EQ(low.doubles(), (std::vector<double>{13, 23, 0}));
    EXPECT_EQ(high.doubles(), (std::vector<double>{17, 27, 0}));

    call(text.get(), L"Delete");
    // The hatch alone is left, as the circle went earlier.
    EXPECT_EQ(count(space.get()), 1);
    // The client still holds the deleted text. Its members must answer with a failure and not
    // reach into what is gone.
    for (const wchar_t* member : {L"Move", L"Delete", L"Update"}) {
        std::vector<ComVariant> arguments;
        // "Move" needs its two points, or the call could fail for its argument count before the
        // deletion is noticed.
        if (std::wstring(member) == L"Move")
            arguments = {point(0, 0), point(1, 1)};
        EXPECT_EQ(invokeMember(text.get(), CallKind::Method, member, arguments).status, status::kException);
    }
    EXPECT_EQ(invokeMember(circle.get(), CallKind::PropertyGet, L"Center").status, status::kException);
}

TEST_F(CadHost, UtilityVariablesLineTypesAndStyles)
{
    auto [document, space] = newDrawing("tables.dxf");
    line(space.get(), -3, 4, 8, 9);
    // The drawing's extents follow from its one line, although the file was never saved; z is 0.
    EXPECT_EQ(call(document.get(), L"GetVariable", {ComVariant::fromString(L"EXTMIN")}).doubles(),
              (std::vector<double>{-3, 4, 0}));
    EXPECT_EQ(call(document.get(), L"GetVariable", {ComVariant::fromString(L"EXTMAX")}).doubles(),
              (std::vector<double>{8, 9, 0}));

    auto types = getObject(document.get(), L"Linetypes");
    // Counted first, because a new drawing may already hold line types of its own.
    const std::int32_t before = count(types.get());
    const auto load = [&](const wchar_t* name) {
        return invokeMember(types.get(), CallKind::Method, L"Load",
                            {ComVariant::fromString(name), ComVariant::fromString(path("kelvora.lin"))})
            .status;
    };
    EXPECT_EQ(load(L"DASHEDX2"), status::kOk);
    // A name that is already loaded is refused, and so is the next one. The count after them shows
    // that one type was added by the three calls.
    EXPECT_EQ(load(L"DASHEDX2"), status::kException);
    EXPECT_EQ(load(L"штриховаяX2"), status::kException);
    EXPECT_EQ(count(types.get()), before + 1);
    // Looked up in lower case, while the description is the one read from the line type file.
    auto dashed = callForObject(types.get(), L"Item", {ComVariant::fromString(L"dashedx2")});
    EXPECT_EQ(get(dashed.get(), L"Description").stringValue(), L"Dashed x2 __ __ __");

    auto styles = getObject(document.get(), L"TextStyles");
    auto style = callForObject(styles.get(), L"Add", {ComVariant::fromString(L"StyleKVIndex")});
    call(style.get(), L"SetFont",
         {ComVariant::fromString(L"KVIndex"), ComVariant::fromBool(true), ComVariant::fromBool(false),
          ComVariant::fromLong(1), ComVariant::fromLong(0)});
    // The lookup ignores case, but the style keeps the spelling it was added with.
    EXPECT_EQ(
        get(callForObject(styles.get(), L"Item", {ComVariant::fromString(L"STYLEKVINDEX")}).get(), L"Name")
            .stringValue(),
        L"StyleKVIndex");
}

// A pattern has to cover the whole text, so "LINE" does not match "LINES". The question mark
// stands for one character, the asterisk for any run, even an empty one, as after
// "AcDbBlockReference". In "*a*b*c" the runs skip letters in between, and case is ignored for
// Cyrillic as well as Latin.
TEST(CadHostWildcards, MatchLikeSelectionFiltersIgnoringCase)
{
    struct Case
    {
        const wchar_t* pattern;
        const wchar_t* text;
        bool matches;
    };
    for (const Case& c : std::vector<Case>{{L"GcDb*", L"GCDBLINE", true},
                                           {L"GcDb*", L"LINE", false},
                                           {L"AcDbBlockReference*", L"AcDbBlockReference", true},
                                           {L"*LINE", L"LWPOLYLINE", true},
                                           {L"L?NE", L"line", true},
                                           {L"LINE,CIRCLE", L"circle", true},
                                           {L"LINE", L"LINES", false},
                                           {L"*a*b*c", L"xaxbxbxc", true},
                                           {L"слой*", L"СЛОЙ 1", true}})
        EXPECT_EQ(cadhost::matchesWildcard(c.pattern, c.text), c.matches)
            << QString::fromWCharArray(c.pattern).toStdString() << " "
            << QString::fromWCharArray(c.text).toStdString();
}

} // namespace
} // namespace kv
