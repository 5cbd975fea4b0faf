// Makes the example site's project, stratigraphic column and drawings from its readable source,
// with the program's own writers, so that the example opens as a user's own work would.
//
//   kelvora-make-example SOURCE_FOLDER OUTPUT_FOLDER

#include "example_drawings.h"
#include "example_project.h"

#include "base/mexception.h"
#include "model/project/file/project_file_writer.h"
#include "model/strata/column_file.h"

#include <QDir>

#include <exception>
#include <iostream>

namespace kv::example {
namespace {

void make(const QString& source, const QString& output)
{
    QDir().mkpath(output);
    const Ref<DBProject> project = buildExampleProject(source);
    saveProjectFile(output + QLatin1Char('/') + QString::fromStdWString(project->getFileName()), *project);
    const Ref<DBStratigraphicColumn> column = buildExampleColumn(source);
    writeStratigraphicColumn(output + QLatin1Char('/') + QString::fromStdWString(column->getName()), *column);

    const TerrainGrid grid = readTerrainGrid(source + QStringLiteral("/terrain.txt"));
    const SourceFile site(source, QStringLiteral("site.json"));
    const SourceFile road(source, QStringLiteral("road.json"));
    const auto target = [&](const SourceFile& file, const char* key) {
        return output + QLatin1Char('/') +
               QString::fromStdWString(file.text(file.object(), key, QStringLiteral("header")));
    };
    writeTerrainDrawing(grid, road, target(site, "terrainDrawing"));
    writeProfileDrawing(grid, road, target(road, "file"));
}

} // namespace
} // namespace kv::example

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: kelvora-make-example SOURCE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        kv::example::make(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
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
