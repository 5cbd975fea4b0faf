/*
 * Builds the relief page: a coordinates list above the relief table, and beside them a side panel
 * where the pair of excavations is chosen. The model holds no data of its own; it reads and writes
 * the controller's rows, and the delegate filters what is typed before it reaches the model. While
 * being built, the table view and the pair panel hand their model, view, combos and fields to the
 * controller, which fills them from then on. User choices and key presses go back to the
 * controller.
 */
#include "plugins/crossview/terrain/section_relief_panels.h"

#include "constants/section_texts.h"
#include "plugins/crossview/terrain/section_relief_controller.h"
#include "ui/enter_value_validator.h"
#include "ui/info_control.h"
#include "ui/listcoord/list_coord_common_controller.h"
#include "ui/listcoord/list_coord_table.h"
#include "ui/main_control.h"
#include "ui/roll_common_controller.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kv {

namespace {

constexpr int kFieldHeight = 30;

QString text(const std::wstring& value)
{
    return QString::fromStdWString(value);
}

/// A read-only field of the pair panel, its text centred.
QLineEdit* makeReadOnlyField(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    edit->setMinimumWidth(120);
    edit->setMaximumHeight(kFieldHeight);
    return edit;
}

QLabel* makeCaption(const std::wstring& caption, QWidget* parent)
{
    auto* label = new QLabel(text(caption), parent);
    label->setMinimumWidth(100);
    label->setMaximumHeight(kFieldHeight);
    return label;
}

} // namespace

// ---- The table ----

SectionReliefModel::SectionReliefModel(SectionReliefController* controller, QObject* parent)
    : QAbstractTableModel(parent), controller_(controller)
{}

int SectionReliefModel::rowCount(const QModelIndex& parent) const
{
    // A cell has no children in a flat table, so a valid parent gets 0 rows, as Qt expects of
    // table models.
    return parent.isValid() ? 0 : int(controller_->getRows().size());
}

int SectionReliefModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : controller_->getColumnCount();
}

QVariant SectionReliefModel::data(const QModelIndex& index, int role) const
{
    // The controller can replace its rows before reload tells the views, so an index may lie past
    // the current end; it gets an empty value instead of reading outside the vector.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    // Both roles give the same text, so an editor starts from exactly what the cell shows.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return text(controller_->getRows()[std::size_t(index.row())][std::size_t(index.column())]);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    return {};
}

QVariant SectionReliefModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // The base class would number the rows; the empty string keeps the vertical header blank.
    return orientation == Qt::Horizontal ? text(controller_->getHeaderText(section)) : QString();
}

Qt::ItemFlags SectionReliefModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Without a pair there is no distance to check increments against and no key to store the rows
    // under, so the cells stay read-only.
    if (controller_->hasBothExcavations())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool SectionReliefModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // Qt does not support exceptions passing through its event handling, so whatever setCell
    // throws becomes a refused edit here.
    try {
        return controller_->setCell(index.row(), index.column(), value);
    } catch (...) {
        return false; // the edit did not happen
    }
}

void SectionReliefModel::reload()
{
    // Nothing happens between the two calls because the controller has already changed its rows;
    // the reset makes the views read the row count and the cells again.
    beginResetModel();
    endResetModel();
}

void SectionReliefModel::appendEmptyRow()
{
    // The count before the insertion is the index of the new row: with three rows, row 3 is
    // announced. It has to be read before the push_back.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    // Goes between the begin and end calls, as Qt requires, and straight into the rows, with no
    // undo command.
    controller_->getRows().push_back(TextRow(std::size_t(controller_->getColumnCount())));
    endInsertRows();
}

SectionReliefTableDelegate::SectionReliefTableDelegate(QObject* parent)
    : QItemDelegate(parent), validator_(new EnterValueValidator(kDecimalPattern, this))
{}

QWidget* SectionReliefTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                  const QModelIndex&) const
{
    // Always a line edit, whatever the type of the value. The view that asked for the editor also
    // disposes of it.
    auto* editor = new QLineEdit(parent);
    editor->setValidator(validator_);
    return editor;
}

bool SectionReliefTableDelegate::isAcceptable(const QString& typed) const
{
    // The validator takes its text by non-const reference and may alter it, so it works on a copy.
    QString copy = typed;
    int position = 0;
    // An intermediate text, one that could still become valid with more typing, does not pass.
    return validator_->validate(copy, position) == QValidator::Acceptable;
}

void SectionReliefTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString value = index.data(Qt::EditRole).toString();
    // setText bypasses the validator, so the value is checked here; one that does not match leaves
    // the editor empty.
    if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && isAcceptable(value))
        edit->setText(value);
}

void SectionReliefTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                              const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    // Checked again because an editor can also be committed by losing focus, with an unfinished
    // text in it. Clearing the editor changes nothing: the cell keeps its old text.
    if (edit && !edit->text().isEmpty() && isAcceptable(edit->text()))
        model->setData(index, edit->text(), Qt::EditRole);
}

SectionReliefTableView::SectionReliefTableView(SectionReliefController* controller, QWidget* parent)
    : KVTable(parent), controller_(controller)
{
    // The model and the delegate are children of the view and are deleted with it.
    auto* model = new SectionReliefModel(controller, this);
    setModel(model);
    setItemDelegate(new SectionReliefTableDelegate(this));
    // Until these two calls the controller has no table to refresh, edit or attach messages to;
    // its methods check for that and do nothing.
    controller->setModel(model);
    controller->setTable(this);
    // The mark column is the last one and takes whatever width the increment column leaves.
    horizontalHeader()->setStretchLastSection(true);
    setColumnWidth(SectionReliefController::kIncrementColumn, 500);
    setColumnWidth(SectionReliefController::kMarkColumn, 100);
}

void SectionReliefTableView::keyPressEvent(QKeyEvent* event)
{
    // The base class goes first, so handleTableKey sees the current cell as the base handling left
    // it.
    KVTable::keyPressEvent(event);
    controller_->handleTableKey(event);
}

// ---- The page ----

SectionEnterRelief::SectionEnterRelief(SectionReliefController* controller, QWidget* parent) : QWidget(parent)
{
    auto* box = new QGroupBox(text(kReliefExcavationsCaption), this);
    box->setMaximumWidth(500);
    auto* outer = new QVBoxLayout(this); // the style's margins, as the panels above and below have
    outer->addWidget(box);

    // Captions, choosers and marks are separate rows in the same order: left excavation, distance
    // between, right excavation.
    auto* captions = new QHBoxLayout;
    QLabel* distanceCaption = makeCaption(kReliefDistanceCaption, box);
    distanceCaption->setAlignment(Qt::AlignCenter);
    captions->addWidget(makeCaption(kLeftExcavationCodeCaption, box));
    captions->addWidget(distanceCaption);
    captions->addWidget(makeCaption(kRightExcavationCodeCaption, box));

    const auto makeChooser = [box] {
        auto* combo = new QComboBox(box);
        combo->setMinimumWidth(120);
        combo->setMaximumHeight(kFieldHeight);
        return combo;
    };
    QComboBox* first = makeChooser();
    QLineEdit* distance = makeReadOnlyField(box);
    QComboBox* second = makeChooser();
    auto* choosers = new QHBoxLayout;
    choosers->addWidget(first);
    choosers->addWidget(distance);
    choosers->addWidget(second);

    auto* markCaption = new QLabel(text(kExcavationElevationCaption), box);
    markCaption->setAlignment(Qt::AlignCenter);
    QLineEdit* firstMark = makeReadOnlyField(box);
    QLineEdit* secondMark = makeReadOnlyField(box);
    auto* marks = new QHBoxLayout;
    marks->addWidget(firstMark);
    // The stretch pushes the two marks apart, so that each stands under its own chooser.
    marks->addStretch();
    marks->addWidget(secondMark);

    auto* layout = new QVBoxLayout(box);
    layout->addLayout(captions);
    layout->addLayout(choosers);
    layout->addWidget(markCaption);
    layout->addLayout(marks);

    // The controller fills each combo as it receives it and keeps guarded pointers to all five
    // widgets, which stay owned by the group box.
    controller->setFirstCombo(first);
    controller->setDistanceEdit(distance);
    controller->setSecondCombo(second);
    controller->setFirstMarkEdit(firstMark);
    controller->setSecondMarkEdit(secondMark);
    // textActivated fires only on a choice by the user, so refilling the combos from code does not
    // store or reload a pair. Choosing the blank entry passes an empty code, which leaves the pair
    // incomplete.
    connect(first, &QComboBox::textActivated, this,
            [controller](const QString& code) { controller->setFirstExcavation(code.toStdWString()); });
    connect(second, &QComboBox::textActivated, this,
            [controller](const QString& code) { controller->setSecondExcavation(code.toStdWString()); });
}

SectionReliefRoll::SectionReliefRoll(const KV_Modes& mode, RollCommonController* sectionRoll,
                                     SectionReliefController* reliefController, QWidget* parent)
    : RollCommonControl(reliefController->getProject(), mode, sectionRoll, parent)
{
    auto* pair = new SectionEnterRelief(reliefController, this);
    pair->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pair->setMaximumHeight(200);
    QVBoxLayout* layout = getContentLayout();
    if (getMainControl())
        layout->addWidget(getMainControl());
    layout->addWidget(pair);
    layout->addWidget(getInfoControl());
    setWidget(getContentWidget());
    // Done last, when the pair panel and the information panel are already in the layout.
    if (sectionRoll) {
        sectionRoll->connectPanels();
        sectionRoll->fillComplexPoints();
    }
}

SectionReliefControl::SectionReliefControl(const KV_Modes& mode, IKelvoraController* controller,
                                           RollCommonController* sectionRoll,
                                           SectionReliefController* reliefController, QWidget* parent)
    : QWidget(parent), listController_(std::make_unique<ListCoordCommonController>(mode, controller))
{
    auto* list = new ListCoordTable(listController_.get(), this);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Its constructor registers the table and its model with the relief controller, so both are in
    // place before the side panel offers the choosers.
    reliefTable_ = new SectionReliefTableView(reliefController, this);
    auto* tables = new QVBoxLayout;
    tables->addWidget(list);
    tables->addWidget(reliefTable_);

    auto* roll = new SectionReliefRoll(mode, sectionRoll, reliefController, this);
    roll->setMaximumWidth(500);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(tables);
    layout->addWidget(roll);
}

// Defined here because the header only declares ListCoordCommonController, and unique_ptr needs
// the complete type to delete it.
SectionReliefControl::~SectionReliefControl() = default;

} // namespace kv
