// The terrain model of the section mode with a digital terrain model: a drawing written by our own
// writer is loaded in two steps in the real main window, its levels ticked by real clicks, and the
// exchange of the project's model undone and redone through the host's undo service.

#include "app/main_window.h"
#include "base/mexception.h"
#include "constants/section_texts.h"
#include "constants/settings_keys.h"
#include "model/entities/gl_arc.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_spline.h"
#include "model/entities/gl_text.h"
#include "model/host/isettings.h"
#include "platform/drawing/dxf.h"
#include "plugins/crossview/terrain/digital_model_controller.h"
#include "plugins/intervals/support/interval_shell.h"
#include "support/modal.h"
#include "support/window_input.h"
#include "ui/canvas/canvas_widget.h"
#include "ui/canvas/view_canvas_controller.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace kv::test {
namespace {

using namespace kv::drawing;

// Both layer names are Cyrillic, so each drawing also carries non-ASCII names through the writer,
// the reader and the level list.
const std::wstring kRelief = L"Рельеф";
const std::wstring kRoads = L"Дороги";

/// A terrain of `cells` × `cells` squares of 10, two faces each, on "Рельеф" from (1000, 2000), a
/// black road line and a caption on "Дороги", and one face on "Дороги" that is no relief.
QString writeTerrain(const QString& path, int cells)
{
    Drawing drawing;
    drawing.addLayer(kRelief).color = 3;
    drawing.addLayer(kRoads).color = 1;
    Block& model = drawing.modelSpace();
    EntityCommon relief;
    relief.layer = kRelief;
    // A grid of n cells gives 2·n·n faces: 18 for 3 cells, 8 for 2, 7200 for 60. The tests count
    // loaded planes by this rule.
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column) {
            const double x = 1000 + 10 * column, y = 2000 + 10 * row, z = 150 + row;
            // The far edge c–d is one higher than the near edge a–b, which is the height the next
            // row starts from, so neighbouring rows share their corners.
            const Vec3 a{x, y, z}, b{x + 10, y, z}, c{x + 10, y + 10, z + 1}, d{x, y + 10, z + 1};
            // A face has four corners, so each triangle repeats its third one. The two triangles
            // share the diagonal a–c.
            drawing.addEntity(model, makeEntity(Face{{{a, b, c, c}}, 0}, relief));
            drawing.addEntity(model, makeEntity(Face{{{a, c, d, d}}, 0}, relief));
        }
    EntityCommon road;
    road.layer = kRoads;
    road.color = Color{7, 0x000000};
    // The line ends at (1100, 2100), beyond the relief of a small grid, so it sets the extents of
    // the loaded model. With 3 cells the relief reaches only (1030, 2030).
    drawing.addEntity(model, makeEntity(Line{{990, 1990, 0}, {1100, 2100, 0}}, road));
    Text caption;
    caption.text = L"Дорога";
    caption.position = {1010, 2010, 0};
    drawing.addEntity(model, makeEntity(caption, road));
    // This face tests the choice of levels: it must not be counted while only "Рельеф" is ticked.
    // It also pulls the minimum of the whole drawing down to (0, 0).
    drawing.addEntity(model, makeEntity(Face{{{{0, 0, 1}, {5, 0, 1}, {5, 5, 1}, {5, 5, 1}}}, 0}, road));
    writeDxf(drawing, path);
    return path;
}

/// A site of two boreholes.
Ref<DBProject> site()
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"Рельеф.KVR");
    project->setFolder(L"Рельеф");
    project->addPoint(L"1", {ExcavationKind::Borehole, {}});
    project->addPoint(L"2", {ExcavationKind::Borehole, {}});
    return project;
}

/// The canvas of mode 13 as a mode controller holds the terrain part: the model under nothing else.
class TerrainCanvas : public ViewCanvasController, public DigitalModelOwner
{
public:
    // Members are initialised after the bases, so the pointer passed here already leads to
    // constructed ViewCanvasController and DigitalModelOwner parts.
    explicit TerrainCanvas(IKelvoraController* controller, KV_Modes mode = KV_Modes::TerrainSection)
        : ViewCanvasController(mode), terrain(mode, this, controller)
    {}
    // The body runs before the terrain member is destroyed, so the controller can still give its
    // display lists back.
    ~TerrainCanvas() override { terrain.releaseDisplayLists(); }

    void initializeGL() override
    {
        // The base runs first; the font list base and the glyph metrics are read from it only
        // afterwards and handed to the terrain part.
        ViewCanvasController::initializeGL();
        terrain.setFontListBase(getFontListBase());
        terrain.setOwnerData(getGlyphMetrics());
    }
    void drawScene() override
    {
        terrain.drawModel(*this);
        // The overlay is drawn second so that it lies over the model.
        terrain.drawOverlay(*this);
    }
    void fitView() override
    {
        // The throw comes before the counter, so a failed fit is not counted in fits and leaves
        // the view rectangle alone.
        if (failFit)
            throw MException(L"Вид не построен");
        ++fits;
        // The rectangle already includes the margin of a tenth on each side, so nothing is added
        // here.
        setViewRect(terrain.calcModelExtents(true));
        update();
    }

    DigitalModelController terrain;
    int fits = 0;
    bool failFit = false;
};

/// The load panel as the mode's page lays it out, over the real canvas.
class LoadBench
{
public:
    // A level list or records that a test wants shown from the start must be in the project before
    // this runs, since the constructor fills the level model and fits the view once.
    explicit LoadBench(IKelvoraController* controller) : canvas(controller)
    {
        auto* layout = new QVBoxLayout(&window);
        fileLabel = new QLabel(&window);
        progressPanel = new QGroupBox(&window);
        progressBar = new QProgressBar(progressPanel);
        abortButton = new QPushButton(QStringLiteral("Прервать"), progressPanel);
        auto* progressLayout = new QVBoxLayout(progressPanel);
        progressLayout->addWidget(progressBar);
        progressLayout->addWidget(abortButton);
        // Hidden from the start, so that its visibility later tells whether a drawing is being
        // read.
        progressPanel->hide();
        levels = new QListView(&window);
        widget = new CanvasWidget(&canvas, &window);
        widget->setMinimumSize(400, 300);
        for (QWidget* part : std::initializer_list<QWidget*>{fileLabel, progressPanel, levels, widget})
            layout->addWidget(part);
        DigitalModelController& terrain = canvas.terrain;
        terrain.setCanvas(widget);
        terrain.setFileLabel(fileLabel);
        terrain.setProgressPanel(progressPanel);
        terrain.setProgressBar(progressBar);
        // The view gets its model only here, while tests go on clicking rows after later refills.
        // refillLayerModel therefore has to keep filling this same model; visualRect finds no row
        // for an index of another one.
        levels->setModel(terrain.refillLayerModel());
        // The captured reference names the controller inside canvas, not a local object, so it
        // stays valid after the constructor returns.
        QObject::connect(abortButton, &QPushButton::clicked, [&terrain] { terrain.abortLoading(); });
        QObject::connect(levels, &QListView::clicked,
                         [&terrain](const QModelIndex& index) { terrain.selectLayerByIndex(index); });
        window.resize(600, 700);
        window.show();
        // Clicks sent later are aimed at places in the shown window, so the bench waits until it
        // is exposed before the first fit.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        canvas.fitView();
    }

    DigitalModelController& terrain() { return canvas.terrain; }
    /// The level rows, " +" after a ticked one.
    QStringList levelRows() const
    {
        QStringList rows;
        auto* model = canvas.terrain.getLayerModel();
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->item(row)->text() +
                        (model->item(row)->checkState() == Qt::Checked ? QStringLiteral(" +") : QString());
        return rows;
    }
    // A click toggles the tick, so a second click on the same name takes it off. When the name is
    // missing or doubled, the ASSERT leaves only this helper and the calling test goes on.
    void clickLevel(const QString& name)
    {
        const QList<QStandardItem*> found = canvas.terrain.getLayerModel()->findItems(name);
        ASSERT_EQ(found.size(), 1) << name.toStdString() << " in " << levelRows().join(",").toStdString();
        const QRect place = levels->visualRect(found.front()->index());
        // visualRect answers in viewport coordinates, so the click goes to the viewport and not to
        // the list view itself.
        EXPECT_TRUE(test::clickAt(levels->viewport(), place.center()));
    }

    // Declared before canvas, so canvas is destroyed first, while the widgets owned by this window
    // still exist.
    QWidget window;
    TerrainCanvas canvas;
    QLabel* fileLabel = nullptr;
    QGroupBox* progressPanel = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* abortButton = nullptr;
    QListView* levels = nullptr;
    CanvasWidget* widget = nullptr;
};

/// The shell over the site, the module number of the terrain sections current.
class TerrainShell : public IntervalShell
{
public:
    // The Ref returned by site() lives only until the base constructor is done. The project is
    // therefore taken from the controller afterwards and not kept from here.
    TerrainShell() : IntervalShell(*site())
    {
        fixture().controller().setMode(KV_Modes::TerrainSection);
        project = fixture().controller().getProject();
    }
    // Borrowed from the controller; it is valid while the shell's fixture is.
    IDBProject* project = nullptr;
    // The drawings written by a test lie here and are removed together with the shell.
    QTemporaryDir files;
};

/// The first step on `path`: the warning that asks for the levels.
QString firstStep(LoadBench& bench)
{
    // A successful first step answers with a message too, the request to choose levels, so a
    // message alone does not mean failure. Callers compare the text or look at hasChosenLevels.
    return answerMessages([&] { bench.terrain().loadModel(); });
}

// One load is followed from the empty state through choosing the file, ticking, reading, undo and
// redo. Each part relies on the state the part before it left.
TEST(TerrainModel, LoadsInTwoStepsFromTheTickedLevelsAndTheExchangeIsUndoneAndRedone)
{
    TerrainShell shell;
    // The bench uses the shell's controller, so it is declared after the shell and destroyed
    // before it.
    LoadBench bench(&shell.fixture().controller());
    DigitalModelController& terrain = bench.terrain();
    EXPECT_EQ(bench.fileLabel->text().toStdWString(), kNoModelText);
    EXPECT_TRUE(terrain.getModelName().empty());
    EXPECT_TRUE(terrain.calcModelExtents(false).isEmpty());

    // The dialog offers DXF files, and the path is stored as it was chosen.
    const QString path = writeTerrain(shell.files.filePath(QStringLiteral("Рельеф участка.dxf")), 3);
    QStringList filters;
    // Registered before openModelFile is called, because that call returns only when the dialog
    // has been closed.
    whenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "not a file dialog: " << modal->metaObject()->className();
            // An unexpected window is closed as well, otherwise openModelFile would wait for it
            // without end.
            modal->close();
            return;
        }
        filters = dialog->nameFilters();
        // The name typed, as the user would; the dialog's file list may still be loading.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        answerByUser(static_cast<QDialog*>(dialog), true);
    });
    EXPECT_TRUE(terrain.openModelFile());
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters.front().contains(QStringLiteral("*.dxf")));
    EXPECT_EQ(shell.project->getTerrainModelFile(), path.toStdWString());
    EXPECT_EQ(bench.fileLabel->toolTip(), path);
    // Choosing a file is not yet a first step: no level has been read or ticked.
    EXPECT_FALSE(terrain.hasChosenLevels());

    // First step: the drawing's levels, none ticked; a click toggles a tick.
    EXPECT_EQ(firstStep(bench).toStdWString(), kChooseReliefLevelsMessage);
    // The list starts with the item for no levels, then comes "0", the layer a DXF drawing has by
    // default, then the two layers in the order they were added.
    EXPECT_EQ(bench.levelRows(),
              (QStringList{QString::fromStdWString(kNoLevelsItem), QStringLiteral("0"),
                           QString::fromStdWString(kRelief), QString::fromStdWString(kRoads)}));
    EXPECT_FALSE(terrain.hasChosenLevels());
    // "Дороги" is clicked twice and "Рельеф" once, so only "Рельеф" stays ticked.
    bench.clickLevel(QString::fromStdWString(kRoads));
    bench.clickLevel(QString::fromStdWString(kRelief));
    bench.clickLevel(QString::fromStdWString(kRoads));
    EXPECT_EQ(terrain.tickedLevels(), std::vector<std::wstring>{kRelief});
    ASSERT_TRUE(terrain.hasChosenLevels());

    // Second step: the records, the faces of the ticked level and the drawing's extents.
    const int fitsBefore = bench.canvas.fits;
    terrain.applyModel();
    // 3 · 3 squares of two faces make 18. A count of 19 would mean that the face on "Дороги" had
    // been taken for relief.
    EXPECT_EQ(shell.project->getTerrainModelPlanes().size(), 18u);
    EXPECT_EQ(shell.project->getTerrainModelEntities().size(), 2u); // the line and the caption
    // Key 0 holds the levels of the drawing and key 1 the ticked ones. The three under key 0 are
    // "0", "Рельеф" and "Дороги"; the item for no levels is not stored.
    const TerrainLevelTable levels = shell.project->getTerrainModelLevels();
    EXPECT_EQ(levels.at(1), std::vector<std::wstring>{kRelief});
    EXPECT_EQ(levels.at(0).size(), 3u);
    // The stored rectangle is the plain extent of the whole drawing, without a margin: from (0,
    // 0), the corner of the face on "Дороги", to (1100, 2100), the end of the line.
    const PlaneRect view = shell.project->getTerrainSectionViewRect();
    EXPECT_FLOAT_EQ(view.getX(), 0);
    EXPECT_FLOAT_EQ(view.getWidth(), 1100);
    EXPECT_FLOAT_EQ(view.getHeight(), 2100);
    EXPECT_GT(bench.canvas.fits, fitsBefore);
    EXPECT_FALSE(bench.progressPanel->isVisible());
    EXPECT_FALSE(terrain.hasChosenLevels()); // the next load starts with the first step
    // The tick remains visible after the load although it no longer counts as a choice.
    EXPECT_EQ(bench.levelRows().filter(QStringLiteral(" +")),
              QStringList{QString::fromStdWString(kRelief) + " +"});
    // The views: the line and the caption over a black background, the line drawn and kept white.
    ASSERT_NE(terrain.getModelChain(), nullptr);
    EXPECT_EQ(terrain.getModelChain()->size(), 2u);
    EXPECT_EQ(terrain.getPlaneChain()->size(), 18u);
    EXPECT_TRUE(shell.project->getTerrainModelEntities().front()->getColor().equals({1, 1, 1}));
    // The fitted view covers the loaded model only. In x it runs from 990 to 1100, which is 110
    // wide; a tenth is 11, so it starts at 979 and is 132 wide.
    const PlaneRect fitted = *bench.canvas.getViewRect();
    EXPECT_NEAR(fitted.getX(), 990 - 11, 1e-3);
    EXPECT_NEAR(fitted.getWidth(), 110 * 1.2, 1e-3);
    saveScreenshot(&bench.window, QStringLiteral("terrain_model_loaded"));

    // Undo puts the empty model back and shows that none is set; redo brings the read one again.
    const GLObjectList read = shell.project->getTerrainModelEntities();
    // One undo also empties the file path, although openModelFile stored it before the model was
    // read.
    shell.undo();
    EXPECT_TRUE(shell.project->getTerrainModelEntities().empty());
    EXPECT_TRUE(shell.project->getTerrainModelPlanes().empty());
    EXPECT_TRUE(shell.project->getTerrainModelLevels().empty());
    EXPECT_TRUE(shell.project->getTerrainModelFile().empty());
    EXPECT_TRUE(shell.project->getTerrainSectionViewRect().isEmpty());
    EXPECT_EQ(bench.fileLabel->text().toStdWString(), kNoModelText);
    EXPECT_TRUE(bench.levelRows().isEmpty());
    shell.redo();
    EXPECT_EQ(shell.project->getTerrainModelEntities(), read);
    EXPECT_EQ(shell.project->getTerrainModelPlanes().size(), 18u);
    EXPECT_EQ(shell.project->getTerrainModelFile(), path.toStdWString());
    EXPECT_EQ(bench.fileLabel->toolTip(), path);
}

TEST(TerrainModel, TheSecondStepRunsOnlyAfterTheFirstHasSucceededForTheFileChosenNow)
{
    TerrainShell shell;
    // Set before the bench is built, because its constructor shows the stored levels: those under
    // key 0 become rows and those under key 1 are ticked.
    shell.project->setTerrainModelLevels({{0, {kRelief, kRoads}}, {1, {kRoads}}});
    LoadBench bench(&shell.fixture().controller());
    DigitalModelController& terrain = bench.terrain();
    EXPECT_EQ(bench.levelRows(),
              (QStringList{QString::fromStdWString(kNoLevelsItem), QString::fromStdWString(kRelief),
                           QString::fromStdWString(kRoads) + " +"}));

    // Stored levels ticked before any first step: no drawing is open, so the step is refused.
    bench.clickLevel(QString::fromStdWString(kRelief));
    EXPECT_FALSE(terrain.hasChosenLevels());
    EXPECT_EQ(answerMessages([&] { terrain.applyModel(); }).toStdWString(), kChooseReliefLevelsMessage);
    // The click on "Рельеф" changed only the panel. The project keeps "Дороги" as its ticked level
    // until a second step succeeds.
    EXPECT_EQ(shell.project->getTerrainModelLevels().at(1), std::vector<std::wstring>{kRoads});

    // A first step on one file, then another file chosen: the ticks no longer count.
    terrain.chooseModelFile(writeTerrain(shell.files.filePath(QStringLiteral("a.dxf")), 1).toStdWString());
    firstStep(bench);
    bench.clickLevel(QString::fromStdWString(kRelief));
    EXPECT_TRUE(terrain.hasChosenLevels());
    terrain.refillLayerModel(); // the stored levels shown again, as an undo shows them
    EXPECT_FALSE(terrain.hasChosenLevels());
    firstStep(bench);
    bench.clickLevel(QString::fromStdWString(kRelief));
    // The first step and the tick before this line belong to a.dxf, so choosing b.dxf has to void
    // both.
    terrain.chooseModelFile(writeTerrain(shell.files.filePath(QStringLiteral("b.dxf")), 2).toStdWString());
    EXPECT_FALSE(terrain.hasChosenLevels());
    firstStep(bench);
    bench.clickLevel(QString::fromStdWString(kRelief));
    terrain.applyModel();
    // b.dxf has 2 · 2 squares and so 8 faces, while a.dxf has 2, so the number shows which of the
    // two files was read.
    EXPECT_EQ(shell.project->getTerrainModelPlanes().size(), 8u); // the faces of b.dxf

    // The first step reports a missing file and an unreadable one; neither lets the second step run.
    const std::pair<QString, QByteArray> failures[] = {{QStringLiteral("missing.dxf"), {}},
                                                       {QStringLiteral("broken.dxf"), "0\nSECTION\n2\n"}};
    for (const auto& [name, bytes] : failures) {
        const QString path = shell.files.filePath(name);
        if (!bytes.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        terrain.chooseModelFile(path.toStdWString());
        const QString message = firstStep(bench);
        EXPECT_FALSE(message.isEmpty()) << name.toStdString();
        // The exact text is checked only for the missing file; for the broken one it is enough
        // that something is reported.
        if (bytes.isEmpty()) {
            EXPECT_EQ(message, QStringLiteral("Файл: ") + path + QStringLiteral(" не найден!"));
        }
        EXPECT_FALSE(terrain.hasChosenLevels()) << name.toStdString();
    }
    // The faces of b.dxf are still there: a failed first step changes the chosen file but not the
    // model already loaded.
    EXPECT_EQ(shell.project->getTerrainModelPlanes().size(), 8u);
}

TEST(TerrainModel, AFailedSecondStepIsShownRestoresThePanelAndLeavesTheProjectAsItWas)
{
    TerrainShell shell;
    LoadBench bench(&shell.fixture().controller());
    DigitalModelController& terrain = bench.terrain();
    const QString path = writeTerrain(shell.files.filePath(QStringLiteral("t.dxf")), 2);
    terrain.chooseModelFile(path.toStdWString());
    firstStep(bench);
    bench.clickLevel(QString::fromStdWString(kRelief));

    // The exchange fails once the project holds the new model, when the canvas shows it.
    bench.canvas.failFit = true;
    // The text of the exception thrown in fitView reaches the user unchanged as the message.
    EXPECT_EQ(answerMessages([&] { terrain.applyModel(); }), QStringLiteral("Вид не построен"));
    EXPECT_FALSE(bench.progressPanel->isVisible());
    EXPECT_FALSE(terrain.isLoading());
    EXPECT_TRUE(shell.project->getTerrainModelEntities().empty());
    EXPECT_TRUE(shell.project->getTerrainModelPlanes().empty());
    EXPECT_TRUE(shell.project->getTerrainModelLevels().empty());
    EXPECT_TRUE(shell.project->getTerrainSectionViewRect().isEmpty());
    // The path was chosen before the exchange began, so it survives the rollback while the
    // records, faces, levels and view rectangle go back to empty.
    EXPECT_EQ(shell.project->getTerrainModelFile(), path.toStdWString());
    EXPECT_EQ(bench.fileLabel->toolTip(), path);
    // The failed exchange leaves no undo step, and neither does the choice of the file made
    // earlier in this test.
    EXPECT_FALSE(
        shell.fixture().controller().getUndoRedo()->canUndo(shell.fixture().controller().getViewState()));

    // The next load starts again with the first step and succeeds.
    EXPECT_FALSE(terrain.hasChosenLevels());
    // Cleared before the retry, since a successful load fits the view again.
    bench.canvas.failFit = false;
    EXPECT_EQ(firstStep(bench).toStdWString(), kChooseReliefLevelsMessage);
    bench.clickLevel(QString::fromStdWString(kRelief));
    terrain.applyModel();
    EXPECT_EQ(shell.project->getTerrainModelPlanes().size(), 8u);
}

TEST(TerrainModel, AbortingInstallsWhatWasReadWhileOnlyTheAbortButtonTakesInput)
{
    TerrainShell shell;
    LoadBench bench(&shell.fixture().controller());
    DigitalModelController& terrain = bench.terrain();
    // Leaves the panel ready for applyModel: file chosen, levels read, "Рельеф" ticked. It is
    // separate from load so that a test can set a timer between the ticking and the reading.
    const auto prepare = [&](const QString& name, int cells) {
        terrain.chooseModelFile(writeTerrain(shell.files.filePath(name), cells).toStdWString());
        firstStep(bench);
        bench.clickLevel(QString::fromStdWString(kRelief));
    };
    const auto load = [&](const QString& name, int cells) {
        prepare(name, cells);
        terrain.applyModel();
    };
    load(QStringLiteral("small.dxf"), 2);
    // Kept to be compared with the project after the undo.
    const TerrainPlaneList small = shell.project->getTerrainModelPlanes();
    ASSERT_EQ(small.size(), 8u);

    // While the large drawing is read: a click on the level list and the main window's menu is
    // dropped, the progress panel shows, and "Прервать" ends the reading.
    bool panelShown = false;
    QStringList rowsDuringLoad;
    // Prepared before the timer is set: the first step and the click handle events themselves and
    // could fire it too early. The 7200 faces keep the reading going long enough to be
    // interrupted.
    prepare(QStringLiteral("large.dxf"), 60);
    // Nothing handles events between this line and applyModel, so the callback runs inside the
    // reading, when applyModel lets events through.
    QTimer::singleShot(0, [&] {
        panelShown = bench.progressPanel->isVisible();
        // If this click got through, "Дороги" would gain a tick in the rows copied on the next
        // line.
        bench.clickLevel(QString::fromStdWString(kRoads));
        rowsDuringLoad = bench.levelRows();
        // The call only confirms that the click was sent. That the menu ignored it is seen after
        // the load, when no popup is open.
        EXPECT_TRUE(test::clickAt(shell.fixture().window()->menuBar(), QPoint(10, 5)));
        EXPECT_TRUE(test::click(bench.abortButton));
    });
    terrain.applyModel();
    EXPECT_TRUE(panelShown);
    EXPECT_EQ(rowsDuringLoad.filter(QStringLiteral(" +")),
              QStringList{QString::fromStdWString(kRelief) + " +"});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(bench.progressPanel->isVisible());
    // An aborted load still exchanges the model: the eight faces of small.dxf are gone, nothing
    // has taken their place, and the project names large.dxf. That makes it a step which can be
    // undone.
    EXPECT_TRUE(shell.project->getTerrainModelPlanes().empty());
    EXPECT_TRUE(shell.project->getTerrainModelEntities().empty());
    EXPECT_EQ(shell.project->getTerrainModelFile(),
              shell.files.filePath(QStringLiteral("large.dxf")).toStdWString());

    // Undo restores the model read before; the next load is not stopped by the old request.
    shell.undo();
    EXPECT_EQ(shell.project->getTerrainModelPlanes(), small);
    load(QStringLiteral("large.dxf"), 60);
    // The same file read to its end gives 60 · 60 · 2 = 7200 faces.
    EXPECT_EQ(shell.project->getTerrainModelPlanes().size(), 60u * 60u * 2u);
}

TEST(TerrainModel, AMessageShownWhileTheDrawingIsReadTakesTheUsersClickAndKey)
{
    TerrainShell shell;
    LoadBench bench(&shell.fixture().controller());
    DigitalModelController& terrain = bench.terrain();
    terrain.chooseModelFile(
        writeTerrain(shell.files.filePath(QStringLiteral("large.dxf")), 20).toStdWString());
    firstStep(bench);
    bench.clickLevel(QString::fromStdWString(kRelief));
    // Stays empty until the timer's callback has run, so the comparison below fails both when the
    // messages were not answered and when the callback did not run.
    std::optional<bool> answered;
    bool reading = false;
    QTimer::singleShot(0, [&] {
        reading = bench.progressPanel->isVisible();
        answered = messagesTakeAClickAndAKey(bench.progressPanel);
    });
    terrain.applyModel();
    EXPECT_TRUE(reading) << "the messages showed while the drawing was read";
    EXPECT_EQ(answered, std::optional(true));
    // 20 · 20 · 2 = 800 faces: the messages interrupted the reading without cutting it short.
    EXPECT_EQ(shell.project->getTerrainModelPlanes().size(), 20u * 20u * 2u)
        << "the load goes on after the answers";
}

// White and black records both take the colour that stands out: white over background 0, black
// over background 1. Other colours, here red, stay as they are.
TEST(TerrainModel, BlackAndWhiteSwapInTheRecordsByTheBackground)
{
    const SpacePoint white{1, 1, 1}, black{0, 0, 0}, red{1, 0, 0};
    struct Case
    {
        int background;
        SpacePoint whiteBecomes, blackBecomes;
    };
    for (const Case& c : {Case{0, white, white}, Case{1, black, black}}) {
        TerrainShell shell;
        ISettings& settings = *shell.fixture().controller().getSettings();
        // Put back at the end of the pass. The checks in between are EXPECTs, which do not return,
        // so a failed one does not skip that.
        const int before = settings.get(kBackgroundSection);
        settings.set(kBackgroundSection, c.background);
        GLObjectList records;
        for (const SpacePoint& colour : {white, black, red})
            records.push_back(makeRef<GLLineDB>(newId(), SpacePoint{1, 1, 0}, SpacePoint{2, 2, 0}, 1.0f,
                                                colour, kv::LineType::KeepsPattern, Id{}));
        // Records and background have to be in place before the bench is built, because the
        // recolouring is done while its constructor shows the model.
        shell.project->setTerrainModelEntities(records);
        shell.project->setTerrainModelPlanes({makeRef<GLPlaneDB>(
            newId(), SpacePoint{1, 1, 0}, SpacePoint{2, 1, 0}, SpacePoint{1, 2, 0}, black)});
        LoadBench bench(&shell.fixture().controller());
        EXPECT_EQ(bench.terrain().getModelChain()->size(), 3u);
        // The list held by the test shares its objects with the project, so the new colour is seen
        // here: the records themselves change, not just their views.
        EXPECT_TRUE(records[0]->getColor().equals(c.whiteBecomes)) << c.background;
        EXPECT_TRUE(records[1]->getColor().equals(c.blackBecomes)) << c.background;
        EXPECT_TRUE(records[2]->getColor().equals(red)) << c.background;
        EXPECT_TRUE(shell.project->getTerrainModelPlanes().front()->getColor().equals(c.blackBecomes));
        settings.set(kBackgroundSection, before);
    }
}

/// Lets long polylines report hits, as a profile controller does while a window is chosen.
class LongPolylinesHit : public ICheckDrawMode
{
public:
    // Every other kind of check is refused, and the id plays no part.
    bool checkDrawMode(DrawCheck check, const Id&) override { return check == DrawCheck::LongPolyline; }
};

TEST(ProfileDrawing, HoverHighlightsTheWholeBlockAndALeftClickPicksTheViewUnderThePointer)
{
    TerrainShell shell;
    // A level line of six points at height y, from x = 10 to x = 60.
    const auto polyline = [](float y, const Id& owner) {
        std::vector<SpacePoint> points;
        for (int i = 0; i < 6; ++i)
            points.push_back({10.0f + 10 * i, y, 0});
        return makeRef<GLPolyLineDB>(newId(), points, SpacePoint{1, 0, 0}, 1.0f, false,
                                     kv::LineType::KeepsPattern, owner);
    };
    const Id blockId = newId();
    const auto top = polyline(50, blockId), bottom = polyline(40, blockId), apart = polyline(10, Id{});
    // The block holds the lines at 50 and 40 and they carry its id as owner; the line at 10 stands
    // alone with an empty owner id.
    shell.project->setProfileEntities(
        {makeRef<GLBlockDB>(blockId, GLObjectList{top, bottom}, Id{}, L"Окно"), apart});
    TerrainCanvas canvas(&shell.fixture().controller(), KV_Modes::LongitudinalProfile);
    LongPolylinesHit checker;
    canvas.terrain.setDrawModeChecker(&checker);
    CanvasWidget widget(&canvas);
    widget.resize(300, 200);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    canvas.fitView();
    DigitalModelController& terrain = canvas.terrain;
    // The block has no view of its own: its two lines and the separate one make three.
    ASSERT_EQ(terrain.getModelChain()->size(), 3u);
    // A line inside a block leads to the block's id, a line without one to the empty id.
    EXPECT_EQ(terrain.findRecordId(bottom->getId()), blockId);
    EXPECT_EQ(terrain.findRecordId(apart->getId()), Id{});

    // The position is in drawing coordinates: (25, 50) lies on the upper line, between its points
    // at 20 and 30. No event is passed, so the handler has to work from the position and the flag
    // alone.
    terrain.mouseMoveEvent(nullptr, {25, 50}, true);
    ASSERT_NE(terrain.getHoveredView(), nullptr);
    EXPECT_EQ(terrain.getHoveredView()->object(), top.get());
    EXPECT_TRUE(top->isHighlighted());
    // Only the upper line is under the pointer; the lower one is highlighted because it belongs to
    // the same block.
    EXPECT_TRUE(bottom->isHighlighted());
    EXPECT_FALSE(apart->isHighlighted());

    // The press has no useful position, so what is picked follows from the preceding
    // mouseMoveEvent.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    terrain.mousePressEvent(&press);
    EXPECT_TRUE(terrain.wasClickHandled());
    EXPECT_TRUE(top->isPicked());
    // Reading the picked id also clears the pick, so the flag has to be checked before this call
    // and is false after it.
    EXPECT_EQ(terrain.getPickedId(), top->getId());
    EXPECT_FALSE(top->isPicked());

    // Off the block every highlight goes; an inactive canvas hovers nothing.
    terrain.mouseMoveEvent(nullptr, {25, 25}, true);
    EXPECT_EQ(terrain.getHoveredView(), nullptr);
    EXPECT_FALSE(top->isHighlighted());
    EXPECT_FALSE(bottom->isHighlighted());
    // This position lies exactly on the separate line, so only the false flag keeps it from being
    // hovered.
    terrain.mouseMoveEvent(nullptr, {25, 10}, false);
    EXPECT_EQ(terrain.getHoveredView(), nullptr);
    EXPECT_FALSE(apart->isHighlighted());
}

// calcEntitiesRect is static, so the cases need neither a shell nor a canvas.
TEST(TerrainModel, TheTerrainsExtentLeavesOutCoordinatesOfZeroAndBelowAProfilesCountsAllAndBothGrowByATenth)
{
    const auto line = [](SpacePoint a, SpacePoint b) -> Ref<GLObjectDB> {
        return makeRef<GLLineDB>(newId(), a, b, 1.0f, SpacePoint{}, kv::LineType::KeepsPattern, Id{});
    };
    struct Case
    {
        const char* name;
        GLObjectList records;
        // Given as x, y, width and height with the margin included. The line from (100, 200) to
        // (200, 400) is 100 by 200, a tenth is 10 and 20, so the result is 90, 180, 120, 240.
        PlaneRect expected;
        // When set, coordinates of zero and below count too: x from -100 to 200 is 300 wide, and
        // with 30 on each side it becomes -130 and 360.
        bool anywhere = false; // a profile drawing
    };
    // Coordinates are dropped one by one, not point by point: of (-100, 200) the y still counts,
    // and of (200, -400) the x. If none is left, the rectangle is all zeros. A text counts by its
    // position alone, without its height.
    const Case cases[] = {
        {"nothing", {}, {0, 0, 0, 0}},
        {"all negative", {line({-5, -5, 0}, {-1, -2, 0})}, {0, 0, 0, 0}},
        {"a line", {line({100, 200, 0}, {200, 400, 0})}, {90, 180, 120, 240}},
        {"negative ends left out",
         {line({-100, 200, 0}, {200, -400, 0}), line({100, 300, 0}, {100, 300, 0})},
         {90, 190, 120, 120}},
        {"a profile's negative ends count",
         {line({-100, 200, 0}, {200, -400, 0})},
         {-130, -460, 360, 720},
         true},
        {"a block's records",
         {makeRef<GLBlockDB>(newId(), GLObjectList{line({10, 10, 0}, {20, 20, 0})}, Id{}, L"B")},
         {9, 9, 12, 12}},
        {"texts, circles and splines by their places",
         {makeRef<GLTextDB>(newId(), L"т", SpacePoint{50, 60, 0}, 2.5f, SpacePoint{}, 0.0f, Id{}),
          makeRef<GLSplineDB>(newId(), std::vector<float>{150, -3}, std::vector<float>{160, 0},
                              std::vector<float>{}, SpacePoint{}, kv::LineType::KeepsPattern, 1.0f, Id{})},
         {40, 50, 120, 120}},
    };
    for (const Case& c : cases) {
        const PlaneRect rect = DigitalModelController::calcEntitiesRect(c.records, c.anywhere);
        EXPECT_NEAR(rect.getX(), c.expected.getX(), 1e-3) << c.name;
        EXPECT_NEAR(rect.getY(), c.expected.getY(), 1e-3) << c.name;
        EXPECT_NEAR(rect.getWidth(), c.expected.getWidth(), 1e-3) << c.name;
        EXPECT_NEAR(rect.getHeight(), c.expected.getHeight(), 1e-3) << c.name;
    }
}

} // namespace
} // namespace kv::test
