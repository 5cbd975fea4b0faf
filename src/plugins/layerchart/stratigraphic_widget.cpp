/*
 * Puts the stratigraphic column editor's window together: a table and a side panel next to each
 * other, both working on one editing controller. The window makes the column list first, the
 * editing controller from it, and the panels last, because each step takes pointers to what came
 * before. The base window's save signal goes to the list, its add and delete signals to the
 * editing controller.
 */
#include "plugins/layerchart/stratigraphic_widget.h"

#include "plugins/layerchart/stratigraphic_controller.h"
#include "plugins/layerchart/stratigraphic_roll.h"
#include "plugins/strata/common/stratigraphic_column_list_controller.h"
#include "plugins/strata/common/stratigraphic_table.h"
#include "plugins/strata/common/stratigraphic_table_model.h"

#include <QHBoxLayout>

namespace kv {

StratigraphicControl::StratigraphicControl(IKelvoraController* controller, StratigraphicController* editing,
                                           StratigraphicColumnListController* list, QWidget* parent)
    : QWidget(parent)
{
    table_ = new StratigraphicTable(new StratigraphicTableModel(editing, nullptr), editing, this);
    table_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    roll_ = new StratigraphicRoll(controller, editing, list, this);
    roll_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Table and roll are built from the editing controller, so it can learn of them only now.
    editing->setTableView(table_);
    editing->setRoll(roll_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    layout->addWidget(roll_);
}

StratigraphicWidget::StratigraphicWidget(IKelvoraController* controller)
    : KVWidget(nullptr), list_(std::make_unique<StratigraphicColumnListController>(controller))
{
    list_->setModuleWidget(this);
    editing_ = std::make_unique<StratigraphicController>(controller, list_.get());
    editing_->setWidget(this);
    // The list existed before the editing controller did, so this link back is set as soon as both
    // are there, and before the panels receive the pair.
    list_->setStratigraphicController(editing_.get());
    control_ = new StratigraphicControl(controller, editing_.get(), list_.get(), this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(control_);

    // With direct connections the handler runs inside the emit, so its work has ended when the
    // emitting code goes on.
    connect(
        this, &KVWidget::signalSaveColumn, this, [this] { return list_->saveColumn(); },
        Qt::DirectConnection);
    connect(
        this, &KVWidget::signalAddSelectedRecord, this, [this] { editing_->addRow(); }, Qt::DirectConnection);
    connect(
        this, &KVWidget::signalDelSelectedRecord, this, [this] { editing_->deleteSelectedRow(); },
        Qt::DirectConnection);
}

StratigraphicWidget::~StratigraphicWidget()
{
    // The panels point at both controllers, so they go first; then the editing controller, which
    // drops the module's history and tells the host the column work ended, then the list.
    delete control_;
    editing_.reset();
    list_.reset();
}

} // namespace kv
