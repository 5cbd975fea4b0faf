#pragma once

#include "constants/codes.h"
#include "ui/kv_widget.h"

#include <functional>

class QTabWidget;

namespace kv {

class ICreateWidget;
class IKelvoraController;
class SectionController;
class SectionDmmController;
class SectionReliefController;

/// The "Редактор" page: the section editor's widget, made by the main program, which receives the
/// calculated sections and the settings changes through this page. Without the editor the page
/// stays empty.
class SectionEditorControl : public KVWidget
{
    Q_OBJECT

public:
    SectionEditorControl(ICreateWidget* factory, KVWidget* parent);

private:
    KVWidget* editor_ = nullptr;
};

/// The "Выработки" page of the section without the terrain model: tool bar, plan and side panel.
class SectionExcavationControl : public QWidget
{
    Q_OBJECT

public:
    SectionExcavationControl(const KV_Modes& mode, IKelvoraController* controller,
                             SectionController* sectionController, QWidget* parent);
};

/// The "Выработки" page of the section on the terrain model: tool bar, plan with the model, and
/// the side panel in a dock that a button folds away and back.
class SectionDmmExcavationControl : public QWidget
{
    Q_OBJECT

public:
    SectionDmmExcavationControl(IKelvoraController* controller, SectionDmmController* sectionController,
                                QWidget* parent);
};

/// The terrain section's side panel: the tabs "Разрез" and "Параметры разрезов".
class SectionDigitalWidgetRoll : public QWidget
{
    Q_OBJECT

public:
    SectionDigitalWidgetRoll(const KV_Modes& mode, IKelvoraController* controller,
                             SectionDmmController* sectionController, QWidget* parent);
};

/// What the two section modes' pages share: the inner tabs with the editor page, the label that
/// names the build target, the context menu of the plan, and the module number of the page shown.
class SectionModePage : public KVWidget
{
    Q_OBJECT

public:
    ~SectionModePage() override;
    /// The module number of what the page shows: its mode on "Выработки", 12 on "Рельеф" and 16 on
    /// "Редактор".
    KV_Modes visibleMode() const;
    QTabWidget* tabs() const { return tabs_; }

protected:
    /// Makes the editor page first, while the page's own mode is current: an editor that fails to
    /// build then leaves the mode's controller without any widget of this page.
    SectionModePage(KV_Modes mode, IKelvoraController* controller, ICreateWidget* factory,
                    SectionController* sectionController, QWidget* parent);
    /// Adds the editor page as the last tab, with the build-target label.
    void addEditorPage();
    /// Follows the inner tabs, the settings and the editor requests; `beforeTabChange` runs first on
    /// every change of the inner tab.
    void connectPage(const std::function<void(int)>& beforeTabChange);

    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    KV_Modes modeOfTab(int index) const;
    /// Puts the build-target label against the tabs and names the target of the settings.
    void placeBuildTargetLabel();
    /// The menus follow every change of the page: the module widget tells the main program.
    void emitOwnerMenus();

    IKelvoraController* controller_;
    KV_Modes mode_;
    SectionController* sectionController_;
    /// The module widget, given as the parent: the tab widget that shows this page becomes its parent.
    KVWidget* owner_;
    QTabWidget* tabs_;
    SectionEditorControl* editor_ = nullptr;
};

/// The page of the section without the terrain model: "Выработки", "Рельеф" and "Редактор".
class SectionControl : public SectionModePage
{
    Q_OBJECT

public:
    SectionControl(const KV_Modes& mode, IKelvoraController* controller, ICreateWidget* factory,
                   SectionController* sectionController, SectionReliefController* reliefController,
                   QWidget* parent);
};

/// The page of the section on the terrain model: "Выработки" and "Редактор".
class SectionDmmControl : public SectionModePage
{
    Q_OBJECT

public:
    SectionDmmControl(IKelvoraController* controller, ICreateWidget* factory,
                      SectionDmmController* sectionController, QWidget* parent);
};

} // namespace kv
