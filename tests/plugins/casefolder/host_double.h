#pragma once

#include "base/mexception.h"
#include "model/host/imain_controller.h"
#include "model/host/isettings.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "model/project/file/project_file_writer.h"
#include "platform/files.h"
#include "support/default_settings.h"

#include <QString>
#include <QStringList>

namespace kv::test {

/// Settings that hold only the projects path.
class ProjectPathSettings : public DefaultSettings
{
public:
    using DefaultSettings::get;
    using DefaultSettings::set;

    std::wstring projectPath;

    std::wstring get(const Setting<std::wstring>& key) const override
    {
        return &key == &kProjectPath ? projectPath : key.defaultValue;
    }
    void set(const Setting<std::wstring>& key, const std::wstring& value) override
    {
        if (&key == &kProjectPath)
            projectPath = value;
    }
};

/// The main program as the project list sees it: it records what it is asked, and reads and writes
/// codes the way the main program does, through the project file's reader and writer.
class MainControllerDouble : public IMainController
{
public:
    ProjectPathSettings settings;
    std::wstring projectFilePath;
    QStringList opened;
    QStringList codesRead;
    QStringList codesWritten;
    /// The code writer fails as a full disk would, without changing the file.
    bool codeWriteFails = false;

    QMainWindow* getMainWindow() override { return nullptr; }
    const std::wstring& getProjectFilePath() const override { return projectFilePath; }
    void setProjectFilePath(const std::wstring& path) override { projectFilePath = path; }
    IDBProject* getProject() override { return nullptr; }
    ISettings* getSettings() override { return &settings; }
    IKelvoraController* getController() override { return nullptr; }
    bool openProject() override
    {
        opened.append(QString::fromStdWString(projectFilePath));
        return true;
    }
    std::wstring readProjectCode(const std::wstring& path) override
    {
        codesRead.append(QString::fromStdWString(path));
        return L"converted";
    }
    void writeProjectCode(const std::wstring& path, const std::wstring& code) override
    {
        const QString file = QString::fromStdWString(path);
        codesWritten.append(file);
        if (codeWriteFails)
            throw MException(L"Ошибка при сохранения проекта!");
        auto project = DBFromFilev104Factory(file, readFile(file)).create();
        project->setCode(code);
        saveProjectFile(file, *project);
    }
};

} // namespace kv::test
