#pragma once

#include "cad/cad_read_controller.h"
#include "geology/section/profile_calculation.h"
#include "plugins/crossview/modes/section_common_controller.h"
#include "plugins/crossview/profiles/profile_common_controller.h"
#include "plugins/crossview/profiles/profile_items.h"
#include "plugins/crossview/terrain/digital_model_controller.h"
#include "ui/views/check_draw_mode.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QKeyEvent;
class QModelIndex;
class QOpenGLWidget;
class QPoint;
class QToolBar;
class QWheelEvent;

namespace kv {

class ProfileInformWidget;

/// What the profile canvas waits for: nothing, a pick for the grid rows of one role (a window's
/// name among them), or the picket under the pointer read out beside it.
struct ProfilePick
{
    enum class Kind {
        None,
        Row,
        Readout
    };

    Kind kind = Kind::None;
    /// The role of the rows that wait, for `Kind::Row`.
    ProfileRole role = ProfileRole::Clear;

    static constexpr ProfilePick forRows(ProfileRole role) { return {Kind::Row, role}; }
    static constexpr ProfilePick readout() { return {Kind::Readout}; }

    constexpr bool waits() const { return kind != Kind::None; }
    constexpr bool isFor(ProfileRole wanted) const { return kind == Kind::Row && role == wanted; }
    friend constexpr bool operator==(const ProfilePick&, const ProfilePick&) = default;
};

/// Where a profile mode keeps its drawing, records and view in the project, and how the two modes
/// differ. One controller serves both with one of the two tables.
struct ProfileModeTraits
{
    KV_Modes mode;
    /// The title of its questions ("Продольный профиль"); messages are titled by the mode's code.
    const std::wstring* questionTitle;
    /// The caption of the records' dock.
    const std::wstring* recordsCaption;
    /// Windows with breaks and the picket readout (the longitudinal profile), else cross profiles
    /// with their tick boxes.
    bool breaks;
    /// The rows and links of a new record.
    ProfileItemTree (*makeItems)();

    const InformRecordList& (IDBProject::*records)() const;
    void (IDBProject::*setRecords)(const InformRecordList&);
    void (IDBProject::*addRecord)(const Ref<InformRecord>&);
    void (IDBProject::*clearRecords)();
    const GLObjectList& (IDBProject::*entities)() const;
    void (IDBProject::*setEntities)(const GLObjectList&);
    const std::wstring& (IDBProject::*file)() const;
    void (IDBProject::*setFile)(const std::wstring&);
    const std::wstring& (IDBProject::*geologyFile)() const;
    void (IDBProject::*setGeologyFile)(const std::wstring&);
    const PlaneRect& (IDBProject::*viewRect)() const;
    void (IDBProject::*setViewRect)(const PlaneRect&);
    const PlanePoint& (IDBProject::*viewOffset)() const;
    void (IDBProject::*setViewOffset)(const PlanePoint&);
    const int& (IDBProject::*zoom)() const;
    void (IDBProject::*setZoom)(int);
};

extern const ProfileModeTraits kLongitudinalProfileTraits;
extern const ProfileModeTraits kCrossProfileTraits;

/// The controller of a profile tab of the section module. The user loads a road or terrain
/// profile drawing, marks its windows (longitudinal) or cross profiles as informational records,
/// binds each record's rows to the drawing's texts, points and curves with the mouse, places the
/// project's excavations as wells and has the geology drawn into a copy of a drawing. The records
/// live in the project; loading a drawing and adding or deleting a record or break are undoable
/// commands, which keep working after the module closes and is opened again.
///
/// `SectionProfileController` (mode 14) and `SectionProfileCrossController` (mode 15) are this
/// class with their table; the operations of one mode only do nothing in the other.
class ProfileModeController : public SectionCommonController,
                              public SectionProfileCommonController,
                              public DigitalModelOwner,
                              public ICheckDrawMode
{
public:
    ProfileModeController(IKelvoraController* controller, const ProfileModeTraits& traits);
    ~ProfileModeController() override;

    const ProfileModeTraits& traits() const { return traits_; }
    DigitalModelController* digitalModel() const { return model_.get(); }

    // SectionCommonController.

    void drawScene() override;
    void refresh(int fit) override;
    QWidget* getStatusPanel() const override { return statusWidget_; }
    QWidget* getRollPanel() const override { return roll_; }
    QWidget* getMainPanel() const override { return panelWidget_; }
    /// Clears the offsets and fits the view to the loaded drawing; the zoom step becomes 0.
    void fitView() override;
    /// The profiles write through `writeGeology`.
    std::wstring generateDrawing(SectionCalculation&, ColumnCalcController*) override { return {}; }
    void setCurrentName(const QString& name) override;

    // The property grid's hooks: the pick protocol.

    void setModified(bool modified) override;
    QStringList getEditorChoices(const QModelIndex& index) override;
    bool setItemValue(const QModelIndex& index, const std::wstring& text) override;
    bool isEditable() override;
    void itemClicked(const QModelIndex& index) override;
    void itemActivated(const QModelIndex& index) override;
    /// The row made current by the mouse or the keys waits for the pick, as a click on it does.
    void currentItemChanged(const QModelIndex& index) override;
    void choiceActivated(const QModelIndex& index, int position) override;

    // ICheckDrawMode: which entities a view may report for the row waiting for a pick.
    bool checkDrawMode(DrawCheck check, const Id& itemId) override;

    // SectionProfileCommonController.
    void refreshCurrentRow() override;

    // Records.

    /// "Создать информационную запись": an unnamed record, then naming starts.
    void addInformRecord();
    void deleteInformRecord();
    /// Longitudinal: "Создать сброс профиля" / "Удалить сброс профиля" on the selected window.
    void addBreak();
    void deleteBreak();
    /// The breaks renamed after their places, from "Сброс: 0".
    static InformRecordList renumberBreaks(const InformRecordList& breaks);
    /// Cross: the tick of every record.
    void setAllRecordsTicked(bool ticked);
    /// Cross: a click selects the record's entities on the drawing.
    void selectRecord(const QModelIndex& index);
    void showProfileProperties(const QModelIndex& index);
    /// A double click on a window starts naming it from a picked text.
    void showRecordText(const QModelIndex& index);
    /// A press on the canvas while naming: the picked text names the window, unless another record
    /// shows that very text.
    void updateWindowRecordItem(const QModelIndex& index);

    // The record tree of the list model.

    const InformRecordList& getRecords() const;
    int getRowCount(const QModelIndex& index) const;
    std::wstring getRowText(const QModelIndex& index) const;
    int getRecordRow(const InformRecord* record) const;
    InformRecord* findParentRecord(const Id& id) const;
    InformRecordList findChildRecords(const Id& id) const;
    /// The default window tree, shown while the project has no record.
    const PropertyGridItemList& getDefaultItems() const { return defaultItems_; }
    /// The record of a row of the list; null for an invalid index.
    static InformRecord* recordOf(const QModelIndex& index);
    /// The record of the list's current row; null without one.
    InformRecord* currentRecord() const;
    /// The row of `record` in the list model; invalid when it is not listed.
    QModelIndex indexOfRecord(const InformRecord* record) const;

    // What the record commands show after they change the records.

    /// The list shown again with `current` as its current row and its rows in the grid (none: the
    /// default tree), its entities marked and the record actions following it.
    void showRecordChange(InformRecord* current);
    /// The wells bound to the break itself lose their pick and selection.
    void unmarkFaultWells(const InformRecord& fault);
    /// After an exchange of the drawing: `path` is the chosen drawing again and the view is fitted.
    void showExchangedDrawing(const std::wstring& path);

    // The canvas.

    void initializeGL() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event);
    void keyReleaseEvent(QKeyEvent* event);
    void redrawModel();
    void refreshView();
    void zoomToExtents();
    /// No pick waits and the hint is hidden.
    void hideHint();
    ProfilePick getPickState() const { return pick_; }

    // Tool bars and menus.

    void buildToolBar(QToolBar* toolBar);
    void buildRecordToolBar(QToolBar* toolBar);
    void showTabMenu(QWidget* parent, const QPoint& globalPosition);
    void showRecordMenu(QWidget* parent, const QPoint& globalPosition);

    // Widgets the panels hand over.

    /// The canvas; also makes the hidden hint on it.
    void attachCanvas(QOpenGLWidget* canvas);
    void attachRoll(QWidget* roll) { roll_ = roll; }
    void attachListView(QAbstractItemView* view);
    void setListModel(QAbstractItemModel* model) { listModel_ = model; }
    void setGridView(QTreeView* view);
    void setStatusWidget(QWidget* widget) { statusWidget_ = widget; }
    void setPanelWidget(QWidget* widget) { panelWidget_ = widget; }
    void setLoadButton(QPushButton* button) { loadButton_ = button; }
    void setProfileFileButton(QPushButton* button) { profileFileButton_ = button; }
    void setGeologyFileButton(QPushButton* button) { geologyFileButton_ = button; }
    void setProgressGroup(QWidget* group) { progressGroup_ = group; }
    void setProgressBars(QProgressBar* references, QProgressBar* parts);
    void setStatusLabel(QLabel* label) { statusLabel_ = label; }
    void setProfileFileLabel(QLabel* label);
    void setGeologyFileLabel(QLabel* label);
    /// Connects the side panel's project panel to its information panel and fills its points.
    void initInfoPanel();

    // The drawing and the geology.

    /// Asks for the profile drawing; its path is stored only when a load of it completes.
    void chooseProfileFile();
    /// Asks for the drawing that receives the geology and stores its path.
    void chooseGeologyFile();
    /// Takes `path` as the chosen drawing, as the dialog does.
    void chooseProfilePath(const std::wstring& path);
    void chooseGeologyPath(const std::wstring& path);
    /// Reads the chosen drawing's blocks and exchanges the project's drawing for them as one
    /// undoable command, which also clears the mode's records. A stopped or failed load changes
    /// nothing and adds no undo step.
    void loadProfileDrawing();
    /// "Прервать": the read under way stops at its next entity.
    void requestStop();
    bool isLoading() const { return loading_; }
    /// Places the wells of the points on the drawing.
    void placeBoreholes(const std::vector<std::wstring>& points);
    /// Checks the records, calculates the geology and draws it into a copy of the geology drawing.
    void writeGeology();

private:
    // The pick protocol and the view (profile_picking.cpp).

    /// The profile row of the grid at `index`; null for any other.
    static ProfilePropertyGridItem* profileRowAt(const QModelIndex& index);
    ProfilePropertyGridItem* currentGridRow() const;
    /// The hint of `pick` on the hint widget; leaving the borehole pick forgets the hovered well.
    void setPickState(ProfilePick pick);
    /// No pick waits and the hint is hidden, without handling pending events: the grid's move of
    /// its current row is still under way.
    void endPick();
    /// The row and what was picked for it, as a confirmed pick or the clear button hands them over.
    struct RowPick;
    /// Binds an unbound row from the pick and unbinds a bound one. False when the pick goes on: the
    /// row is as it was (nothing usable was picked) or waits for a second text (scales).
    bool bindRow(const RowPick& pick);
    bool bindCurve(const RowPick& pick);
    bool bindPicketText(const RowPick& pick);
    bool bindElevationText(const RowPick& pick);
    bool bindCoordinate(const RowPick& pick);
    bool bindScale(const RowPick& pick);
    /// Adds the well under the pointer; the pick goes on with the next well.
    void bindBorehole(ProfilePropertyGridItem& row);
    void clearBoreholes(ProfilePropertyGridItem& row);
    /// The top-level block that holds `id`, or `id` itself when it names one.
    Id blockOf(const Id& id) const;
    /// Ends a pick: the grid shows the row's new value, no pick waits and the hint is hidden.
    void finishPick();
    void refreshGrid();
    void warn(const std::wstring& text) const;

    // Loading and the geology (profile_loading.cpp).

    /// Shows `path` in `label`, shortened in its middle, with the whole path as its tool tip.
    static void showPath(QLabel* label, const std::wstring& path, bool withToolTip);
    /// The steps of a load that may fail; the exchange of the drawings is the last of them.
    void readAndExchangeDrawing();
    void setLoadPanelBusy(bool busy);
    /// A calculation over the project and the settings as they are now.
    ProfileCalculation& renewCalculation();

    /// True while the grid's activation comes from a press on the canvas: only then does an empty
    /// pick count as no pick at all, so the row stays as it was.
    bool pressActivation_ = false;
    bool stopRequested_ = false;

    const ProfileModeTraits& traits_;
    std::unique_ptr<DigitalModelController> model_;
    std::unique_ptr<CADLoadModelController> modelReader_;
    std::unique_ptr<ProfileCalculation> calc_;
    std::unique_ptr<BoreholeLogs> logs_;
    LayerCaseDispatcher dispatcher_;

    QPointer<QAction> addRecordAction_;
    QPointer<QAction> deleteRecordAction_;
    QPointer<QAction> addBreakAction_;
    QPointer<QAction> deleteBreakAction_;
    QPointer<QAction> tickAllAction_;
    QPointer<QAction> fitAction_;
    QPointer<QAction> frameAction_;
    QPointer<QAction> readoutAction_;
    QPointer<QAction> placeAction_;
    QPointer<QAction> writeAction_;

    QPointer<QPushButton> loadButton_;
    QPointer<QPushButton> profileFileButton_;
    QPointer<QPushButton> geologyFileButton_;
    QPointer<QWidget> progressGroup_;
    QPointer<QProgressBar> referenceBar_;
    QPointer<QProgressBar> partBar_;
    QPointer<QLabel> statusLabel_;
    QPointer<QLabel> profileFileLabel_;
    QPointer<QLabel> geologyFileLabel_;
    QPointer<QWidget> statusWidget_;
    QPointer<QWidget> panelWidget_;
    QPointer<QWidget> roll_;
    QPointer<QAbstractItemModel> listModel_;
    QPointer<QAbstractItemView> listView_;
    QPointer<QTreeView> gridView_;
    QPointer<QOpenGLWidget> canvas_;
    QPointer<ProfileInformWidget> hintWidget_;

    std::wstring currentPointName_;
    int zoomStep_ = 0;
    PropertyGridItemList defaultItems_;
    ProfilePick pick_;
    std::wstring profileFile_;
    bool loading_ = false;
    /// The widget that had the focus when a load disabled its buttons, and gets it back: otherwise
    /// the focus passes on to a layer name, all of it selected for the next key to replace.
    QPointer<QWidget> focusBeforeLoad_;

    // The records and their actions (profile_controller.cpp).

    /// The record actions enabled as the selected record allows.
    void updateRecordActions(const InformRecord* current);
    /// What the list shows for a record: a break's name, a window's picked text or "Новая запись".
    std::wstring recordText(const InformRecord& record) const;
    /// No pick waiting and the hint hidden, as the commands need it.
    void endPickQuietly();
    /// Every record of the list shows its breaks.
    void expandList();
    /// The grid shows the record's rows, or the default tree without one.
    void showRecordRows(const InformRecord* record);
    /// Whether another record of the list shows the text `name`.
    bool isNameTaken(const std::wstring& name, const InformRecord* except) const;
    bool askQuestion(const std::wstring& question) const;
    void execute(Ref<MUndoRedoCommand> command);
    /// Runs an action; a failure is shown with the mode's code.
    void guarded(const std::function<void()>& action) const;

    /// Where this mode's commands find this controller.
    std::shared_ptr<ProfileModeController*> slot_;
};

/// The longitudinal profile (mode 14).
class SectionProfileController : public ProfileModeController
{
public:
    explicit SectionProfileController(IKelvoraController* controller)
        : ProfileModeController(controller, kLongitudinalProfileTraits)
    {}
};

/// The cross profiles (mode 15).
class SectionProfileCrossController : public ProfileModeController
{
public:
    explicit SectionProfileCrossController(IKelvoraController* controller)
        : ProfileModeController(controller, kCrossProfileTraits)
    {}
};

} // namespace kv
