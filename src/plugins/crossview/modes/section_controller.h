#pragma once

#include "plugins/crossview/modes/section_common_controller.h"
#include "plugins/crossview/terrain/digital_model_controller.h"

#include <QAction>
#include <QLabel>
#include <QList>
#include <QPoint>

#include <memory>

class QOpenGLWidget;
class QToolBar;
class QWheelEvent;

namespace kv {

/// Where the two section modes keep their plan's view in the project, and how they differ.
struct SectionModeTraits
{
    KV_Modes mode;
    const int& (IDBProject::*zoom)() const;
    void (IDBProject::*setZoom)(int);
    const PlanePoint& (IDBProject::*offset)() const;
    void (IDBProject::*setOffset)(const PlanePoint&);
    const PlaneRect& (IDBProject::*viewRect)() const;
    void (IDBProject::*setViewRect)(const PlaneRect&);
    /// The build-target label's place against the top-right corner of the mode's tab widget.
    QPoint labelOffset;
    /// The fit argument of `fitView`: the terrain model is fitted in mode 13.
    int fitArgument;
};

extern const SectionModeTraits kSectionModeTraits;
extern const SectionModeTraits kTerrainSectionModeTraits;

/// The section without the terrain model (mode 11): its plan on the canvas, the plan's view kept in
/// the project, the tool bar and context menu, the labels of its page and the tree of the
/// property grid. `SectionDmmController` is its twin on the terrain model.
class SectionController : public SectionCommonController
{
public:
    explicit SectionController(IKelvoraController* controller);
    ~SectionController() override;

    void drawScene() override;
    void setLocationMode(const int& placement) override;
    void refresh(int fit) override;
    QWidget* getStatusPanel() const override { return statusPanel_; }
    QWidget* getRollPanel() const override { return rollPanel_; }
    QWidget* getMainPanel() const override { return mainPanel_; }
    void fitView() override;
    std::wstring generateDrawing(SectionCalculation& calc, ColumnCalcController* columns) override;
    /// The roots of the property grid of the current section.
    PropertyGridItemList makeParameterItems();
    void setCurrentName(const QString& name) override;

    // What the page hands over and forwards.

    virtual void setCanvasWidget(QOpenGLWidget* widget);
    void setLabelAnchor(QWidget* anchor) { labelAnchor_ = anchor; }
    void showBuildTargetLabel(QLabel* label);
    void placeBuildTargetLabel();
    void updateBuildTargetLabel();
    void setPlacementLabel(QLabel* label) { placementLabel_ = label; }
    void setMainPanel(QWidget* panel) { mainPanel_ = panel; }
    void setRollPanel(QWidget* panel) { rollPanel_ = panel; }
    void setStatusPanel(QWidget* panel) { statusPanel_ = panel; }
    void createToolBarActions(QToolBar* toolBar);
    void initializeGL() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event);
    void showContextMenu(QWidget* parent, const QPoint& globalPosition);
    /// The canvas background of the settings; refreshes and repaints.
    void applyBackground();

    QAction* getFitAction() const { return fitAction_; }
    QAction* getFrameAction() const { return frameAction_; }
    int getZoomStep() const { return zoomStep_; }
    const std::wstring& getCurrentExcavation() const { return currentName_; }

protected:
    SectionController(IKelvoraController* controller, const SectionModeTraits& traits);
    /// Mode 13 adds its relief switch to the tool bar and the context menu.
    virtual QList<QAction*> makeModeActions(QObject* /*parent*/) { return {}; }
    void repaintCanvas();
    void rebuildGrid();

    const SectionModeTraits& traits_;

private:
    IDBProject* project_;
    QPointer<QWidget> labelAnchor_;
    QPointer<QAction> fitAction_;
    QPointer<QAction> frameAction_;
    std::vector<QPointer<QAction>> modeActions_;
    QPointer<QWidget> mainPanel_;
    QPointer<QWidget> rollPanel_;
    QPointer<QLabel> placementLabel_;
    QPointer<QLabel> buildTargetLabel_;
    QPointer<QWidget> statusPanel_;
    std::wstring currentName_;
    int zoomStep_ = 0;
    PropertyGridItemList parameterItems_;
};

/// The section on the digital terrain model (mode 13): the terrain model drawn under the plan, its
/// planes on demand ("Показать рельеф"), and the plan fitted to the model.
class SectionDmmController : public SectionController, public DigitalModelOwner
{
public:
    explicit SectionDmmController(IKelvoraController* controller);
    ~SectionDmmController() override;

    void fitView() override;
    void drawScene() override;
    void refresh(int fit) override;
    void setCanvasWidget(QOpenGLWidget* widget) override;
    void initializeGL() override;
    /// The terrain model's records and faces, which the fit shows with the plan.
    std::optional<PlaneRect> drawingUnderPlan() const override { return terrain_->drawingExtent(); }
    void setReliefShown(bool shown);
    bool isReliefShown() const { return reliefShown_; }
    /// The terrain model under the plan, with its loading.
    DigitalModelController* digitalModel() const { return terrain_.get(); }

protected:
    QList<QAction*> makeModeActions(QObject* parent) override;

private:
    std::unique_ptr<DigitalModelController> terrain_;
    QPointer<QAction> reliefAction_;
    bool reliefShown_ = false;
};

} // namespace kv
