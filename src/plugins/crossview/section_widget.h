#pragma once

#include "constants/codes.h"
#include "model/host/observer.h"
#include "ui/kv_widget.h"

#include <memory>
#include <optional>

class QTabWidget;

namespace kv {

class ICreateWidget;
class IKelvoraController;
class SectionController;
class SectionDmmController;
class SectionModePage;
class SectionProfileController;
class SectionProfileCrossController;
class SectionReliefController;

/// The section module: one tab a mode, the section without and with the terrain model, and in a
/// road project (object type 2) the longitudinal and the cross profile. It owns the mode
/// controllers and the relief controller, routes the main program's notifications to them and
/// keeps the current module number on the page the user sees.
class SectionWidget : public KVWidget, public IMObserver
{
    Q_OBJECT

public:
    SectionWidget(const KV_Modes& mode, IKelvoraController* controller, ICreateWidget* factory);
    ~SectionWidget() override;

    /// Refreshes both section modes' plans.
    void update() override;

private:
    void buildTabs(const KV_Modes& mode, ICreateWidget* factory);
    void connectHost();
    void modeChanged(int index);
    void settingsChanged();
    void updateTabInfo();
    void showEditorTab();
    /// Stores what the module holds for the project (the relief rows, the section parameters the
    /// grids hold unsaved); false while a build or a load runs, so that the project is not closed
    /// under it.
    bool storeRows();
    SectionModePage* pageAt(int index) const;
    /// The module number of the page shown at `index`.
    std::optional<KV_Modes> modeAt(int index) const;
    /// Takes the pages down before the controllers whose widgets they hold.
    void destroyPages();
    /// The profile tabs exist in a road project only.
    bool hasProfiles() const { return hasProfiles_; }
    /// Runs `step` on the longitudinal and then the cross profile controller.
    template <class Step>
    void forEachProfile(const Step& step);

    IKelvoraController* controller_;
    std::unique_ptr<SectionController> sectionController_;
    std::unique_ptr<SectionDmmController> terrainController_;
    std::unique_ptr<SectionReliefController> reliefController_;
    std::unique_ptr<SectionProfileController> profileController_;
    std::unique_ptr<SectionProfileCrossController> crossController_;
    QTabWidget* tabs_ = nullptr;
    SectionModePage* sectionPage_ = nullptr;
    SectionModePage* terrainPage_ = nullptr;
    bool hasProfiles_ = false;
};

/// The side panel of the section page: the tabs "Разрез" and "Параметры разрезов".
class SectionWidgetRoll : public QWidget
{
    Q_OBJECT

public:
    SectionWidgetRoll(const KV_Modes& mode, IKelvoraController* controller,
                      SectionController* sectionController, QWidget* parent);
};

} // namespace kv
