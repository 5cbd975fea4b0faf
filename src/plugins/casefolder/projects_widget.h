#pragma once

#include "ui/kv_widget.h"

#include <memory>

class QProgressBar;

namespace kv {

class IMainController;
class ListProjects;
class ProjectFolder;

/// The project list module: one tab with the list of the projects folder.
class ProjectsWidget : public KVWidget
{
    Q_OBJECT

public:
    ProjectsWidget(IMainController* controller, QProgressBar* progress);
    ~ProjectsWidget() override;

    ListProjects* page() const { return page_; }
    ProjectFolder* folder() const { return folder_.get(); }

private:
    void connectPage();

    ListProjects* page_;
    std::unique_ptr<ProjectFolder> folder_;
};

} // namespace kv
