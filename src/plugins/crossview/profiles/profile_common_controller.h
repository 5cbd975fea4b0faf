#pragma once

#include "base/geometry.h"
#include "base/id.h"
#include "base/mobject.h"
#include "constants/codes.h"
#include "geology/section/profile_calculation.h"
#include "geology/section/profile_entries.h"
#include "model/entities/gl_well.h"
#include "model/profiles/inform_record.h"
#include "model/profiles/inform_record_reader.h"
#include "ui/canvas/chain_display_lists.h"
#include "ui/views/draw_chain.h"

#include <QAbstractItemView>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QMouseEvent;
class QWidget;

namespace kv {

class GLBlockDB;
class GLObjectDB;
class IKelvoraController;
class KVView;
class OpenGLController;
class ViewCanvasController;
struct GlyphMetrics;
struct IDBProject;

/// One well to place: a point of the project and its columns as the profile calculation gave them
/// (empty maps for a point that got no column).
struct WellSource
{
    std::wstring pointName;
    WellLayerColumn layers;
    WellFillColumn fills;
};

/// What the two profile modes (14 the longitudinal profile, 15 the cross profiles) share and that
/// does not depend on the mode: the wells placed on the loaded profile drawing with their hover and
/// picks, the selection marks of the drawing's blocks and of the wells of the record shown, the
/// excavation lists the geology write needs, and the texts the grid and the lists show for profile
/// rows. The mode chooses which of the project's two profile stores every operation reads.
class SectionProfileCommonController
{
public:
    SectionProfileCommonController(IKelvoraController* controller, const KV_Modes& mode);
    virtual ~SectionProfileCommonController();
    SectionProfileCommonController(const SectionProfileCommonController&) = delete;
    SectionProfileCommonController& operator=(const SectionProfileCommonController&) = delete;

    /// Reports the current row of the profile list as changed to its model.
    virtual void refreshCurrentRow() = 0;

    // What the mode controller hands over once it exists.

    /// The canvas's font lists and glyph metrics, which the well views need.
    void setFontListBase(unsigned base) { fontListBase_ = base; }
    void setViewOwner(const GlyphMetrics* metrics) { viewOwner_ = metrics; }
    /// Repainted after every change of the marks.
    void setCanvas(QWidget* canvas) { canvas_ = canvas; }
    /// Maps the pointer to drawing coordinates for the hover.
    void setCanvasView(ViewCanvasController* view) { canvasView_ = view; }
    /// Its current row is the current record; the reader reads it too.
    void setListView(QAbstractItemView* view);

    InformRecordReader* getInformReader() const { return reader_.get(); }
    KVView* getHoveredView() const { return hoveredView_; }
    void clearHoveredView();

    // Wells.

    void appendWell(Ref<GLWellDB> well) { wells_.push_back(std::move(well)); }
    void releaseWells();
    void rebuildWellViews();
    void drawWellViews(const ViewCanvasController& canvas);
    /// Frees the wells' display lists while the canvas's context is current.
    void releaseWellLists();
    void clearWellsPicked();
    void clearWellsSelected();
    /// The names of the wells with a picked record, in placing order, each once.
    std::vector<std::wstring> collectPickedWellNames() const;
    /// One source a point of the project, the columns of `wells` for the points that have them.
    std::vector<WellSource> collectWellSources(const ProfileWells& wells) const;
    /// Places a well for every source (picked again when its name was picked before) in place of
    /// the wells before; the hover is forgotten with the views it pointed to.
    void placeWells(const std::vector<WellSource>& sources, const std::vector<std::wstring>& pickedNames);
    const std::vector<Ref<GLWellDB>>& getWells() const { return wells_; }
    /// The mouse move while the wells are being picked highlights the well under the pointer.
    void hoverWell(QMouseEvent* event, bool pickingWells);
    /// The press: the hovered well's selection and pick are inverted.
    void toggleHoveredWell();

    // Excavation lists of records.

    /// The excavations bound to a break (its row of role 18). Every window names its breaks from
    /// "Сброс: 0", so a break is known by itself and never by its name.
    std::vector<std::wstring> findAttachedBoreholeNames(const InformRecord& fault) const;
    /// The excavations of each record's row of role 18, record after record.
    std::vector<std::wstring> collectBoreholeNames(const InformRecordList& records) const;
    /// Over every break of every record given.
    std::vector<std::wstring> collectAllBoreholeNames(const InformRecordList& records) const;
    /// The excavations of the current window for the write, a break's first excavation also closing
    /// the segment before as a virtual point.
    std::vector<ProfileBoreholeEntry> collectCurrentProfile() const;
    /// The excavations of the ticked cross profiles, each once in its order; a cross profile of
    /// one excavation gives none.
    std::vector<CrossProfileBoreholeEntry> collectSelectedBoreholes() const;
    /// The kind the points table keeps for the point; a borehole when it is absent.
    ExcavationKind excavationKindOf(const std::wstring& point) const;

    // Texts.

    /// "Скв.: 1; Скв.: 2; " in the report language.
    std::wstring formatBoreholeList(const ProfilePropertyGridItem& item) const;
    /// The scale of two picked points of a scale row; "1:" when none matches.
    std::wstring formatScaleText(const ProfilePropertyGridItem& item) const;
    /// The number of a picked picket text: "слева 12.5м" gives "12.5".
    static std::wstring extractNumberText(const std::wstring& text);
    /// The x (axis 0) or y of a picked text or polyline end; empty for anything else.
    std::wstring entityCoordinateText(const Id& id, int axis) const;
    SpacePoint entityTextPosition(const Id& id) const;
    std::wstring entityText(const Id& id) const;

    // The loaded drawing and the marks.

    /// An entity inside a top-level block of the drawing; null for a block itself or none.
    GLObjectDB* findModelEntity(const Id& id) const;
    /// The entity bound to the record's last row of `role`, searched four levels deep; null id when
    /// none.
    Id findItemEntityId(const InformRecord& record, ProfileRole role) const;
    /// The top-level block that is or holds the entity `id`; the null id when none.
    Id findBlockOf(const Id& id) const;
    /// Marks the entities of a top-level block, named by its id or by the id of an entity in it
    /// (the rows of picked texts and curves keep the entity).
    void selectModelBlock(const Id& id, bool on);
    void clearModelSelection();
    void selectItemWells(const ProfilePropertyGridItem& item, bool on);
    /// The pick and the selection of the wells of a break; repaints.
    void pickRecordWells(const InformRecord& fault, bool on);
    void unselectRecordWells(const InformRecord& fault);
    /// Picks the wells of every break of the mode's records; repaints.
    void pickAllRecordWells();
    /// Unselects the blocks and wells of every record of the mode; repaints.
    void clearRecordSelection();
    /// Marks the blocks of a window or cross profile and the wells of its excavations; no repaint.
    void selectRecordEntities(const InformRecord& record, bool on);
    /// A break clicked in the list: its window's marks, its own wells picked and its curve's block.
    void showRecordSelection(const InformRecord& record, bool on);
    /// Repaints the canvas; the wells are drawn again from their states. The mode controller also
    /// shows the states of the drawing's entities anew.
    virtual void repaintCanvas();

protected:
    IDBProject* profileProject() const { return project_; }
    /// The mode's records and drawing entities.
    const InformRecordList& modeRecords() const;
    const GLObjectList& modeEntities() const;
    GLWellDB* findWell(const std::wstring& name) const;

private:
    /// The top-level block that is or holds the entity `id`; null when none.
    const GLBlockDB* findBlock(const Id& id) const;
    /// The views, their display lists and the hover go.
    void dropWellViews();
    /// The wells in black, or in white on a dark background, so that they show on the drawing.
    void inkWellsFor(const SpacePoint& background);
    /// The wells' states changed: their display lists are made again at the next paint.
    void wellStatesChanged() { wellLists_.invalidate(); }
    /// The excavations of the record's row of role 18; none without one.
    std::vector<std::wstring> boreholeNamesOf(const InformRecord& record) const;
    /// A break's window; the break itself when the window is gone, any other record unchanged.
    const InformRecord& windowOf(const InformRecord& record) const;
    void appendBoreholeEntries(std::vector<ProfileBoreholeEntry>& entries, int segment,
                               const std::vector<std::wstring>& names) const;

    IDBProject* project_ = nullptr;
    IKelvoraController* controller_ = nullptr;
    std::unique_ptr<InformRecordReader> reader_;
    unsigned fontListBase_ = 0;
    const GlyphMetrics* viewOwner_ = nullptr;
    KV_Modes mode_;
    QPointer<QWidget> canvas_;
    ViewCanvasController* canvasView_ = nullptr;
    Ref<DrawChain> wellViews_;
    ChainDisplayLists wellLists_;
    std::vector<Ref<GLWellDB>> wells_;
    KVView* hoveredView_ = nullptr;
    /// The colour the wells are drawn in; none before their first paint.
    std::optional<SpacePoint> wellInk_;
    QPointer<QAbstractItemView> listView_;
};

} // namespace kv
