#pragma once

#include "model/project/catalog/project_file_operations.h"

#include <QString>

#include <functional>
#include <string>

namespace kv {

class IMainController;
class KVWidget;
class ListProjects;
class PathProjectLabel;
class ProjectsTablePath;

/// What the page's commands share: the main program, the table, the label and the projects folder.
class ProjectFolder
{
public:
    /// Reads the projects folder from the settings; an empty setting throws MException.
    ProjectFolder(IMainController* controller, ListProjects* page, KVWidget* widget);

    const QString& projectsFolder() const { return projectsFolder_; }

    /// Takes the projects folder from the settings again, creating it when missing, and lists it.
    void updateProjectsFolder();
    /// Lists the folder; a failure is shown.
    void reload();

    void openProject(const QString& path);
    void openSelected();
    void copySelected();
    void deleteSelected();
    void renameSelected();

    /// Runs the copy dialog for the project at `path` and copies it as the name given.
    ProjectChange copyProject(const QString& path);
    /// Runs the rename dialog for the project at `path`, whose code is `code`, and renames it.
    ProjectChange renameProject(const QString& path, const std::wstring& code);

private:
    QString readProjectsFolder() const;
    /// Runs `command`, showing an MException's text, and `unknownError` for any other failure.
    void guarded(const std::wstring& unknownError, const std::function<void()>& command);

    IMainController* controller_;
    ProjectsTablePath* table_;
    PathProjectLabel* label_;
    KVWidget* widget_;
    QString projectsFolder_;
};

} // namespace kv
