// coordinate-sheet [N]: writes the coordinates sheet of a linear object with N points (11 cells a
// row) from the installed template into a temporary folder, and prints the time of the writing.

#include "harness.h"
#include "measurements.h"

#include "platform/paths.h"
#include "plugins/pointsheet/coordinate_sheet.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace kv::bench {
namespace {

// The number is joined on as text, not added: for i = 12 the cells hold "С12", "1212.50" and
// "127.25". The integer division gives "1", so rows 10 to 19 share that cell. The tenth of the
// eleven cells stays empty.
TextRow linearRow(int i)
{
    const std::wstring n = std::to_wstring(i);
    return {L"Скв.", L"С" + n, n + L"12.50", n + L"7.25",  L"105.3", L"Геол.", std::to_wstring(i / 10),
            L"35.5", L"4.0",   L"",          L"Продольный"};
}

struct SheetRun
{
    double seconds = 0;
    int cells = 0;
    long long bytes = 0;
};

// Returns plain numbers because the folder, with the sheet in it, is deleted when `folder` goes
// out of scope.
SheetRun writeSheet(int points)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder");
    CoordinateSheetOrder order;
    order.layout = DesignObjectType::Linear;
    order.dataFolder = installedDataFolder();
    order.target = folder.filePath(kCoordinateSheetFileName);
    for (int i = 0; i < points; ++i)
        order.rows.push_back(linearRow(i));

    int reports = 0;
    // The rows are complete before the clock starts, so the time covers the writing alone.
    const auto start = std::chrono::steady_clock::now();
    const auto message =
        writeCoordinateSheet(order, [&reports](const CoordinateSheetProgress&) { ++reports; });
    // Items in braces are evaluated left to right, so the clock is read before the file's size is
    // looked up.
    SheetRun run{secondsSince(start), reports - 2, static_cast<long long>(QFileInfo(order.target).size())};
    // A message means the writing failed: it becomes the exception's text and the figures are
    // dropped.
    if (message)
        throw std::runtime_error(QString::fromStdWString(*message).toStdString());
    return run;
}

void coordinateSheet(const Arguments& arguments)
{
    const int points = intArgument(arguments, 0, 2000);
    const SheetRun run = writeSheet(points);
    std::printf("%d points, %d cells reported, sheet %lld bytes, written in %.3f s\n", points, run.cells,
                run.bytes, run.seconds);
}

const Registration kRegistration{{"coordinate-sheet", "[points]", coordinateSheet}};

} // namespace

double writeCoordinateSheetSeconds(int points)
{
    return writeSheet(points).seconds;
}

} // namespace kv::bench
