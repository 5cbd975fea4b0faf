// profiles [ENTITIES = 50000] [BOREHOLES = 100]: a longitudinal profile drawing of ENTITIES entities
// in 20 windows, each a block reference holding its ground line, grid, picket and elevation texts,
// written by our DXF writer. Times loading it as the profile tabs load a drawing (the block
// references exploded into blocks through the program's own CAD host) and drawing the geology of
// BOREHOLES boreholes on the ground of its first window into a copy of it: the profile calculation
// over a window record bound to that window (one break along its ground line) and the write. Fails
// when the load or the geology takes more than 2 s.

#include "generated_project.h"
#include "harness.h"
#include "measurements.h"

#include "base/mexception.h"
#include "cad/cad_read_controller.h"
#include "geology/section/profile_calculation.h"
#include "geology/section/section_builders.h"
#include "model/entities/gl_block.h"
#include "model/entities/gl_polyline.h"
#include "model/profiles/inform_record_reader.h"
#include "platform/drawing/dxf.h"
#include "platform/drawing/host/cad_host.h"
#include "platform/paths.h"
#include "plugins/sheets/section/section_builder.h"
#include "support/default_settings.h"
#include "support/profile_records.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace kv::bench {
namespace {

constexpr double kBudgetSeconds = 2;
constexpr int kWindows = 20;
/// Where the first window's block stands; the others follow 2600 units apart.
const drawing::Vec3 kFirstWindow{-1000, -200, 0};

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
        reference.position = {kFirstWindow.x + window * 2600, kFirstWindow.y, 0};
        profile.addEntity(profile.modelSpace(), drawing::makeEntity(reference));
    }
    QString path = folder + QStringLiteral("/profile.dxf");
    drawing::writeDxf(profile, path);
    return path;
}

double loadProfile(const QString& path, GLObjectList& blocks)
{
    CADLoadModelController reader(nullptr, installedDataFolder());
    reader.connect();
    // From the file to the blocks, as the user waits for them.
    const auto start = std::chrono::steady_clock::now();
    reader.openDocument(path.toStdWString());
    const double open = secondsSince(start);
    blocks = reader.readModelSpace(nullptr, nullptr);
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

/// The ground line of a window in its block: a vertex every 5 units, 50 pickets long.
double groundAt(int window, double x)
{
    const auto vertex = [window](int i) { return 40 + 20 * std::sin(i / 40.0 + window); };
    const int i = std::clamp(int(x / 5), 0, 499);
    const double t = x / 5 - i;
    return vertex(i) + t * (vertex(i + 1) - vertex(i));
}

/// The loaded window whose ground line starts at the first window's insertion point, and that line.
std::pair<const GLBlockDB*, const GLPolyLineDB*> firstWindow(const GLObjectList& blocks)
{
    for (const auto& object : blocks)
        if (const auto* block = dynamic_cast<const GLBlockDB*>(object.get()))
            for (const auto& part : block->getEntities())
                if (const auto* line = dynamic_cast<const GLPolyLineDB*>(part.get());
                    line && line->getPoints().size() == 501 && line->getPoints().front().x == kFirstWindow.x)
                    return {block, line};
    throw std::runtime_error("the first window's ground line was not read");
}

/// `generatedProject`'s boreholes spread along the first window, each with its mouth on the ground:
/// 1:2000 horizontally (50 units a picket) and 1:200 vertically (5 units a metre, 100 m at the
/// window's base).
Ref<DBProject> boreholesOnTheWindow(int boreholes)
{
    Ref<DBProject> project = generatedProject(boreholes, 10, 0);
    PointTable points = project->getPoints();
    int k = 0;
    for (auto& [name, entry] : points) {
        const double picket = 0.25 + 49.5 * k++ / std::max(boreholes - 1, 1);
        PointRecord& record = entry.records.front();
        record.picketNumber = std::to_wstring(int(picket));
        record.picketPlus = QString::number((picket - int(picket)) * 100, 'f', 2).toStdWString();
        record.z = QString::number(100 + groundAt(0, picket * 50) / 5, 'f', 3).toStdWString();
        record.profileKind = ProfileKind::Longitudinal;
    }
    project->setPoints(points);
    return project;
}

double writeGeology(const QString& path, const GLObjectList& blocks, int boreholes)
{
    const Ref<DBProject> project = boreholesOnTheWindow(boreholes);
    const auto [block, ground] = firstWindow(blocks);
    test::ProfileRecordValues values;
    values.startPicket = L"0+00.00";
    values.startPicketX = QString::number(kFirstWindow.x).toStdWString();
    values.endPicket = L"50+00.00";
    values.endPicketX = QString::number(kFirstWindow.x + 2500).toStdWString();
    values.startElevation = L"100.0";
    values.startElevationY = QString::number(kFirstWindow.y).toStdWString();
    values.verticalScale = L"1:200";
    values.horizontalScale = L"1:2000";
    values.reliefBlock = block->getId();
    const Ref<InformRecord> window = test::makeProfileWindow(values);
    std::vector<std::wstring> names;
    std::vector<ProfileBoreholeEntry> entries;
    for (const auto& [name, entry] : project->getPoints()) {
        names.push_back(name);
        entries.push_back({0, name, ExcavationKind::Borehole});
    }
    test::addProfileBreak(*window, ground->getId(), names);
    project->setProfileInforms({window});
    project->setProfileEntities(blocks);
    project->setProfileGeologyFile(path.toStdWString());
    InformRecordReader reader(*project);
    reader.setCurrentSource([window] { return window.get(); });
    const test::DefaultSettings settings;

    const auto start = std::chrono::steady_clock::now();
    const ProjectBoreholeLogs logs(*project, Language::Russian);
    const LayerCaseDispatcher dispatcher = makeSectionDispatcher();
    ProfileCalculation calculation(KV_Modes::LongitudinalProfile, logs, *project, reader,
                                   makeSectionSource(*project, KV_Modes::LongitudinalProfile, settings, {}),
                                   dispatcher);
    calculation.calcLongitudinalProfile(entries);
    const double calculated = secondsSince(start);
    const auto result = calculation.results().all().find(L"Сброс: 0");
    if (result == calculation.results().all().end() ||
        result->second.positions.size() != std::size_t(boreholes))
        throw std::runtime_error("the boreholes were not all placed on the window");

    SectionDrawingInput input;
    input.mode = KV_Modes::LongitudinalProfile;
    input.project = project.get();
    input.settings = const_cast<test::DefaultSettings*>(&settings);
    input.profileResults = &calculation.results();
    input.profileEntries = std::move(entries);
    input.layers = {L"Геология_линии", L"Геология_штриховка", L"Геология_текст", L"Геология_график", false};
    input.installation = installedDataFolder();
    SectionBuilder(std::move(input)).writeLongitudinalProfile();
    const double seconds = secondsSince(start);
    std::printf("geology: %d boreholes, %.3f s (calculation %.3f s), %lld bytes\n", boreholes, seconds,
                calculated, static_cast<long long>(QFileInfo(profileGeologyPath(path)).size()));
    return seconds;
}

} // namespace

ProfileFigures loadProfileAndWriteGeology(int entities, int boreholes)
{
    QTemporaryDir folder;
    const QString path = writeProfileDrawing(folder.path(), entities);
    std::printf("drawing: %d entities, %lld bytes\n", entities,
                static_cast<long long>(QFileInfo(path).size()));
    registerCadHost((installedDataFolder() + QStringLiteral("/hatch/CAD")).toStdWString());
    double load = 0;
    double write = 0;
    try {
        GLObjectList blocks;
        load = loadProfile(path, blocks);
        write = writeGeology(path, blocks, boreholes);
    } catch (const MException& error) {
        unregisterCadHost();
        throw std::runtime_error(QString::fromStdWString(error.getMessage()).toStdString());
    }
    unregisterCadHost();
    return {load, write};
}

namespace {

void run(const Arguments& arguments)
{
    const ProfileFigures figures =
        loadProfileAndWriteGeology(intArgument(arguments, 0, 50000), intArgument(arguments, 1, 100));
    if (figures.loadSeconds > kBudgetSeconds || figures.geologySeconds > kBudgetSeconds)
        throw std::runtime_error("loading the profile or writing its geology takes more than 2 s");
}

const Registration registration{{"profiles", "[ENTITIES = 50000] [BOREHOLES = 100]", run}};

} // namespace
} // namespace kv::bench
