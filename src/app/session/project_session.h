#pragma once

#include "base/mobject.h"
#include "constants/codes.h"
#include "model/project/db_project.h"
#include "ui/save_question.h"

#include <QObject>
#include <QString>

#include <string>

class QTimer;

namespace kv {

class ISettings;

/// The questions and messages of the project session. The main window shows them; a test answers
/// them without dialogs.
class SessionPrompts
{
public:
    virtual ~SessionPrompts() = default;

    /// The program's warning box: title "Kelvora", warning icon, one Ok button, the main window as
    /// parent (the coded message 99).
    virtual void showWarning(const std::wstring& text) = 0;
    /// A status-bar message; a time-out of 0 keeps it until the next one. Nothing without a window.
    virtual void showStatus(const QString& text, int timeoutMs) = 0;
    /// A box with the warning icon, `title`, `text`, the buttons Yes, No and Cancel, Cancel by default.
    virtual SaveAnswer askSave(const QString& title, const QString& text) = 0;
};

/// What the session needs of the central controller and of the module windows. `MainController`
/// answers it. A mode names the window that shows it: see `windowModeOf`.
class SessionHost
{
public:
    virtual ~SessionHost() = default;

    // ---- Central controller ----
    /// `KelvoraController::setProject`: lends the open project (null for none), no reference taken.
    virtual void lendProject(DBProject* project) = 0;
    /// Detaches every observer and resets the view state (which drops every undo history).
    virtual void detachObservers() = 0;
    /// `IKelvoraController::getMode`.
    virtual KV_Modes currentMode() const = 0;
    /// `IKelvoraController::getLabPage`.
    virtual int labPage() const = 0;
    /// `KelvoraController::isColumnModified`.
    virtual bool isColumnModified() const = 0;

    // ---- Module windows ----
    virtual bool isModuleOpen(KV_Modes mode) const = 0;
    /// Emits `signalUpdateDB` on the window of `mode` and answers its result; false when the window
    /// is not open or nothing answers.
    virtual bool updateModuleData(KV_Modes mode) = 0;
    /// Emits `signalSaveColumn` on the stratigraphic column window (mode 22) when it is open; false
    /// when the column was not written, true also when no such window is open.
    virtual bool saveColumn() = 0;
    /// Whether the program's preset store holds changes its file does not, also after the
    /// log-column window (mode 17) that made them was closed.
    virtual bool hasUnsavedPresets() = 0;
    /// Writes the preset file, through the log-column window when it is open; false when the file
    /// was not written.
    virtual bool savePresets() = 0;
    /// `MainController::showModule` for the coordinates list (mode 1).
    virtual void showCoordinates() = 0;
    /// `IKelvoraController::setLabMode` with 0, then opens the project list window (mode 0) and has
    /// it read the projects folder again.
    virtual void showProjectList() = 0;
    /// Closes every module window but the project list, in creation order.
    virtual void closeModuleWindows() = 0;
    /// `MainController::closeAllEditCells`.
    virtual void closeAllEditCells() = 0;
    /// Writes the value of every open cell editor of the module windows into its table, so that
    /// what is saved next is what the tables show.
    virtual void commitOpenEditors() = 0;
    /// Whether an open cell editor of the module windows shows an edit its table does not hold.
    virtual bool hasUncommittedEdits() = 0;
    /// Hides the status-bar hint label.
    virtual void hideHint() = 0;
    /// `MainController::updateMenus`.
    virtual void updateMenus() = 0;
};

/// The window that shows `mode`: the section module switches the current mode between 12 and 16
/// while its one window stays known as mode 11.
KV_Modes windowModeOf(KV_Modes mode);

/// The open project of the main program and all that opens, converts, saves, autosaves and closes
/// it. `MainController` holds one and forwards to it the project operations of `IMainController`
/// and the menu entries "Сохранить", "Закрыть текущий проект" and "Создание нового проекта".
///
/// Where a project is saved: into "<projectPath>/Проекты/<folder>/<file name>", from the folder and
/// file name stored in the project. Opening a file below the projects folder sets both from the path
/// it was opened by; a file opened from elsewhere keeps what it stores (a stored name that would
/// leave the projects folder becomes the file's own name) but takes the first free name of
/// "<stem>_2.<ext>", "<stem>_3.<ext>"... when another file lies at that target. A new project is
/// "KVRXXXX.KVR", or the first free one of "KVRXXXX_2.KVR", "KVRXXXX_3.KVR"...
class ProjectSession : public QObject
{
    Q_OBJECT

public:
    ProjectSession(ISettings& settings, SessionHost& host, SessionPrompts& prompts,
                   QObject* parent = nullptr);
    ~ProjectSession() override;

    /// The converter of older project files, started as `<path> -<project file>`; exit code 1 means
    /// success. By default "migrator19" in the program's folder.
    void setConverterPath(const QString& path);
    const QString& converterPath() const { return converterPath_; }

    // ---- IMainController ----
    /// The file that `openProject` opens next.
    const std::wstring& getProjectFilePath() const { return projectFilePath_; }
    void setProjectFilePath(const std::wstring& path) { projectFilePath_ = path; }
    /// The open project; null when none is open.
    IDBProject* getProject() const;
    DBProject* getProjectObject() const { return project_.get(); }
    /// Opens the stored path and replaces the open project when that succeeds; true when it did (the
    /// caller then emits `signalShowOpenProject` either way). Every failure to open a named file
    /// shows a message that names the file.
    bool openProject();
    /// The project code stored in that file; empty on any failure. An older file is converted in
    /// place first. The open project, the observers and the undo histories stay as they are.
    std::wstring readProjectCode(const std::wstring& path);
    /// Rewrites the file at `path` itself (not the place the file stores) with the new code, keeping
    /// the previous file as "<stem>.bak"; throws MException when that fails, and the file is then
    /// left whole.
    void writeProjectCode(const std::wstring& path, const std::wstring& code);

    // ---- Main program ----
    bool hasProject() const { return static_cast<bool>(project_); }
    /// Whether the last opening failed; set until its `signalShowOpenProject` has been handled.
    bool lastOpeningFailed() const { return openFailed_; }
    /// Handler of the project list's `signalShowOpenProject` and of the entry "Создание нового
    /// проекта <Ведомость координат>": creates a project when none is open and shows the coordinates
    /// list. After a failed opening, the one signal of that opening does nothing. When the list
    /// cannot be shown, the project is closed again and the project list shown, with a message.
    void onShowOpenProject();
    /// An empty project from the settings under the first free new name.
    void newProject();
    /// "Сохранить" and each autosave tick: the project, or the stratigraphic column without one,
    /// with the values of the open cell editors.
    void saveCurrent();
    /// Writes the open project after the open cell editors were committed and the current module
    /// gave back its pending rows (not the project list's nor the IGK module's); false, after the
    /// message, when the file could not be written. Nothing without a project.
    bool saveProject();
    /// The file the open project is saved to; empty without a project or a valid target.
    QString saveTarget() const;

    /// Creates the autosave timer (the main window is its parent) and starts it by the settings.
    /// A tick that finds a cell editor showing an edit saves once the user has left the cell, so
    /// that no value is taken half typed.
    void initAutosave(QObject* mainWindow);
    /// Stops the timer and starts it again by `isSetTimer` and `timer` (minutes).
    void restartAutosaveTimer();
    /// Stops the timer, and an autosave that waits for a cell to be left, until the next restart.
    void stopAutosave();
    QTimer* autosaveTimer() const { return autosaveTimer_; }
    /// Runs while an autosave waits for the user to leave the cell being edited.
    QTimer* editWatch() const { return editWatch_; }

    /// "Закрыть текущий проект": asks and closes the project, or the stratigraphic column without
    /// one. Cancel changes nothing.
    void closeCurrent();
    /// Asks whether to save, then closes the project; false when Cancel was chosen or the save
    /// failed, and then nothing has changed.
    bool askSaveProject();
    /// The same for a changed stratigraphic column; true at once when it is unchanged.
    bool askSaveColumn();
    /// Before the program ends: asks to save the log-column presets the preset tab shows as
    /// changed. True when the program may end.
    bool askSavePresets();
    /// Leaves the current module for the project list, unless that module refuses to give back its
    /// rows (a message says so).
    void returnToProjectList();
    /// The main window's close event: true when the program may end (the caller then closes every
    /// sub-window and exits with 0); false to ignore the event, and then nothing has changed.
    bool handleClose();

private:
    struct ReadResult;

    ReadResult readProjectFile(const QString& path);
    void convertOlderFile(const QString& path);
    void placeOpenedProject(DBProject& project, const QString& openedPath) const;
    void replaceProject(Ref<DBProject> project);
    void closeProject();
    /// A project that opened and could not be shown is closed again, the project list shown and
    /// the failure named with the file.
    void abandonShownProject(const std::wstring& failure);
    void showSyncError(KV_Modes mode);
    /// An autosave tick, and each look of a waiting one: saves unless a cell editor shows an edit.
    void autosave();

    ISettings& settings_;
    SessionHost& host_;
    SessionPrompts& prompts_;
    QString converterPath_;
    Ref<DBProject> project_;
    std::wstring projectFilePath_;
    bool openFailed_ = false;
    QTimer* autosaveTimer_ = nullptr;
    QTimer* editWatch_ = nullptr;
};

} // namespace kv
