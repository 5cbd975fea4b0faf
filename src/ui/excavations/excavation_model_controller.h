#pragma once

#include "constants/codes.h"
#include "model/entities/gl_arc.h"
#include "model/entities/gl_point_symbols.h"
#include "model/entities/gl_polyline.h"
#include "ui/canvas/view_canvas_controller.h"
#include "ui/excavations/excavation_lists.h"
#include "ui/excavations/excavation_plan.h"
#include "ui/excavations/plan_fit.h"
#include "ui/excavations/symbol_choice.h"
#include "ui/views/geometric_views.h"

#include <QTimer>

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kv {

struct IDBProject;
class IKelvoraController;
class ISettings;

/// One picked point of the path, in the order of picking.
struct PickEntry
{
    /// The symbol's code as its view labels it.
    std::wstring name;
    /// The point's name in the project, the code without its kind's prefix.
    std::wstring pointName;
    /// The point's plan position, z 0, also while the symbols stand in the schematic row.
    SpacePoint position;
};

/// The plan of the project's boreholes, static-probing points and pits on a canvas: one symbol each,
/// at its plan coordinates or in a schematic row, fitted so that every symbol shows whole with its
/// label. It lends the side panels the lists of their codes (`ExcavationLists`), highlights the
/// symbol under the pointer, picks symbols by the module's rules (a path of points in the section
/// modes, one point in the IGK column), finds points by name, brings a point chosen in a list into
/// view and enlarges it for a moment (`SymbolChoice`), and shows a marker circle.
///
/// Derived controllers that draw more override `drawScene` and call `drawEntities` from it.
class ExcavationModelController : public ViewCanvasController, public IExcavationPlan
{
public:
    /// Takes the project and the settings from `controller`; builds no symbols yet: the owner
    /// calls `rebuildModel` once the canvas widget exists.
    ExcavationModelController(IKelvoraController* controller, const KV_Modes& mode);
    ~ExcavationModelController() override;

    void drawScene() override { drawEntities(); }
    /// Until the user moves the fitted view, the fit follows the canvas's new shape: a module often
    /// fits its plan before the canvas has its size.
    void resizeGL(int width, int height) override;
    /// Draws the symbols, then the path line through the picked points, then the marker.
    void drawEntities();

    // Records, layout and fit.

    /// 0 places the symbols at their plan coordinates, anything else in the schematic row; the list
    /// views are enabled in plan placement only. Rebuilds.
    void setLocationMode(const int& placement) override;
    /// Builds the symbols and their views again and fits the view to them; without symbols the
    /// view stays.
    void rebuildModel();
    /// The same with the view `rect`: the fit when it is empty; else `rect` when `keep` is true or
    /// the user has not moved the view since the canvas was made; else the view stays.
    void rebuildAndFit(const PlaneRect& rect, bool keep);
    /// The view in which the canvas shows every symbol as it is laid out now, whole with its label,
    /// and the drawing under the plan.
    PlaneRect calcFitRect() const;
    /// The box of what a derived plan draws under its symbols, which its fit shows as well; none here.
    virtual std::optional<PlaneRect> drawingUnderPlan() const { return std::nullopt; }
    /// The first symbol's plan position; (0, 0, 0) without symbols.
    SpacePoint getFirstPointPosition() const;
    float getFirstPointX() const { return getFirstPointPosition().x; }

    void setDiameterFromText(const std::wstring& text) override;
    void setTextHeightFromText(const std::wstring& text) override;
    float getDiameter() const { return diameter_; }

    /// The symbols in the order of the points table.
    const std::vector<Ref<GLPointSymbolDB>>& getRecords() const { return records_; }

    // List models.

    QStandardItemModel* fillBoreholeModel() override;
    QStandardItemModel* fillStaticPointModel() override;
    QStandardItemModel* fillNounModel() override;
    void setBoreholeListView(QWidget* view) override;
    void setStaticPointListView(QWidget* view) override;
    void setNounListView(QWidget* view) override;

    // Look-ups by point name (exact).

    GLBoreholeDB* findBoreholeByName(const std::wstring& name) const;
    GLNounDB* findNounByName(const std::wstring& name) const;
    GLStaticPointDB* findStaticPointByName(const std::wstring& name) const;
    /// The plan position of the first symbol of the point `name`; (0, 0, 0) when there is none.
    SpacePoint getPointPosition(const std::wstring& name) const;
    /// The point name of a symbol of this plan; empty for any other view.
    std::wstring pointNameOf(const KVView* view) const;

    // Pointer and picking.

    /// Highlights the symbol under the pointer; returns the pointer's drawing point.
    PlanePoint trackPointer(QMouseEvent* event);
    void mouseMoveEvent(QMouseEvent* event) override { trackPointer(event); }
    /// Picks by the module: a path in the sections, one point in the IGK column, nothing elsewhere.
    void mousePressEvent(QMouseEvent* event) override;
    KVView* getHoveredView() const { return highlighted(); }

    bool hasPickedView() const;
    /// The code of the picked symbol drawn on top; empty when none.
    std::wstring getPickedLabel() const;
    /// Its point name, so that callers need not take a label apart; empty when none.
    std::wstring getPickedPointName() const;
    void clearPicked();

    void clearPickPath();
    const std::vector<PickEntry>* getPickPath() const { return &pickPath_; }
    static std::vector<std::wstring> getEntryNames(const std::vector<PickEntry>& entries);
    static std::vector<std::wstring> getEntryPointNames(const std::vector<PickEntry>& entries);
    /// Picks, for each point name, its first symbol; unknown names are skipped, nothing is unpicked.
    void pickViewsByNames(const std::list<std::wstring>& names);
    /// `path` without the first entry of the point `entry` names when it holds one, else with `entry`
    /// appended.
    static std::vector<PickEntry> togglePickEntry(const std::vector<PickEntry>& path, const PickEntry& entry);
    static std::vector<SpacePoint> collectEntryPositions(const std::vector<PickEntry>& path);
    const GLCustomPolyLineDB& getPathLine() const { return *pathLine_; }

    // List choice and marker.

    void activateBoreholeItem(const QModelIndex& index) override;
    void activateStaticPointItem(const QModelIndex& index) override;
    void activateNounItem(const QModelIndex& index) override;
    /// The time a chosen symbol stays enlarged once the view has come to it.
    static constexpr int kChoiceMilliseconds = SymbolChoice::kMilliseconds;
    /// A symbol chosen in a list is on its way into view or enlarged.
    bool isChoicePending() const { return choice_.isPending(); }

    void showMarkerAt(const SpacePoint& point);
    void clearMarker();
    const GLCircleDB& getMarker() const { return *marker_; }

private:
    struct Symbol
    {
        ExcavationKind kind;
        std::wstring pointName;
    };
    std::wstring codePrefix(ExcavationKind kind) const;
    std::vector<Ref<GLPointSymbolDB>> buildPointRecords();
    void releaseRecords();
    /// The symbols at their positions, or in the schematic row at the height `rowY`.
    void layOut(float rowY);
    /// Lays the symbols out and fits the view to them: the one place where the plan is fitted.
    void showFitted();
    /// Lays the symbols out in `view` and shows them there.
    void showIn(const PlaneRect& view);
    std::vector<PlanSymbolExtent> symbolExtents() const;
    Ref<DrawChain> buildDrawChain();
    /// Releases the old chain and shows a new one; the symbols of the path are picked again.
    void replaceChain();
    /// Shows `chain` in place of the current one, whose highlighted view loses its highlight.
    void showChain(Ref<DrawChain> chain);
    void applyView(const PlaneRect& rect);
    /// The view is still the last fit, as the user has neither moved nor zoomed it.
    bool showsTheFit() const;
    GLPointSymbolDB* findSymbol(ExcavationKind kind, const std::wstring& name) const;
    void activateItem(const QModelIndex& index, ExcavationKind kind);
    void repaint() { invalidateScene(); }

    IDBProject* project_;
    ISettings* settings_;
    std::vector<Ref<GLPointSymbolDB>> records_;
    std::unordered_map<const GLObjectDB*, Symbol> symbols_;
    ExcavationLists lists_;
    float diameter_ = 2.0f;
    float textHeight_ = 2.0f;
    int placement_ = 0;
    bool selectionHeld_ = false;
    Ref<GLCustomPolyLineDB> pathLine_;
    Ref<GLCustomPolyLineView> pathLineView_;
    std::vector<PickEntry> pickPath_;
    Ref<GLCircleDB> marker_;
    Ref<GLCircleView> markerView_;
    PlaneRect initialViewRect_;
    /// The last fit shown; none once a chosen view is shown instead.
    std::optional<PlaneRect> fit_;
    SymbolChoice choice_;
    QTimer markerTimer_;
};

} // namespace kv
