#pragma once

#include "ui/kv_widget.h"

#include <memory>

namespace kv {

class IKelvoraController;
class StratigraphicColumnListController;
class StratigraphicController;
class StratigraphicRoll;
class StratigraphicTable;

/// The column table on the left, the editor's side panel on the right.
class StratigraphicControl : public QWidget
{
    Q_OBJECT

public:
    StratigraphicControl(IKelvoraController* controller, StratigraphicController* editing,
                         StratigraphicColumnListController* list, QWidget* parent);

    StratigraphicTable* getTable() const { return table_; }
    StratigraphicRoll* getRoll() const { return roll_; }

private:
    StratigraphicTable* table_ = nullptr;
    StratigraphicRoll* roll_ = nullptr;
};

/// The window of the stratigraphic column editor: it owns the column list, which opens, creates
/// and saves column files, and the editing controller of the open column's rows.
class StratigraphicWidget : public KVWidget
{
    Q_OBJECT

public:
    explicit StratigraphicWidget(IKelvoraController* controller);
    ~StratigraphicWidget() override;

    StratigraphicControl* getControl() const { return control_; }

private:
    std::unique_ptr<StratigraphicColumnListController> list_;
    std::unique_ptr<StratigraphicController> editing_;
    StratigraphicControl* control_ = nullptr;
};

} // namespace kv
