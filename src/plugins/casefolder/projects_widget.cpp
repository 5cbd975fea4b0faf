/*
 * Builds the project list module's single tab and joins the page's controls to the object that
 * carries out the commands. Buttons and menu actions run the same ProjectFolder methods, the
 * table's signals switch the commands on and off or open a project, and the radio buttons change
 * what the table lists.
 */
#include "plugins/casefolder/projects_widget.h"

#include "plugins/casefolder/list_projects.h"
#include "plugins/casefolder/project_folder.h"
#include "plugins/casefolder/projects_table_path.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kv {

ProjectsWidget::ProjectsWidget(IMainController* controller, QProgressBar* progress)
{
    auto* tabs = new QTabWidget(this);
    page_ = new ListProjects(controller, progress, tabs);
    tabs->addTab(page_, QStringLiteral("Список проектов"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    // Made after page_, which it is given, and before connectPage(), which takes both pointers.
    folder_ = std::make_unique<ProjectFolder>(controller, page_, this);
    connectPage();
}

// Defined here because ProjectFolder is only forward-declared in the header, and unique_ptr needs
// the full type to delete it.
ProjectsWidget::~ProjectsWidget() = default;

void ProjectsWidget::connectPage()
{
    ProjectFolder* folder = folder_.get();
    ProjectsTablePath* table = page_->table();
    connect(this, &KVWidget::signalLoadProjects, this, [folder] { folder->reload(); });
    connect(this, &KVWidget::signalUpdateProjectsPath, this, [folder] { folder->updateProjectsFolder(); });

    const std::pair<ProjectCommand, void (ProjectFolder::*)()> handlers[] = {
        {ProjectCommand::Open, &ProjectFolder::openSelected},
        {ProjectCommand::Copy, &ProjectFolder::copySelected},
        {ProjectCommand::Delete, &ProjectFolder::deleteSelected},
        {ProjectCommand::Rename, &ProjectFolder::renameSelected},
    };
    for (const auto& [command, handler] : handlers) {
        // The init-capture copies the handler, as a structured binding cannot be captured by name
        // before C++20.
        const auto run = [folder, handler = handler] { (folder->*handler)(); };
        connect(page_->button(command), &QPushButton::released, this, run);
        connect(page_->action(command), &QAction::triggered, this, run);
    }

    connect(table, &ProjectsTablePath::rowHighlighted, page_, &ListProjects::setCommandsEnabled);
    connect(table, &ProjectsTablePath::openRequested, this,
            [folder](const QString& path) { folder->openProject(path); });
    // Clearing the selection makes the table emit rowHighlighted(false), which in turn disables
    // the commands.
    connect(page_, &ListProjects::mouseRightButtonClicked, table, &QAbstractItemView::clearSelection);

    const std::pair<QRadioButton*, ProjectListMode> modes[] = {
        {page_->namesButton(), ProjectListMode::FileNames},
        {page_->codesButton(), ProjectListMode::Codes},
    };
    for (const auto& [button, mode] : modes) {
        connect(button, &QRadioButton::released, this, [folder, table, mode = mode] {
            // The mode has to be set first, since the listing started by reload() reads it.
            table->setMode(mode);
            folder->reload();
        });
    }
}

} // namespace kv
