// What a profile mode moves between the tab and the CAD program: the choice of the profile drawing
// and of the drawing that receives the geology, the reading of the profile drawing into the
// project, the wells of the project's points on it, and the geology handed to the section writer.

#include "plugins/crossview/profiles/profile_controller.h"

#include "base/mexception.h"
#include "constants/profile_texts.h"
#include "constants/section_texts.h"
#include "constants/settings_keys.h"
#include "model/host/isettings.h"
#include "model/project/file/project_save_target.h"
#include "model/project/idb_project.h"
#include "platform/automation/ole_log.h"
#include "plugins/crossview/profiles/profile_commands.h"
#include "plugins/sheets/section/section_builder.h"
#include "plugins/sheets/status_sheet_progress.h"
#include "ui/input_gate.h"
#include "ui/property_grid/property_grid_texts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>
#include <fstream>

namespace kv {

namespace {

constexpr float kFileLabelWidth = 200;

QString askForDrawing(const std::wstring& caption)
{
    return QFileDialog::getOpenFileName(nullptr, QString::fromStdWString(caption), QString(),
                                        QString::fromStdWString(kProfileFileFilter));
}

/// The OLE log of a write, opened emptied when the setting asks for it; a log that cannot be made
/// ends the write.
std::ofstream openWriteLog(const ISettings& settings)
{
    std::ofstream log;
    if (!settings.get(kIsLog))
        return log;
    log = openOleLog(QString::fromStdWString(kOleLogFileName));
    if (!log.is_open())
        throw MException(kOleLogCreateError);
    return log;
}

} // namespace

// ---- The two drawings ----

void ProfileModeController::showPath(QLabel* label, const std::wstring& path, bool withToolTip)
{
    if (!label)
        return;
    label->setText(QString::fromStdWString(elideText(path, Qt::ElideMiddle, kFileLabelWidth)));
    if (withToolTip)
        label->setToolTip(QString::fromStdWString(path));
}

void ProfileModeController::setProfileFileLabel(QLabel* label)
{
    profileFileLabel_ = label;
    // As the terrain model's label: a project without a drawing says so.
    showPath(label, profileFile_.empty() ? kNoModelText : profileFile_, true);
}

void ProfileModeController::setGeologyFileLabel(QLabel* label)
{
    geologyFileLabel_ = label;
    showPath(label, (profileProject()->*traits_.geologyFile)(), false);
}

void ProfileModeController::setProgressBars(QProgressBar* references, QProgressBar* parts)
{
    referenceBar_ = references;
    partBar_ = parts;
}

void ProfileModeController::chooseProfileFile()
{
    chooseProfilePath(askForDrawing(kProfileFileCaption).toStdWString());
}

void ProfileModeController::chooseProfilePath(const std::wstring& path)
{
    // The project learns the path from the load: until then it keeps the drawing it holds.
    profileFile_ = path;
    if (!path.empty())
        showPath(profileFileLabel_, path, true);
    if (loadButton_)
        loadButton_->setEnabled(!profileFile_.empty());
}

void ProfileModeController::chooseGeologyFile()
{
    chooseGeologyPath(askForDrawing(kProfileGeologyFileCaption).toStdWString());
}

void ProfileModeController::chooseGeologyPath(const std::wstring& path)
{
    if (path.empty())
        return;
    (profileProject()->*traits_.setGeologyFile)(path);
    showPath(geologyFileLabel_, path, true);
}

// ---- Loading ----

void ProfileModeController::loadProfileDrawing()
{
    if (profileFile_.empty() || loading_)
        return;
    std::wstring error;
    try {
        readAndExchangeDrawing();
    } catch (const MException& exception) {
        error = exception.getMessage();
    } catch (...) {
        error = kProfileLoadError;
    }
    if (loading_)
        setLoadPanelBusy(false);
    if (!error.empty())
        warn(error);
}

void ProfileModeController::readAndExchangeDrawing()
{
    // The project keeps the path as chosen; a relative one is read from the project's folder.
    const std::wstring chosen = profileFile_;
    const std::wstring path = projectFilePath(QString::fromStdWString(getSettings()->get(kProjectPath)),
                                              profileProject()->getFolder(), chosen)
                                  .toStdWString();
    if (!QFileInfo::exists(QString::fromStdWString(path)))
        throw MException(kModelFileMissingPrefix + path + kModelFileMissingSuffix);
    showPath(profileFileLabel_, chosen, true);
    GLObjectList read;
    PlaneRect extents;
    {
        modelReader_->connect();
        modelReader_->openDocument(path);
        // The drawing is only read: it is closed unchanged whatever the read ends with.
        struct Closer
        {
            CADLoadModelController& reader;
            const std::wstring& path;
            ~Closer()
            {
                try {
                    reader.closeDocument(false, path);
                } catch (...) {
                    // A program that lost the drawing has nothing of it to keep.
                }
            }
        } closer{*modelReader_, path};
        if (modelReader_->selectEntities(0))
            throw MException(kForeignObjectsWarning);
        const InputGate gate(progressGroup_);
        setLoadPanelBusy(true);
        read = modelReader_->readModelSpace(referenceBar_, partBar_);
        if (!read.empty()) {
            const SpacePoint low = modelReader_->getExtentMin(), high = modelReader_->getExtentMax();
            extents = PlaneRect(low.x, low.y, high.x - low.x, high.y - low.y);
        }
        setLoadPanelBusy(false);
    }
    // A stopped read answers nothing: the project keeps its drawing and records.
    if (stopRequested_)
        return;
    if (read.empty())
        throw MException(kNoProfileBlocksMessage);
    for (const Ref<GLObjectDB>& block : read)
        if (auto* entities = dynamic_cast<GLBlockDB*>(block.get()))
            for (const Ref<GLObjectDB>& entity : entities->getEntities())
                entity->setSelected(false);

    IDBProject* project = profileProject();
    SwapProfileModelCommand::Drawing before{(project->*traits_.entities)(), (project->*traits_.file)(),
                                            (project->*traits_.viewRect)()};
    execute(
        makeRef<SwapProfileModelCommand>(traits_, project, std::move(before),
                                         SwapProfileModelCommand::Drawing{std::move(read), chosen, extents}));
}

void ProfileModeController::setLoadPanelBusy(bool busy)
{
    loading_ = busy;
    if (busy) {
        stopRequested_ = false;
        // The window's own focus: the application has none while another window is active.
        focusBeforeLoad_ = loadButton_ ? loadButton_->window()->focusWidget() : QApplication::focusWidget();
    }
    if (progressGroup_)
        progressGroup_->setVisible(busy);
    for (QPushButton* button : {loadButton_.data(), profileFileButton_.data(), geologyFileButton_.data()})
        if (button)
            button->setEnabled(!busy);
    if (!busy && focusBeforeLoad_ && focusBeforeLoad_->isEnabled())
        focusBeforeLoad_->setFocus();
    QCoreApplication::processEvents();
}

void ProfileModeController::requestStop()
{
    if (!loading_)
        return; // a request now would stop the next read
    stopRequested_ = true;
    modelReader_->setLoadFlags(true);
    QCoreApplication::processEvents();
}

// ---- The wells and the geology ----

ProfileCalculation& ProfileModeController::renewCalculation()
{
    IDBProject& project = *profileProject();
    logs_ = std::make_unique<ProjectBoreholeLogs>(project, getContext()->getReportLanguage());
    calc_ =
        std::make_unique<ProfileCalculation>(traits_.mode, *logs_, project, *getInformReader(),
                                             makeSectionSource(project, traits_.mode, *getSettings(),
                                                               {*getVerticalScale(), *getHorizontalScale()}),
                                             dispatcher_);
    return *calc_;
}

void ProfileModeController::placeBoreholes(const std::vector<std::wstring>& points)
{
    try {
        const ProfileWells columns = renewCalculation().calcProfileSections(points);
        placeWells(collectWellSources(columns), collectPickedWellNames());
        repaintCanvas();
    } catch (const MException& exception) {
        warn(exception.getMessage());
    }
}

void ProfileModeController::writeGeology()
{
    forgetWrittenDrawings(statusWidget_);
    std::ofstream log;
    std::wstring message;
    try {
        std::vector<ProfileBoreholeEntry> entries;
        std::vector<CrossProfileBoreholeEntry> crossEntries;
        ProfileCalculation& calc = renewCalculation();
        InformRecordReader& reader = *getInformReader();
        if (traits_.breaks) {
            reader.applyCurrent(traits_.mode);
            updateSoilCodes();
            entries = collectCurrentProfile();
            calc.calcLongitudinalProfile(entries);
            log = openWriteLog(*getSettings());
        } else {
            log = openWriteLog(*getSettings());
            reader.applyCurrent(traits_.mode);
            const InformRecordList& records = getRecords();
            if (std::none_of(records.begin(), records.end(),
                             [](const Ref<InformRecord>& record) { return record->isFlagSet(); }))
                throw MException(kChooseProfileWindowMessage);
            updateSoilCodes();
            crossEntries = collectSelectedBoreholes();
            calc.calcCrossProfile(crossEntries);
        }
        StatusSheetProgress progress(statusWidget_, roll_, panelWidget_);
        SectionDrawingInput input = drawingInput(progress, log.is_open() ? &log : nullptr);
        input.profileResults = &calc.results();
        input.profileEntries = std::move(entries);
        input.crossEntries = std::move(crossEntries);
        SectionBuilder builder(std::move(input));
        if (traits_.breaks)
            builder.writeLongitudinalProfile();
        else
            builder.writeCrossProfiles();
    } catch (const MException& exception) {
        message = exception.getMessage();
    } catch (...) {
        message = kSectionCalcError;
    }
    log.close();
    if (!message.empty())
        warn(message);
}

} // namespace kv
