#pragma once

#include "model/project/db_project.h"
#include "model/project/file/project_file_writer.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace kv::test {

/// A projects folder "Проекты" in a temporary home, filled with project files written by the
/// program's own writer.
class ProjectsFolder
{
public:
    ProjectsFolder()
        : projectPath_(home_.filePath(QStringLiteral("Kelvora"))), folder_(projectPath_ + "/Проекты")
    {
        QDir().mkpath(folder_);
    }

    /// The setting "projectPath" that names the folder.
    const QString& projectPath() const { return projectPath_; }
    const QString& folder() const { return folder_; }
    QString path(const QString& relative) const { return folder_ + '/' + relative; }

    /// Writes a project at `relative` below the folder, with a point so that it has tables.
    QString addProject(const QString& relative, const std::wstring& code = L"Ш-1")
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        auto project = makeRef<DBProject>();
        project->setFileName(QFileInfo(file).fileName().toStdWString());
        project->setCode(code);
        project->setName(L"Участок");
        project->setFolder(QDir(folder_).relativeFilePath(QFileInfo(file).path()).toStdWString());
        project->setTypeObject(1);
        project->addPoint(L"С-1", {ExcavationKind::Borehole, {}});
        saveProjectFile(file, *project);
        return file;
    }

    /// Any other file below the folder.
    QString addFile(const QString& relative, const QByteArray& bytes = "other")
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }

    bool exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }

private:
    QTemporaryDir home_;
    QString projectPath_;
    QString folder_;
};

} // namespace kv::test
