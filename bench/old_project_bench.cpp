// make-old-project OUT [points] [layers] [faces]: writes a project file of the older format with
// that many points (typeObject 1), lithology layers spread over them and terrain faces of an inline
// terrain model.
// convert-old-project FILE: converts the older project FILE in place, as migrator19 does.
// write-converted-project [points] [layers] [faces]: fills a converted project as the readers do and
// writes it, to time the converter's own tables and writer apart from the readers.

#include "harness.h"
#include "measurements.h"

#include "converters/common/converter_entry.h"
#include "converters/common/old_paths.h"
#include "converters/migrator/converted_project_writer.h"
#include "converters/migrator/old_project_file.h"
#include "platform/files.h"
#include "platform/text.h"

#include "converters/migrator/old_project_builder.h"

#include <QFileInfo>

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kv::bench {
namespace {

using test::OldRecordBuilder;

// Names count from one, so point 0 is "1". The coordinate and lithology tables and the converted
// project all take their names from here, which is what ties a layer to its point.
std::string pointName(int point)
{
    return std::to_string(point + 1);
}

// The coordinates table: a zero byte and the point count, then for each point its name, the type 1
// and three coordinates as text.
std::string coordinateRecords(int points)
{
    OldRecordBuilder data;
    data.byte(0).int32(points);
    // The coordinates wrap at two different primes, so no two points share a place below 997 * 991
    // points. Point 200 gets x = 1000 + 1400 % 997 = 1403.25 and y = 2000 + 2600 % 991 = 2618.5.
    for (int point = 0; point < points; ++point)
        data.line(pointName(point))
            .int32(1)
            .line(std::to_string(1000 + point * 7 % 997) + ".25")
            .line(std::to_string(2000 + point * 13 % 991) + ".5")
            .line("150.0");
    return data.data();
}

// The lithology table: the point count, then for each point its name, its number of layers and the
// layers themselves.
std::string lithologyRecords(int points, int layers)
{
    OldRecordBuilder data;
    data.int32(points);
    for (int point = 0; point < points; ++point) {
        // The first `layers % points` points take one layer more, so the counts add up to `layers`
        // exactly: 7 layers over 3 points give 3, 2 and 2. With no points the loop is not entered
        // and nothing is divided by zero.
        const int count = layers / points + (point < layers % points ? 1 : 0);
        data.line(pointName(point)).int32(count);
        // Depths restart at 1.0 for each point and grow by one; the ground's number cycles through
        // 1 to 9.
        for (int layer = 0; layer < count; ++layer)
            data.int32(0)
                .line(std::to_string(layer + 1) + ".0")
                .line("\xC8\xC3\xDD-" + std::to_string(layer % 9 + 1))
                .line("");
    }
    return data.data();
}

/// The terrain model kept in the project itself: the header, no entities, the faces.
std::string terrainRecords(int faces)
{
    OldRecordBuilder data;
    for (int value = 0; value < 10; ++value)
        data.int32(0); // the last one: the model follows inline
    data.line("C:\\Survey\\terrain.dwg");
    for (int real = 0; real < 8; ++real)
        data.real64(0);
    data.int32(0).int32(0);   // no entities, no skipped records
    data.uint16(0).uint16(0); // two empty level lists
    data.int32(faces);
    // The faces lie on a grid 400 wide, one triangle to a cell. Face 1000 has x = 200 and row 2,
    // hence the corners (200, 2, 150), (201, 2, 150.5) and (200, 3, 151).
    for (int face = 0; face < faces; ++face) {
        const float x = static_cast<float>(face % 400);
        // Divided as integers, so that a row stays whole: 1000 / 400 is 2, not 2.5.
        const int row = face / 400;
        const float y = static_cast<float>(row);
        for (float value : {x, y, 150.f, x + 1, y, 150.5f, x, y + 1, 151.f})
            data.real(value);
    }
    return data.data();
}

} // namespace

void writeOldProject(const QString& path, int points, int layers, int faces)
{
    // The whole file is built in memory before it is saved, so memory use grows with the three
    // counts.
    const std::string file = test::oldProjectFile(
        101,
        {test::oldSection(L"STORAGE_VED_KOORD", L"STORAGE_VED_KOORD_DATA", 102, coordinateRecords(points)),
         test::oldSection(L"STORAGE_LITOLOGY", L"STORAGE_LITOLOGY_DATA", 102,
                          lithologyRecords(points, layers)),
         test::oldSection(L"STORAGE_SECTION", L"STORAGE_DIGIT_TERR_MODEL_DATA", 100, terrainRecords(faces))});
    saveFile(path, file);
}

void convertOldProjectFile(const QString& path)
{
    // The path follows the dash without a space. The string needs a name of its own because argv
    // keeps a pointer into it until the converter returns.
    const std::string argument = "-" + path.toStdString();
    const char* argv[] = {"migrator19", argument.c_str()};
    const int code = runConverter(
        2, argv, projectConverterTexts(), oldProjectFileReader(), [](const std::wstring& message) {
            std::fprintf(stderr, "%s\n", QString::fromStdWString(message).toUtf8().constData());
        });
    // Success is 1 here, unlike a process exit code; 0 counts as a failure too.
    if (code != 1)
        throw std::runtime_error("the conversion failed");
}

namespace {

void makeOldProject(const Arguments& arguments)
{
    // Only the output path is required; main prints the thrown usage text and exits with 1.
    if (arguments.empty())
        throw std::invalid_argument("usage: make-old-project OUT [points] [layers] [faces]");
    writeOldProject(QString::fromStdString(arguments[0]), intArgument(arguments, 1, 2000),
                    intArgument(arguments, 2, 40000), intArgument(arguments, 3, 100000));
}

void convertOldProject(const Arguments& arguments)
{
    if (arguments.size() != 1)
        throw std::invalid_argument("usage: convert-old-project FILE");
    convertOldProjectFile(QString::fromStdString(arguments[0]));
    // The size is taken after the conversion, so it is that of the converted file.
    std::printf("converted: %lld bytes\n",
                static_cast<long long>(QFileInfo(QString::fromStdString(arguments[0])).size()));
}

void writeConvertedProject(const Arguments& arguments)
{
    const int points = intArgument(arguments, 0, 2000);
    const int layers = intArgument(arguments, 1, 40000);
    const int faces = intArgument(arguments, 2, 100000);
    DBProjectProxy project;
    project.path = L"old.KVR";
    for (int point = 0; point < points; ++point)
        project.addPoint(fromNarrowString(pointName(point)), {ExcavationKind::Borehole, {PointRecord{}}});
    // Layers are dealt out in rounds, one to each point, which keeps every pair of name and depth
    // unique. With 2000 points, layer 4500 goes to point "501" at depth 4500 / 2000 + 1 = "3.0".
    for (int layer = 0; layer < layers; ++layer)
        project.addLithology(
            {fromNarrowString(pointName(layer % points)), std::to_wstring(layer / points + 1) + L".0"},
            {L"ИГЭ-1", L""});
    // The same grid and corners as in terrainRecords, with the fourth corner left at its default.
    for (int face = 0; face < faces; ++face) {
        const float x = static_cast<float>(face % 400);
        const int row = face / 400;
        const float y = static_cast<float>(row);
        project.terrainModelPlanes.push_back(makeRef<GLPlaneDB>(createGuid(), SpacePoint{x, y, 150},
                                                                SpacePoint{x + 1, y, 150.5f},
                                                                SpacePoint{x, y + 1, 151}, SpacePoint{}));
    }
    // Writing to a string stream keeps the disk out of the timing.
    std::ostringstream out;
    // The qualifier picks the converter's writer over this function of the same name.
    kv::writeConvertedProject(out, project);
    std::printf("written: %zu bytes\n", out.view().size());
}

const Registration makeRegistration({"make-old-project",
                                     "OUT [points = 2000] [layers = 40000] [faces = 100000]",
                                     makeOldProject});
const Registration convertRegistration({"convert-old-project", "FILE", convertOldProject});
const Registration writeRegistration({"write-converted-project",
                                      "[points = 2000] [layers = 40000] [faces = 100000]",
                                      writeConvertedProject});

} // namespace
} // namespace kv::bench
