/*
 * Keeps the point chooser, the coordinate fields and the information panel in step with the
 * project and the central controller's current point. Project points fill the chooser, a chosen or
 * current name is looked up in the points table, and its coordinates leave as signals of the main
 * control. Code and folder changes run through modal dialogs and are written to the project only
 * on acceptance. Panels, project and central controller are raw pointers that this class does not
 * delete. The panels must be set before connectPanels, which links only those it already knows.
 */
#include "ui/roll_common_controller.h"

#include "base/mexception.h"
#include "constants/modules.h"
#include "constants/settings_keys.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/isettings.h"
#include "model/project/file/project_save_target.h"
#include "model/project/idb_project.h"
#include "ui/info_control.h"
#include "ui/main_control.h"
#include "ui/project_text_dialogs.h"

#include <QComboBox>
#include <QFileInfo>

namespace kv {

RollCommonController::RollCommonController(IKelvoraController* controller)
    : project_(controller ? controller->getProject() : nullptr), centralController_(controller)
{}

void RollCommonController::connectPanels()
{
    if (!mainControl_)
        return;
    if (infoControl_)
        QObject::connect(mainControl_, &MainControl::signalUpdateInfo, infoControl_,
                         &InfoControl::slotUpdateInfo);
    // textActivated fires on a user's choice only, so refilling the box or calling setCurrentIndex
    // does not run the slot.
    QObject::connect(mainControl_->getComplexPointBox(), &QComboBox::textActivated, mainControl_,
                     &MainControl::slotComplexPointActivated);
}

std::vector<std::wstring> RollCommonController::chooserNames() const
{
    std::vector<std::wstring> names;
    if (!project_)
        return names;
    // The points table keeps the natural order of point names.
    for (const auto& [name, entry] : project_->getPoints())
        names.push_back(name);
    return names;
}

// Uses mainControl_ unchecked; both callers test it first. Clearing drops the old selection, which
// the callers then restore by name.
void RollCommonController::fillChooser()
{
    QComboBox* box = mainControl_->getComplexPointBox();
    box->clear();
    for (const std::wstring& name : chooserNames())
        box->addItem(QString::fromStdWString(name));
}

void RollCommonController::fillComplexPoints()
{
    if (!mainControl_)
        return;
    fillChooser();
    QComboBox* box = mainControl_->getComplexPointBox();
    // Without points the current name stays as it is and the interval signal is not sent.
    if (box->count() == 0)
        return;
    const QString first = box->itemText(0);
    const QString current =
        centralController_ ? QString::fromStdWString(centralController_->getCurrentPoint()) : QString();
    // With points 1, 2 and 10, a current point 2 is found at index 1 and selected; a current point
    // 7 gives -1, so point 1 becomes current here and in the central controller.
    const int found = box->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found < 0) {
        emitPointCoordinates(first);
        setCurrentName(first);
        if (centralController_)
            centralController_->setCurrentPoint(first.toStdWString());
    } else if (!current.isEmpty()) {
        box->setCurrentIndex(found);
        emitPointCoordinates(current);
        setCurrentName(current);
    } else {
        // Reached when the current name is empty and the chooser has an entry with an empty text.
        // The first point is shown, but the central controller's point is left alone.
        emitPointCoordinates(first);
        setCurrentName(first);
    }
    emit mainControl_->signalUpdateInterval();
}

void RollCommonController::fillComplexPointsAlt()
{
    if (!mainControl_)
        return;
    fillChooser();
    if (!centralController_)
        return;
    QComboBox* box = mainControl_->getComplexPointBox();
    const int found = box->findText(QString::fromStdWString(centralController_->getCurrentPoint()),
                                    Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Unlike fillComplexPoints, a current point missing from the list is not replaced by the first
    // one, and no coordinates or interval signal go out.
    if (found >= 0)
        box->setCurrentIndex(found);
}

void RollCommonController::complexPointActivated(const QString& name)
{
    emitPointCoordinates(name);
    setCurrentName(name);
}

void RollCommonController::emitPointCoordinates(const QString& name)
{
    if (!mainControl_ || !project_)
        return;
    const PointTable& points = project_->getPoints();
    const auto point = points.find(name.toStdWString());
    // An unknown name leaves the fields as they were, while a known point without records sends
    // the texts of a default PointRecord.
    if (point == points.end())
        return;
    const PointRecord row = point->second.records.empty() ? PointRecord{} : point->second.records.front();
    emit mainControl_->signal_xEdit(QString::fromStdWString(row.x));
    emit mainControl_->signal_yEdit(QString::fromStdWString(row.y));
    emit mainControl_->signal_absEdit(QString::fromStdWString(row.z));
}

void RollCommonController::changeProjectCode()
{
    if (!project_)
        return;
    MainControlCipher dialog(QString::fromStdWString(project_->getCode()));
    if (dialog.exec() == QDialog::Accepted)
        project_->setCode(dialog.getValue().toStdWString());
}

void RollCommonController::changeProjectFolder()
{
    if (!project_)
        return;
    // The dialog lives on this stack frame, so the callback cannot outlast the captured this.
    MainControlFolder dialog(QString::fromStdWString(project_->getFolder()), nullptr,
                             [this](const QString& name) { return isFolderTaken(name); });
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::wstring folder = dialog.getValue().toStdWString();
    project_->setFolder(folder);
    // Folder and file name change together, forming the same pair that isFolderTaken tested for
    // the dialog.
    project_->setFileName(folder + kProjectExtension);
    if (mainControl_)
        emit mainControl_->signalUpdateInfo();
}

QString RollCommonController::projectPath() const
{
    ISettings* settings = centralController_ ? centralController_->getSettings() : nullptr;
    return settings ? QString::fromStdWString(settings->get(kProjectPath)) : QString();
}

// Needs a project: project_ is used unchecked, and changeProjectFolder tests it before handing out
// the callback.
bool RollCommonController::isFolderTaken(const QString& name) const
{
    const std::wstring folder = name.toStdWString();
    const QFileInfo target(projectSaveTarget(projectPath(), folder, folder + kProjectExtension));
    if (!target.exists())
        return false;
    try {
        const QFileInfo own(projectSaveTarget(projectPath(), project_->getFolder(), project_->getFileName()));
        // Canonical paths resolve links and dot segments, so two spellings of one file count as
        // the project's own. A file that does not exist has an empty canonical path, so an unsaved
        // project never matches the existing target.
        return target.canonicalFilePath() != own.canonicalFilePath();
    } catch (const MException&) {
        return true; // the project has no file of its own yet
    }
}

ProjectInfoTexts RollCommonController::describeProject() const
{
    if (!project_)
        return {};
    try {
        const QFileInfo target(
            projectSaveTarget(projectPath(), project_->getFolder(), project_->getFileName()));
        // A target of /p/A/A.x gives the file name A.x and the folder /p/A.
        return {target.fileName(), target.absolutePath()};
    } catch (const MException&) {
        // A name the writer refuses: show it as stored, under the projects folder.
        return {QString::fromStdWString(project_->getFileName()), projectsFolderOf(projectPath())};
    }
}

void RollCommonController::updateInfo()
{
    if (!infoControl_ || !infoControl_->getNameLabel() || !infoControl_->getPathLabel())
        return;
    const ProjectInfoTexts texts = describeProject();
    infoControl_->getNameLabel()->setText(texts.fileName);
    infoControl_->getPathLabel()->setText(texts.folderPath);
}

} // namespace kv
