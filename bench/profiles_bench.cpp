// profiles [ENTITIES = 50000] [BOREHOLES = 100]: a longitudinal profile drawing of ENTITIES entities
// in 20 windows, each a block reference holding its ground line, grid, picket and elevation texts,
// written by our DXF writer. Times loading it as the profile tabs load a drawing (the block
// references exploded into blocks through the program's own CAD host) and writing the geology of
// BOREHOLES boreholes into a copy of it. The geology is the section calculation of a generated
// site of that many boreholes, standing for one window's profile. Fails when either takes more
// than 2 s.

#include "generated_project.h"
#include "harness.h"

#include "base/mexception.h"
#include "cad/cad_read_controller.h"
#include "geology/section/section_builders.h"
#include "model/entities/gl_block.h"
#include "geology/section/section_calculation.h"
#include "platform/drawing/dxf.h"
#include "platform/drawing/host/cad_host.h"
#include "platform/paths.h"
#include "plugins/sheets/section/section_builder.h"
#include "support/default_settings.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace kv::bench {
namespace {

constexpr double kBudgetSeconds = 2;
constexpr int kWindows = 20;
const SectionScales kScales{0, 2}; // 1:100 vertically, 1:500 horizontally

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

drawing::EntityRef line(double x0, double y0, double x1, double y1, const wchar_t* layer)
{
    drawing::EntityCommon common;
    common.layer = layer;
    return drawing::makeEntity(drawing::Line{{x0, y0, 0}, {x1, y1, 0}}, common);
}

drawing::EntityRef text(const std::wstring& content, double x, double y, double rotation = 0)
{
    drawing::EntityCommon common;
    common.layer = L"ТЕКСТ";
    drawing::Text shape;
    shape.text = content;
    shape.position = {x, y, 0};
    shape.rotation = rotation;
    return drawing::makeEntity(shape, common);
}

/// One window of 50 pickets: the ground line with a vertex every 10 m, then grid lines, picket
/// marks and texts and ground elevations in turn until the block holds `count` entities.
void fillWindow(drawing::Drawing& profile, drawing::Block& block, int window, int count)
{
    drawing::LwPolyline ground;
    for (int i = 0; i <= 500; ++i)
        ground.vertices.push_back({i * 5.0, 40 + 20 * std::sin(i / 40.0 + window), 0, 0, 0});
    drawing::EntityCommon groundLayer;
    groundLayer.layer = L"ЗЕМЛЯ";
    profile.addEntity(block, drawing::makeEntity(ground, groundLayer));
    for (int i = 1; i < count; ++i) {
        const double x = (i / 4) % 2500;
        const int picket = window * 50 + (i / 4) % 50;
        switch (i % 4) {
        case 0:
            profile.addEntity(block, line(x, 0, x, 100, L"СЕТКА"));
            break;
        case 1:
            profile.addEntity(block, line(x, -35, x, -25, L"СЕТКА"));
            break;
        case 2:
            profile.addEntity(block, text(L"ПК" + std::to_wstring(picket), x + 1, -31.25));
            break;
        default:
            profile.addEntity(block, text(std::to_wstring(140 + i % 20) + L".00", x + 1, -14, 90));
        }
    }
}

QString writeProfileDrawing(const QString& folder, int entities)
{
    drawing::Drawing profile;
    for (const wchar_t* layer : {L"СЕТКА", L"ЗЕМЛЯ", L"ТЕКСТ"})
        profile.addLayer(layer);
    for (int window = 0; window < kWindows; ++window) {
        const std::wstring name = L"ПРОФИЛЬ_" + std::to_wstring(window + 1);
        drawing::Block& block = profile.addBlock(name);
        fillWindow(profile, block, window, entities / kWindows);
        drawing::Insert reference;
        reference.block = name;
        reference.position = {-1000.0 + window * 2600, -200, 0};
        profile.addEntity(profile.modelSpace(), drawing::makeEntity(reference));
    }
    const QString path = folder + QStringLiteral("/profile.dxf");
    drawing::writeDxf(profile, path);
    return path;
}

double loadProfile(const QString& path)
{
    CADLoadModelController reader(nullptr, installedDataFolder());
    reader.connect();
    // From the file to the blocks, as the user waits for them.
    const auto start = std::chrono::steady_clock::now();
    reader.openDocument(path.toStdWString());
    const double open = secondsSince(start);
    const GLObjectList blocks = reader.readModelSpace(nullptr, nullptr);
    const double seconds = secondsSince(start);
    reader.closeDocument(false, L"");
    std::size_t parts = 0;
    for (const auto& block : blocks)
        if (const auto* read = dynamic_cast<const GLBlockDB*>(block.get()))
            parts += read->getEntities().size();
    if (blocks.size() != std::size_t(kWindows))
        throw std::runtime_error("the drawing's windows were not all read");
    std::printf("load: %zu windows of %zu parts, %.3f s (opening %.3f s)\n", blocks.size(), parts, seconds,
                open);
    return seconds;
}

double writeGeology(const QString& path, int boreholes)
{
    const Ref<DBProject> project = generatedProject(boreholes, 10, 0);
    SectionPoints line;
    std::vector<ProfileBoreholeEntry> entries;
    for (int i = 1; i <= boreholes; ++i) {
        line.push_back({std::to_wstring(i), i});
        entries.push_back({0, std::to_wstring(i), ExcavationKind::Borehole});
    }
    const std::wstring section = L"Разрез: 1 - 1'";
    project->addSectionLine(section, line);
    project->setProfileGeologyFile(path.toStdWString());
    const test::DefaultSettings settings;

    const auto start = std::chrono::steady_clock::now();
    const ProjectBoreholeLogs logs(*project, Language::Russian);
    const LayerCaseDispatcher dispatcher = makeSectionDispatcher();
    SectionCalculation calculation(logs, makeSectionSource(*project, KV_Modes::Section, settings, kScales),
                                   dispatcher);
    calculation.calcSection({section});
    SectionResults results;
    results.insert(L"Сброс: 0", *calculation.results().find(section));

    SectionDrawingInput input;
    input.mode = KV_Modes::LongitudinalProfile;
    input.project = project.get();
    input.settings = const_cast<test::DefaultSettings*>(&settings);
    input.profileResults = &results;
    input.profileEntries = std::move(entries);
    input.layers = {L"Геология_линии", L"Геология_штриховка", L"Геология_текст", L"Геология_график", false};
    input.installation = installedDataFolder();
    SectionBuilder(std::move(input)).writeLongitudinalProfile();
    const double seconds = secondsSince(start);
    std::printf("geology: %d boreholes, %.3f s, %lld bytes\n", boreholes, seconds,
                static_cast<long long>(QFileInfo(profileGeologyPath(path)).size()));
    return seconds;
}

void run(const Arguments& arguments)
{
    const int entities = intArgument(arguments, 0, 50000);
    const int boreholes = intArgument(arguments, 1, 100);
    QTemporaryDir folder;
    const QString path = writeProfileDrawing(folder.path(), entities);
    std::printf("drawing: %d entities, %lld bytes\n", entities,
                static_cast<long long>(QFileInfo(path).size()));
    registerCadHost((installedDataFolder() + QStringLiteral("/hatch/CAD")).toStdWString());
    double load = 0;
    double write = 0;
    try {
        load = loadProfile(path);
        write = writeGeology(path, boreholes);
    } catch (const MException& error) {
        unregisterCadHost();
        throw std::runtime_error(QString::fromStdWString(error.getMessage()).toStdString());
    }
    unregisterCadHost();
    if (load > kBudgetSeconds || write > kBudgetSeconds)
        throw std::runtime_error("loading the profile or writing its geology takes more than 2 s");
}

const Registration registration{{"profiles", "[ENTITIES = 50000] [BOREHOLES = 100]", run}};

} // namespace
} // namespace kv::bench
