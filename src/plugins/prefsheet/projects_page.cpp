#include "plugins/prefsheet/projects_page.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QResizeEvent>

namespace kv {

namespace {

constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

} // namespace

QString projectsFolderOf(const QString& absolutePath)
{
    // The clean path of the root folder is "/" itself; any other loses a trailing "/".
    return absolutePath.isEmpty() ? QString() : QDir::cleanPath(absolutePath);
}

ListFileProjectsView::ListFileProjectsView(QFileSystemModel* model, QWidget* parent) : QTreeView(parent)
{
    setModel(model);
    setRootIndex(model->setRootPath(QString()));
    setSortingEnabled(false);
    hideColumn(kSizeColumn);
    hideColumn(kDateColumn);
    setExpandsOnDoubleClick(true);
}

void ListFileProjectsView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    const int width = event->size().width();
    setColumnWidth(0, width / 4 + width / 2);
}

ListFileProjects::ListFileProjects(ISettings* settings, QWidget* parent)
    : QWidget(parent), settings_(settings), model_(new QFileSystemModel(this))
{
    model_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    view_ = new ListFileProjectsView(model_, this);

    // Open the tree at the current projects folder, without choosing it again.
    const QModelIndex current = model_->index(QString::fromStdWString(settings_->get(kProjectPath)));
    for (QModelIndex folder = current.parent(); folder.isValid(); folder = folder.parent())
        view_->expand(folder);
    if (current.isValid()) {
        view_->setCurrentIndex(current);
        view_->scrollTo(current);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    // The folder highlighted is the one chosen, whether a click or the keys highlighted it. The
    // current row alone is no choice: the view takes its first row as current when it gets focus.
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList chosen = view_->selectionModel()->selectedRows();
        if (!chosen.isEmpty())
            chooseFolder(chosen.front());
    });
    connect(view_, &QTreeView::clicked, this, [this](const QModelIndex& index) { view_->expand(index); });
}

void ListFileProjects::chooseFolder(const QModelIndex& index)
{
    const QString folder = projectsFolderOf(model_->fileInfo(index).absoluteFilePath());
    if (!folder.isEmpty())
        settings_->set(kProjectPath, folder.toStdWString());
}

} // namespace kv
