#pragma once

#include "model/host/isettings.h"

#include <QTreeView>
#include <QWidget>

class QFileSystemModel;
class QModelIndex;

namespace kv {

/// The projects folder a click on a folder of the tree chooses: the folder's own path with "/";
/// the root folder is "/". Empty for an item without a path.
QString projectsFolderOf(const QString& absolutePath);

/// The folders of the computer, the name and type columns only.
class ListFileProjectsView : public QTreeView
{
    Q_OBJECT

public:
    ListFileProjectsView(QFileSystemModel* model, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

/// "Проекты": the folder highlighted, by a click or by the keys, is the projects folder.
class ListFileProjects : public QWidget
{
    Q_OBJECT

public:
    ListFileProjects(ISettings* settings, QWidget* parent);

    ListFileProjectsView* view() const { return view_; }

private:
    void chooseFolder(const QModelIndex& index);

    ISettings* settings_;
    QFileSystemModel* model_;
    ListFileProjectsView* view_;
};

} // namespace kv
