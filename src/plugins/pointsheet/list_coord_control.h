#pragma once

#include <QWidget>

namespace kv {

class KVWidget;
class ListCoordController;
class ListCoordRoll;
class ListCoordTable;

/// The page of the coordinates list: the table and its side panel, and the slots of the host's
/// requests to the module.
class ListCoordControl : public QWidget
{
    Q_OBJECT

public:
    ListCoordControl(ListCoordController* controller, KVWidget* widget);

    ListCoordTable* getTable() const { return table_; }
    ListCoordRoll* getRoll() const { return roll_; }

public slots:
    void slotCloseAllEditCell();
    bool slotUpdateDB();
    void slotDelSelectedRecord();
    void slotAddSelectedRecord();
    /// Writes the coordinates sheet of the list into the project's folder.
    void slotPrint();
    void slotUpdateComplexPoints();
    void slotUpdateInfo();

private:
    void connectChoiceGroups();
    /// Asks whether the point and all its data go.
    bool confirmPointDeletion();

    ListCoordController* controller_;
    KVWidget* widget_;
    ListCoordTable* table_ = nullptr;
    ListCoordRoll* roll_ = nullptr;
};

} // namespace kv
