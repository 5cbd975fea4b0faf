#pragma once

#include <QString>

namespace kv {

struct IDBProject;

/// What the information panel of a module shows of the open project.
struct ProjectInfoTexts
{
    QString fileName;   ///< the project's file name
    QString folderPath; ///< the absolute folder the project is saved in

    friend bool operator==(const ProjectInfoTexts&, const ProjectInfoTexts&) = default;
};

/// The file name and the folder of the project under the projects folder `projectsPath` (the
/// setting "projectPath"): "<projectsPath>/Проекты/<folder>", or "Проекты" itself when the project has
/// no folder. Both texts are empty when no project is open.
ProjectInfoTexts describeProjectLocation(const QString& projectsPath, const IDBProject* project);

} // namespace kv
