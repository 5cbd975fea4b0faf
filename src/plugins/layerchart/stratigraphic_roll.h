#pragma once

#include "ui/roll_control.h"

namespace kv {

class IKelvoraController;
class StratigraphicColumnKVIndex;
class StratigraphicColumnList;
class StratigraphicColumnListController;
class StratigraphicController;
class StratigraphicGround;

/// The editor's side panel, from the top: the column list, the index editor, the ground chooser
/// and the information panel. The two editors stay hidden until the editing controller asks for
/// one of them.
class StratigraphicRoll : public RollCommonControl
{
    Q_OBJECT

public:
    StratigraphicRoll(IKelvoraController* controller, StratigraphicController* editing,
                      StratigraphicColumnListController* list, QWidget* parent);

    StratigraphicColumnList* getColumnList() const { return columnList_; }
    StratigraphicColumnKVIndex* getIndexEditor() const { return indexEditor_; }
    StratigraphicGround* getGroundChooser() const { return groundChooser_; }

signals:
    void signalEnableChooseKVIndex(bool value);
    void signalEnableChooseGround(bool value);
    /// The index editor shows the current row's index.
    void signalSetCurrentKVIndex();
    /// The ground chooser shows the current row's ground.
    void signalSetCurrentChoosedGround();

private:
    /// Makes the panel wide enough for the widest of its panels.
    void fitWidestPanel();

    StratigraphicColumnList* columnList_ = nullptr;
    StratigraphicColumnKVIndex* indexEditor_ = nullptr;
    StratigraphicGround* groundChooser_ = nullptr;
};

} // namespace kv
