// make-dxf OUT [faces] [lines]: writes a drawing of that many 3DFACEs (a terrain grid) and lines.
// read-dxf IN: reads a DXF file into the document, printing the time and what it holds.
// resave-dxf IN OUT: reads a DXF file and writes it again, printing both times.

#include "harness.h"
#include "measurements.h"

#include "base/mexception.h"
#include "platform/drawing/dxf.h"

#include <QString>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace kv::bench {
namespace {

using namespace kv::drawing;

/// The drawing in the file; a message of the reader becomes the benchmark's failure.
Drawing readDrawing(const std::string& path)
{
    // Only MException is translated; other exceptions pass through unchanged.
    try {
        return readDxf(QString::fromStdString(path));
    } catch (const MException& error) {
        throw std::runtime_error(QString::fromStdWString(error.getMessage()).toStdString());
    }
}

void printContents(const Drawing& drawing)
{
    // Entities of the model space are printed separately, so they are left out of this sum, though
    // the block count printed beside it takes in every entry of `blocks`.
    std::size_t blockEntities = 0;
    for (const auto& block : drawing.blocks)
        if (!block->isModelSpace())
            blockEntities += block->entities.size();
    std::printf("%zu entities, %zu layers, %zu blocks (%zu entities in them), %zu objects\n",
                drawing.modelSpace().entities.size(), drawing.layers.size(), drawing.blocks.size(),
                blockEntities, drawing.objects.size());
}

// The result depends only on the two counts, so runs with equal arguments can be compared.
Drawing facesDrawing(int faces, int lines)
{
    Drawing drawing;
    drawing.addLayer(L"Рельеф").color = 3;
    EntityCommon common;
    common.layer = L"Рельеф";
    Block& model = drawing.modelSpace();
    for (int i = 0; i < faces; ++i) {
        // Faces fill rows of 1000. For i = 2503 the row is 2, x is 503 and z is 30 + 4 * 0.25 =
        // 31, since 2503 % 17 is 4.
        const int row = i / 1000;
        const double x = i % 1000, y = row, z = 30 + (i % 17) * 0.25;
        // A 3DFACE has four corners; repeating the third as the fourth makes it a triangle.
        drawing.addEntity(
            model,
            makeEntity(Face{{{{x, y, z}, {x + 1, y, z + 0.5}, {x, y + 1, z + 1}, {x, y + 1, z + 1}}}, 0},
                       common));
    }
    // Lines are made without `common`, so they are not put on the faces' layer. Multiplying by 1.0
    // gives a double, as braces reject narrowing from a variable int.
    for (int i = 0; i < lines; ++i)
        drawing.addEntity(model, makeEntity(Line{{i * 1.0, 0, 0}, {i * 1.0, 10, 0}}));
    return drawing;
}

void makeDxf(const Arguments& arguments)
{
    if (arguments.empty())
        throw std::invalid_argument("usage: make-dxf OUT [faces] [lines]");
    const auto start = std::chrono::steady_clock::now();
    const Drawing drawing = facesDrawing(intArgument(arguments, 1, 100000), intArgument(arguments, 2, 0));
    const double build = secondsSince(start);
    // A second clock keeps building and writing apart in the printed figures.
    const auto writeStart = std::chrono::steady_clock::now();
    writeDxf(drawing, QString::fromStdString(arguments[0]));
    std::printf("built %.3f s, written %.3f s\n", build, secondsSince(writeStart));
}

void readDxfFile(const Arguments& arguments)
{
    if (arguments.size() != 1)
        throw std::invalid_argument("usage: read-dxf IN");
    const auto start = std::chrono::steady_clock::now();
    const Drawing drawing = readDrawing(arguments[0]);
    // The time is taken before the contents are counted, so the counting is not part of it.
    std::printf("read %.3f s: ", secondsSince(start));
    printContents(drawing);
}

void resaveDxf(const Arguments& arguments)
{
    if (arguments.size() != 2)
        throw std::invalid_argument("usage: resave-dxf IN OUT");
    auto start = std::chrono::steady_clock::now();
    const Drawing drawing = readDrawing(arguments[0]);
    const double read = secondsSince(start);
    // The clock is restarted once the reading time is stored, so the second figure holds the
    // writing only.
    start = std::chrono::steady_clock::now();
    writeDxf(drawing, QString::fromStdString(arguments[1]));
    std::printf("read %.3f s, written %.3f s (version %s): ", read, secondsSince(start),
                versionName(savedVersion(drawing)).c_str());
    printContents(drawing);
}

// The defaults in this help text repeat those in makeDxf by hand; change both together.
const Registration makeRegistration({"make-dxf", "OUT [faces = 100000] [lines = 0]", makeDxf});
const Registration readRegistration({"read-dxf", "IN", readDxfFile});
const Registration resaveRegistration({"resave-dxf", "IN OUT", resaveDxf});

} // namespace

// Builds and writes in one call, so a caller that times it measures both.
void writeFacesDxf(const QString& path, int faces, int lines)
{
    writeDxf(facesDrawing(faces, lines), path);
}

} // namespace kv::bench
