#include "app/session/project_session.h"

#include "app/session/project_file_names.h"
#include "base/mexception.h"
#include "constants/captions.h"
#include "constants/modules.h"
#include "constants/settings_keys.h"
#include "model/host/isettings.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "model/project/file/db_to_file_v104_writer.h"
#include "model/project/file/project_file_fields.h"
#include "model/project/file/project_file_writer.h"
#include "model/project/file/project_save_target.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace kv {

namespace {

const std::wstring kConversionFailedText = L"Неизвестная ошибка при конвертации проекта!.";
const std::wstring kReadFailedText = L"Неизвестная ошибка при чтении файла проекта!";
const std::wstring kSaveFailedText = L"Ошибка при сохранения проекта!";
const std::wstring kCloseFailedText = L"Ошибка при сохранение проекта!";
const std::wstring kColumnCloseFailedText = L"Ошибка при сохранении колонки!";
const std::wstring kLeftOutText = L"Повторяющиеся записи пропущены:";
const std::wstring kNoProjectFileText = L"Файл проекта не найден: ";
const std::wstring kNotProjectFileText = L"Файл не является проектом (*.KVR): ";
const std::wstring kProjectFileLine = L"Файл проекта: ";
const std::wstring kShowFailedText = L"Проект не удалось показать: ";
const std::wstring kSampleRegisterText = L"Необходмо закончить режим редактирования\n<Реестра проб>!";
const std::wstring kSyncErrorStart = L"Данные для режима ";
const std::wstring kSyncErrorEnd = L" не могут быть синхронизированны с базой проекта!\n"
                                   L"Возможно есть пустые строки в текущих данных.";

const QString kConvertingStatus = QStringLiteral("Конвертация проекта...");
const QString kReadingStatus = QStringLiteral("Чтение проекта...");
const QString kSavingStatus = QStringLiteral("Сохранение проекта...");
const QString kDoneStatus = QStringLiteral("Готово.");
constexpr int kStatusTimeoutMs = 2000;

const QString kProjectQuestionTitle = QStringLiteral("Проект");
const QString kProjectQuestion = QStringLiteral("Сохранить текущий проект?");
const QString kPresetQuestionTitle = QStringLiteral("Настройка ИГК");
const QString kPresetQuestion = QStringLiteral("Сохранить файл настроек?");

/// The laboratory page on which the sample register is edited; the program does not end there.
constexpr int kSampleRegisterPage = 8;
constexpr std::int64_t kMillisecondsPerMinute = 60000;
/// How often a waiting autosave looks whether the user has left the cell being edited.
constexpr int kEditWatchMs = 250;

bool isCurrentProject(const std::string& bytes)
{
    std::size_t offset = 0;
    return isCurrentProjectHeader(bytes, offset);
}

/// One line a left-out entry: its table, then its point and depth.
std::wstring leftOutWarning(const std::vector<LeftOutEntry>& entries)
{
    std::wstring text = kLeftOutText;
    for (const LeftOutEntry& entry : entries) {
        text += L"\n" + projectTableName(entry.table) + L": " + entry.point;
        if (!entry.depth.empty())
            text += L", " + entry.depth;
    }
    return text;
}

/// The message of a failed opening: the failure, then the file, unless the failure names it already.
std::wstring openingFailureText(const std::wstring& failure, const std::wstring& path)
{
    if (failure.find(path) != std::wstring::npos)
        return failure;
    return failure + L"\n" + kProjectFileLine + path;
}

/// Why the file at `path` opens no project: it is missing, or it is not a project file.
std::wstring notAProjectText(const std::wstring& path)
{
    const bool present = QFileInfo(QString::fromStdWString(path)).isFile();
    return (present ? kNotProjectFileText : kNoProjectFileText) + path;
}

} // namespace

struct ProjectSession::ReadResult
{
    Ref<DBProject> project;
    std::vector<LeftOutEntry> leftOut;
};

ProjectSession::ProjectSession(ISettings& settings, SessionHost& host, SessionPrompts& prompts,
                               QObject* parent)
    : QObject(parent), settings_(settings), host_(host), prompts_(prompts),
      converterPath_(installedDataFolder() + QLatin1Char('/') + kProjectConverterFile)
{}

ProjectSession::~ProjectSession() = default;

void ProjectSession::setConverterPath(const QString& path)
{
    converterPath_ = path;
}

IDBProject* ProjectSession::getProject() const
{
    return project_.get();
}

// ---- Reading ----

ProjectSession::ReadResult ProjectSession::readProjectFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.suffix().toUpper() != QStringLiteral("KVR"))
        return {};
    try {
        std::string bytes = readFile(path);
        if (!isCurrentProject(bytes)) {
            convertOlderFile(path);
            bytes = readFile(path);
            if (!isCurrentProject(bytes))
                throw MException(kConversionFailedText);
        }
        prompts_.showStatus(kReadingStatus, kStatusTimeoutMs);
        auto reader = makeRef<DBFromFilev104Factory>(path, std::move(bytes));
        ReadResult result{reader->create(), reader->getLeftOutEntries()};
        prompts_.showStatus(kDoneStatus, kStatusTimeoutMs);
        return result;
    } catch (const MException&) {
        throw;
    } catch (...) {
        throw MException(kReadFailedText);
    }
}

void ProjectSession::convertOlderFile(const QString& path)
{
    const QFileInfo converter(converterPath_);
    if (!converter.isFile())
        throw MException(converter.fileName().toStdWString() + kConverterMissingText);
    // The converter drops what it cannot read and replaces the file, so it runs only once a copy
    // of the very bytes it replaces lies beside them.
    if (makeOldCopy(path).isEmpty())
        throw MException(kConversionFailedText);
    prompts_.showStatus(kConvertingStatus, kStatusTimeoutMs);
    const QString argument = QStringLiteral("-") + QFileInfo(path).absoluteFilePath();
    // -2 when it could not start, -1 when it crashed; only 1 means that a project was read.
    if (QProcess::execute(converterPath_, {argument}) != 1)
        throw MException(kConversionFailedText);
}

// ---- Opening ----

bool ProjectSession::openProject()
{
    openFailed_ = false;
    host_.detachObservers();
    const QString path = QString::fromStdWString(projectFilePath_);
    ReadResult read;
    try {
        read = readProjectFile(path);
        if (read.project)
            placeOpenedProject(*read.project, path);
    } catch (const MException& error) {
        openFailed_ = true;
        prompts_.showWarning(openingFailureText(error.getMessage(), projectFilePath_));
        return false;
    }
    if (!read.project) {
        openFailed_ = true;
        // A file named and not opened is said so; no name at all asks for nothing.
        if (!projectFilePath_.empty())
            prompts_.showWarning(notAProjectText(projectFilePath_));
        return false;
    }
    const int typeObject = read.project->getTypeObject();
    const int granGost = read.project->getGranGostLaboratory();
    // The module windows hold the project they were built on; none may outlive it.
    host_.closeModuleWindows();
    replaceProject(std::move(read.project));
    settings_.set(kIsShowTypeObject, false);
    settings_.set(kTypeObject, typeObject);
    settings_.set(kGranGostLaboratory, granGost);
    if (!read.leftOut.empty())
        prompts_.showWarning(leftOutWarning(read.leftOut));
    return true;
}

void ProjectSession::placeOpenedProject(DBProject& project, const QString& openedPath) const
{
    const QString projectPath = QString::fromStdWString(settings_.get(kProjectPath));
    if (const auto place = placeBelow(projectsFolderOf(projectPath), openedPath)) {
        project.setFolder(place->folder.toStdWString());
        project.setFileName(place->fileName.toStdWString());
        return;
    }
    QString target;
    try {
        target = projectSaveTarget(projectPath, project.getFolder(), project.getFileName());
    } catch (const MException&) {
        // A stored folder or name that leaves the projects folder gives way to the file's own.
        const QFileInfo opened(openedPath);
        project.setFolder(opened.completeBaseName().toStdWString());
        project.setFileName(opened.fileName().toStdWString());
        target = projectSaveTarget(projectPath, project.getFolder(), project.getFileName());
    }
    const QString free = firstFreeName(target);
    if (free != target)
        project.setFileName(withFileName(project.getFileName(), QFileInfo(free).fileName()));
}

std::wstring ProjectSession::readProjectCode(const std::wstring& path)
{
    std::wstring code;
    try {
        if (const ReadResult read = readProjectFile(QString::fromStdWString(path)); read.project)
            code = read.project->getCode();
    } catch (...) {
    }
    host_.updateMenus();
    return code;
}

void ProjectSession::writeProjectCode(const std::wstring& path, const std::wstring& code)
{
    const QString file = QString::fromStdWString(path);
    const ReadResult read = readProjectFile(file);
    if (!read.project)
        throw MException(kNoProjectFileText + path);
    if (!read.leftOut.empty())
        prompts_.showWarning(leftOutWarning(read.leftOut));
    read.project->setCode(code);
    makeBackupCopy(file);
    saveProjectFile(file, *read.project);
}

// ---- New project ----

void ProjectSession::onShowOpenProject()
{
    if (openFailed_) {
        // Only the signal of the failed opening is held back.
        openFailed_ = false;
        return;
    }
    if (!project_)
        newProject();
    std::wstring failure;
    try {
        host_.showCoordinates();
        return;
    } catch (const MException& error) {
        failure = error.getMessage();
    } catch (...) {
        failure = kUnknownErrorMessage;
    }
    abandonShownProject(failure);
}

void ProjectSession::abandonShownProject(const std::wstring& failure)
{
    // The project was read and not yet changed: closing it loses nothing, and the list stays open
    // for another choice.
    const std::wstring path = projectFilePath_;
    host_.closeModuleWindows();
    host_.detachObservers();
    closeProject();
    host_.showProjectList();
    host_.updateMenus();
    prompts_.showWarning(kShowFailedText + path + L"\n" + failure);
}

void ProjectSession::newProject()
{
    const QString projectPath = QString::fromStdWString(settings_.get(kProjectPath));
    const QString target = projectSaveTarget(projectPath, L"", kNewProjectFileName.toStdWString());
    const std::wstring fileName = QFileInfo(firstFreeName(target)).fileName().toStdWString();
    projectFilePath_ = fileName;

    auto project = makeRef<DBProject>();
    project->setFileName(fileName);
    project->setTypeObject(settings_.get(kTypeObject));
    project->setCompressionInputUnit(settings_.get(kCompressionInputUnit));
    project->setGranGostLaboratory(settings_.get(kGranGostLaboratory));
    replaceProject(std::move(project));
    settings_.set(kIsShowTypeObject, false);
}

void ProjectSession::replaceProject(Ref<DBProject> project)
{
    project_ = std::move(project);
    host_.lendProject(project_.get());
}

// ---- Saving ----

void ProjectSession::saveCurrent()
{
    if (project_) {
        saveProject();
        return;
    }
    host_.commitOpenEditors();
    host_.saveColumn();
}

bool ProjectSession::saveProject()
{
    if (!project_)
        return false;
    prompts_.showStatus(kSavingStatus, kStatusTimeoutMs);
    try {
        host_.commitOpenEditors();
        const KV_Modes mode = windowModeOf(host_.currentMode());
        if (mode != KV_Modes::Projects && mode != KV_Modes::Igk && host_.isModuleOpen(mode))
            host_.updateModuleData(mode);
        DBToFilev104Writer(project_.get(), &settings_).write();
    } catch (...) {
        prompts_.showWarning(kSaveFailedText);
        return false;
    }
    prompts_.showStatus(kDoneStatus, 0);
    return true;
}

QString ProjectSession::saveTarget() const
{
    if (!project_)
        return {};
    try {
        return DBToFilev104Writer(project_.get(), &settings_).target();
    } catch (const MException&) {
        return {};
    }
}

void ProjectSession::initAutosave(QObject* mainWindow)
{
    autosaveTimer_ = new QTimer(mainWindow ? mainWindow : this);
    connect(autosaveTimer_, &QTimer::timeout, this, &ProjectSession::autosave);
    editWatch_ = new QTimer(autosaveTimer_);
    editWatch_->setInterval(kEditWatchMs);
    connect(editWatch_, &QTimer::timeout, this, &ProjectSession::autosave);
    restartAutosaveTimer();
}

void ProjectSession::autosave()
{
    // A value being typed would be taken half typed, normalised under the user's fingers or even
    // refused: the save waits until the user leaves the cell, which writes it into its table.
    if (host_.hasUncommittedEdits()) {
        if (!editWatch_->isActive())
            editWatch_->start();
        return;
    }
    editWatch_->stop();
    saveCurrent();
}

void ProjectSession::stopAutosave()
{
    if (!autosaveTimer_)
        return;
    autosaveTimer_->stop();
    editWatch_->stop();
}

void ProjectSession::restartAutosaveTimer()
{
    if (!autosaveTimer_)
        return;
    stopAutosave();
    const std::int64_t minutes = settings_.get(kTimer);
    // A period of 0 would save on every pass of the event loop.
    if (settings_.get(kIsSetTimer) && minutes > 0)
        autosaveTimer_->start(int(std::min<std::int64_t>(minutes * kMillisecondsPerMinute, INT_MAX)));
}

// ---- Closing ----

void ProjectSession::closeCurrent()
{
    // What the cells show is kept, for a save by the question or for the module when it stays.
    host_.commitOpenEditors();
    host_.closeAllEditCells();
    const bool closed = project_ ? askSaveProject() : askSaveColumn();
    if (closed)
        host_.detachObservers();
}

bool ProjectSession::askSaveProject()
{
    const SaveAnswer answer = prompts_.askSave(kProjectQuestionTitle, kProjectQuestion);
    if (answer == SaveAnswer::Cancel)
        return false;
    bool closed = false;
    try {
        host_.hideHint();
        // A project whose save failed stays open, so that nothing typed into it is lost.
        if (answer == SaveAnswer::Yes && !saveProject()) {
            host_.updateMenus();
            return false;
        }
        host_.closeModuleWindows();
        host_.updateMenus();
        returnToProjectList();
        closeProject();
        closed = true;
    } catch (...) {
        prompts_.showWarning(kCloseFailedText);
    }
    host_.updateMenus();
    return closed;
}

void ProjectSession::closeProject()
{
    settings_.set(kIsShowTypeObject, true);
    replaceProject(nullptr);
}

bool ProjectSession::askSaveColumn()
{
    if (!host_.isColumnModified())
        return true;
    const SaveAnswer answer = prompts_.askSave(kColumnQuestionTitle, kColumnQuestion);
    if (answer == SaveAnswer::Cancel)
        return false;
    bool closed = false;
    try {
        host_.hideHint();
        // A column whose save failed stays open, as after Cancel, so that its edits are not lost.
        if (!goesOnAfter(answer, [this] { return host_.saveColumn(); })) {
            host_.updateMenus();
            return false;
        }
        host_.closeModuleWindows();
        host_.updateMenus();
        returnToProjectList();
        closed = true;
    } catch (...) {
        prompts_.showWarning(kColumnCloseFailedText);
    }
    host_.updateMenus();
    return closed;
}

bool ProjectSession::askSavePresets()
{
    // The preset store lives as long as the program, so only its end loses what was not written.
    return !host_.hasUnsavedPresets() || goesOnAfter(prompts_.askSave(kPresetQuestionTitle, kPresetQuestion),
                                                     [this] { return host_.savePresets(); });
}

void ProjectSession::returnToProjectList()
{
    const KV_Modes mode = windowModeOf(host_.currentMode());
    if (mode != KV_Modes::Projects && mode != KV_Modes::Igk && host_.isModuleOpen(mode) &&
        !host_.updateModuleData(mode)) {
        showSyncError(mode);
        host_.updateMenus();
        return;
    }
    host_.showProjectList();
    host_.updateMenus();
}

void ProjectSession::showSyncError(KV_Modes mode)
{
    const auto title = kModuleWindowTitles.find(mode);
    const std::wstring name =
        title == kModuleWindowTitles.end() ? std::wstring() : title->second.toStdWString();
    prompts_.showWarning(kSyncErrorStart + name + kSyncErrorEnd);
}

bool ProjectSession::handleClose()
{
    if (host_.labPage() == kSampleRegisterPage) {
        prompts_.showWarning(kSampleRegisterText);
        return false;
    }
    host_.commitOpenEditors();
    // Asked first: the project's and the column's questions close the module windows.
    if (!askSavePresets())
        return false;
    const bool closed = project_ ? askSaveProject() : askSaveColumn();
    if (closed)
        host_.detachObservers();
    return closed;
}

} // namespace kv
