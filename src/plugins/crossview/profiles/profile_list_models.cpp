/*
 * Supplies the Qt models and widgets of a profile tab: the tree of records, a property grid with
 * ticks and a borehole tool tip, and the hint label. The record tree keeps no copy of its data: an
 * index carries a plain pointer to its record, while counts, texts and parents come from the
 * controller on each call. An index must therefore not be used once its record is gone. The view
 * creates the tree model and hands both to the controller, and in the mode with ticks it also
 * passes clicks back to it.
 */
#include "plugins/crossview/profiles/profile_list_models.h"

#include "base/mexception.h"
#include "model/profiles/inform_record.h"
#include "plugins/crossview/profiles/profile_controller.h"
#include "ui/property_grid/property_grid_controller.h"

#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include <exception>

namespace kv {

namespace {

/// The sibling list an index's row counts in: the records, or the sub-records of its parent.
const InformRecordList* siblingsOf(const ProfileModeController& controller, const QModelIndex& parent)
{
    // Qt stands for the invisible root with an invalid index, and its children are the project's
    // own records.
    if (!parent.isValid())
        return &controller.getRecords();
    const InformRecord* record = ProfileListModel::recordOf(parent);
    return record ? &record->getObjects() : nullptr;
}

} // namespace

// ---- The record list ----

ProfileListModel::ProfileListModel(ProfileModeController* controller, QObject* parent)
    : QAbstractItemModel(parent), controller_(controller), ticks_(controller && !controller->traits().breaks)
{}

// Meant only for indexes this model made: the pointer inside is cast unchecked, so an index of the
// grid or of a proxy model would be misread.
InformRecord* ProfileListModel::recordOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<InformRecord*>(index.internalPointer()) : nullptr;
}

QModelIndex ProfileListModel::index(int row, int column, const QModelIndex& parent) const
{
    // `hasIndex` asks `rowCount` and `columnCount`, which already turns away negative rows and any
    // column but 0.
    if (!controller_ || !hasIndex(row, column, parent))
        return {};
    const InformRecordList* siblings = siblingsOf(*controller_, parent);
    // The count came from the controller and this list from the record, so the row is tested again
    // before it is used as a subscript.
    if (!siblings || row >= int(siblings->size()))
        return {};
    return createIndex(row, column, (*siblings)[std::size_t(row)].get());
}

QModelIndex ProfileListModel::parent(const QModelIndex& index) const
{
    const InformRecord* record = recordOf(index);
    // A null owner id marks a top-level record, whose parent is the invalid index.
    if (!controller_ || !record || record->getOwnerId().isNull())
        return {};
    InformRecord* owner = controller_->findParentRecord(record->getOwnerId());
    if (!owner)
        return {};
    // This has to equal the index that `index` makes for the owner, with the same row, column and
    // pointer; otherwise the view could not match its expanded and selected items.
    return createIndex(controller_->getRecordRow(owner), 0, owner);
}

int ProfileListModel::rowCount(const QModelIndex& parent) const
{
    // An invalid parent has column -1 and passes on to the count of the top-level records.
    if (!controller_ || parent.column() > 0)
        return 0;
    return controller_->getRowCount(parent);
}

int ProfileListModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant ProfileListModel::data(const QModelIndex& index, int role) const
{
    if (!controller_)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Views call this while painting, and an exception must not travel through Qt's event
        // handling, so a text that fails is shown as empty.
        try {
            return QString::fromStdWString(controller_->getRowText(index));
        } catch (const MException&) {
            return {};
        } catch (const std::exception&) {
            return {};
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft);
    case Qt::CheckStateRole: {
        // An empty value and `Unchecked` differ: the view draws a box for the second and none for
        // the first, so the mode with breaks shows no boxes.
        const InformRecord* record = recordOf(index);
        if (!ticks_ || !record)
            return {};
        return record->isFlagSet() ? Qt::Checked : Qt::Unchecked;
    }
    default:
        return {};
    }
}

bool ProfileListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    InformRecord* record = recordOf(index);
    if (!ticks_ || !record)
        return false;
    // `Qt::Checked` is 2, so a partial state, or a bool `true`, which converts to 1, clears the
    // flag.
    if (role == Qt::CheckStateRole)
        record->setFlag(value.toInt() == Qt::Checked);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ProfileListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractItemModel::flags(index);
    // Without this flag the view would draw the box, but a click would not toggle it.
    if (ticks_ && index.isValid())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

// The model is a child of the view and is deleted with it. The click handler holds the plain
// controller pointer, so the controller has to outlive the view's clicks.
ProfileListView::ProfileListView(ProfileModeController* controller, QWidget* parent)
    : QTreeView(parent), model_(new ProfileListModel(controller, this))
{
    setHeaderHidden(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Keeps text editors from opening; the tick boxes still work, as the delegate handles them
    // apart from the edit triggers.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (controller) {
        // Both calls come before `setModel`, so `attachListView` receives a view that has no model
        // yet.
        controller->setListModel(model_);
        controller->attachListView(this);
    }
    setModel(model_);
    // Expands only the rows present now; records that arrive later need expanding again.
    expandAll();
    // The longitudinal controller connects its own click handlers.
    if (controller && model_->hasTicks())
        connect(this, &QAbstractItemView::clicked, this,
                [controller](const QModelIndex& index) { controller->selectRecord(index); });
}

// ---- The property grid ----

ProfilePropertyGridModel::ProfilePropertyGridModel(ProfileModeController* controller, QObject* parent)
    : PropertyGridModel(controller, parent), profileController_(controller)
{}

QVariant ProfilePropertyGridModel::data(const QModelIndex& index, int role) const
{
    // Column 1 holds the values. Captions and indexes without an item go straight to the base
    // model.
    const PropertyGridItem* item = PropertyGridController::itemOf(index);
    if (!item || index.column() != 1)
        return PropertyGridModel::data(index, role);
    if (role == Qt::CheckStateRole && item->getKind() == PropertyEditorKind::Checkable)
        return item->isAllSelected() ? Qt::Checked : Qt::Unchecked;
    const auto* profileItem = dynamic_cast<const ProfilePropertyGridItem*>(item);
    // The tool tip lists the bound boreholes, built afresh on each request, so it follows every
    // change of the row.
    if (role == Qt::ToolTipRole && profileController_ && profileItem &&
        profileItem->getActionCode() == std::int32_t(ProfileRole::FaultBoreholes))
        return QString::fromStdWString(profileController_->formatBoreholeList(*profileItem));
    return PropertyGridModel::data(index, role);
}

// ---- The hint ----

ProfileInformWidget::ProfileInformWidget(QWidget* parent) : QWidget(parent), label_(new QLabel(this))
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    QPalette background = palette();
    background.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::darkBlue, Qt::SolidPattern));
    setPalette(background);
    // A child widget does not paint its own background by default, so the dark blue brush would
    // not show without this.
    setAutoFillBackground(true);

    QPalette foreground = label_->palette();
    foreground.setBrush(QPalette::All, label_->foregroundRole(), QBrush(Qt::white, Qt::SolidPattern));
    label_->setPalette(foreground);
    QFont larger = font();
    // The point size is -1 when the font is set in pixels, and adding 1 would then ask for a size
    // of 0; such a font stays as it is.
    if (larger.pointSizeF() > 0)
        larger.setPointSizeF(larger.pointSizeF() + 1);
    label_->setFont(larger);
    label_->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 2, 2, 5);
    layout->addWidget(label_);
}

void ProfileInformWidget::setText(const std::wstring& text)
{
    label_->setText(QString::fromStdWString(text));
    // A child widget keeps its size unless told: the hint grows and shrinks with its text.
    adjustSize();
}

QString ProfileInformWidget::text() const
{
    return label_->text();
}

} // namespace kv
