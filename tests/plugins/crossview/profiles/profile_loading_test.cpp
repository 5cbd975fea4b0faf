// Loading a profile drawing made by an independent writer: its block references come into the
// project as one undoable exchange that leaves the file as it was, a stop or a failure changes
// nothing, both dialogs offer drawings, and the geology write says what it lacks.

#include "app/shell_fixture.h"
#include "constants/profile_texts.h"
#include "constants/section_texts.h"
#include "constants/settings_keys.h"
#include "model/entities/gl_block.h"
#include "model/entities/gl_text.h"
#include "model/host/isettings.h"
#include "model/project/file/project_save_target.h"
#include "platform/drawing/ezdxf_reader.h"
#include "platform/paths.h"
#include "plugins/crossview/modes/section_mode_fixture.h"
#include "plugins/crossview/profiles/profile_mode_window.h"
#include "support/find_controls.h"
#include "support/modal.h"
#include "support/profile_records.h"
#include "support/window_input.h"
#include "support/working_folder.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <optional>
#include <tuple>

namespace kv::test {
namespace {

/// `references` references of one profile block (a ground line of five points, a picket caption
/// and a scale tick) side by side, and a loose line that is no block; written by ezdxf. With
/// `addOn`, the model space also holds an object of a CAD add-on, which ezdxf cannot make: it is
/// put into the written text.
QString writeProfileDrawing(const QString& path, int references, bool addOn = false)
{
    static const QString kScript = QStringLiteral(R"py(
import sys, ezdxf
path, count = sys.argv[1], int(sys.argv[2])
doc = ezdxf.new("R2010")
block = doc.blocks.new("PROFILE")
block.add_lwpolyline([(0, 60), (100, 80), (200, 70), (300, 90), (400, 75)])
block.add_text("ПК12", dxfattribs={"insert": (10, 10), "height": 5})
block.add_line((150, 40), (150, 140))
msp = doc.modelspace()
for i in range(count):
    msp.add_blockref("PROFILE", (i * 500, -20))
msp.add_line((0, -100), (50, -100))
doc.saveas(path)
if sys.argv[3] == "1":
    text = open(path, encoding="utf-8").read()
    end = text.index("ENDSEC", text.index("ENTITIES"))
    end = text.rindex("  0\n", 0, end)
    text = text[:end] + "  0\nGCDBPROFILEVIEW\n  5\nFFF0\n  8\n0\n" + text[end:]
    open(path, "w", encoding="utf-8").write(text)
)py");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), kScript, path, QString::number(references),
                  addOn ? QStringLiteral("1") : QStringLiteral("0")});
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return path;
}

QByteArray digestOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

/// The drawing the project held before: one block of one text.
GLObjectList oldDrawing()
{
    const Id block = newId();
    GLObjectList parts{
        makeRef<GLTextDB>(newId(), L"старый", SpacePoint{5, 5, 0}, 5.0f, SpacePoint{}, 0.0f, block)};
    return {makeRef<GLBlockDB>(block, std::move(parts), Id(), L"GLBlockDB")};
}

/// The load panel as the tab lays it out, handed to the controller.
struct LoadPanel
{
    explicit LoadPanel(ProfileModeController& controller)
    {
        auto* layout = new QVBoxLayout(&widget);
        profileLabel = new QLabel(&widget);
        geologyLabel = new QLabel(&widget);
        profileButton = new QPushButton(QStringLiteral("..."), &widget);
        geologyButton = new QPushButton(QStringLiteral("..."), &widget);
        loadButton = new QPushButton(QStringLiteral("Загрузить"), &widget);
        progress = new QGroupBox(&widget);
        auto* progressLayout = new QVBoxLayout(progress);
        references = new QProgressBar(progress);
        parts = new QProgressBar(progress);
        stop = new QPushButton(QStringLiteral("Прервать"), progress);
        for (QWidget* part : std::initializer_list<QWidget*>{references, parts, stop})
            progressLayout->addWidget(part);
        progress->hide();
        for (QWidget* part : std::initializer_list<QWidget*>{profileLabel, profileButton, geologyLabel,
                                                             geologyButton, loadButton, progress})
            layout->addWidget(part);
        controller.setProfileFileLabel(profileLabel);
        controller.setGeologyFileLabel(geologyLabel);
        controller.setLoadButton(loadButton);
        controller.setProfileFileButton(profileButton);
        controller.setGeologyFileButton(geologyButton);
        controller.setProgressGroup(progress);
        controller.setProgressBars(references, parts);
        QObject::connect(loadButton, &QPushButton::clicked,
                         [&controller] { controller.loadProfileDrawing(); });
        QObject::connect(stop, &QPushButton::clicked, [&controller] { controller.requestStop(); });
        widget.show();
    }
    bool idle() const
    {
        return !progress->isVisible() && loadButton->isEnabled() && profileButton->isEnabled() &&
               geologyButton->isEnabled();
    }

    QWidget widget;
    QLabel* profileLabel;
    QLabel* geologyLabel;
    QPushButton* profileButton;
    QPushButton* geologyButton;
    QPushButton* loadButton;
    QGroupBox* progress;
    QProgressBar* references;
    QProgressBar* parts;
    QPushButton* stop;
};

/// A longitudinal profile with an older drawing, one record and a stored view; the undo history
/// of the profile's module current.
class ProfileLoading : public ::testing::Test
{
protected:
    ProfileLoading()
    {
        Ref<DBProject> site = profileProject(KV_Modes::LongitudinalProfile, oldDrawing());
        site->setProfileFile(kOldPath);
        site->setProfileViewRect(kOldView);
        bench = std::make_unique<ProfileModeWindow>(*site, KV_Modes::LongitudinalProfile);
        bench->shell().fixture().controller().setMode(KV_Modes::LongitudinalProfile);
        panel = std::make_unique<LoadPanel>(bench->controller());
        before = project().getProfileEntities();
        beforeRecords = project().getProfileInforms();
    }
    IDBProject& project() { return bench->project(); }
    ProfileModeController& controller() { return bench->controller(); }
    /// The project still holds the older drawing, its path, view and record.
    void expectOldDrawing()
    {
        EXPECT_EQ(project().getProfileEntities(), before);
        EXPECT_EQ(project().getProfileFile(), kOldPath);
        EXPECT_EQ(project().getProfileViewRect(), kOldView);
        EXPECT_EQ(project().getProfileInforms(), beforeRecords);
    }

    const std::wstring kOldPath = L"/profiles/old.dxf";
    const PlaneRect kOldView{1, 2, 300, 200};
    QTemporaryDir files;
    std::unique_ptr<ProfileModeWindow> bench;
    std::unique_ptr<LoadPanel> panel;
    GLObjectList before;
    InformRecordList beforeRecords;
};

TEST_F(ProfileLoading, ALoadExchangesTheDrawingAsOneUndoableStepAndLeavesTheFileAsItWas)
{
    const QString path = writeProfileDrawing(files.filePath(QStringLiteral("Профиль.dxf")), 2);
    const QByteArray digest = digestOf(path);
    controller().chooseProfilePath(path.toStdWString());
    // The choice alone stores nothing: the path comes with the drawing.
    EXPECT_EQ(project().getProfileFile(), kOldPath);
    EXPECT_EQ(panel->profileLabel->toolTip(), path);
    ASSERT_TRUE(panel->loadButton->isEnabled());

    bool busy = false;
    QObject::connect(panel->references, &QProgressBar::valueChanged,
                     [&] { busy = panel->progress->isVisible() && !panel->loadButton->isEnabled(); });
    EXPECT_TRUE(test::click(panel->loadButton));
    EXPECT_TRUE(busy);
    EXPECT_TRUE(panel->idle());

    // Only the two references came in, each a block holding its caption.
    const GLObjectList& loaded = project().getProfileEntities();
    ASSERT_EQ(loaded.size(), 2u);
    for (const Ref<GLObjectDB>& block : loaded) {
        const auto* read = dynamic_cast<const GLBlockDB*>(block.get());
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(
            std::any_of(read->getEntities().begin(), read->getEntities().end(), [](const Ref<GLObjectDB>& e) {
                const auto* text = dynamic_cast<const GLTextDB*>(e.get());
                return text && text->getText() == L"ПК12";
            }));
    }
    EXPECT_EQ(project().getProfileFile(), path.toStdWString());
    const PlaneRect view = project().getProfileViewRect();
    EXPECT_FLOAT_EQ(view.getX(), 0);
    EXPECT_FLOAT_EQ(view.getWidth(), 900);
    EXPECT_GT(view.getHeight(), 0);
    EXPECT_TRUE(project().getProfileInforms().empty());
    EXPECT_EQ(digestOf(path), digest);

    // Undo brings back the older drawing with its path, which a load would read again.
    bench->shell().undo();
    expectOldDrawing();
    EXPECT_EQ(panel->profileLabel->toolTip().toStdWString(), kOldPath);
    bench->shell().redo();
    EXPECT_EQ(project().getProfileEntities(), loaded);
    EXPECT_EQ(project().getProfileFile(), path.toStdWString());
}

TEST_F(ProfileLoading, AStoppedLoadChangesNothingAndAddsNoUndoStep)
{
    const QString path = writeProfileDrawing(files.filePath(QStringLiteral("Длинный.dxf")), 300);
    controller().chooseProfilePath(path.toStdWString());
    QMetaObject::Connection stopping =
        QObject::connect(panel->references, &QProgressBar::valueChanged, [&](int value) {
            if (value > 0) {
                EXPECT_TRUE(test::click(panel->stop));
            }
        });
    controller().loadProfileDrawing();
    QObject::disconnect(stopping);
    EXPECT_TRUE(panel->idle());
    expectOldDrawing();
    // There is nothing to undo; the next load reads the whole drawing.
    bench->shell().undo();
    expectOldDrawing();
    controller().loadProfileDrawing();
    EXPECT_EQ(project().getProfileEntities().size(), 300u);
}

TEST_F(ProfileLoading, AMessageShownWhileTheDrawingIsReadTakesTheUsersClickAndKey)
{
    const QString path = writeProfileDrawing(files.filePath(QStringLiteral("Длинный.dxf")), 300);
    controller().chooseProfilePath(path.toStdWString());
    std::optional<bool> answered;
    QMetaObject::Connection during = QObject::connect(panel->references, &QProgressBar::valueChanged, [&] {
        if (!answered)
            answered = messagesTakeAClickAndAKey(&panel->widget);
    });
    controller().loadProfileDrawing();
    QObject::disconnect(during);
    EXPECT_EQ(answered, std::optional(true));
    EXPECT_TRUE(panel->idle());
    EXPECT_EQ(project().getProfileEntities().size(), 300u) << "the load goes on after the answers";
}

TEST_F(ProfileLoading, AMissingDrawingIsNamedAndChangesNothing)
{
    const QString path = files.filePath(QStringLiteral("нет.dxf"));
    controller().chooseProfilePath(path.toStdWString());
    const QStringList messages = messagesDuring([&] { controller().loadProfileDrawing(); });
    EXPECT_EQ(messages, QStringList{QString::fromStdWString(kModelFileMissingPrefix) + path +
                                    QString::fromStdWString(kModelFileMissingSuffix)});
    EXPECT_TRUE(panel->idle());
    expectOldDrawing();
}

TEST_F(ProfileLoading, ADrawingKeptByItsBareNameIsReadFromTheProjectsFolderWhateverTheWorkingFolder)
{
    const QDir folder(
        projectFolderPath(QString::fromStdWString(testSettings().get(kProjectPath)), project().getFolder()));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    const QString beside = folder.filePath(QStringLiteral("Профиль.dxf"));
    const WorkingFolder started(files.path());
    // The working folder holds a drawing of that name too: it is not the project's.
    writeProfileDrawing(files.filePath(QStringLiteral("Профиль.dxf")), 1);
    controller().chooseProfilePath(L"Профиль.dxf");

    QFile::remove(beside);
    EXPECT_EQ(messagesDuring([&] { EXPECT_TRUE(test::key(panel->loadButton, Qt::Key_Space)); }),
              QStringList{QString::fromStdWString(kModelFileMissingPrefix) + beside +
                          QString::fromStdWString(kModelFileMissingSuffix)});
    expectOldDrawing();

    writeProfileDrawing(beside, 2);
    EXPECT_EQ(messagesDuring([&] { EXPECT_TRUE(test::key(panel->loadButton, Qt::Key_Space)); }),
              QStringList());
    EXPECT_EQ(project().getProfileEntities().size(), 2u);
    EXPECT_EQ(project().getProfileFile(), L"Профиль.dxf") << "kept as chosen, so it moves with the project";
    EXPECT_TRUE(panel->idle());
}

TEST_F(ProfileLoading, ADrawingWithoutBlocksIsNamedAndChangesNothing)
{
    const QString path = writeProfileDrawing(files.filePath(QStringLiteral("Без блоков.dxf")), 0);
    controller().chooseProfilePath(path.toStdWString());
    const QStringList messages = messagesDuring([&] { controller().loadProfileDrawing(); });
    EXPECT_EQ(messages, QStringList{QString::fromStdWString(kNoProfileBlocksMessage)});
    EXPECT_TRUE(panel->idle());
    expectOldDrawing();
}

TEST_F(ProfileLoading, ADrawingWithAddOnObjectsIsRefusedBeforeAnythingIsRead)
{
    const QString path = writeProfileDrawing(files.filePath(QStringLiteral("Надстройка.dxf")), 2, true);
    controller().chooseProfilePath(path.toStdWString());
    bool read = false;
    QObject::connect(panel->references, &QProgressBar::valueChanged, [&] { read = true; });
    const QStringList messages = messagesDuring([&] { controller().loadProfileDrawing(); });
    EXPECT_EQ(messages, QStringList{QString::fromStdWString(kForeignObjectsWarning)});
    EXPECT_FALSE(read);
    EXPECT_TRUE(panel->idle());
    expectOldDrawing();
}

TEST_F(ProfileLoading, BothDialogsOfferDrawingsAndOnlyTheGeologyDrawingIsStoredAtOnce)
{
    // The open dialog takes only a drawing that exists.
    const QString geology = writeProfileDrawing(files.filePath(QStringLiteral("Геология.dxf")), 1);
    QStringList seen;
    const auto answer = [&](const QString& path) {
        whenModalShows([&seen, path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            seen << dialog->windowTitle() + " | " + dialog->nameFilters().join(";");
            if (!path.isEmpty())
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            answerByUser(dialog, !path.isEmpty());
        });
    };
    answer(geology);
    controller().chooseGeologyFile();
    EXPECT_EQ(project().getProfileGeologyFile(), geology.toStdWString());
    EXPECT_EQ(panel->geologyLabel->toolTip(), geology);

    // A cancelled choice leaves nothing to load and the project's drawing as it was.
    answer(QString());
    controller().chooseProfileFile();
    EXPECT_FALSE(panel->loadButton->isEnabled());
    EXPECT_EQ(project().getProfileFile(), kOldPath);

    const QString filter = QString::fromStdWString(kProfileFileFilter);
    EXPECT_EQ(seen, QStringList({QString::fromStdWString(kProfileGeologyFileCaption) + " | " + filter,
                                 QString::fromStdWString(kProfileFileCaption) + " | " + filter}));
    EXPECT_TRUE(filter.contains("*.dxf"));
}

/// A site of two logged boreholes, "1" and "2", bound to one complete record of the mode on a
/// drawing of its relief: picket 10+00 at x 500, 100 units a picket (cross: 10 a metre); elevation 100
/// at y 0, 10 units a metre. Longitudinal: the boreholes stand at 11+00 and 12+50 in the window's
/// break; cross: 5 m left and right of the axis of the profile at 10+00.
Ref<DBProject> boundSite(KV_Modes mode)
{
    const bool cross = mode == KV_Modes::CrossProfile;
    const CurveBlock relief =
        makeCurveBlock({{450, 0, 0}, {600, 10, 0}, {700, 5, 0}, {800, 0, 0}, {950, 5, 0}});
    ProfileRecordValues values = cross ? crossProfileValues() : ProfileRecordValues{};
    values.reliefBlock = relief.block->getId();
    Ref<DBProject> site = profileProject(mode, {relief.block}, false);
    if (cross) {
        values.boreholes = {L"1", L"2"};
        site->addCrossProfileInform(makeCrossProfileRecord(values));
    } else {
        Ref<InformRecord> window = makeProfileWindow(values);
        addProfileBreak(*window, relief.curve->getId(), {L"1", L"2"});
        site->addProfileInform(window);
    }
    const struct
    {
        const wchar_t* name;
        const wchar_t* picket;
        const wchar_t* plus;
        const wchar_t* right;
        const wchar_t* left;
    } points[] = {{L"1", cross ? L"10" : L"11", L"0.00", L"", L"5"},
                  {L"2", cross ? L"10" : L"12", cross ? L"0.00" : L"50.00", L"5", L""}};
    for (const auto& point : points) {
        site->addPoint(
            point.name,
            PointEntry{ExcavationKind::Borehole,
                       {makePointRecord(L"0", L"0", L"101", BoreholeCategory::Geological, point.picket,
                                        point.plus, point.right, point.left, ProfileKind::Both)}});
        site->addLithology({point.name, L"2.0"}, {L"1", L""});
        site->addLithology({point.name, L"5.0"}, {L"2", L""});
    }
    return site;
}

/// Writes the geology into a copy of an independent drawing: the messages shown, and whether the
/// copy was made and the drawing stayed as it was.
struct GeologyWrite
{
    QStringList messages;
    bool copied = false;
    bool kept = false;
};

/// Where the geology drawing lies and how it is chosen: by its whole path in a folder of its own,
/// or by its bare name beside the project while the program works in another folder.
enum class GeologyDrawing {
    Elsewhere,
    BesideTheProject
};

GeologyWrite writeGeology(ProfileModeWindow& tab, GeologyDrawing place = GeologyDrawing::Elsewhere)
{
    QTemporaryDir files;
    const bool beside = place == GeologyDrawing::BesideTheProject;
    const QDir folder(beside ? projectFolderPath(QString::fromStdWString(testSettings().get(kProjectPath)),
                                                 tab.project().getFolder())
                             : files.path());
    EXPECT_TRUE(folder.mkpath(QStringLiteral(".")));
    const WorkingFolder started(files.path());
    const QString drawing = writeProfileDrawing(folder.filePath(QStringLiteral("Трасса.dxf")), 1);
    const QByteArray digest = digestOf(drawing);
    tab.controller().chooseGeologyPath(beside ? L"Трасса.dxf" : drawing.toStdWString());
    GeologyWrite write;
    write.messages = messagesDuring([&] { EXPECT_TRUE(chooseAction(tab.action(kDrawGeologyCaption))); });
    write.kept = digestOf(drawing) == digest;
    const QString copy = folder.filePath(QStringLiteral("Трасса_геология.dxf"));
    if (QFileInfo::exists(copy))
        write.copied = readWithEzdxf(copy)["entities"].toArray().size() >
                       readWithEzdxf(drawing)["entities"].toArray().size();
    return write;
}

TEST(ProfileWells, BoundWellsStandAtTheirPicketsStayPickedWhenPlacedAgainAndTheGeologyGoesIntoACopy)
{
    Ref<DBProject> site = boundSite(KV_Modes::LongitudinalProfile);

    // Opening the tab places the wells of the bound boreholes.
    ProfileModeWindow tab(*site, KV_Modes::LongitudinalProfile);
    ProfileModeController& controller = tab.controller();
    const auto wellOf = [&](const std::wstring& name) -> GLWellDB* {
        for (const Ref<GLWellDB>& well : controller.getWells())
            if (well->getName() == name && !well->getRecords().empty())
                return well.get();
        return nullptr;
    };
    ASSERT_NE(wellOf(L"1"), nullptr);
    ASSERT_NE(wellOf(L"2"), nullptr);
    EXPECT_NEAR(wellOf(L"1")->getSquare().getX(), 600, 5);
    EXPECT_NEAR(wellOf(L"2")->getSquare().getX(), 750, 5);

    wellOf(L"2")->setPickedAll(true);
    EXPECT_TRUE(chooseAction(tab.action(kPlaceBoreholesCaption)));
    EXPECT_FALSE(wellOf(L"1")->isAnyPicked());
    EXPECT_TRUE(wellOf(L"2")->isAnyPicked());

    // The geology of the chosen window goes into a copy of the geology drawing, which stays as it was.
    tab.select(tab.records().front().get());
    for (const GeologyDrawing place : {GeologyDrawing::Elsewhere, GeologyDrawing::BesideTheProject}) {
        SCOPED_TRACE(int(place));
        const GeologyWrite write = writeGeology(tab, place);
        EXPECT_TRUE(write.messages.isEmpty()) << write.messages.join("; ").toStdString();
        EXPECT_TRUE(write.copied);
        EXPECT_TRUE(write.kept);
    }
}

TEST(ProfileGeology, CrossProfilesAreWrittenOnceOneIsTickedAndTheLogOnlyWhenTheSettingAsks)
{
    Ref<DBProject> site = boundSite(KV_Modes::CrossProfile);
    ProfileModeWindow tab(*site, KV_Modes::CrossProfile);
    const QString log = dataHome() + QStringLiteral("/ole.log");
    QFile::remove(log);
    GeologyWrite write = writeGeology(tab);
    EXPECT_EQ(write.messages, QStringList{QString::fromStdWString(kChooseProfileWindowMessage)});
    EXPECT_FALSE(write.copied);
    EXPECT_FALSE(QFileInfo::exists(log)) << "no log without the setting";

    // The OLE log is written only with the setting on.
    ISettings& settings = *tab.shell().fixture().controller().getSettings();
    settings.set(kIsLog, true);
    tab.select(tab.records().front().get());
    EXPECT_TRUE(chooseAction(tab.action(kSelectAllInformsCaption)));
    write = writeGeology(tab);
    EXPECT_TRUE(write.messages.isEmpty()) << write.messages.join("; ").toStdString();
    EXPECT_TRUE(write.copied);
    EXPECT_TRUE(write.kept);
    EXPECT_GT(QFileInfo(log).size(), 0);
    settings.set(kIsLog, false);
    QFile::remove(log);
}

TEST(ProfileGeology, AWriteWithoutWhatItNeedsSaysWhatIsMissing)
{
    const struct
    {
        KV_Modes mode;
        std::wstring message;
    } cases[] = {
        {KV_Modes::LongitudinalProfile, kInformsUndefinedMessage},
        {KV_Modes::CrossProfile, kChooseProfileWindowMessage},
    };
    for (const auto& c : cases) {
        ProfileModeWindow bench(*profileProject(c.mode, {}, false), c.mode);
        const QStringList messages = messagesDuring([&] { bench.controller().writeGeology(); });
        EXPECT_EQ(messages, QStringList{QString::fromStdWString(c.message)});
    }
}

} // namespace
} // namespace kv::test
