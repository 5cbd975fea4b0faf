#pragma once

#include "base/command.h"
#include "base/geometry.h"
#include "cad/cad_read_controller.h"
#include "constants/codes.h"
#include "model/project/project_records.h"
#include "ui/canvas/chain_display_lists.h"
#include "ui/views/check_draw_mode.h"
#include "ui/views/draw_chain.h"
#include "ui/views/outline_font.h"

#include <QLabel>
#include <QOpenGLWidget>
#include <QPointer>
#include <QProgressBar>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QModelIndex;
class QMouseEvent;
class QStandardItem;
class QStandardItemModel;

namespace kv {

class IKelvoraController;
class ISettings;
class KVView;
class KVWidget;
class ViewCanvasController;
struct IDBProject;

/// What the terrain part asks of the mode controller that holds it.
class DigitalModelOwner
{
public:
    virtual ~DigitalModelOwner() = default;
    /// Builds the canvas's views again (`DigitalModelController::calcModelExtents`), fits the view
    /// to them and repaints.
    virtual void fitView() = 0;
};

/// The drawing a section mode shows under its sections: the terrain model in mode 13, the
/// longitudinal and cross profile drawings in modes 14 and 15 (their records come from the
/// project; no other mode has one). It keeps the views of the drawing's records and of the
/// terrain's faces, works out the rectangle the canvas shows and draws them through display lists
/// compiled once a change, so a terrain of many thousand faces costs one call a list a frame.
///
/// In mode 13 it loads a terrain model in two steps: the first opens the chosen drawing and lists
/// its levels (layers), the user ticks the levels the relief lies on, and the second reads the
/// drawing and puts the model into the project as one undoable exchange. The second step runs only
/// after the first has succeeded for the file chosen now; a failure of either is shown and leaves
/// the project as it was. While the drawing is read, only "Прервать" takes input.
///
/// In modes 14 and 15 it highlights the block under the pointer and picks a view on a left click.
class DigitalModelController : public CheckDrawModeController
{
public:
    /// Builds the chains at once; the text views appear once the canvas has its font lists.
    DigitalModelController(const KV_Modes& mode, DigitalModelOwner* owner, IKelvoraController* controller);
    ~DigitalModelController() override;
    DigitalModelController(const DigitalModelController&) = delete;
    DigitalModelController& operator=(const DigitalModelController&) = delete;

    // What the panels and the mode controller hand over once they exist.

    /// Parent of the messages; its `signalUpdateMenus` follows every load.
    void setSectionWidget(KVWidget* widget) { sectionWidget_ = widget; }
    /// The canvas: repainted after changes; its context holds the display lists.
    void setCanvas(QOpenGLWidget* canvas);
    /// Shown while the drawing is read; it holds the progress bar and "Прервать", the only input
    /// taken meanwhile.
    void setProgressPanel(QWidget* panel) { progressPanel_ = panel; }
    void setProgressBar(QProgressBar* bar) { progressBar_ = bar; }
    /// The canvas's font lists and glyph metrics, which text views need; given once its context exists.
    void setFontListBase(unsigned base) { fontListBase_ = base; }
    void setOwnerData(const GlyphMetrics* metrics) { glyphMetrics_ = metrics; }
    /// What the views of polylines and texts ask before they report a hit; this object (which
    /// answers false to every question) until a profile controller gives its own. Takes effect
    /// when the views are built again.
    void setDrawModeChecker(ICheckDrawMode* checker) { checker_ = checker; }
    /// Shows the drawing path of the mode in `label`, shortened in its middle.
    void setFileLabel(QLabel* label);

    // The drawing path.

    /// Shows `path` in the file label, with the whole path as its tool tip.
    void setModelFileName(const std::wstring& path);
    void setPreviousFileName(const std::wstring& path) { previousFileName_ = path; }
    const std::wstring& getModelFileName() const { return fileName_; }
    /// The drawing path of the mode as the project holds it; empty in a mode without a drawing.
    std::wstring getModelFilePath() const;
    /// The path shown, empty while there is none: the load button is enabled when it is not empty.
    std::wstring getModelName() const;

    // Loading (mode 13).

    /// Asks for a drawing ("*.dxf" or "*.dwg") and stores its path in the project as chosen; a new
    /// file makes the next load start with the first step. True when a file was chosen or a name
    /// was there before.
    bool openModelFile();
    /// Takes `path` as the file chosen, as `openModelFile` does after its dialog.
    void chooseModelFile(const std::wstring& path);
    /// The first step has listed the levels of the current file and some level is ticked: the load button
    /// runs the second step (`applyModel`), else the first (`loadModel`).
    bool hasChosenLevels() const;
    /// The first step has listed the levels of the current file: they wait to be ticked.
    bool hasListedLevels() const;
    /// Where the current file is read from: a relative path is taken from the project's folder.
    std::wstring drawingPath() const;
    /// The first step: opens the current file, refuses a drawing with add-on objects and lists its
    /// levels unticked. A failure is shown; the next click runs the first step again.
    void loadModel();
    /// A click on a level row toggles its tick.
    void selectLayerByIndex(const QModelIndex& index);
    /// The second step: reads the drawing with the ticked levels as the relief's and exchanges the
    /// project's model for it as one undoable command. A failure is shown, the progress panel
    /// hidden and the project left unchanged; the next click runs the first step.
    void applyModel();
    /// "Прервать": the reading under way stops at its next entity; what was read is installed.
    void abortLoading();
    /// True while the second step reads the drawing.
    bool isLoading() const { return loading_; }

    /// The level rows, refilled from the project's levels (ticked: the relief's); a load then starts
    /// with the first step.
    QStandardItemModel* refillLayerModel();
    QStandardItemModel* getLayerModel() const { return levelModel_.get(); }
    /// The ticked level names, in row order.
    std::vector<std::wstring> tickedLevels() const;

    // Views and drawing.

    /// Builds the views again and returns the rectangle to show: the records' extent enlarged by a
    /// tenth on every side when `fitToModel` or no view is stored, else the stored view.
    PlaneRect calcModelExtents(bool fitToModel);
    /// Builds the views of the records and of the faces again, and shows the drawing path.
    void rebuildViews();
    /// The view the project keeps for the mode; empty where none is kept.
    PlaneRect storedView() const;
    /// The box of the mode's records and of the terrain's faces, counted as `calcEntitiesRect`
    /// counts them but not enlarged; none while they give no coordinate on either axis.
    std::optional<PlaneRect> drawingExtent() const;
    /// The extent of the records' coordinates, enlarged by a tenth on every side. The terrain counts
    /// only coordinates above 0; a profile drawing may lie anywhere, so `anywhere` counts them all.
    static PlaneRect calcEntitiesRect(const GLObjectList& records, bool anywhere = false);
    /// Draws the records' views (`drawModel`) or the faces' (`drawOverlay`) on `canvas`, from its paint.
    void drawModel(const ViewCanvasController& canvas);
    void drawOverlay(const ViewCanvasController& canvas);
    const DrawChain* getModelChain() const { return modelChain_.get(); }
    const DrawChain* getPlaneChain() const { return planeChain_.get(); }
    /// Frees the display lists while the canvas's context is current (before the canvas goes).
    void releaseDisplayLists();

    // Hover and pick (modes 14 and 15).

    void mouseMoveEvent(QMouseEvent* event, const PlanePoint& point, bool picking);
    void mousePressEvent(QMouseEvent* event);
    /// The hovered view's record id with its highlight and pick cleared; the null id without one.
    Id getPickedId();
    /// The owner id of the first block whose entities hold a record with `id`; the null id when none.
    Id findRecordId(const Id& id) const;
    KVView* getHoveredView() const { return hoveredView_; }
    /// Takes the highlight off the hovered view and its block, and forgets it.
    void forgetHoveredView();
    bool wasClickHandled() const { return clickHandled_; }

    KV_Modes getMode() const { return mode_; }
    DigitalModelOwner* getOwner() const { return owner_; }

private:
    const GLObjectList& modeRecords() const;
    void buildModelChain();
    void buildPlaneChain();
    void releaseChains();
    /// Black shown white on a black background, white shown black on any other: the record itself
    /// changes.
    void adaptColorToBackground(GLObjectDB& record) const;
    void fillLevelModel(const TerrainLevelTable& levels);
    void showFileName();
    void showWarning(const std::wstring& text) const;
    void forgetOpenedDrawing();
    /// The steps of the second step that may fail; the exchange is the last of them.
    void readAndExchangeModel();
    void highlightBlock(const Id& id, bool on);
    bool isProfileMode() const;
    /// Polylines show their record's state in their colour; the lists are compiled again.
    void showStates();
    void repaint();

    IDBProject* project_ = nullptr;
    ISettings* settings_ = nullptr;
    IKelvoraController* controller_ = nullptr;
    DigitalModelOwner* owner_ = nullptr;
    KV_Modes mode_;
    KVWidget* sectionWidget_ = nullptr;
    QPointer<QOpenGLWidget> canvas_;
    std::unique_ptr<QStandardItemModel> levelModel_;
    QPointer<QLabel> fileLabel_;
    std::unique_ptr<CADLoadModelController> reader_;
    QPointer<QWidget> progressPanel_;
    QPointer<QProgressBar> progressBar_;
    /// The drawing the first step opened: the path as shown and where it was found.
    struct OpenedDrawing
    {
        std::wstring name;
        std::wstring path;
    };
    /// The levels of the drawing opened by the first step (key 0), and that file; the second step
    /// runs only while it is the current file.
    LayerGroups drawingLevels_;
    std::optional<OpenedDrawing> opened_;
    Ref<DrawChain> modelChain_;
    Ref<DrawChain> planeChain_;
    ChainDisplayLists modelLists_;
    ChainDisplayLists planeLists_;
    ICheckDrawMode* checker_ = nullptr;
    unsigned fontListBase_ = 0;
    const GlyphMetrics* glyphMetrics_ = nullptr;
    std::wstring fileName_;
    std::wstring previousFileName_;
    KVView* hoveredView_ = nullptr;
    bool clickHandled_ = false;
    bool loading_ = false;
    /// What the commands of this controller reach it by; it is cleared when the controller goes,
    /// so that an exchange undone later changes only the project.
    std::shared_ptr<DigitalModelController*> self_;
};

/// The exchange of the project's terrain model (records, faces, levels, drawing path and view) for
/// another, undone and redone as one edit. It owns the records of the model that is not in the
/// project: the undo service drops it with them.
class SwapDigitModelCommand : public MUndoRedoCommand
{
public:
    struct Model
    {
        GLObjectList entities;
        TerrainPlaneList planes;
        TerrainLevelTable levels;
        std::wstring path;
        PlaneRect viewRect;
    };

    /// Created applied: `newModel` is what the first redo puts into the project.
    SwapDigitModelCommand(std::weak_ptr<DigitalModelController*> terrain, IDBProject* project, Model oldModel,
                          Model newModel);

    void redo() override;
    void undo() override;
    bool isApplied() const { return applied_; }

private:
    /// Puts `to` into the project in place of `from` and shows it; a failure to show it puts back
    /// what the project held and passes on.
    void exchange(const Model& to, const Model& from);
    void store(const Model& model);
    void show(const Model& model, const std::wstring& previousPath);

    std::weak_ptr<DigitalModelController*> terrain_;
    IDBProject* project_ = nullptr;
    bool applied_ = true;
    Model old_;
    Model new_;
};

} // namespace kv
