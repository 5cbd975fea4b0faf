// A module for the host's tests: it answers the plug-in entry with a module widget that carries
// the arguments it was given as properties. It is built once for each argument list.

#include "model/host/ikelvora_controller.h"
#include "model/project/idb_project.h"
#include "ui/change_command.h"
#include "ui/common_table_controller.h"
#include "ui/kv_table.h"
#include "ui/kv_widget.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QVariant>

namespace kv {
class ICreateWidget;
class IKelvoraController;
class IMainController;
} // namespace kv

namespace {

quintptr address(const void* pointer)
{
    return reinterpret_cast<quintptr>(pointer);
}

/// A module that gives its pending rows back whenever the host asks.
[[maybe_unused]] kv::KVWidget* probeWidget(int mode, const void* controller)
{
    auto* widget = new kv::KVWidget;
    widget->setProperty("probeMode", mode);
    widget->setProperty("probeController", address(controller));
    QObject::connect(widget, &kv::KVWidget::signalUpdateDB, widget, [] { return true; });
    return widget;
}

/// The table controller of the editing probe; it has no point chooser.
class ProbeTableController : public kv::CommonTableController
{
public:
    using CommonTableController::CommonTableController;
    void setCurrentName(const QString&) override {}
};

/// The project's name and code as a table of one row. An edited cell becomes a row-change command
/// in the host's undo history, as in a module's table.
class ProjectRowModel : public QAbstractTableModel
{
public:
    ProjectRowModel(ProbeTableController& controller, kv::KVTable* view)
        : QAbstractTableModel(view), controller_(controller), view_(view)
    {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(controller_.getRows().size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return QString::fromStdWString(controller_.getRows().at(index.row()).at(index.column()));
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        const kv::TextRow oldRow = controller_.getRows().at(index.row());
        kv::TextRow newRow = oldRow;
        newRow.at(index.column()) = value.toString().toStdWString();
        controller_.executeCommand(kv::makeRef<kv::ChangeCommand>(&controller_, &controller_.getRows(), this,
                                                                  view_, oldRow, newRow, 0, index.row()));
        return true;
    }
    /// Shows the rows anew after they were replaced.
    void reload()
    {
        beginResetModel();
        endResetModel();
    }

private:
    ProbeTableController& controller_;
    kv::KVTable* view_;
};

/// A module that edits the open project's name and code in a table, and gives the row back to the
/// project when the host asks for its data.
class EditingProbe : public kv::KVWidget
{
public:
    explicit EditingProbe(kv::IKelvoraController* controller) : controller_(controller)
    {
        auto* table = new kv::KVTable(this);
        model_ = new ProjectRowModel(controller_, table);
        table->setModel(model_);
        (new QVBoxLayout(this))->addWidget(table);
        controller_.setOwnerWidget(this);
        controller_.setTableView(table);
        controller_.setTableModel(model_);
        readProject();
        connect(this, &KVWidget::signalUpdateComplexPoints, this, [this] { readProject(); });
        connect(this, &KVWidget::signalUpdateDB, this, [this] { return writeProject(); });
    }

private:
    void readProject()
    {
        kv::IDBProject* project = controller_.getCentralController()->getProject();
        controller_.getRows().clear();
        if (project)
            controller_.getRows().push_back({project->getName(), project->getCode()});
        model_->reload();
    }
    bool writeProject()
    {
        kv::IDBProject* project = controller_.getCentralController()->getProject();
        if (!project || controller_.getRows().empty())
            return true;
        project->setName(controller_.getRows().front().at(0));
        project->setCode(controller_.getRows().front().at(1));
        return true;
    }

    ProbeTableController controller_;
    ProjectRowModel* model_ = nullptr;
};

} // namespace

#define KV_PROBE_EXPORT extern "C" __attribute__((visibility("default")))

#if defined(KV_PROBE_ENTRY_projects)
KV_PROBE_EXPORT QWidget* createWidget(kv::IMainController* mainController, QProgressBar* progress)
{
    kv::KVWidget* widget = probeWidget(0, nullptr);
    widget->setProperty("probeMainController", address(mainController));
    widget->setProperty("probeProgress", address(progress));
    return widget;
}
#elif defined(KV_PROBE_ENTRY_setup)
KV_PROBE_EXPORT QWidget* createWidget(kv::IKelvoraController* controller)
{
    auto* dialog = new QDialog;
    dialog->setProperty("probeController", address(controller));
    return dialog;
}
#elif defined(KV_PROBE_ENTRY_plain)
KV_PROBE_EXPORT QWidget* createWidget(const kv::KV_Modes& mode, kv::IKelvoraController* controller)
{
    // The chemistry module is an outside one, so it is a probe in every test run: it stands in for
    // a module whose table edits can be undone.
    if (mode == kv::KV_Modes::Chemistry) {
        auto* widget = new EditingProbe(controller);
        widget->setProperty("probeMode", int(mode));
        widget->setProperty("probeController", address(controller));
        return widget;
    }
    return probeWidget(int(mode), controller);
}
#elif defined(KV_PROBE_ENTRY_section)
KV_PROBE_EXPORT QWidget* createWidget(const kv::KV_Modes& mode, kv::IKelvoraController* controller,
                                      kv::ICreateWidget* factory)
{
    kv::KVWidget* widget = probeWidget(int(mode), controller);
    widget->setProperty("probeFactory", address(factory));
    return widget;
}
#elif defined(KV_PROBE_ENTRY_editor)
KV_PROBE_EXPORT QWidget* createWidget(const kv::KV_Modes& mode, kv::IKelvoraController* controller,
                                      kv::IMainController* mainController)
{
    kv::KVWidget* widget = probeWidget(int(mode), controller);
    widget->setProperty("probeMainController", address(mainController));
    return widget;
}
#endif
