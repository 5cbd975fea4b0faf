/*
 * Drives AutoCAD, nanoCAD or ZWCAD through automation calls and prepares the files these programs
 * need. The constructor checks the installed support files; connect then attaches to a running
 * program or starts one, finds its support folders and copies missing files there. A drawing can
 * be created or opened only after that, since both read documents_ from application_, and
 * adoptDrawing then stores the drawing for saving, closing, regenerating and reading extents.
 * Failures in the drawing steps end the connection before an MException leaves. launchMode_
 * decides what ending means: a program started here is told to quit, while an attached one is
 * merely let go.
 */
#include "cad/cad_controller.h"

#include "base/mexception.h"
#include "platform/automation/progids.h"
#include "platform/automation/servers.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kv {

namespace {

// True for a folder as well as for a file, because QFileInfo::exists looks only for an entry of
// that name.
bool fileExists(const std::wstring& path)
{
    return QFileInfo::exists(QString::fromStdWString(path));
}

// An empty folder would give "/name", a path at the root, so the folder searches below skip empty
// entries before they join.
std::wstring joinPath(const std::wstring& folder, const std::wstring& name)
{
    return folder + L"/" + name;
}

/// Copies `source` to `target` unless `target` exists; a copy that fails is passed over, and the
/// CAD program then lacks that file.
void copyWhenMissing(const std::wstring& source, const std::wstring& target)
{
    // A target that exists is kept even when its content differs, so a repeated connect doesn't
    // overwrite files the user has changed.
    if (fileExists(target))
        return;
    // The source is read in full before saveFile is entered, so a source that can't be read leaves
    // no target behind.
    try {
        saveFile(QString::fromStdWString(target), readFile(QString::fromStdWString(source)));
    } catch (const MException&) {
    }
}

// Serves the comparison of drawing paths without regard to case. Separators stay as they are, so
// "C:/a.dwg" and "C:\A.dwg" still count as different.
std::wstring toUpper(const std::wstring& text)
{
    return QString::fromStdWString(text).toUpper().toStdWString();
}

/// This platform keeps no registry of nanoCAD profiles.
std::vector<NanoCadProfile> readNanoCadProfiles()
{
    // With no profiles nanoCadPatternFolder gives an empty text, and connect then reports an empty
    // support path if nanoCAD named none itself.
    return {};
}

// Qt lists the user's own folder first and the shared ones after it, so the last entry is a
// system-wide folder where there is one.
std::wstring commonDataFolder()
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return folders.isEmpty() ? std::wstring() : folders.last().toStdWString();
}

} // namespace

// Finds the pattern folder of the first profile whose group occurs in the version text; that
// profile decides alone, so later ones aren't tried even if it has no folder. A value without a
// percent sign is returned as it stands. Otherwise the folder is rebuilt under the common data
// folder: group "23.0" matches version "23.0.61" and gives commonDataFolder + "/Nanosoft/NanoCAD
// 23.0", followed by the part taken from the value. Empty when nothing matches.
std::wstring nanoCadPatternFolder(const std::wstring& version, const std::vector<NanoCadProfile>& profiles,
                                  const std::wstring& commonDataFolder)
{
    for (const NanoCadProfile& profile : profiles) {
        if (version.find(profile.group) == std::wstring::npos)
            continue;
        if (!profile.patternFolder)
            return {};
        const std::wstring& value = *profile.patternFolder;
        if (!containsChar(value, L'%'))
            return value;
        const std::wstring dataFolder = commonDataFolder + L"/Nanosoft/NanoCAD " + profile.group;
        return joinPath(dataFolder, pickDelimitedPart(value, L'\\', 1));
    }
    return {};
}

// An empty installation argument selects the installed data folder. The support files are checked
// here, before any CAD program is contacted, so an incomplete installation throws while there is
// no connection to undo.
CADController::CADController(ISettings* settings, std::ostream* logStream, QString installation)
    : OleController(logStream, settings),
      installation_(installation.isEmpty() ? installedDataFolder() : std::move(installation))
{
    checkSupportFiles();
}

CADController::~CADController()
{
    // The filter registration ends before endConnection, which may still call the program to make
    // it quit.
    messageFilter_.reset();
    endConnection();
}

// Joins without adding a separator, unlike joinPath, so the relative part has to bring its own
// unless the installation folder ends with one.
std::wstring CADController::installedPath(const std::wstring& relative) const
{
    return installation_.toStdWString() + relative;
}

// Asks the state object when connect has obtained one. Without it nanoCAD always counts as idle,
// and any other kind, including no connection yet, counts as busy.
bool CADController::isQuiescent()
{
    if (stateObject_)
        return getBoolProperty(stateObject_.get(), kCadIsQuiescent);
    return cadKind_ == CadKind::NanoCad;
}

namespace {

MException missingFile(const std::wstring& start, const std::wstring& path)
{
    return MException(start + path + kCadFileMissingEnd);
}

} // namespace

std::wstring CADController::installedHatchPattern(const std::wstring& name) const
{
    return installedPath(kCadHatchFolder + name + kCadHatchSuffix);
}

// Checks the files that connect will need later. This matters because copyWhenMissing passes over
// a source it can't read: without the check a lost hatch pattern would go unnoticed until a
// drawing lacked it.
void CADController::checkSupportFiles()
{
    const std::wstring lineTypeFile = installedPath(kCadNanoCadLineTypeFile);
    if (!fileExists(lineTypeFile))
        throw MException(kCadNanoCadLineTypeMissingError);
    for (const auto& [code, name] : kCadHatchPatterns) {
        if (name.empty())
            continue;
        const std::wstring pattern = installedHatchPattern(name);
        if (!fileExists(pattern))
            throw missingFile(kCadHatchFileMissingStart, pattern);
    }
    // Set only after all checks have passed; loadLinetypes hands this path to nanoCAD.
    nanoCadLinetypeFile_ = lineTypeFile;
}

// Works in two passes over kCadConnectOrder, so a running program wins over one that would have to
// be started. If the first kind is installed but idle on disk and the second is running, the
// second is attached. Sets application_, cadKind_ and launchMode_ together, since the later steps
// depend on all three.
void CADController::attachOrStart()
{
    std::vector<std::pair<CadKind, Id>> classIds;
    classIds.reserve(std::size(kCadConnectOrder));
    std::ostream* log = isLogging() ? logStream() : nullptr;
    for (const CadKind kind : kCadConnectOrder)
        classIds.emplace_back(kind, findClsidByProgId(kCadKinds.at(kind).progId, log));

    for (const auto& [kind, classId] : classIds) {
        // A null class id marks a program that isn't installed here, so there is nothing to ask
        // for.
        if (classId.isNull())
            continue;
        Ref<AutomationObject> running;
        if (activeServerInstance(classId, running) >= 0 && running) {
            application_ = std::move(running);
            launchMode_ = LaunchMode::Attached;
            cadKind_ = kind;
            return;
        }
    }
    for (const auto& [kind, classId] : classIds) {
        if (classId.isNull())
            continue;
        Ref<AutomationObject> started;
        // Only the first installed kind is started. If that fails the method throws at once and
        // doesn't fall back to the next kind.
        const AutomationStatus result = createServerInstance(classId, started);
        // A call can report success and still give no object; kFail then stands in, so that the
        // message doesn't show a success code as the reason.
        if (result < 0 || !started)
            throw MException(kCadStartError + statusText(result < 0 ? result : status::kFail));
        application_ = std::move(started);
        cadKind_ = kind;
        launchMode_ = LaunchMode::Started;
        // The window of a started program would be shown here; a program whose idle state is not
        // known yet refuses the read, and zoomAll is the first to show it.
        getHandleProperty(application_.get(), kCadHWND);
        return;
    }
    throw MException(kCadStartError + kCadNoProgramCode);
}

// Must run before any drawing is created or opened. The order inside matters: the kind chosen by
// attachOrStart selects the table entry, the state method and the file names that all later steps
// use.
void CADController::connect()
{
    messageFilter_ = std::make_unique<MessageFilterRegistration>();
    attachOrStart();

    const CadKindEntry& kind = kCadKinds.at(cadKind_);
    // Kinds without a state method also skip the plot configurations, and isQuiescent answers for
    // them without a state object.
    if (!kind.stateMethod.empty()) {
        stateObject_ = getNamedObject(application_.get(), kind.stateMethod);
        if (!stateObject_)
            failAndEnd(kCadStateObjectError);
        printerConfigFolder_ = readPrinterConfigPath();
        if (!printerConfigFolder_.empty())
            installPlotConfigurations(printerConfigFolder_);
    }

    // Both are filled by readSupportPath and serve only the error text below. The status can be a
    // success and the path still empty, when the program answers but names no folder.
    AutomationStatus readStatus = status::kFalse;
    std::wstring errorText;
    std::wstring supportPath = readSupportPath(readStatus, errorText);
    if (supportPath.empty() && cadKind_ == CadKind::NanoCad)
        supportPath = findNanoCadPatternFolder();
    if (supportPath.empty())
        failAndEnd(kCadSupportPathEmptyError + statusText(readStatus) + L" " + errorText);

    // The support path is one text with folders separated by semicolons, and their order is the
    // search order of the two lookups that follow.
    const std::vector<std::wstring> folders = makeSplitVector(supportPath, L';');
    autoCadLinetypeFile_ = findLinetypeFile(folders);
    installHatchPatterns(folders);
    installViewerFiles();
}

void CADController::release()
{
    modelSpace_.reset();
    document_.reset();
    documents_.reset();
    application_.reset();
}

// Drops the drawing's references before asking the program to quit. application_ is empty
// afterwards, so a second call does nothing; the error paths rely on this, since they can end a
// connection twice.
void CADController::releaseAndQuit()
{
    document_.reset();
    documents_.reset();
    modelSpace_.reset();
    if (application_) {
        callMethod(application_.get(), kCadQuit);
        application_.reset();
    }
}

// Has no effect on an attached program, which belongs to the user; its references are kept too,
// unlike in endConnection.
void CADController::quit()
{
    if (launchMode_ == LaunchMode::Started)
        releaseAndQuit();
}

void CADController::endConnection()
{
    if (launchMode_ == LaunchMode::Started)
        releaseAndQuit();
    else
        release();
}

// Never returns. The connection ends first, so the caller who catches the exception no longer
// holds a program started here.
void CADController::failAndEnd(const std::wstring& message)
{
    endConnection();
    throw MException(message);
}

// Runs the work of creating or opening a drawing. An MException keeps its own message, while any
// other exception is replaced by the general connect error. When failAndEnd throws inside the
// work, endConnection runs a second time here and finds nothing left to quit.
template <class Work>
void CADController::runDrawingStep(Work&& work)
{
    try {
        work();
    } catch (const MException&) {
        endConnection();
        throw;
    } catch (...) {
        failAndEnd(kCadConnectError);
    }
}

// Runs one operation and reports any failure with a single text: a false result and every
// exception, MException included, end in failureText. Work that ignores the call's status returns
// true and so fails only by throwing.
template <class Work>
void CADController::runOrFail(const std::wstring& failureText, Work&& work)
{
    bool failed = false;
    try {
        failed = !work();
    } catch (...) {
        failed = true;
    }
    // Stands outside the try block, otherwise the catch above would swallow the exception that
    // failAndEnd throws.
    if (failed)
        failAndEnd(failureText);
}

// Stores the drawing first, because the text style and linetype steps read document_ rather than
// take it as an argument.
void CADController::adoptDrawing(Ref<AutomationObject> document, Ref<AutomationObject> modelSpace)
{
    document_ = std::move(document);
    modelSpace_ = std::move(modelSpace);
    setupTextStyles();
    loadLinetypes();
}

// Passes the path to the program's add call as its argument; newEmptyDocument passes none and uses
// the path only to look for an open drawing.
void CADController::newDocument(const std::wstring& path)
{
    addDocument(path, {ComVariant::fromString(path)});
}

void CADController::newEmptyDocument(const std::wstring& path)
{
    addDocument(path, {});
}

void CADController::addDocument(const std::wstring& path, Arguments arguments)
{
    runDrawingStep([&] {
        AutomationStatus result = status::kFalse;
        documents_ = getObjectPropertyWithStatus(application_.get(), kCadDocuments, result);
        if (!documents_)
            failAndEnd(kCadDocumentsError + statusText(result));
        // closeIfOpen returns true only if it found such a drawing and asked the program to close
        // it; the step then ends with an error instead of adding a drawing.
        if (closeIfOpen(path))
            failAndEnd(kCadAlreadyOpenError);
        Ref<AutomationObject> document =
            callForObjectWithStatus(documents_.get(), kCadAdd, result, std::move(arguments));
        if (!document)
            failAndEnd(kCadDocumentCreateError + statusText(result));
        Ref<AutomationObject> modelSpace = getObjectProperty(document.get(), kCadModelSpace);
        if (!modelSpace)
            failAndEnd(kCadModelSpaceError);
        adoptDrawing(std::move(document), std::move(modelSpace));
    });
}

void CADController::openDocument(const std::wstring& path)
{
    runDrawingStep([&] {
        AutomationStatus result = status::kFalse;
        std::wstring errorText;
        documents_ = getObjectPropertyWithError(application_.get(), kCadDocuments, result, errorText);
        if (!documents_)
            failAndEnd(kCadDocumentsError + statusText(result) + L" " + errorText);
        Ref<AutomationObject> document;
        std::wstring failure;
        // A drawing that is already open in the program is taken over as it is, not opened a
        // second time.
        if (isDocumentOpen(path))
            document = findOpenDocument(path);
        else
            document = callForObjectWithStatus(documents_.get(), kCadOpen, result,
                                               {ComVariant::fromString(path)}, &failure);
        // The program's own account of a file it cannot read follows the status on a line of its own.
        if (!document)
            failAndEnd(kCadDocumentCreateError + statusText(result) +
                       (failure.empty() ? L"" : L"\n" + failure));
        Ref<AutomationObject> modelSpace =
            getObjectPropertyWithError(document.get(), kCadModelSpace, result, errorText);
        if (!modelSpace)
            failAndEnd(kCadModelSpaceError + statusText(result) + L" " + errorText);
        adoptDrawing(std::move(document), std::move(modelSpace));
    });
}

// Walks the program's open drawings and compares full names in upper case. Gives null without
// asking the program when documents_ isn't set, so callers set it first.
Ref<AutomationObject> CADController::findOpenDocument(const std::wstring& path)
{
    if (!documents_)
        return nullptr;
    const std::wstring wanted = toUpper(path);
    const int count = getIntProperty(documents_.get(), kCadCount);
    // AutoCAD counts its drawings from 0, the others from 1.
    const int first = cadKind_ == CadKind::AutoCad ? 0 : 1;
    // With three drawings the indexes run 0 to 2 for AutoCAD and 1 to 3 for the others; a count of
    // 0 makes no pass.
    for (int index = first; index < first + count; ++index) {
        Ref<AutomationObject> document =
            callForObject(documents_.get(), kCadItem, {ComVariant::fromInt(index)});
        if (document && toUpper(getStringProperty(document.get(), kCadFullName)) == wanted)
            return document;
    }
    return nullptr;
}

bool CADController::closeIfOpen(const std::wstring& path)
{
    bool closed = false;
    runOrFail(kCadIsAlreadyExistError, [&] {
        if (Ref<AutomationObject> document = findOpenDocument(path)) {
            callMethod(document.get(), kCadClose);
            closed = true;
        }
        return true;
    });
    return closed;
}

bool CADController::isDocumentOpen(const std::wstring& path)
{
    bool open = false;
    runOrFail(kCadIsExistError, [&] {
        open = bool(findOpenDocument(path));
        return true;
    });
    return open;
}

// Sets the font of the drawing's first text style and adds two bold styles of the system's own. A
// style the program doesn't hand out is skipped, so a drawing can be adopted without them.
void CADController::setupTextStyles()
{
    Ref<AutomationObject> styles = getObjectProperty(document_.get(), kCadTextStyles);
    if (!styles)
        return;
    const auto setFont = [&](AutomationObject* style, const std::wstring& typeface, bool bold) {
        callMethod(style, kCadSetFont,
                   {ComVariant::fromString(typeface), ComVariant::fromBool(bold), ComVariant::fromBool(false),
                    ComVariant::fromLong(1), ComVariant::fromLong(0)});
    };
    if (Ref<AutomationObject> first = callForObject(styles.get(), kCadItem, {ComVariant::fromInt(0)}))
        setFont(first.get(), kCadTextFont, false);
    const std::pair<const std::wstring*, const std::wstring*> ownStyles[] = {
        {&kCadCipherStyleName, &kCadTextFont},
        {&kCadStyleKVIndexName, &kKVIndexStyleName},
    };
    for (const auto& [name, typeface] : ownStyles) {
        if (Ref<AutomationObject> style =
                callForObject(styles.get(), kCadAdd, {ComVariant::fromString(*name)})) {
            setFont(style.get(), *typeface, true);
            callMethod(document_.get(), kCadRegen, {ComVariant::fromBool(true)});
        }
    }
}

// Each kind reads its own file: AutoCAD the one found in its support folders, nanoCAD the one from
// the installation, ZWCAD a fixed name. The result of loading is ignored, so a drawing without
// these linetypes is still adopted.
void CADController::loadLinetypes()
{
    Ref<AutomationObject> linetypes = getObjectProperty(document_.get(), kCadLinetypes);
    if (!linetypes)
        return;
    switch (cadKind_) {
    case CadKind::AutoCad:
        loadLinetypeFile(linetypes.get(), autoCadLinetypeFile_);
        break;
    case CadKind::NanoCad:
        loadLinetypeFile(linetypes.get(), nanoCadLinetypeFile_);
        break;
    case CadKind::ZwCad:
        loadLinetypeFile(linetypes.get(), kCadZwCadLineTypeFile);
        break;
    case CadKind::None:
        break;
    }
    linetypes.reset();
    callMethod(document_.get(), kCadRegen, {ComVariant::fromBool(true)});
}

// Tries each linetype under its main name, then under its fallback, and keeps the name that the
// program accepted with a status of 0 or more. If both are refused, the stored name stays as it
// was. The returned status is that of the last load tried, hence of the dotted linetype alone.
AutomationStatus CADController::loadLinetypeFile(AutomationObject* linetypes, const std::wstring& file)
{
    AutomationStatus last = status::kFail;
    const auto load = [&](const std::wstring& name, const std::wstring& fallback, std::wstring& loaded) {
        for (const std::wstring* candidate : {&name, &fallback}) {
            last = callMethod(linetypes, kCadLoad,
                              {ComVariant::fromString(*candidate), ComVariant::fromString(file)});
            if (last >= 0) {
                loaded = *candidate;
                return;
            }
        }
    };
    load(kCadDashedLinetype, kCadDashedLinetypeFallback, dashedLinetype_);
    load(kCadDottedLinetype, kCadDottedLinetypeFallback, dottedLinetype_);
    return last;
}

void CADController::closeDocument(bool save, const std::wstring& path)
{
    if (!document_)
        return;
    // Only an exception counts as a failure here, as in regen, update and zoomAll; save and saveAs
    // also fail on a negative status.
    runOrFail(kCadCloseError, [&] {
        callMethod(document_.get(), kCadClose, {ComVariant::fromBool(save), ComVariant::fromString(path)});
        return true;
    });
}

void CADController::save()
{
    if (!document_)
        return;
    runOrFail(kCadSaveError, [&] { return callMethod(document_.get(), kCadSave) >= 0; });
}

void CADController::saveAs(const std::wstring& path)
{
    if (!document_)
        return;
    runOrFail(kCadSaveAsError,
              [&] { return callMethod(document_.get(), kCadSaveAs, {ComVariant::fromString(path)}) >= 0; });
}

void CADController::regen()
{
    if (!document_)
        return;
    runOrFail(kCadRegenError, [&] {
        callMethod(document_.get(), kCadRegen, {ComVariant::fromLong(0)});
        return true;
    });
}

void CADController::update()
{
    if (!application_)
        return;
    runOrFail(kCadUpdateError, [&] {
        callMethod(application_.get(), kCadUpdate);
        return true;
    });
}

void CADController::zoomAll()
{
    if (!application_)
        return;
    runOrFail(kCadZoomAllError, [&] {
        // The program's window is shown for the zoom and hidden again; no window is opened here.
        getHandleProperty(application_.get(), kCadHWND);
        callMethod(application_.get(), kCadZoomAll);
        return true;
    });
}

void CADController::addLayer(const std::wstring& name)
{
    try {
        if (Ref<AutomationObject> layers = getObjectProperty(document_.get(), kCadLayers))
            callMethod(layers.get(), kCadAdd, {ComVariant::fromString(name)});
    } catch (const MException&) {
        endConnection();
        throw;
    } catch (...) {
        failAndEnd(kCadLayersError);
    }
}

// Reads a variable of the current drawing, so a drawing must have been adopted first; the same
// holds for getExtentMax.
SpacePoint CADController::getExtentMin()
{
    return callForPoint(document_.get(), kCadGetVariable, {ComVariant::fromString(kCadExtMin)});
}

SpacePoint CADController::getExtentMax()
{
    return callForPoint(document_.get(), kCadGetVariable, {ComVariant::fromString(kCadExtMax)});
}

AutomationStatus CADController::deleteObject(AutomationObject* object)
{
    return callMethod(object, kCadDelete);
}

// Goes from the application through its preferences to the files object. The status and error text
// describe the last of these two reads, so they name the one that failed.
std::wstring CADController::readSupportPath(AutomationStatus& status, std::wstring& errorText)
{
    Ref<AutomationObject> preferences =
        getObjectPropertyWithError(application_.get(), kCadPreferences, status, errorText);
    if (!preferences)
        return {};
    Ref<AutomationObject> files = getObjectPropertyWithError(preferences.get(), kCadFiles, status, errorText);
    return files ? getStringProperty(files.get(), kCadSupportPath) : std::wstring();
}

std::wstring CADController::readPrinterConfigPath()
{
    Ref<AutomationObject> preferences = getObjectProperty(application_.get(), kCadPreferences);
    Ref<AutomationObject> files = preferences ? getObjectProperty(preferences.get(), kCadFiles) : nullptr;
    return files ? getStringProperty(files.get(), kCadPrinterConfigPath) : std::wstring();
}

std::wstring CADController::findNanoCadPatternFolder()
{
    const std::wstring version = getStringProperty(application_.get(), kCadVersion);
    return nanoCadPatternFolder(version, readNanoCadProfiles(), commonDataFolder());
}

// File names come before folders: with candidates A and B, a first folder holding B and a second
// holding A, the result is A from the second folder. Empty when no folder has any of them.
std::wstring CADController::findLinetypeFile(const std::vector<std::wstring>& folders) const
{
    const auto kind = kCadKinds.find(cadKind_);
    if (kind == kCadKinds.end())
        return {};
    for (const std::wstring& candidate : kind->second.lineTypeFiles) {
        for (const std::wstring& folder : folders) {
            if (!folder.empty() && fileExists(joinPath(folder, candidate)))
                return joinPath(folder, candidate);
        }
    }
    return {};
}

// Picks the first folder that holds the program's own standard pattern file, which shows that
// patterns are read from there. For a kind with no such file named, the first folder that isn't
// empty is taken.
std::wstring CADController::findPatternFolder(const std::vector<std::wstring>& folders) const
{
    const auto kind = kCadKinds.find(cadKind_);
    if (kind == kCadKinds.end())
        return {};
    for (const std::wstring& folder : folders) {
        if (folder.empty())
            continue;
        const std::wstring& marker = kind->second.standardPatternFile;
        if (marker.empty() || fileExists(joinPath(folder, marker)))
            return folder;
    }
    return {};
}

void CADController::installHatchPatterns(const std::vector<std::wstring>& folders)
{
    const std::wstring target = findPatternFolder(folders);
    if (target.empty())
        throw MException(kCadPatternFolderError);
    for (const auto& [code, name] : kCadHatchPatterns) {
        if (!name.empty())
            copyWhenMissing(installedHatchPattern(name), joinPath(target, name + kCadHatchSuffix));
    }
}

// Copies pattern and font files for LibreCAD, and only if its settings folder exists, so nothing
// is written for a user who hasn't run it. A subfolder missing from the installation lists no
// files and is passed over.
void CADController::installViewerFiles() const
{
    // The viewer keeps its settings in the user's configuration folder once it has run; its own
    // folders for patterns and fonts lie below the home.
    const QString settings =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/LibreCAD");
    if (!QFileInfo(settings).isDir())
        return;
    const QString home = QDir::homePath() + QStringLiteral("/.librecad/");
    for (const std::wstring& subfolder : kViewerSupportSubfolders) {
        const QString name = QString::fromStdWString(subfolder);
        const QDir installed(QString::fromStdWString(installedPath(kViewerSupportFolder + L"/" + subfolder)));
        for (const QString& file : installed.entryList(QDir::Files))
            copyWhenMissing(installed.filePath(file).toStdWString(),
                            (home + name + QLatin1Char('/') + file).toStdWString());
    }
}

void CADController::installPlotConfigurations(const std::wstring& folder)
{
    const auto kind = kCadKinds.find(cadKind_);
    if (kind == kCadKinds.end() || cadKind_ == CadKind::NanoCad)
        return;
    for (const auto& [key, name] : *kind->second.plotterConfigs) {
        if (name.empty())
            continue;
        const std::wstring source = installedPath(kind->second.plotterFolder + name);
        // Checked even if the target already exists, because copyWhenMissing would pass over a
        // missing source without a word.
        if (!fileExists(source))
            throw missingFile(kCadPlotterFileMissingStart, source);
        copyWhenMissing(source, joinPath(folder, name));
    }
}

} // namespace kv
