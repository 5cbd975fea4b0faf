#pragma once

#include "geology/columns/column_calc_controller.h"
#include "geology/columns/ground_controller.h"
#include "geology/common_controller.h"
#include "geology/section/section_calculation.h"
#include "geology/terrain/terrain_relief.h"
#include "model/project/project_records.h"
#include "plugins/sheets/section/section_builder.h"
#include "ui/common_table_controller.h"
#include "ui/excavations/excavation_model_controller.h"
#include "ui/kv_widget.h"
#include "ui/property_grid/property_grid_controller.h"
#include "ui/roll_common_controller.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QModelIndex>
#include <QPointer>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QStringList>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QToolBar;

namespace kv {

class IKelvoraController;
class ISettings;
class SectionBuildFlow;

/// What the section editor asks of the mode that handed it a section.
struct ISectionCommonController
{
    /// The ground name of an IGE in the report language, one of the five soil type names.
    virtual std::wstring getGroundName(const std::wstring& ige) = 0;
    /// IGE name -> static-probing soil code, as the last build command left it.
    virtual const std::map<std::wstring, int>* getNameCodeMap() const = 0;
    virtual ~ISectionCommonController() = default;
};

// Section names: "Разрез: " + N + " - " + N + "'", N the section's number (its short name).

/// The full name of the section numbered by `shortName`.
std::wstring sectionFullName(const std::wstring& shortName);
/// The leading digits of `text` as a number; none when it does not start with a digit.
std::optional<int> leadingNumber(const std::wstring& text);
/// The section number of a full name; none when its last piece does not start with a digit.
std::optional<int> sectionNumberOf(const std::wstring& fullName);

/// The common part of the section modes (11 the section, 13 the section on the terrain model; the
/// profile modes 14 and 15 build on it too): the project's sections of the mode with their
/// excavations and parameters, the two list models and the property grid of the chosen section,
/// the mode's CAD layers, scales and relief interval, and the "Формировать" command, which
/// calculates the chosen sections and writes them into CAD drawings or hands them to the section
/// editor.
///
/// Every edit of the sections is stored in the project at once and cannot be undone. While a build
/// runs only "Прервать" takes input, and no second build starts. The widgets the pages hand over
/// may go first: each is forgotten when it is destroyed.
class SectionCommonController : public ExcavationModelController,
                                public PropertyGridController,
                                private CentralControllerContext,
                                public CommonController,
                                public RollCommonController,
                                public ISectionCommonController
{
public:
    SectionCommonController(IKelvoraController* controller, const KV_Modes& mode);
    ~SectionCommonController() override;

    using CommonController::getProject;
    const KV_Modes* getMode() const { return &mode_; }
    ISettings* getSettings() const { return settings_; }
    IKelvoraController* getController() const { return controller_; }

    // The mode's own parts (the mode controllers).

    /// Rebuilds the plan and the property grid of the current section.
    virtual void refresh(int fit) = 0;
    /// The mode's status panel (a `Status`), side panel (a scroll area) and its top panel.
    virtual QWidget* getStatusPanel() const = 0;
    virtual QWidget* getRollPanel() const = 0;
    virtual QWidget* getMainPanel() const = 0;
    virtual void fitView() = 0;
    /// Writes the sections of `calc` into CAD drawings and never throws: the text of the failure
    /// to be shown, empty when every drawing was written.
    virtual std::wstring generateDrawing(SectionCalculation& calc, ColumnCalcController* columns) = 0;

    // Widgets handed over by the pages.

    void setOwnerWidget(KVWidget* widget) { ownerWidget_ = widget; }
    KVWidget* getOwnerWidget() const { return ownerWidget_; }
    void setEditorWidget(KVWidget* widget) { editorWidget_ = widget; }
    void setReliefProgressBox(QGroupBox* box) { reliefBox_ = box; }
    void setReliefProgressBar(QProgressBar* bar) { reliefBar_ = bar; }
    void setReliefProgressFrame(QFrame* frame) { reliefFrame_ = frame; }
    void setSectionGuid(const Id& id) { sectionId_ = id; }
    const Id& getSectionGuid() const { return sectionId_; }

    // The section list.

    /// "Добавить": a new section of the picked excavations, numbered one above the greatest.
    void onAddSection();
    void addSection();
    /// "Изменить": asks for the current section's new number.
    void changeSectionName();
    /// The rename dialog's answer: an empty text changes nothing, any other is read as a number.
    void setCurrentSectionText(const std::wstring& text);
    void removeCurrentSection();
    void removeAllSections();
    void selectSection(const QModelIndex& index);
    void setShowSectionLine(bool show);
    void setAllSections(bool all) { allSections_ = all; }
    bool getAllSections() const { return allSections_; }
    /// Shows the line of the section numbered `shortName` on the plan, its excavations picked.
    void showSectionLine(const std::wstring& shortName);
    void releaseSectionLineViews();
    /// Picks the shown section's points again after the plan was rebuilt.
    void repickShownSection();
    /// Draws the shown section's line; the mode controllers call it after the plan.
    void paintSectionLines();
    QStandardItemModel* refreshSectionModel();
    QStandardItemModel* clearSectionModel();
    std::vector<std::wstring> getSectionNames() const;
    std::vector<std::wstring> getParameterNames() const;
    const std::wstring& getCurrentShortName() const { return currentShortName_; }

    // Parameters and property grid.

    void showSectionParameters(const QModelIndex& index);
    /// The entry of `name`, or an empty one.
    static SectionLineParams getSectionParameters(const SectionLineParamsTable& params,
                                                  const std::wstring& name);
    const std::wstring* getCurrentSectionName() const { return &currentFullName_; }
    const std::wstring* getFirstExcavationText() const { return &first_.excavation; }
    const std::wstring* getFirstMetresText() const { return &first_.metres; }
    const std::wstring* getFirstMarkText() const { return &first_.mark; }
    const std::wstring* getLastExcavationText() const { return &last_.excavation; }
    const std::wstring* getLastMetresText() const { return &last_.metres; }
    const std::wstring* getLastMarkText() const { return &last_.mark; }
    void rememberParameterItem(const std::wstring& name, const Id& metresItem);
    void clearParameterItems() { parameterItems_.clear(); }
    /// The grid's tool bar gets the save action.
    void addPresetActions(QToolBar* toolBar);
    QAction* getSaveAction() const { return saveAction_; }
    /// The grid's save action: stores the metres the grid shows into the current section.
    void saveSectionParameters();
    /// What the save action does, when the grid holds edits it has not stored: every save of the
    /// project stores them first.
    void storePendingParameters();
    /// The metres of the section `name` in the mode's parameter map; nothing when it is absent.
    void setFirstMetres(const std::wstring& name, int metres);
    void setLastMetres(const std::wstring& name, int metres);

    // Settings of the mode.

    std::wstring getLineLayerName() const;
    std::wstring getHatchLayerName() const;
    std::wstring getTextLayerName() const;
    std::wstring getGraphLayerName() const;
    void setLineLayerName(const std::wstring& name);
    void setHatchLayerName(const std::wstring& name);
    void setTextLayerName(const std::wstring& name);
    /// Stores nothing in the cross profile, which has no graph layer of its own.
    void setGraphLayerName(const std::wstring& name);
    bool getOneLevelFlag() const;
    void setOneLevelFlag(bool flag);
    const int* getVerticalScale() const { return &verticalScale_; }
    const int* getHorizontalScale() const { return &horizontalScale_; }
    void setVerticalScale(int code) { verticalScale_ = code; }
    void setHorizontalScale(int code) { horizontalScale_ = code; }
    static QStringList getScaleTexts();
    static QStringList getReliefIntervalTexts();
    /// The interval of that index of the interval list; an index outside it changes nothing.
    void setReliefInterval(int index);
    float getReliefInterval() const { return reliefInterval_; }

    // "Формировать".

    /// Into the section editor when it is the chosen target, else into CAD. Ignored while a build
    /// runs (`SectionBuildFlow`).
    void buildSections();
    bool isBuilding() const;
    /// The relief of each neighbouring pair of the mode-13 section `fullName` across the terrain model.
    std::vector<TerrainRelief> readTerrainRelief(const std::wstring& fullName);
    /// The terrain's height at a plan point; 0 where no face covers it. It indexes the faces for
    /// each call: a reading of many points indexes them once (`readTerrainRelief`).
    float getTerrainElevationAt(const SpacePoint& point) const;
    /// "Прервать" of the relief reading.
    void stopReliefReading();
    /// IGE name -> static-probing soil code; adds the soil types the project lacks.
    std::map<std::wstring, int> collectIgeSoilCodes();
    const std::map<std::wstring, int>& getSoilCodes() const { return soilCodes_; }

    // ISectionCommonController
    std::wstring getGroundName(const std::wstring& ige) override;
    const std::map<std::wstring, int>* getNameCodeMap() const override { return &soilCodes_; }

    // The property grid's hooks.
    void setModified(bool modified) override;
    QStringList getEditorChoices(const QModelIndex&) override { return {}; }
    QStringList getEditorChoicesAlt(const QModelIndex&) override { return {}; }
    void handleEditorValue(double, const QModelIndex&) override {}
    bool isEditable() override;
    int getItemIntMinimum(const PropertyText&) override { return 0; }
    int getItemIntMaximum(const PropertyText&) override { return 10; }
    void itemClicked(const QModelIndex&) override {}
    void itemActivated(const QModelIndex&) override {}
    void itemDoubleClicked(const QModelIndex&) override {}
    void choiceActivated(const QModelIndex&, int) override {}
    void sliderMoved(int, const QModelIndex&) override {}
    std::wstring getItemDate(const QModelIndex&) override { return {}; }
    void dateChanged(const std::wstring&, const QModelIndex&) override {}

protected:
    /// What every write of the mode hands the drawing builder: the mode, project and settings, the
    /// canvas's glyph metrics, the mode's layers and soil codes, its progress, messages and log.
    SectionDrawingInput drawingInput(SheetProgress& progress, std::ostream* oleLog) const;
    /// The message box of the mode's code over the canvas.
    void showWarning(const std::wstring& text, KV_Modes code) const;
    QWidget* messageParent() const;
    /// Without a stratigraphic index, the soil codes of the IGEs (the types the project lacks
    /// added), which the layer bodies hatch by.
    void updateSoilCodes();

private:
    /// The build runs the mode's own steps: the relief, the soil codes, the calculations, the drawing.
    friend class SectionBuildFlow;

    struct EndTexts
    {
        std::wstring excavation = L"0";
        std::wstring metres = L"0";
        std::wstring mark = L"0.0";
    };

    bool terrainTables() const { return mode_ != KV_Modes::Section; }
    const SectionLineTable& lines() const;
    void storeLines(const SectionLineTable& lines);
    const SectionLineParamsTable& params() const;
    void storeParams(const SectionLineParamsTable& params);
    /// Stores the pick path as the next section; throws MException when its name is taken.
    void storeSectionOfPickPath();
    void fillListModel(QStandardItemModel& model, const std::vector<std::wstring>& names);
    void readReliefOfSections(const std::vector<std::wstring>& names);
    void setReliefProgressShown(bool shown);
    SectionScales scales() const { return {verticalScale_, horizontalScale_}; }
    std::unique_ptr<SectionCalculation> makeCalculation(const BoreholeLogs& logs) const;
    std::unique_ptr<ColumnCalcController> makeColumns() const;
    static std::wstring floatToText(float value);

    IKelvoraController* controller_;
    ISettings* settings_;
    KV_Modes mode_;
    QPointer<KVWidget> ownerWidget_;
    QPointer<KVWidget> editorWidget_;
    LayerCaseDispatcher dispatcher_;
    std::unique_ptr<GroundController> ground_;
    std::unique_ptr<SectionBuildFlow> build_;
    int verticalScale_ = 0;
    int horizontalScale_ = 0;
    QStandardItemModel sectionListModel_;
    QStandardItemModel parameterListModel_;
    QPointer<QAction> saveAction_;
    /// The grid holds edits that the save action has not stored.
    bool parametersPending_ = false;
    QPointer<QGroupBox> reliefBox_;
    QPointer<QProgressBar> reliefBar_;
    QPointer<QFrame> reliefFrame_;
    Id sectionId_;
    std::wstring currentShortName_ = L"0-0'";
    std::wstring currentFullName_ = L"0-0'";
    EndTexts first_;
    EndTexts last_;
    std::map<std::wstring, Id> parameterItems_;
    Ref<GLCustomPolyLineDB> sectionLine_;
    Ref<DrawChain> sectionLineChain_;
    std::list<std::wstring> shownLinePoints_;
    bool showOnSelection_ = false;
    std::map<std::wstring, int> soilCodes_;
    float reliefInterval_ = 1000.0f;
    bool stopRequest_ = false;
    bool allSections_ = false;
};

} // namespace kv
