#pragma once

#include "app/session/project_session.h"
#include "model/host/settings.h"
#include "model/project/db_project.h"
#include "model/project/file/project_file_writer.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

namespace kv::test {

/// The main program as the session sees it: windows that can be opened, and a log of what it was
/// asked to do.
struct RecordingHost : SessionHost
{
    DBProject* lent = nullptr;
    KV_Modes mode = KV_Modes::Projects;
    int page = 0;
    bool columnModified = false;
    std::set<KV_Modes> openWindows{KV_Modes::Projects};
    /// What `signalUpdateDB` answers; the module may put rows into the project before.
    bool moduleGivesData = true;
    /// Whether the stratigraphic column module writes its column when asked.
    bool columnSaved = true;
    /// Whether an open cell editor shows an edit, at each look; none from the last look on.
    std::deque<bool> editsShown;
    /// The log-column module's preset tab shows unsaved changes; whether its save writes them.
    bool presetsChanged = false;
    bool presetsSaved = true;
    std::function<void()> onUpdateData;
    std::vector<std::string> calls;

    void lendProject(DBProject* project) override { lent = project; }
    void detachObservers() override { calls.push_back("detach"); }
    KV_Modes currentMode() const override { return mode; }
    int labPage() const override { return page; }
    bool isColumnModified() const override { return columnModified; }
    bool isModuleOpen(KV_Modes window) const override { return openWindows.count(window) > 0; }
    bool updateModuleData(KV_Modes window) override
    {
        calls.push_back("updateDB " + std::to_string(int(window)));
        if (!isModuleOpen(window))
            return false;
        if (onUpdateData)
            onUpdateData();
        return moduleGivesData;
    }
    bool saveColumn() override
    {
        if (!isModuleOpen(KV_Modes::StratigraphicColumns))
            return true;
        calls.push_back("saveColumn");
        return columnSaved;
    }
    bool hasUnsavedPresets() override { return presetsChanged; }
    bool savePresets() override
    {
        calls.push_back("savePresets");
        presetsChanged = !presetsSaved;
        return presetsSaved;
    }
    /// Runs when the coordinates list is to show, before it shows; may throw, as a module can.
    std::function<void()> onShowCoordinates;
    void showCoordinates() override
    {
        calls.push_back("showCoordinates");
        if (onShowCoordinates)
            onShowCoordinates();
        openWindows.insert(KV_Modes::Coordinates);
        mode = KV_Modes::Coordinates;
    }
    void showProjectList() override
    {
        calls.push_back("showProjectList");
        mode = KV_Modes::Projects;
    }
    void closeModuleWindows() override
    {
        calls.push_back("closeWindows");
        openWindows = {KV_Modes::Projects};
    }
    void closeAllEditCells() override { calls.push_back("closeEditCells"); }
    void commitOpenEditors() override { calls.push_back("commitEditors"); }
    bool hasUncommittedEdits() override
    {
        calls.push_back("look at editors");
        if (editsShown.empty())
            return false;
        const bool shown = editsShown.front();
        editsShown.pop_front();
        return shown;
    }
    void hideHint() override {}
    void updateMenus() override {}

    bool called(const std::string& call) const
    {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

/// Answers the questions from a list and keeps the messages.
struct RecordingPrompts : SessionPrompts
{
    std::deque<SaveAnswer> answers;
    std::vector<std::wstring> warnings;
    QStringList statuses;

    void showWarning(const std::wstring& text) override { warnings.push_back(text); }
    void showStatus(const QString& text, int) override { statuses << text; }
    SaveAnswer askSave(const QString&, const QString&) override
    {
        if (answers.empty())
            return SaveAnswer::Cancel;
        const SaveAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

/// The whole project file of `project`, for comparing projects by what they store.
inline std::string fileBytes(const IDBProject& project)
{
    std::ostringstream out;
    writeProjectFile(out, project);
    return out.str();
}

/// A session over a temporary home whose projects folder is "<home>/Проекты".
struct SessionFixture
{
    SessionFixture()
    {
        settings.set(kProjectPath, home.path().toStdWString());
        QDir().mkpath(projects());
    }

    QString projects() const { return home.path() + QStringLiteral("/Проекты"); }
    QString inProjects(const QString& relative) const { return projects() + QLatin1Char('/') + relative; }

    QTemporaryDir home;
    Settings settings; // never opened: nothing reaches a file
    RecordingHost host;
    RecordingPrompts prompts;
    ProjectSession session{settings, host, prompts};
};

} // namespace kv::test
