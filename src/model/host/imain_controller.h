#pragma once

#include <string>

class QMainWindow;

namespace kv {

class IKelvoraController;
class ISettings;
struct IDBProject;

/// What the main program offers the project list and the section editor: opening projects and
/// the project code of a file.
class IMainController
{
public:
    virtual ~IMainController() = default;

    virtual QMainWindow* getMainWindow() = 0;
    virtual const std::wstring& getProjectFilePath() const = 0;
    /// The file that the next openProject opens.
    virtual void setProjectFilePath(const std::wstring& path) = 0;
    /// Null while no project is open.
    virtual IDBProject* getProject() = 0;
    virtual ISettings* getSettings() = 0;
    virtual IKelvoraController* getController() = 0;
    /// Opens the file set by setProjectFilePath; failures are shown to the user. True when the
    /// project is open.
    virtual bool openProject() = 0;
    /// The project code stored in the file.
    virtual std::wstring readProjectCode(const std::wstring& path) = 0;
    /// Rewrites the file at `path` with the new code; throws MException when that fails.
    virtual void writeProjectCode(const std::wstring& path, const std::wstring& code) = 0;
};

} // namespace kv
