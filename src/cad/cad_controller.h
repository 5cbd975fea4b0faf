#pragma once

#include "cad/message_filter.h"
#include "cad/ole_controller.h"
#include "constants/cad_vocabulary.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kv {

/// How a connection came to its CAD program. The numbers are read by callers.
enum class LaunchMode : int {
    NotConnected = 0,
    /// The program was running already; it keeps running when the connection ends.
    Attached = 1,
    /// This connection started it and makes it quit when it ends.
    Started = 2,
};

/// One profile of nanoCAD's settings: the group named for a version and its pattern folder value.
struct NanoCadProfile
{
    std::wstring group;
    std::optional<std::wstring> patternFolder;
};

/// The pattern folder of the first profile whose group name occurs in `version`; a value holding
/// "%" stands for a folder below `commonDataFolder`. Empty when no profile fits or it has no folder.
std::wstring nanoCadPatternFolder(const std::wstring& version, const std::vector<NanoCadProfile>& profiles,
                                  const std::wstring& commonDataFolder);

/// The connection to a CAD program and the one drawing worked on: it attaches to a running program
/// or starts one, prepares its support folders, creates or opens drawings with the system's text
/// styles and line types, and saves, closes and regenerates them. Every failure of a drawing
/// operation ends the connection and throws MException with a Russian text.
class CADController : public OleController
{
public:
    /// Checks the installed support files below `installation` (the installed data folder by
    /// default); throws MException at the first missing one. Settings and log may be null.
    CADController(ISettings* settings, std::ostream* logStream, QString installation = {});
    ~CADController() override;

    /// The state object's "IsQuiescent" while one is held; otherwise true for nanoCAD only.
    bool isQuiescent() override;

    /// Finds or starts the CAD program and prepares it; throws MException on failure.
    void connect();
    /// Releases the model space, the document, the documents and the application.
    void release();
    /// Releases the drawing's objects and makes the application quit.
    void releaseAndQuit();
    /// `releaseAndQuit` for a program this connection started; nothing for an attached one.
    void quit();

    /// A new drawing from `path`: its content when the file exists, an empty drawing otherwise.
    void newDocument(const std::wstring& path);
    /// An empty drawing that is to be saved under `path`; a file there stays as it is until then.
    /// An open drawing of that name is closed first, as by `newDocument`.
    void newEmptyDocument(const std::wstring& path);
    /// The drawing at `path`, opened unless it is open already.
    void openDocument(const std::wstring& path);
    void closeDocument(bool save, const std::wstring& path);
    /// Throws "Ошибка при Save!" also when the program answers a failing status.
    void save();
    /// Throws "Ошибка при SaveAs!" also when the program answers a failing status.
    void saveAs(const std::wstring& path);
    void regen();
    void update();
    void zoomAll();
    void addLayer(const std::wstring& name);
    SpacePoint getExtentMin();
    SpacePoint getExtentMax();
    AutomationStatus deleteObject(AutomationObject* object);

    LaunchMode getLaunchMode() const { return launchMode_; }
    CadKind getCadKind() const { return cadKind_; }
    const std::wstring& getDashedLinetype() const { return dashedLinetype_; }
    const std::wstring& getDottedLinetype() const { return dottedLinetype_; }
    AutomationObject* getDocument() const { return document_.get(); }
    AutomationObject* getModelSpace() const { return modelSpace_.get(); }
    AutomationObject* getApplication() const { return application_.get(); }
    /// The folder of the installed support files.
    const QString& installation() const { return installation_; }

    // The support files and folders.
    void checkSupportFiles();
    std::wstring readSupportPath(AutomationStatus& status, std::wstring& errorText);
    std::wstring readPrinterConfigPath();
    std::wstring findNanoCadPatternFolder();
    std::wstring findLinetypeFile(const std::vector<std::wstring>& folders) const;
    std::wstring findPatternFolder(const std::vector<std::wstring>& folders) const;
    /// Copies the system's hatch patterns that the pattern folder lacks; throws MException when
    /// the program has no pattern folder.
    void installHatchPatterns(const std::vector<std::wstring>& folders);
    /// Copies the plotter configurations that `folder` lacks; throws MException when one of them
    /// is missing from the installation.
    void installPlotConfigurations(const std::wstring& folder);
    /// Gives the LibreCAD viewer, once the user has run it, the installed hatch patterns and stroke
    /// fonts that its own folders lack, so that it shows the sheets whole; its files are kept.
    void installViewerFiles() const;

protected:
    /// `releaseAndQuit` for a started program, `release` otherwise.
    void endConnection();

private:
    void attachOrStart();
    void setupTextStyles();
    void loadLinetypes();
    AutomationStatus loadLinetypeFile(AutomationObject* linetypes, const std::wstring& file);
    /// "Documents"."Add" with `arguments`, after closing an open drawing named `path`.
    void addDocument(const std::wstring& path, Arguments arguments);
    void adoptDrawing(Ref<AutomationObject> document, Ref<AutomationObject> modelSpace);
    /// The open drawing whose full name equals `path` without regard to case, or null.
    Ref<AutomationObject> findOpenDocument(const std::wstring& path);
    bool closeIfOpen(const std::wstring& path);
    bool isDocumentOpen(const std::wstring& path);
    /// Runs `work` on the drawing; any failure ends the connection and throws `failureText`.
    template <class Work>
    void runOrFail(const std::wstring& failureText, Work&& work);
    /// Runs a step of creating or opening a drawing: an MException passes on, any other failure
    /// becomes `kCadConnectError`; both end the connection.
    template <class Work>
    void runDrawingStep(Work&& work);
    [[noreturn]] void failAndEnd(const std::wstring& message);
    std::wstring installedPath(const std::wstring& relative) const;
    std::wstring installedHatchPattern(const std::wstring& name) const;

    std::unique_ptr<MessageFilterRegistration> messageFilter_;
    Ref<AutomationObject> application_;
    Ref<AutomationObject> documents_;
    Ref<AutomationObject> document_;
    Ref<AutomationObject> modelSpace_;
    Ref<AutomationObject> stateObject_;
    LaunchMode launchMode_ = LaunchMode::NotConnected;
    CadKind cadKind_ = CadKind::None;
    QString installation_;
    std::wstring nanoCadLinetypeFile_;
    std::wstring autoCadLinetypeFile_;
    std::wstring dashedLinetype_ = kCadDashedLinetype;
    std::wstring dottedLinetype_ = kCadDottedLinetype;
    std::wstring printerConfigFolder_;
};

} // namespace kv
