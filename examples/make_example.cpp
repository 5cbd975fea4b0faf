// Makes the example site's project, stratigraphic column and drawings from its readable source,
// with the program's own writers, so that the example opens as a user's own work would.
//
//   kelvora-make-example SOURCE_FOLDER OUTPUT_FOLDER PROGRAM_FOLDER
//
// PROGRAM_FOLDER holds the program's installed data, which its CAD reader needs, and the index font.

#include "example_drawings.h"
#include "example_project.h"

#include "base/mexception.h"
#include "cad/cad_read_controller.h"
#include "model/project/file/project_file_writer.h"
#include "model/strata/column_file.h"
#include "platform/drawing/host/cad_host.h"
#include "resources/resources.h"
#include "ui/index_font.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <exception>
#include <iostream>

namespace kv::example {
namespace {

/// Reads the drawing through the program's own CAD host and reader, every layer shown and the relief
/// layer's faces taken as the model's planes, and stores it in the project as a load on the terrain
/// tab does. The project keeps the drawing's file name: the copy a user gets lies beside the project.
void loadTerrainModel(DBProject& project, const QString& drawing, const QString& installation)
{
    registerCadHost();
    CADLoadModelController reader(nullptr, installation);
    reader.connect();
    reader.openDocument(drawing.toStdWString());
    LayerGroups levels = reader.readLayers();
    levels[1] = {kReliefLayer};
    project.setTerrainModelEntities(reader.readEntities(levels, nullptr));
    project.setTerrainModelPlanes(reader.getEntities());
    const SpacePoint low = reader.getExtentMin(), high = reader.getExtentMax();
    project.setTerrainSectionViewRect(PlaneRect(low.x, low.y, high.x - low.x, high.y - low.y));
    reader.closeDocument(false, L"");
    unregisterCadHost();
    project.setTerrainModelLevels(levels);
    project.setTerrainModelFile(QFileInfo(drawing).fileName().toStdWString());
    if (project.getTerrainModelPlanes().empty())
        throw std::runtime_error("the terrain drawing gives no faces on its relief layer");
}

void make(const QString& source, const QString& output, const QString& program)
{
    QDir().mkpath(output);
    const Ref<DBProject> project = buildExampleProject(source);
    const Ref<DBStratigraphicColumn> column = buildExampleColumn(source);
    writeStratigraphicColumn(output + QLatin1Char('/') + QString::fromStdWString(column->getName()), *column);

    const TerrainGrid grid = readTerrainGrid(source + QStringLiteral("/terrain.txt"));
    const SourceFile site(source, QStringLiteral("site.json"));
    const SourceFile road(source, QStringLiteral("road.json"));
    const auto target = [&](const SourceFile& file, const char* key) {
        return output + QLatin1Char('/') +
               QString::fromStdWString(file.text(file.object(), key, QStringLiteral("header")));
    };
    const QString terrain = target(site, "terrainDrawing");
    writeTerrainDrawing(grid, road, terrain);
    writeProfileDrawing(grid, road, target(road, "file"));

    // The terrain model as the terrain tab loads it, with the section lines and their ends on it
    // too, so that the tab shows the model and its sections calculate; then the project is written.
    loadTerrainModel(*project, terrain, program);
    for (const auto& [name, points] : project->getSectionLines())
        project->addTerrainSectionLine(name, points);
    project->setTerrainSectionLineParams(project->getSectionLineParams());
    saveProjectFile(output + QLatin1Char('/') + QString::fromStdWString(project->getFileName()), *project);
}

} // namespace
} // namespace kv::example

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: kelvora-make-example SOURCE_FOLDER OUTPUT_FOLDER PROGRAM_FOLDER\n";
        return 2;
    }
    // The CAD host's automation objects live in a Qt application; the units' pictures are painted,
    // their index texts in the index font beside the program.
    QGuiApplication application(argc, argv);
    kv::registerResources();
    try {
        if (!kv::registerIndexFont(QString::fromLocal8Bit(argv[3]) + QStringLiteral("/fonts/KVIndex.ttf")))
            throw std::runtime_error("the index font is missing from the program folder");
        kv::example::make(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                          QString::fromLocal8Bit(argv[3]));
    } catch (const kv::MException& error) {
        std::cerr << "kelvora-make-example: " << QString::fromStdWString(error.getMessage()).toStdString()
                  << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "kelvora-make-example: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
