#include "plugins/crossview/terrain/section_relief_panels.h"

#include "plugins/crossview/terrain/section_relief_controller.h"
#include "ui/enter_value_validator.h"
#include "ui/listcoord/list_coord_common_controller.h"

namespace kv {

SectionReliefModel::SectionReliefModel(SectionReliefController* controller, QObject* parent)
    : QAbstractTableModel(parent), controller_(controller)
{}
int SectionReliefModel::rowCount(const QModelIndex&) const
{
    return 0;
}
int SectionReliefModel::columnCount(const QModelIndex&) const
{
    return 2;
}
QVariant SectionReliefModel::data(const QModelIndex&, int) const
{
    return {};
}
QVariant SectionReliefModel::headerData(int, Qt::Orientation, int) const
{
    return {};
}
Qt::ItemFlags SectionReliefModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index);
}
bool SectionReliefModel::setData(const QModelIndex&, const QVariant&, int)
{
    return false;
}

SectionReliefTableDelegate::SectionReliefTableDelegate(QObject* parent)
    : QItemDelegate(parent), validator_(new EnterValueValidator(this))
{}
QWidget* SectionReliefTableDelegate::createEditor(QWidget*, const QStyleOptionViewItem&,
                                                  const QModelIndex&) const
{
    return nullptr;
}
void SectionReliefTableDelegate::setEditorData(QWidget*, const QModelIndex&) const {}
void SectionReliefTableDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}
bool SectionReliefTableDelegate::isAcceptable(const QString&) const
{
    return false;
}

SectionReliefTableView::SectionReliefTableView(SectionReliefController* controller, QWidget* parent)
    : KVTable(parent), controller_(controller)
{}
void SectionReliefTableView::keyPressEvent(QKeyEvent* event)
{
    KVTable::keyPressEvent(event);
}

SectionEnterRelief::SectionEnterRelief(SectionReliefController*, QWidget* parent) : QWidget(parent) {}

SectionReliefRoll::SectionReliefRoll(const KV_Modes& mode, RollCommonController* sectionRoll,
                                     SectionReliefController* reliefController, QWidget* parent)
    : RollCommonControl(reliefController->getProject(), mode, sectionRoll, parent)
{}

SectionReliefControl::SectionReliefControl(const KV_Modes&, IKelvoraController*, RollCommonController*,
                                           SectionReliefController*, QWidget* parent)
    : QWidget(parent)
{}
SectionReliefControl::~SectionReliefControl() = default;

} // namespace kv
