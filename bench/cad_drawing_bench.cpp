// read-drawing IN: reads a drawing through the CAD host into entity records, every layer chosen as
// relief, as the terrain model loads it.
// copy-drawing IN OUT: opens a drawing in the CAD host and saves it as OUT.
// write-drawing COUNT OUT: writes COUNT lines through the writer, each on a layer, moves them all
// and saves the drawing.

#include "harness.h"
#include "measurements.h"

#include "base/mexception.h"
#include "cad/cad_read_controller.h"
#include "cad/cad_write_column_controller.h"
#include "platform/drawing/host/cad_host.h"

#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace kv::bench {
namespace {

// Relative paths are resolved against the current folder here, so the host gets a full path
// whatever it takes as its own folder.
std::wstring absolutePath(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdWString();
}

/// Runs `work` with the CAD host registered; a failure of ours becomes the benchmark's error.
template <class Work>
void withHost(Work&& work)
{
    registerCadHost();
    try {
        work();
    } catch (const MException& error) {
        // Unregistered on this path too, so that the next benchmark in the same process can
        // register the host again. The std::runtime_error thrown next is a type that
        // Table::measure catches and shows as the reason of a failed row.
        unregisterCadHost();
        throw std::runtime_error(QString::fromStdWString(error.getMessage()).toStdString());
    }
    unregisterCadHost();
}

struct DrawingRead
{
    double open = 0, read = 0;
    std::size_t records = 0, planes = 0, layers = 0;
};

// Times opening and reading apart. Opening includes creating the reader and connecting to the
// host; reading includes the layer list as well as the entities. Registering the host and closing
// the drawing are in neither.
DrawingRead readAsTerrain(const std::wstring& path)
{
    DrawingRead figures;
    withHost([&] {
        auto start = std::chrono::steady_clock::now();
        CADLoadModelController reader(nullptr);
        reader.connect();
        reader.openDocument(path);
        figures.open = secondsSince(start);
        start = std::chrono::steady_clock::now();
        LayerGroups groups = reader.readLayers();
        // Copies the layers of group 0 to group 1 before the entities are read, as the reading
        // goes by these groups. The test keeps operator[] from adding an empty group 0 to a
        // drawing that has none.
        if (groups.count(0))
            groups[1] = groups[0];
        figures.records = reader.readEntities(groups, nullptr).size();
        figures.read = secondsSince(start);
        // Counted after the clock has been read, so the counts do not add to the time.
        figures.planes = reader.getEntities().size();
        figures.layers = groups.count(0) ? groups[0].size() : 0;
        reader.closeDocument(false, L"");
    });
    return figures;
}

void readDrawing(const Arguments& arguments)
{
    if (arguments.size() != 1)
        throw std::invalid_argument("usage: read-drawing IN");
    const DrawingRead figures = readAsTerrain(absolutePath(arguments[0]));
    std::printf("open %.3f s, read %.3f s: %zu records, %zu planes, %zu layers\n", figures.open, figures.read,
                figures.records, figures.planes, figures.layers);
}

void copyDrawing(const Arguments& arguments)
{
    if (arguments.size() != 2)
        throw std::invalid_argument("usage: copy-drawing IN OUT");
    // Nothing is timed or printed; the saved copy is the result.
    withHost([&] {
        CADController connection(nullptr, nullptr);
        connection.connect();
        connection.openDocument(absolutePath(arguments[0]));
        connection.saveAs(absolutePath(arguments[1]));
        connection.closeDocument(false, L"");
    });
}

void writeDrawing(const Arguments& arguments)
{
    if (arguments.size() != 2)
        throw std::invalid_argument("usage: write-drawing COUNT OUT");
    const int count = intArgument(arguments, 0, 100000);
    withHost([&] {
        CADWriteColumnController writer(nullptr, true, nullptr);
        writer.connect();
        writer.newDocument(absolutePath(arguments[1]));
        // The layer is made before the clock starts, and before the lines that name it.
        writer.addLayer(L"Геология_линии");
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) {
            const float x = float(i % 1000);
            const int row = i / 1000;
            const float y = float(row);
            writer.addLine({x, y, 0}, {x + 0.5f, y + 0.5f, 0}, L"Геология_линии");
        }
        const double write = secondsSince(start);
        start = std::chrono::steady_clock::now();
        // Shifts the whole drawing by (10, 10) in one call, timed apart from the writing and the
        // saving.
        writer.moveObjects({0, 0, 0}, {10, 10, 0});
        const double move = secondsSince(start);
        start = std::chrono::steady_clock::now();
        writer.save();
        const double save = secondsSince(start);
        std::printf("write %.3f s, move %.3f s, save %.3f s for %d lines\n", write, move, save, count);
    });
}

const Registration readRegistration{{"read-drawing", "IN", readDrawing}};
const Registration copyRegistration{{"copy-drawing", "IN OUT", copyDrawing}};
const Registration writeRegistration{{"write-drawing", "COUNT OUT", writeDrawing}};

} // namespace

double readDrawingSeconds(const QString& path)
{
    const DrawingRead figures = readAsTerrain(absolutePath(path.toStdString()));
    // A drawing from which no faces came would be read very quickly, so it is an error and not a
    // good figure.
    if (figures.planes == 0)
        throw std::runtime_error("the drawing's faces were not read");
    return figures.open + figures.read;
}

} // namespace kv::bench
