// Times the CAD host as the writers and readers drive it: by member names.

#include "harness.h"
#include "measurements.h"

#include "platform/automation/progids.h"
#include "platform/automation/servers.h"
#include "platform/automation/variant.h"
#include "platform/drawing/host/cad_host.h"

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace kv::bench {
namespace {

// All calls to the host go through here, so a refused one stops the benchmark instead of being
// timed as if it had worked. The message names the member and adds the host's own text, as in "the
// host refused AddLine: ...".
ComVariant invokeOrThrow(AutomationObject* object, CallKind kind, const std::wstring& name,
                         std::vector<ComVariant> arguments = {})
{
    ComVariant result;
    std::wstring error;
    if (object->invoke(kind, name, arguments, result, &error) != status::kOk)
        throw std::runtime_error("the host refused " +
                                 QString::fromStdWString(name + L": " + error).toStdString());
    return result;
}

// The variant is often a temporary that ends with the calling statement, so the returned Ref has
// to hold the object by itself.
Ref<AutomationObject> objectOf(const ComVariant& value)
{
    return Ref<AutomationObject>::share(value.object());
}

/// The application and a drawing opened through "Documents"."Add" at `path`.
std::pair<Ref<AutomationObject>, Ref<AutomationObject>> openDrawing(const std::wstring& path)
{
    // The host stays registered on return, since the drawing is still in use; the callers
    // unregister it when they are done.
    registerCadHost();
    Ref<AutomationObject> application;
    if (createServerInstance(findClsidByProgId(kCadHostProgId), application) != status::kOk)
        throw std::runtime_error("the host does not start");
    auto documents = objectOf(invokeOrThrow(application.get(), CallKind::PropertyGet, L"Documents"));
    auto document =
        objectOf(invokeOrThrow(documents.get(), CallKind::Method, L"Add", {ComVariant::fromString(path)}));
    return {application, document};
}

/// Entity `i` of the written grid, a thousand a row: a line, a text, a closed polyline and a hatch
/// of the polyline before it, in turn.
Ref<AutomationObject> writeEntity(AutomationObject* space, int i, const Ref<AutomationObject>& previous)
{
    // Entity 2501 is in row 2 at x = 501, and 2501 % 4 = 1 makes it a text. A thousand is
    // divisible by four, so each row starts with a line.
    const int row = i / 1000;
    const double x = i % 1000, y = row;
    switch (i % 4) {
    case 0:
        return objectOf(
            invokeOrThrow(space, CallKind::Method, L"AddLine",
                          {ComVariant::fromPointCoords(x, y, 0), ComVariant::fromPointCoords(x + 1, y, 0)}));
    case 1:
        return objectOf(invokeOrThrow(space, CallKind::Method, L"AddText",
                                      {ComVariant::fromString(L"ИГЭ-1"), ComVariant::fromPointCoords(x, y, 0),
                                       ComVariant::fromDouble(2.5)}));
    case 2: {
        auto polyline =
            objectOf(invokeOrThrow(space, CallKind::Method, L"AddPolyline",
                                   {ComVariant::fromDoubleArray({x, y, 0, x + 1, y, 0, x + 1, y + 1, 0})}));
        invokeOrThrow(polyline.get(), CallKind::PropertyPut, L"Closed", {ComVariant::fromBool(true)});
        return polyline;
    }
    default: {
        auto hatch = objectOf(invokeOrThrow(space, CallKind::Method, L"AddHatch",
                                            {ComVariant::fromLong(1), ComVariant::fromString(L"ANSI31"),
                                             ComVariant::fromBool(true), ComVariant::fromLong(0)}));
        // A hatch has i % 4 == 3, so `previous` is the polyline written just before it. Changing
        // the order of the cases would hand it something that is no closed outline.
        invokeOrThrow(hatch.get(), CallKind::Method, L"AppendOuterLoop",
                      {ComVariant::fromDispatchList({previous.get()})});
        return hatch;
    }
    }
}

/// Selects every entity through a window round the grid and moves the selection.
Ref<AutomationObject> selectAndMoveAll(AutomationObject* document)
{
    auto sets = objectOf(invokeOrThrow(document, CallKind::PropertyGet, L"SelectionSets"));
    auto set =
        objectOf(invokeOrThrow(sets.get(), CallKind::Method, L"Add", {ComVariant::fromString(L"ALL")}));
    // The window must enclose the whole grid. For 100,000 entities the insertion points reach x =
    // 999 and y = 99; beyond about two million the rows would pass its top at y = 2000, and the
    // count check in writeAndMove would fail.
    invokeOrThrow(set.get(), CallKind::Method, L"Select",
                  {ComVariant::fromLong(0), ComVariant::fromPointCoords(-1, -1, 0),
                   ComVariant::fromPointCoords(2000, 2000, 0)});
    invokeOrThrow(set.get(), CallKind::Method, L"Move",
                  {ComVariant::fromPointCoords(0, 0, 0), ComVariant::fromPointCoords(5, 5, 0)});
    return set;
}

/// Writes N entities (lines, texts, closed polylines, hatches of their outline in turn), selects
/// them all, moves the selection, deletes every entity and saves the drawing.
HostWriteFigures writeAndMove(int count)
{
    HostWriteFigures figures;
    // Declared before the application and the document, so it is destroyed after them and the
    // folder outlives the drawing saved in it.
    QTemporaryDir folder;
    auto [application, document] = openDrawing(folder.filePath("bench.dxf").toStdWString());
    auto space = objectOf(invokeOrThrow(document.get(), CallKind::PropertyGet, L"ModelSpace"));
    // Starting the host and creating the drawing are left out of the write time.
    auto start = std::chrono::steady_clock::now();
    std::vector<Ref<AutomationObject>> written;
    // One allocation up front keeps the vector from growing again and again inside the timed loop.
    written.reserve(std::size_t(count));
    // The first entity has no predecessor and gets an empty Ref; it is a line, which does not use
    // it.
    for (int i = 0; i < count; ++i)
        written.push_back(
            writeEntity(space.get(), i, written.empty() ? Ref<AutomationObject>() : written.back()));
    figures.write = secondsSince(start);

    start = std::chrono::steady_clock::now();
    const Ref<AutomationObject> set = selectAndMoveAll(document.get());
    figures.selectAndMove = secondsSince(start);
    // Checked after the clock has been read. A selection that missed entities would make the move
    // look faster than it is.
    if (invokeOrThrow(set.get(), CallKind::PropertyGet, L"Count").intValue() != count)
        throw std::runtime_error("the selection does not hold every entity written");

    start = std::chrono::steady_clock::now();
    // Saved before the deletion, so the time is that of the full drawing.
    invokeOrThrow(document.get(), CallKind::Method, L"Save");
    figures.save = secondsSince(start);

    start = std::chrono::steady_clock::now();
    // Deletes through the references kept from writing, in the order written, so no time goes into
    // looking entities up again.
    for (const auto& entity : written)
        invokeOrThrow(entity.get(), CallKind::Method, L"Delete");
    figures.remove = secondsSince(start);
    unregisterCadHost();
    return figures;
}

void writeEntities(const Arguments& arguments)
{
    const int count = intArgument(arguments, 0, 100000);
    const HostWriteFigures figures = writeAndMove(count);
    std::printf("write %d entities: %.3f s\nselect and move: %.3f s\nsave: %.3f s\ndelete: %.3f s\n", count,
                figures.write, figures.selectAndMove, figures.save, figures.remove);
}

/// Opens IN in the host and reads every entity of its model space as the model reader does:
/// "Item", "ObjectName", "Layer" and the entity's points.
void readEntities(const Arguments& arguments)
{
    if (arguments.size() != 1)
        throw std::runtime_error("host-read IN");
    auto start = std::chrono::steady_clock::now();
    // Opened through the same "Add" call with the path of an existing drawing. The opening time
    // therefore also covers registering and starting the host.
    auto [application, document] = openDrawing(QString::fromStdString(arguments[0]).toStdWString());
    auto space = objectOf(invokeOrThrow(document.get(), CallKind::PropertyGet, L"ModelSpace"));
    std::printf("open: %.3f s\n", secondsSince(start));
    start = std::chrono::steady_clock::now();
    // Asked for once; the loop then fetches the entities by index from 0.
    const std::int32_t count = invokeOrThrow(space.get(), CallKind::PropertyGet, L"Count").intValue();
    std::size_t numbers = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        auto entity =
            objectOf(invokeOrThrow(space.get(), CallKind::Method, L"Item", {ComVariant::fromInt(i)}));
        // The result is dropped: the call is made for its cost, as the model reader asks for the
        // layer of each entity.
        invokeOrThrow(entity.get(), CallKind::PropertyGet, L"Layer");
        const std::wstring name =
            invokeOrThrow(entity.get(), CallKind::PropertyGet, L"ObjectName").stringValue();
        // Faces and lines are also asked for their points, through the bounding box; other kinds
        // cost the three calls above alone.
        if (name == L"AcDbFace" || name == L"AcDbLine") {
            // The host fills these two through the references passed as arguments. The numbers of
            // the lower corner are counted and printed as a sign that the boxes came back.
            ComVariant low, high;
            invokeOrThrow(entity.get(), CallKind::Method, L"GetBoundingBox",
                          {ComVariant::fromVariantRef(&low), ComVariant::fromVariantRef(&high)});
            numbers += low.doubles().size();
        }
    }
    std::printf("read %d entities (%zu numbers): %.3f s\n", count, numbers, secondsSince(start));
    unregisterCadHost();
}

const Registration writing{{"host-write", "[entities]", writeEntities}};
const Registration reading{{"host-read", "IN", readEntities}};

} // namespace

// The way in for other benchmarks, as the functions above are private to this file. Unlike the
// subcommand it prints nothing and returns the figures, the save time included.
HostWriteFigures writeThroughHost(int entities)
{
    return writeAndMove(entities);
}

} // namespace kv::bench
