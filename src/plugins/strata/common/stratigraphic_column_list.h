#pragma once

#include <QListView>
#include <QWidget>

class QPushButton;

namespace kv {

class IKelvoraController;
class StratigraphicColumnListCommonController;

/// The list view of the column files.
class StratigraphicColumnListView : public QListView
{
    Q_OBJECT

public:
    StratigraphicColumnListView(StratigraphicColumnListCommonController* controller, QWidget* parent);
};

/// The upper part of a stratigraphic module's side panel: the column files with the buttons
/// "Открыть", "Создать", "Удалить" and "Переименовать". "Создать" is enabled only when no project
/// was open when the panel was built.
class StratigraphicColumnList : public QWidget
{
    Q_OBJECT

public:
    StratigraphicColumnList(IKelvoraController* controller, StratigraphicColumnListCommonController* list,
                            QWidget* parent);

    StratigraphicColumnListView* getView() const { return view_; }
    QPushButton* getOpenButton() const { return openButton_; }
    QPushButton* getCreateButton() const { return createButton_; }
    QPushButton* getDeleteButton() const { return deleteButton_; }
    QPushButton* getRenameButton() const { return renameButton_; }

private:
    StratigraphicColumnListView* view_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* createButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* renameButton_ = nullptr;
};

} // namespace kv
