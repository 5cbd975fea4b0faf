// The example site's road profile as a new user draws it: each window of the example's profile drawing
// bound at the scales the drawing is made to, its boreholes' geology written into a copy and read
// back. The boreholes stand far enough apart on the sheet for their columns and texts to be read.

#include "plugins/sheets/section/section_builder.h"

#include "plugins/sheets/sheet/sheet_fixture.h"
#include "support/profile_records.h"

#include "platform/drawing/ezdxf_extents.h"
#include "platform/drawing/ezdxf_hatch_loops.h"

#include "geology/section/profile_calculation.h"
#include "model/entities/gl_polyline.h"
#include "model/profiles/inform_record_reader.h"
#include "model/project/file/db_from_file_v104_factory.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <array>
#include <optional>

namespace kv {
namespace {

/// The least distance between two neighbouring boreholes' columns on the sheet: a column with its
/// depth and elevation texts on either side and its sample signs takes about this much.
constexpr double kLeastColumnSpacing = 30;

const QString kExamples = QStringLiteral(KV_BIN_DIR "/examples");

QString exampleFile(const QString& suffix)
{
    const QStringList found = QDir(kExamples).entryList({QStringLiteral("*") + suffix}, QDir::Files);
    EXPECT_EQ(found.size(), 1) << suffix.toStdString();
    return found.isEmpty() ? QString() : kExamples + QLatin1Char('/') + found.front();
}

QJsonObject roadSource()
{
    QFile file(qEnvironmentVariable("KV_TEST_SOURCE_DIR") + QStringLiteral("/examples/kamenka/road.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

Ref<DBProject> readExampleProject()
{
    QFile file(exampleFile(QStringLiteral(".KVR")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return makeRef<DBFromFilev104Factory>(file.fileName(), file.readAll().toStdString())->create();
}

/// The settings a first profile is drawn with, the bodies hatched.
struct HatchedSettings : sheettest::SheetSettings
{
    using sheettest::SheetSettings::get;
    bool get(const Setting<bool>& key) const override
    {
        return &key == &kIsPatternSectionActivated ? true : key.defaultValue;
    }
};

/// The loaded block of the window and its ground line, the widest polyline of the block.
std::pair<const GLBlockDB*, const GLPolyLineDB*> windowGround(const GLObjectList& blocks, std::size_t index)
{
    std::size_t seen = 0;
    for (const auto& object : blocks)
        if (const auto* block = dynamic_cast<const GLBlockDB*>(object.get()); block && seen++ == index) {
            const GLPolyLineDB* ground = nullptr;
            for (const auto& part : block->getEntities())
                if (const auto* line = dynamic_cast<const GLPolyLineDB*>(part.get());
                    line && (!ground || line->getPoints().size() > ground->getPoints().size()))
                    ground = line;
            return {block, ground};
        }
    return {nullptr, nullptr};
}

std::wstring picketText(int picket)
{
    return std::to_wstring(picket) + L"+00.00";
}

/// The texts written beside a borehole's column stand between these distances from it: the depths
/// left of it, the elevations, labels and water levels right of it. The labels of the bodies
/// between the columns and the sounding graph's texts stand further off.
constexpr double kTextsLeftOfColumn = 10;
constexpr double kTextsRightOfColumn = 40;

struct BoreholeText
{
    QString text;
    std::array<double, 4> box; // left, bottom, right, top
    double column;             // the x of its borehole's column
};

std::vector<BoreholeText> boreholeTexts(const QString& drawing, const std::vector<double>& mouths)
{
    std::vector<BoreholeText> texts;
    for (const QJsonValue text : test::textBoxes(drawing)) {
        if (!text["layer"].toString().startsWith(QStringLiteral("Геология")))
            continue;
        const QJsonArray b = text["box"].toArray();
        const std::array<double, 4> box{b.at(0).toDouble(), b.at(1).toDouble(), b.at(2).toDouble(),
                                        b.at(3).toDouble()};
        for (const double column : mouths)
            if (box[0] >= column - kTextsLeftOfColumn && box[2] <= column + kTextsRightOfColumn)
                texts.push_back({text["text"].toString(), box, column});
    }
    return texts;
}

bool overlap(const std::array<double, 4>& a, const std::array<double, 4>& b)
{
    constexpr double kTouch = 0.05;
    return a[0] + kTouch < b[2] && b[0] + kTouch < a[2] && a[1] + kTouch < b[3] && b[1] + kTouch < a[3];
}

/// The left end of the sounding graph's curves (the polylines 1 wide); none without a graph.
std::optional<double> graphLeft(const QString& drawing)
{
    std::optional<double> left;
    for (const QJsonObject& curve :
         sheettest::entitiesOfType(test::readWithEzdxf(drawing), QStringLiteral("LWPOLYLINE")))
        for (const QJsonValue point : curve["points"].toArray())
            if (point.toArray().at(2).toDouble() == 1)
                left = std::min(left.value_or(1e9), point.toArray().at(0).toDouble());
    return left;
}

/// No text of one borehole touches another's, and the sounding graph's curves start right of every
/// text written beside its borehole's column.
void expectBoreholeTextsApart(const QString& drawing, const std::vector<double>& mouths)
{
    const std::vector<BoreholeText> texts = boreholeTexts(drawing, mouths);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(texts[i].column != texts[j].column && overlap(texts[i].box, texts[j].box))
                << texts[i].text.toStdString() << " touches " << texts[j].text.toStdString();
        }
    }
    const std::optional<double> graph = graphLeft(drawing);
    ASSERT_TRUE(graph) << "the sounding";
    for (const BoreholeText& text : texts) {
        if (text.column < *graph) {
            EXPECT_LE(text.box[2], *graph) << text.text.toStdString() << " reaches into the sounding graph";
        }
    }
}

using ExampleProfile = sheettest::HostTest;

TEST_F(ExampleProfile, EachWindowShowsItsBoreholesFarEnoughApartToBeRead)
{
    const QJsonObject road = roadSource();
    const double unitsPerPicket = road["unitsPerPicket"].toDouble();
    const double unitsPerMetre = road["unitsPerMetre"].toDouble();
    const Ref<DBProject> project = readExampleProject();
    const QString drawing = folder.filePath(QStringLiteral("profile.dxf"));
    ASSERT_TRUE(QFile::copy(exampleFile(QStringLiteral("_профиль.dxf")), drawing));

    const GLObjectList blocks = loadBlocks(drawing);
    const QJsonArray windows = road["windows"].toArray();
    ASSERT_EQ(blocks.size(), std::size_t(windows.size()));
    project->setProfileEntities(blocks);
    project->setProfileGeologyFile(drawing.toStdWString());

    HatchedSettings settings;
    const LayerCaseDispatcher dispatcher = makeSectionDispatcher();
    InformRecordReader reader(*project);
    std::size_t drawn = 0;
    for (qsizetype w = 0; w < windows.size(); ++w) {
        const QJsonObject window = windows.at(w).toObject();
        SCOPED_TRACE(window["block"].toString().toStdString());
        const int first = window["first"].toInt(), last = window["last"].toInt();
        const double insertX = window["insert"].toArray().at(0).toDouble();
        std::vector<std::pair<double, std::wstring>> along; // picket, name
        for (const auto& [name, point] : project->getPoints()) {
            const PointRecord& record = point.records.front();
            if (record.picketNumber.empty())
                continue;
            const double picket = std::stod(record.picketNumber) + std::stod(record.picketPlus) / 100;
            if (picket >= first && picket < last)
                along.emplace_back(picket, name);
        }
        std::sort(along.begin(), along.end());
        if (along.empty())
            continue;

        const auto [block, ground] = windowGround(blocks, std::size_t(w));
        ASSERT_TRUE(ground);
        test::ProfileRecordValues values;
        values.startPicket = picketText(first);
        values.startPicketX = QString::number(insertX).toStdWString();
        values.endPicket = picketText(last);
        values.endPicketX = QString::number(insertX + (last - first) * unitsPerPicket).toStdWString();
        values.startElevation = QString::number(window["datum"].toDouble()).toStdWString();
        values.startElevationY = QString::number(window["insert"].toArray().at(1).toDouble()).toStdWString();
        values.verticalScale = QStringLiteral("1:%1").arg(1000 / unitsPerMetre).toStdWString();
        values.horizontalScale = QStringLiteral("1:%1").arg(100000 / unitsPerPicket).toStdWString();
        values.reliefBlock = block->getId();
        const Ref<InformRecord> record = test::makeProfileWindow(values);
        std::vector<std::wstring> names;
        std::vector<ProfileBoreholeEntry> entries;
        for (const auto& [picket, name] : along) {
            names.push_back(name);
            entries.push_back({0, name, ExcavationKind::Borehole});
        }
        test::addProfileBreak(*record, ground->getId(), names);
        project->setProfileInforms({record});
        reader.setCurrentSource([record] { return record.get(); });

        const ProjectBoreholeLogs logs(*project, Language::Russian);
        ProfileCalculation calc(KV_Modes::LongitudinalProfile, logs, *project, reader,
                                makeSectionSource(*project, KV_Modes::LongitudinalProfile, settings, {}),
                                dispatcher);
        calc.calcLongitudinalProfile(entries);
        SectionDrawingInput input;
        input.mode = KV_Modes::LongitudinalProfile;
        input.project = project.get();
        input.settings = &settings;
        input.installation = sheettest::installation();
        input.layers = {L"Геология_линии", L"Геология_штриховка", L"Геология_текст", L"Геология_график",
                        false};
        input.profileResults = &calc.results();
        input.profileEntries = entries;
        SectionBuilder(std::move(input)).writeLongitudinalProfile();
        const QString written = profileGeologyPath(drawing);
        QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
        const QString kept = QStringLiteral(KV_SCREENSHOT_DIR "/example_profile_%1.dxf").arg(w + 1);
        QFile::remove(kept);
        QFile::copy(written, kept);

        // Each column line (0.5 wide) starts at its borehole's mouth.
        std::vector<double> mouths;
        for (const QJsonObject& line :
             sheettest::entitiesOfType(test::readWithEzdxf(written), QStringLiteral("POLYLINE")))
            if (line["widths"].toArray().at(0).toArray().at(0).toDouble() == 0.5)
                mouths.push_back(line["points"].toArray().first().toArray().at(0).toDouble());
        std::sort(mouths.begin(), mouths.end());
        ASSERT_EQ(mouths.size(), along.size());
        for (std::size_t i = 1; i < mouths.size(); ++i)
            EXPECT_GE(mouths[i] - mouths[i - 1], kLeastColumnSpacing)
                << QString::fromStdWString(along[i - 1].second + L" and " + along[i].second).toStdString();
        expectBoreholeTextsApart(written, mouths);
        EXPECT_GT(test::expectEveryHatchLoopWhole({written}), 0);
        test::expectSolidMarksFilled({written});
        drawn += mouths.size();
    }
    EXPECT_EQ(drawn, 6u) << "the six boreholes by the road";
}

} // namespace
} // namespace kv
