// "Формировать": the chosen sections calculated and written into a drawing that an independent
// reader reads back, handed to the section editor instead when it is the target, and in mode 13
// the relief read from the terrain model first, with "Прервать" the only input taken meanwhile.

#include "constants/cad_vocabulary.h"
#include "constants/section_texts.h"
#include "model/entities/gl_plane.h"
#include "model/host/isettings.h"
#include "platform/drawing/ezdxf_hatch_loops.h"
#include "platform/drawing/ezdxf_reader.h"
#include "platform/paths.h"
#include "plugins/crossview/modes/section_mode_fixture.h"
#include "plugins/sheets/section/section_builder.h"
#include "support/modal.h"
#include "support/read_only_folder.h"
#include "support/window_input.h"
#include "ui/kv_widget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <optional>
#include <set>

namespace kv::test {
namespace {

/// Three boreholes 30 m apart, logged with two IGEs.
std::vector<SitePoint> threeBoreholes()
{
    // The elevations are text, and 120, 118 and 119 are looked for again as texts of the finished
    // drawing, as is the 30.0 between neighbours (40 - 10, 70 - 40). A change of a coordinate or
    // elevation here has to be followed in the first test.
    return {{L"1", ExcavationKind::Borehole, 10, 10, L"120"},
            {L"2", ExcavationKind::Borehole, 40, 10, L"118"},
            {L"3", ExcavationKind::Borehole, 70, 10, L"119"}};
}

// Takes the bare number, such as 1, and lets the title function turn it into the file name. It
// does not look whether the file exists, so the tests use it to check both that a drawing is there
// and that it is not.
QString drawingPath(SectionModeWindow& window, const std::wstring& number)
{
    const QString folder = sectionOutputFolder(QString::fromStdWString(window.settings().get(kProjectPath)),
                                               window.project().getFolder());
    return folder + QLatin1Char('/') + QString::fromStdWString(sectionDrawingTitle(number)) + ".dxf";
}

// A file that cannot be opened gives the same empty array as an empty file. Two missing drawings
// would therefore compare equal, which is why the callers first assert that the earlier bytes are
// not empty.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Section 1 through the three boreholes, chosen and written; the bytes of its drawing.
QByteArray drawSectionOne(SectionModeWindow& window)
{
    // Relies on a window without sections: only then does the new one get number 1, which the
    // choice and the path below take for granted.
    window.addSection({L"1", L"2", L"3"});
    window.chooseSection(1);
    // The messages are dropped here, so a build that fails shows up only as empty bytes in the
    // result.
    messagesDuring([&] { window.controller().buildSections(); });
    return fileBytes(drawingPath(window, L"1"));
}

/// The layers the drawing's entities lie on, and its texts.
struct DrawingContents
{
    std::set<QString> layers;
    std::set<QString> texts;
    QStringList errors;
};

// Collects into sets, so the tests can ask whether a layer or text occurs but not how often. The
// reader's errors are kept beside them for the caller to check, since a faulty file does not stop
// the reading here.
DrawingContents readDrawing(const QString& path)
{
    const QJsonObject drawing = readWithEzdxf(path);
    DrawingContents contents;
    for (const QJsonValue error : drawing["errors"].toArray())
        contents.errors << error.toString();
    for (const QJsonValue value : drawing["entities"].toArray()) {
        const QJsonObject entity = value.toObject();
        contents.layers.insert(entity["layer"].toString());
        // Entities without a text are skipped, as they would otherwise add an empty string to the
        // texts.
        if (entity.contains("text"))
            contents.texts.insert(entity["text"].toString());
    }
    return contents;
}

TEST(SectionBuild, TheChosenSectionIsWrittenAtTheModesScalesOnItsLayersAndReadBackWhole)
{
    SectionModeWindow window(*makeSite(threeBoreholes()));
    window.addSection({L"1", L"2", L"3"});
    // The second section exists so that the test can tell "the chosen one" from "every one": its
    // drawing must be absent after the first build and present after the second.
    window.addSection({L"2", L"3"});
    window.chooseSection(1);
    // The three names are set by hand so that finding them in the file proves the controller's
    // settings reach the writer.
    window.controller().setLineLayerName(L"Разрез_линии");
    window.controller().setHatchLayerName(L"Разрез_штриховка");
    window.controller().setTextLayerName(L"Разрез_текст");
    // The scales are given as list positions, not as denominators: 1 in the vertical list is 1:200
    // and 2 in the horizontal list is 1:500, as the scale text expected below shows.
    window.controller().setVerticalScale(1);
    window.controller().setHorizontalScale(2);
    // The two ends get different lengths, so the texts 7.0 and 4.0 show separately that the first
    // and the last metres were both used.
    window.controller().setFirstMetres(sectionFullName(L"1"), 7);
    window.controller().setLastMetres(sectionFullName(L"1"), 4);

    EXPECT_EQ(messagesDuring([&] { window.controller().buildSections(); }), QStringList());
    EXPECT_FALSE(window.controller().isBuilding());
    const QString path = drawingPath(window, L"1");
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_FALSE(QFileInfo::exists(drawingPath(window, L"2"))) << "only the chosen section is drawn";
    // The file is judged by what ezdxf reads from it, not by the objects that wrote it, so a
    // malformed drawing fails even if the build reported nothing.
    const DrawingContents drawing = readDrawing(path);
    EXPECT_TRUE(drawing.errors.isEmpty()) << drawing.errors.join("; ").toStdString();
    EXPECT_EQ(drawing.layers.count(QString::fromStdWString(kDefaultLineLayerName)), 0u);
    for (const QString layer : {"Разрез_линии", "Разрез_штриховка", "Разрез_текст"})
        EXPECT_TRUE(drawing.layers.count(layer)) << layer.toStdString();
    for (const QString text : {"Разрез по линии:  1 - 1'", "Масштабы: верт. 1: 200 гориз. 1: 500", "Скв.1",
                               "Скв.2", "Скв.3", "120", "118", "119", "30.0"})
        EXPECT_TRUE(drawing.texts.count(text)) << text.toStdString();
    for (const QString text : {"7.0", "4.0"})
        EXPECT_TRUE(drawing.texts.count(text))
            << "the metres extend the section beyond its ends: " << text.toStdString();

    // The layer names set above stay in force, so their absence from the second drawing can come
    // only from the one-level flag.
    window.controller().setOneLevelFlag(true);
    window.controller().setAllSections(true);
    messagesDuring([&] { window.controller().buildSections(); });
    // The same path is read again: the second build has to replace the first drawing of section 1,
    // otherwise the three layers would still be found.
    const DrawingContents oneLevel = readDrawing(path);
    for (const QString layer : {"Разрез_линии", "Разрез_штриховка", "Разрез_текст"})
        EXPECT_FALSE(oneLevel.layers.count(layer)) << "on one level nothing goes to " << layer.toStdString();
    EXPECT_TRUE(QFileInfo::exists(drawingPath(window, L"2"))) << "\"Все\" draws every section";
}

TEST(SectionBuild, BeforeAnyChoiceTheCommandNamesTheSectionWithoutBoreholesAndDrawsNothing)
{
    SectionModeWindow window(*makeSite(threeBoreholes()));
    window.addSection({L"1", L"2"});
    // No section has been chosen, so the command works on the initial name 0-0', for which no line
    // is stored. Section 1 is in the project, yet it must not be taken in its place.
    const QStringList messages = messagesDuring([&] { window.controller().buildSections(); });
    EXPECT_EQ(messages,
              QStringList{QString::fromStdWString(kEmptyBoreholeListMessage + sectionFullName(L"0-0'"))});
    EXPECT_FALSE(QFileInfo::exists(drawingPath(window, L"1")));
}

TEST(SectionBuild, AWriteThatFailsIsShownAndLeavesTheEarlierDrawingWhole)
{
    SectionModeWindow window(*makeSite(threeBoreholes()));
    const QString path = drawingPath(window, L"1");
    const QByteArray earlier = drawSectionOne(window);
    ASSERT_FALSE(earlier.isEmpty());

    // A different scale gives a different drawing. Without this change a write that went through
    // could leave equal bytes, and the comparison at the end would prove nothing.
    window.controller().setVerticalScale(2);
    QStringList messages;
    {
        // The lock covers the second build alone; the block ends before the drawing is read back
        // and compared.
        const ReadOnlyFolder locked(QFileInfo(path).absolutePath());
        messages = messagesDuring([&] { window.controller().buildSections(); });
    }
    EXPECT_EQ(messages.size(), 1) << "the failed save is reported, not passed as success";
    EXPECT_FALSE(window.controller().isBuilding());
    EXPECT_EQ(fileBytes(path), earlier);
}

TEST(SectionBuild, ABoreholeWithoutLithologyIsNamedAndTheEarlierDrawingStaysWhole)
{
    SectionModeWindow window(*makeSite(threeBoreholes()));
    const QString path = drawingPath(window, L"1");
    const QByteArray earlier = drawSectionOne(window);
    ASSERT_FALSE(earlier.isEmpty());

    // The lithology is taken away only after a whole drawing exists, so the test can show that the
    // failing build leaves that file as it was. Borehole 2 stands in the middle of the section, so
    // the failure comes from inside the line and not from one of its ends.
    window.project().removeLithologyOf(L"2");
    const QStringList messages = messagesDuring([&] { window.controller().buildSections(); });
    ASSERT_EQ(messages.size(), 1);
    // The whole message is compared here, with the borehole's name in it, while the table test
    // below compares only how each message begins.
    EXPECT_EQ(messages.front(), QString::fromStdWString(kNoLithologyMessage) +
                                    QStringLiteral("Скв.2. Формирование не возможно!"));
    EXPECT_EQ(fileBytes(path), earlier) << "nothing is drawn once a section fails";
}

// Runs every failure with every answer, 4 x 3 = 12 combinations, each in a window and project of
// its own, so that no state left by one failed build can help or hinder the next.
TEST(SectionBuild, EachFailureMessageOfTheBuildTakesTheUsersClickEnterOrEscapeAndEndsTheCommand)
{
    const std::vector<std::pair<std::wstring, float>> kTwoLayers{{L"1", 2.0f}, {L"2", 5.0f}};
    // The section is first drawn whole, so that the project's drawing folder exists to be locked.
    const struct
    {
        const char* failure;
        KV_Modes mode;
        std::vector<std::pair<std::wstring, float>> layers;
        // False has the lithology of borehole 2 removed after the site is made, whatever the
        // layers of that row say.
        bool lithologyOfTwo;
        bool folderLocked;
        // Only the beginning of the expected text, since a message may go on with the name of a
        // borehole or other details.
        std::wstring message;
    } failures[] = {
        {"a borehole without lithology", KV_Modes::Section, kTwoLayers, false, false, kNoLithologyMessage},
        {"a borehole without lithology in mode 13", KV_Modes::TerrainSection, kTwoLayers, false, false,
         kNoLithologyMessage},
        {"a lithology depth of 99999999",
         KV_Modes::Section,
         {{L"1", 2.0f}, {L"2", 99999999.0f}},
         true,
         false,
         kSectionCalcError},
        {"an unwritable project folder", KV_Modes::Section, kTwoLayers, true, true, kCadSaveAsError},
    };
    const struct
    {
        const char* how;
        std::function<void(QMessageBox&)> answer;
    } answers[] = {
        {"a click on OK", [](QMessageBox& box) { clickLater(box.button(QMessageBox::Ok)); }},
        {"Enter", [](QMessageBox& box) { keyLater(&box, Qt::Key_Return); }},
        {"Escape", [](QMessageBox& box) { keyLater(&box, Qt::Key_Escape); }},
    };
    for (const auto& f : failures)
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(f.failure) + ", answered by " + a.how);
            SectionModeWindow window(*makeSite(threeBoreholes(), f.layers), f.mode);
            // A locked row needs a successful build first, which also adds and chooses section 1.
            // The other rows only add and choose it, so the build under test is their first.
            if (f.folderLocked)
                ASSERT_FALSE(drawSectionOne(window).isEmpty());
            else {
                window.addSection({L"1", L"2", L"3"});
                window.chooseSection(1);
            }
            if (!f.lithologyOfTwo)
                window.project().removeLithologyOf(L"2");
            // Optional because only one row locks the folder. It is declared after the window and
            // so is destroyed before it, at the end of the same pass, which leaves the folder
            // unlocked for the next one.
            std::optional<ReadOnlyFolder> locked;
            if (f.folderLocked)
                locked.emplace(QFileInfo(drawingPath(window, L"1")).absolutePath());
            QStringList texts;
            const std::size_t answered =
                whileModal([&] { window.controller().buildSections(); }, {[&](QWidget* modal) {
                               auto* box = qobject_cast<QMessageBox*>(modal);
                               // Returning false leaves a modal widget that is not a message box
                               // unanswered by this step, so it is not counted.
                               if (!box)
                                   return false;
                               // The text is taken before the answer, because the box may be gone
                               // once the command has returned.
                               texts << box->text();
                               a.answer(*box);
                               return true;
                           }});
            // One answered box and an idle controller together show that the user's single action
            // was enough to end the command.
            EXPECT_EQ(answered, 1u);
            ASSERT_EQ(texts.size(), 1);
            EXPECT_TRUE(texts.front().startsWith(QString::fromStdWString(f.message)))
                << texts.front().toStdString();
            EXPECT_FALSE(window.controller().isBuilding()) << "the command ends with the answer";
        }
}

TEST(SectionBuild, WithLoggingOnTheLogInTheDataFolderHoldsTheLastWriteOnly)
{
    const QString log = dataHome() + QStringLiteral("/ole.log");
    // A log left in the data folder by an earlier run would make the first check below fail.
    QFile::remove(log);
    SectionModeWindow window(*makeSite(threeBoreholes()));
    window.addSection({L"1", L"2", L"3"});
    window.chooseSection(1);
    messagesDuring([&] { window.controller().buildSections(); });
    EXPECT_FALSE(QFileInfo::exists(log)) << "no log without the setting";

    window.settings().set(kIsLog, true);
    messagesDuring([&] { window.controller().buildSections(); });
    const qint64 first = QFileInfo(log).size();
    EXPECT_GT(first, 0);
    messagesDuring([&] { window.controller().buildSections(); });
    // The same section written twice gives a log of the same length. Had the second write
    // appended, the size would be about twice the first.
    EXPECT_EQ(QFileInfo(log).size(), first) << "each write starts the log afresh";
    // Switches the setting off and removes the file again. The checks above are all EXPECT, which
    // do not leave the test, so this is reached even when one of them fails.
    window.settings().set(kIsLog, false);
    QFile::remove(log);
}

TEST(SectionBuild, TheSectionEditorGetsOneCalculationASectionAndItsTabIsAskedFor)
{
    SectionModeWindow window(*makeSite(threeBoreholes()));
    window.addSection({L"1", L"2"});
    window.addSection({L"2", L"3"});
    window.settings().set(kIsSectionEditorActivated, true);
    KVWidget editor;
    KVWidget owner;
    // The calculations go to the editor and the request to show the tab goes to the owner, so two
    // separate widgets reveal which signal came from where.
    window.controller().setEditorWidget(&editor);
    window.controller().setOwnerWidget(&owner);
    std::vector<ISectionAnalysisReliefController*> handed;
    int tabRequests = 0;
    // The lambda is connected without a receiver object and so runs directly when the signal is
    // emitted: the list is complete as soon as the build returns.
    QObject::connect(&editor, &KVWidget::signalSetSectionCalcController,
                     [&](ISectionAnalysisReliefController* calc, IColumnCalcController* columns,
                         ISectionCommonController* common) {
                         EXPECT_TRUE(columns);
                         // The controller is converted to the interface first, so that both sides
                         // of the comparison are pointers of the same type.
                         EXPECT_EQ(common, static_cast<ISectionCommonController*>(&window.controller()));
                         handed.push_back(calc);
                     });
    QObject::connect(&owner, &KVWidget::signalShowSectionEditorTab, [&] { ++tabRequests; });

    window.controller().setAllSections(true);
    EXPECT_EQ(messagesDuring([&] { window.controller().buildSections(); }), QStringList());
    ASSERT_EQ(handed.size(), 2u);
    // Two sections must not share a calculation, or the editor would show the same content for
    // both.
    EXPECT_NE(handed[0], handed[1]);
    EXPECT_EQ(tabRequests, 2);
    // The list keeps growing over both builds: entries 0 and 1 come from the first, 2 and 3 from
    // the second, so entry 2 is section 1 handed over again.
    window.controller().buildSections();
    ASSERT_EQ(handed.size(), 4u);
    EXPECT_EQ(handed[2], handed[0]) << "a section handed again reuses its calculation";
    EXPECT_FALSE(QFileInfo::exists(drawingPath(window, L"1"))) << "nothing is drawn for the editor";
    window.settings().set(kIsSectionEditorActivated, false);
}

// ---- the relief of mode 13 ----

/// Two faces over [x0, x1] x [0, 40] at height `z`.
void addFlatTerrain(TerrainPlaneList& planes, float x0, float x1, float z)
{
    // The rectangle is cut along the diagonal from (x0, 0) to (x1, 40). This face holds the half
    // beside x1, the next one the half beside x0; three corners describe each, and the fourth
    // point stays at its default.
    planes.push_back(makeRef<GLPlaneDB>(newId(), SpacePoint{x0, 0, z}, SpacePoint{x1, 0, z},
                                        SpacePoint{x1, 40, z}, SpacePoint{}));
    planes.push_back(makeRef<GLPlaneDB>(newId(), SpacePoint{x0, 0, z}, SpacePoint{x1, 40, z},
                                        SpacePoint{x0, 40, z}, SpacePoint{}));
}

/// A, B and C 10 m apart along y = 10 and D half a metre beyond C, on terrain 50 high up to x = 25
/// and 2 m below the datum beyond.
Ref<DBProject> terrainSite()
{
    // The elevations of the boreholes agree with the terrain under them, 50 on the upper part and
    // -2 on the lower.
    Ref<DBProject> site = makeSite({{L"A", ExcavationKind::Borehole, 10, 10, L"50"},
                                    {L"B", ExcavationKind::Borehole, 20, 10, L"50"},
                                    {L"C", ExcavationKind::Borehole, 30, 10, L"-2"},
                                    {L"D", ExcavationKind::Borehole, 30.5f, 10, L"-2"}});
    TerrainPlaneList planes;
    addFlatTerrain(planes, 0, 25, 50);
    // Along y = 10 the diagonal of this part is met at x = 25 + 15 / 4 = 28.75. The way from B at
    // 20 to C at 30 therefore crosses both the step at 25 and a seam between two faces of equal
    // height.
    addFlatTerrain(planes, 25, 40, -2);
    site->setTerrainModelPlanes(planes);
    // Sections of mode 13 are stored in tables of their own. A test that wants this site in mode
    // 11 has to copy them to the ordinary tables first.
    site->addTerrainSectionLine(sectionFullName(L"1"), {{L"A", 1}, {L"B", 2}, {L"C", 3}, {L"D", 4}});
    site->addTerrainSectionLineParams(sectionFullName(L"1"), {L"A", L"D", 0, 0, 50, -2});
    return site;
}

TEST(TerrainRelief, EachNeighbouringPairGetsTheTerrainBetweenItsExcavationsAtTheInterval)
{
    SectionModeWindow window(*terrainSite(), KV_Modes::TerrainSection);
    // Reads the relief directly, without a build, so the result shows the sampling alone.
    const std::vector<TerrainRelief> reliefs = window.controller().readTerrainRelief(sectionFullName(L"1"));
    ASSERT_EQ(reliefs.size(), 2u) << "C and D stand closer than two intervals";
    EXPECT_EQ(reliefs[0].excavations, (TextPair{L"A", L"B"}));
    EXPECT_EQ(reliefs[1].excavations, (TextPair{L"B", L"C"}));
    // B stands 10 m from A and the samples lie 1 m apart, at 1, 2 and so on to 9. The two
    // excavations themselves are not sampled, which leaves nine points and not eleven.
    ASSERT_EQ(reliefs[0].points.size(), 9u);
    ASSERT_EQ(reliefs[1].points.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        // The x of a sample is its distance from the first excavation of the pair, not a
        // coordinate of the plan; its y is the height of the terrain.
        EXPECT_NEAR(reliefs[0].points[i].x, float(i + 1), 1e-3f);
        EXPECT_NEAR(reliefs[0].points[i].y, 50.0f, 1e-3f);
        // From x = 25 on the terrain lies below the datum, and it is terrain all the same; on the
        // edge of the two the lower face holds.
        EXPECT_NEAR(reliefs[1].points[i].y, i < 4 ? 50.0f : -2.0f, 1e-3f) << i;
    }
    // Asks for a single height at a point of the plan: x = 28 lies on the lower part, while x = 45
    // in the next check is past the edge of the model at 40.
    EXPECT_FLOAT_EQ(window.controller().getTerrainElevationAt({28, 10, 0}), -2.0f);
    EXPECT_FLOAT_EQ(window.controller().getTerrainElevationAt({45, 10, 0}), 0.0f) << "no face, no height";

    // At 2 m the 10 m between A and B give samples at 2, 4, 6 and 8.
    window.controller().setReliefInterval(6); // 2000 mm
    EXPECT_EQ(window.controller().readTerrainRelief(sectionFullName(L"1"))[0].points.size(), 4u);
}

TEST(TerrainRelief, FormirovatStoresTheReliefOfThePairsAndTheModesOtherSectionsChangeNothing)
{
    SectionModeWindow window(*terrainSite(), KV_Modes::TerrainSection);
    // Nothing is added first: the site already stores section 1 for this mode.
    window.chooseSection(1);
    messagesDuring([&] { window.controller().buildSections(); });
    const TerrainReliefTable& stored = window.project().getTerrainReliefs();
    // The pairs A-B and B-C are stored. C and D, half a metre apart, get no entry at all, not an
    // empty one.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.begin()->first, (TextPair{L"A", L"B"}));
    EXPECT_EQ(stored.begin()->second.size(), 9u);
    EXPECT_TRUE(QFileInfo::exists(drawingPath(window, L"1"))) << "the section is drawn over its relief";

    SectionModeWindow section(*terrainSite());
    // One sample of height 7, which the terrain of this site cannot give, so a reading by mistake
    // would be seen in the comparison.
    const TerrainReliefTable kept{{{L"A", L"B"}, {{1, 7, 0}}}};
    section.project().setTerrainReliefs(kept);
    // Without these two copies section 1 would not exist for this mode, and the relief would stay
    // unchanged merely because nothing was built.
    section.project().setSectionLines(section.project().getTerrainSectionLines());
    section.project().setSectionLineParams(section.project().getTerrainSectionLineParams());
    section.chooseSection(1);
    messagesDuring([&] { section.controller().buildSections(); });
    EXPECT_EQ(section.project().getTerrainReliefs(), kept) << "mode 11 reads no terrain";
}

// The terrain site drawn in both section modes, over the terrain model and without it, its bodies
// hatched and a bulk sample in every borehole: each loop of every hatch, as the independent reader
// takes it, encloses what it was built from, and every sample's filled mark shows filled.
TEST(SectionBuild, WithOrWithoutTheTerrainModelEveryHatchLoopEnclosesWhatItWasBuiltFrom)
{
    for (const KV_Modes mode : {KV_Modes::Section, KV_Modes::TerrainSection}) {
        SCOPED_TRACE(int(mode));
        // The site is made anew for each mode, so that nothing the first build stored in the
        // project is there for the second.
        Ref<DBProject> site = terrainSite();
        for (const wchar_t* name : {L"A", L"B", L"C", L"D"})
            site->addSample({name, L"1.0"}, SampleKind::Bulk);
        // Both IGEs of the log need a ground code of their own here, because the hatching of the
        // bodies is what the test examines.
        const std::pair<const wchar_t*, int> units[] = {{L"1", 27}, {L"2", 31}};
        for (const auto& [ige, ground] : units) {
            StratigraphicParam unit;
            unit.order2 = ground;
            unit.groundCode = ground;
            site->addStratigraphicIge(ige, unit);
        }
        if (mode == KV_Modes::Section) {
            site->setSectionLines(site->getTerrainSectionLines());
            site->setSectionLineParams(site->getTerrainSectionLineParams());
        }
        SectionModeWindow window(*site, mode);
        // Pattern filling is switched on for this build and off again at the end of the pass.
        window.settings().set(kIsPatternSectionActivated, true);
        window.chooseSection(1);
        EXPECT_EQ(messagesDuring([&] { window.controller().buildSections(); }), QStringList());
        const QString path = drawingPath(window, L"1");
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        // The lower bound keeps the check from passing on a drawing with few or no hatches, where
        // no loop could be wrong.
        EXPECT_GT(test::expectEveryHatchLoopWhole({path}), 4);
        // Four boreholes with one bulk sample each give four filled marks.
        EXPECT_EQ(test::expectSolidMarksFilled({path}), 4);
        window.settings().set(kIsPatternSectionActivated, false);
    }
}

/// A long site: the reading takes long enough to be interrupted.
Ref<DBProject> longTerrainSite()
{
    Ref<DBProject> site = makeSite({{L"A", ExcavationKind::Borehole, 10, 10, L"50"},
                                    {L"B", ExcavationKind::Borehole, 310, 10, L"50"},
                                    {L"C", ExcavationKind::Borehole, 610, 10, L"50"}});
    TerrainPlaneList planes;
    // The terrain runs from 0 to 700, past the last borehole at 610, so both pairs of 300 m have a
    // face under every sample.
    addFlatTerrain(planes, 0, 700, 50);
    site->setTerrainModelPlanes(planes);
    site->addTerrainSectionLine(sectionFullName(L"1"), {{L"A", 1}, {L"B", 2}, {L"C", 3}});
    site->addTerrainSectionLineParams(sectionFullName(L"1"), {L"A", L"C", 0, 0, 50, 50});
    return site;
}

TEST(TerrainRelief, PrervatEndsTheReadingWhileEveryOtherInputWaits)
{
    SectionModeWindow window(*longTerrainSite(), KV_Modes::TerrainSection);
    QGroupBox box;
    // Stands in for the progress panel: the controller is given the box and the bar, while the
    // abort button reaches it only through the connection below.
    auto* layout = new QVBoxLayout(&box);
    auto* bar = new QProgressBar(&box);
    auto* abort = new QPushButton(QString::fromStdWString(kAbortCaption), &box);
    layout->addWidget(bar);
    layout->addWidget(abort);
    QObject::connect(abort, &QPushButton::clicked, [&] { window.controller().stopReliefReading(); });
    window.controller().setReliefProgressBox(&box);
    window.controller().setReliefProgressBar(bar);
    // A button without a parent is a window of its own, so it shows that input is held back from
    // the whole application and not just from the main window.
    QPushButton other(QStringLiteral("Удалить"));
    int otherClicks = 0;
    QObject::connect(&other, &QPushButton::clicked, [&] { ++otherClicks; });
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    window.controller().setReliefInterval(0); // 1 mm: 300,000 samples a pair

    bool pressed = false;
    // Runs inside buildSections, when the reading moves the bar, and so acts as the user would
    // during the command. A value of 0 is passed over, as it may only be the bar being reset.
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
        if (pressed || value == 0)
            return;
        // Set before the clicks, because they can let the reading move the bar again and bring
        // control back here.
        pressed = true;
        EXPECT_TRUE(box.isVisible()) << "the progress shows while the relief is read";
        EXPECT_TRUE(test::click(&other));
        EXPECT_FALSE(window.window()->close()) << "the module stays open";
        window.controller().buildSections(); // a second command does not start
        // The abort comes last: the checks above it mean something only while the reading is still
        // going on.
        EXPECT_TRUE(test::click(abort));
    });
    window.chooseSection(1);
    messagesDuring([&] { window.controller().buildSections(); });
    // If the handler did not run, nothing was interrupted and the checks below would say nothing,
    // so the test stops here.
    ASSERT_TRUE(pressed) << "the reading ended before the progress moved";
    EXPECT_EQ(otherClicks, 0) << "only \"Прервать\" takes input during the reading";
    EXPECT_FALSE(box.isVisible());

    const TerrainReliefTable& stored = window.project().getTerrainReliefs();
    ASSERT_EQ(stored.size(), 1u) << "the second pair ends at its first sample";
    EXPECT_EQ(stored.begin()->first, (TextPair{L"A", L"B"}));
    EXPECT_GT(stored.begin()->second.size(), 0u);
    // A whole pair would hold 300 m / 1 mm - 1 = 299,999 samples; fewer, but more than none, shows
    // that the first pair was cut short and its samples were kept.
    EXPECT_LT(stored.begin()->second.size(), 299999u);

    // The count goes from 0 to exactly 1, so the earlier click was dropped and not kept back for
    // delivery after the command.
    EXPECT_TRUE(test::click(&other));
    EXPECT_EQ(otherClicks, 1) << "input returns with the end of the command";
}

} // namespace
} // namespace kv::test
