#pragma once

#include <QString>

#include <string>
#include <vector>

namespace kv {

/// What the information panel of a module shows of the open project.
struct ProjectInfoTexts
{
    QString fileName;   ///< the project's file name
    QString folderPath; ///< the absolute folder the project is saved in

    friend bool operator==(const ProjectInfoTexts&, const ProjectInfoTexts&) = default;
};

class IKelvoraController;
struct IDBProject;
class InfoControl;
class MainControl;

/// The part of every module controller that serves the common side panel: it fills the complex-point
/// chooser, shows the chosen point, changes the project's code and folder through their dialogs and
/// fills the information panel.
///
/// In the stratigraphic column module there is no project parameters panel and may be no project;
/// every operation then does nothing.
class RollCommonController
{
public:
    explicit RollCommonController(IKelvoraController* controller);
    virtual ~RollCommonController() = default;

    /// Makes `name` the module's current complex point.
    virtual void setCurrentName(const QString& name) = 0;

    void setMainControl(MainControl* control) { mainControl_ = control; }
    void setInfoControl(InfoControl* control) { infoControl_ = control; }
    void setProject(IDBProject* project) { project_ = project; }
    MainControl* getMainControl() const { return mainControl_; }
    InfoControl* getInfoControl() const { return infoControl_; }
    IDBProject* getProject() const { return project_; }
    IKelvoraController* getCentralController() const { return centralController_; }

    /// Ties the chooser to its slot and the folder change to the information panel.
    void connectPanels();

    /// Lists the points in the order of the points table and shows the current point, or the first
    /// one (which then becomes current) when the current point is not among them.
    void fillComplexPoints();
    /// Lists the points and selects the current one, quietly.
    void fillComplexPointsAlt();
    void complexPointActivated(const QString& name);
    /// Shows the X, Y and Z of the point's first coordinate row; empty fields when it has none.
    void emitPointCoordinates(const QString& name);

    void changeProjectCode();
    /// A new folder name also names the project's file; the file already saved stays where it is.
    void changeProjectFolder();

    /// Where the project is saved: the file name and its folder, as the project writer forms them.
    ProjectInfoTexts describeProject() const;
    /// Refills the information panel; a panel built without a project stays as it is.
    void updateInfo();

protected:
    /// The names the chooser lists: the project's points, in the order of the points table.
    virtual std::vector<std::wstring> chooserNames() const;

private:
    QString projectPath() const;
    /// True when the folder name would save the project over a file that is not its own.
    bool isFolderTaken(const QString& name) const;
    void fillChooser();

    MainControl* mainControl_ = nullptr;
    InfoControl* infoControl_ = nullptr;
    IDBProject* project_ = nullptr;
    IKelvoraController* centralController_ = nullptr;
};

} // namespace kv
