/*
 * Carries out the project commands: it asks the user through a dialog, calls the file functions of
 * the kv namespace and reloads the table. The table supplies the selected path and the project's
 * code, and the projects folder comes from the settings and is kept here for the file functions.
 * Copying, renaming, deleting and loading run inside guarded(), which turns exceptions into
 * warnings. Opening goes straight to the controller without it, so its exceptions reach the
 * caller.
 */
#include "plugins/casefolder/project_folder.h"

#include "base/mexception.h"
#include "model/host/imain_controller.h"
#include "model/host/isettings.h"
#include "plugins/casefolder/list_projects.h"
#include "plugins/casefolder/path_project_label.h"
#include "plugins/casefolder/project_dialogs.h"
#include "plugins/casefolder/projects_table_path.h"
#include "ui/coded_message.h"
#include "ui/kv_widget.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace kv {

namespace {

// The "Unknown" texts are shown for exceptions other than MException; the three after them are
// thrown as MExceptions and shown through the same path.
const std::wstring kCopyError = L"Copy project file: Unknown Error...";
const std::wstring kRenameError = L"Rename project file: Unknown Error...";
const std::wstring kDeleteError = L"Delete project file: Unknown Error...";
const std::wstring kLoadError = L"LoadProjects: Unknown error...";
const std::wstring kEmptyRenamePath = L"Rename project file: Empty project path...";
const std::wstring kCopyOntoItself = L"Файл не может быть скопирован на себя !!!";
const std::wstring kCopyOntoExisting = L"Файл не может быть скопирован на уже существующий файл !!!";

void warn(const std::wstring& text, QWidget* parent)
{
    showCodedMessage(KV_Modes::Projects, text, parent, QMessageBox::Warning);
}

/// The delete question. Its buttons say whether the file alone or the project's folder goes.
QMessageBox::StandardButton askDeleteScope(QWidget* parent)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Удаление файла проекта или всего каталога"),
                    QStringLiteral("Это действие приведет к его полной утрате.\n"
                                   "Вы действительно хотите удалить проект или весь каталог?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    // Enter picks the default button, so pressing it by habit deletes nothing.
    box.setDefaultButton(QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Удалить файл"));
    // "No" is relabelled and is not a refusal: it stands for deleting the whole folder. Only
    // Cancel keeps everything.
    box.button(QMessageBox::No)->setText(QStringLiteral("Удалить каталог"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

// readProjectsFolder() uses controller_, so that member must be initialized before
// projectsFolder_. The constructor does not call loadProjects() itself; reload() does.
ProjectFolder::ProjectFolder(IMainController* controller, ListProjects* page, KVWidget* widget)
    : controller_(controller), table_(page->table()), label_(page->label()), widget_(widget),
      projectsFolder_(readProjectsFolder())
{
    // On a first start the folder is not there yet; the user's first project goes into it.
    QDir().mkpath(projectsFolder_);
    label_->setText(projectsFolder_);
    table_->setFolder(projectsFolder_);
}

QString ProjectFolder::readProjectsFolder() const
{
    return projectListFolder(controller_->getSettings()->get(kProjectPath));
}

void ProjectFolder::updateProjectsFolder()
{
    guarded(kLoadError, [this] {
        // The folder is created and given to the table before loading, so that the list is read
        // from the new place.
        projectsFolder_ = readProjectsFolder();
        QDir().mkpath(projectsFolder_);
        label_->setText(projectsFolder_);
        table_->setFolder(projectsFolder_);
        table_->loadProjects();
    });
}

void ProjectFolder::reload()
{
    guarded(kLoadError, [this] { table_->loadProjects(); });
}

// Runs a command and shows its failure as a warning over the table. An MException brings its own
// text and leaves the list as it is; anything else shows the given text and reloads the list.
void ProjectFolder::guarded(const std::wstring& unknownError, const std::function<void()>& command)
{
    try {
        command();
    } catch (const MException& error) {
        warn(error.getMessage(), table_);
    } catch (...) {
        warn(unknownError, table_);
        // A failed step undoes what it did; the list is read again to show the files as they are.
        try {
            table_->loadProjects();
        } catch (const MException& error) {
            warn(error.getMessage(), table_);
        }
    }
}

void ProjectFolder::openProject(const QString& path)
{
    if (path.isEmpty())
        return;
    // openProject() takes no path, so the controller must be given it first. The signal comes last
    // and is not sent if opening throws.
    controller_->setProjectFilePath(path.toStdWString());
    controller_->openProject();
    emit widget_->signalShowOpenProject();
}

void ProjectFolder::openSelected()
{
    openProject(table_->selectedPath());
}

void ProjectFolder::copySelected()
{
    guarded(kCopyError, [this] {
        const QString path = table_->selectedPath();
        // This leaves only the lambda: copying without a selection ends silently, while renaming
        // reports it.
        if (path.isEmpty())
            return;
        switch (copyProject(path)) {
        case ProjectChange::SameName:
            // Thrown only to reach guarded() around this lambda, which shows the text as a
            // warning.
            throw MException(kCopyOntoItself);
        case ProjectChange::TargetExists:
            throw MException(kCopyOntoExisting);
        case ProjectChange::Done:
            table_->loadProjects();
            break;
        // A cancelled dialog ends here; no file has changed, so the list is not reloaded.
        case ProjectChange::NothingToDo:
            break;
        }
    });
}

void ProjectFolder::renameSelected()
{
    guarded(kRenameError, [this] {
        const QString path = table_->selectedPath();
        if (path.isEmpty())
            throw MException(kEmptyRenamePath);
        // The current code comes from the table and is the text the dialog starts with.
        if (renameProject(path, table_->codeOf(path)) == ProjectChange::Done)
            table_->loadProjects();
    });
}

void ProjectFolder::deleteSelected()
{
    guarded(kDeleteError, [this] {
        const QString path = table_->selectedPath();
        const QMessageBox::StandardButton answer = askDeleteScope(table_);
        // Only a plain yes or no removes anything; a box closed any other way keeps the project.
        if (answer != QMessageBox::Yes && answer != QMessageBox::No)
            return;
        // The user's "Yes" removes the file alone, "No" the project's folder; projectsFolder_ is
        // passed along as the folder that holds the projects.
        deleteProject(projectsFolder_, path,
                      answer == QMessageBox::Yes ? DeleteScope::File : DeleteScope::Folder);
        table_->loadProjects();
    });
}

ProjectChange ProjectFolder::copyProject(const QString& path)
{
    CopyProjectFile dialog(QFileInfo(path).fileName());
    if (dialog.exec() != QDialog::Accepted)
        return ProjectChange::NothingToDo;
    // The "kv::" is needed: inside the class the plain name finds this member and hides the free
    // function.
    return kv::copyProject(projectsFolder_, path, dialog.fileName());
}

ProjectChange ProjectFolder::renameProject(const QString& path, const std::wstring& code)
{
    RenameProjectFile dialog(QFileInfo(path).fileName(), QString::fromStdWString(code));
    if (dialog.exec() != QDialog::Accepted)
        return ProjectChange::NothingToDo;
    // The controller writes the code, so the file function gets this callback, which is told the
    // file to write to.
    const ProjectCodeWriter writeCode = [this](const QString& file, const std::wstring& newCode) {
        controller_->writeProjectCode(file.toStdWString(), newCode);
    };
    // Old and new code are both passed. If the code field was left empty they are equal, because
    // the dialog then returns the code it was given.
    return kv::renameProject(projectsFolder_, path, dialog.fileName(), code, dialog.code().toStdWString(),
                             writeCode);
}

} // namespace kv
