/*
 * Builds the side panel's file list with its four buttons and passes each user action on to the
 * list controller. The view takes its model from the controller and registers itself there, so the
 * controller finds the current item through this view. A click on the list first passes through
 * this widget, which sets the current index and enables the buttons before the controller sees it.
 * The connections hold the controller as a plain pointer, so it must live as long as clicks can
 * arrive.
 */
#include "plugins/strata/common/stratigraphic_column_list.h"

#include "model/host/ikelvora_controller.h"
#include "plugins/strata/common/stratigraphic_column_list_common_controller.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace kv {

namespace {

const QString kListTitle = QStringLiteral("Список стратиграфических колонок");
const QString kOpenCaption = QStringLiteral("Открыть");
const QString kCreateCaption = QStringLiteral("Создать");
const QString kDeleteCaption = QStringLiteral("Удалить");
const QString kRenameCaption = QStringLiteral("Переименовать");
constexpr int kListMaximumWidth = 600;
constexpr int kViewMinimumWidth = 320;
constexpr int kButtonMinimumWidth = 120;
constexpr int kButtonMaximumHeight = 30;

} // namespace

StratigraphicColumnListView::StratigraphicColumnListView(StratigraphicColumnListCommonController* controller,
                                                         QWidget* parent)
    : QListView(parent)
{
    // getListModel() also lists the folder again, so making a view refills the list. The view does
    // not own the model; the controller does.
    setModel(controller->getListModel());
    controller->setListView(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setMinimumWidth(kViewMinimumWidth);
}

StratigraphicColumnList::StratigraphicColumnList(IKelvoraController* controller,
                                                 StratigraphicColumnListCommonController* list,
                                                 QWidget* parent)
    : QWidget(parent)
{
    auto* box = new QGroupBox(kListTitle, this);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    box->setMaximumWidth(kListMaximumWidth);
    view_ = new StratigraphicColumnListView(list, box);

    const auto makeButton = [box](const QString& caption) {
        auto* button = new QPushButton(caption, box);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setMinimumWidth(kButtonMinimumWidth);
        button->setMaximumHeight(kButtonMaximumHeight);
        return button;
    };
    openButton_ = makeButton(kOpenCaption);
    createButton_ = makeButton(kCreateCaption);
    deleteButton_ = makeButton(kDeleteCaption);
    renameButton_ = makeButton(kRenameCaption);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {openButton_, createButton_, deleteButton_, renameButton_})
        buttons->addWidget(button);
    // The stretch takes the spare height, so the buttons stay together at the top.
    buttons->addStretch();
    // Given the box as parent, this layout installs itself on it; `buttons` was made without a
    // parent and is adopted by addLayout() below.
    auto* row = new QHBoxLayout(box);
    row->setAlignment(Qt::AlignLeft);
    row->addWidget(view_);
    row->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);

    // The three buttons that act on an item wait for the first click on one; a column can be
    // created only while no project is open.
    for (QPushButton* button : {openButton_, deleteButton_, renameButton_})
        button->setEnabled(false);
    createButton_->setEnabled(controller->getProject() == nullptr);

    connect(view_, &QListView::clicked, this, [this, list](const QModelIndex& index) {
        // A click on a check box leaves the current item where it was; the buttons act on the
        // current item, so it must be the one the user just clicked.
        view_->setCurrentIndex(index);
        // Nothing here disables the buttons again. After a refresh has cleared the current item,
        // the controller's methods find none and return.
        for (QPushButton* button : {openButton_, deleteButton_, renameButton_})
            button->setEnabled(true);
        // Qt toggles a check box before it emits `clicked`, so the controller reads the item's new
        // state here.
        list->onColumnClicked(index);
    });
    connect(openButton_, &QPushButton::clicked, this, [list] { list->openSelectedColumn(); });
    connect(createButton_, &QPushButton::clicked, this, [list] { list->createColumnFile(); });
    connect(deleteButton_, &QPushButton::clicked, this, [list] { list->deleteSelectedColumn(); });
    connect(renameButton_, &QPushButton::clicked, this, [list] { list->renameColumnFile(); });
}

} // namespace kv
