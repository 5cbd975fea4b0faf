#pragma once

#include "model/project/catalog/project_list.h"

#include <QTableWidget>

class QProgressBar;

namespace kv {

class IMainController;

/// The table of the project files below the projects folder. Each row keeps the path of its file,
/// and the commands act on the highlighted row, chosen by mouse or by keyboard.
class ProjectsTablePath : public QTableWidget
{
    Q_OBJECT

public:
    ProjectsTablePath(IMainController* controller, QProgressBar* progress, QWidget* parent);

    void setFolder(const QString& folder) { folder_ = folder; }
    const QString& folder() const { return folder_; }
    void setMode(ProjectListMode mode) { mode_ = mode; }

    /// Lists the folder anew. The highlight is cleared, so the commands are off until a row is
    /// chosen again. Throws MException "LoadProjects: Unknown error..." when the list fails.
    void loadProjects();

    /// The file of the highlighted row; empty when no row is highlighted.
    QString selectedPath() const;
    /// The file of a row; empty for a row out of range.
    QString pathAt(int row) const;

    /// The project code of a file, converting an older project through the main program.
    std::wstring codeOf(const QString& path) const;

signals:
    void readFiles();
    /// A row became highlighted (true) or none is (false).
    void rowHighlighted(bool highlighted);
    /// A row was double-clicked to open its project.
    void openRequested(const QString& path);

public slots:
    void cellSelected(int row, int column);
    void slotCellDoubleClicked(int row, int column);
    void slotStep();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void fillRows(const std::vector<ProjectListEntry>& entries);
    void listOnce();

    IMainController* controller_;
    QProgressBar* progress_;
    int step_ = 0;
    ProjectListMode mode_ = ProjectListMode::FileNames;
    QString folder_;
    bool loading_ = false;
    bool reloadAgain_ = false;
};

} // namespace kv
