/*
 * Builds the project list page and hands out its widgets; what the commands do is left to the code
 * that connects to them. A grid of two rows and two columns holds the folder path, the table, the
 * display mode and the command box. One table describes the commands, and buildCommandBox turns
 * each entry into a button and an action, stored under the command's enum value where button(),
 * action() and setCommandsEnabled() find them. The page starts with its commands disabled, so they
 * have to be enabled from outside.
 */
#include "plugins/casefolder/list_projects.h"

#include "plugins/casefolder/path_project_label.h"
#include "plugins/casefolder/projects_table_path.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv {

namespace {

constexpr int kControlWidth = 150;

// How one command looks: its cell in the button grid, the texts and icon of its button, and the
// text its action uses for both menu and status bar.
struct CommandLook
{
    ProjectCommand command;
    int row;
    int column;
    QString buttonText;
    QString toolTip;
    QString icon;
    QString actionText;
};

// Each command needs its own entry, because setCommandsEnabled() uses every slot without a null
// check. The order here does not set the menu order: slots are filled by enum value.
const std::array<CommandLook, kProjectCommandCount>& commandLooks()
{
    static const std::array<CommandLook, kProjectCommandCount> looks{{
        {ProjectCommand::Open, 0, 0, QStringLiteral("Открыть"), QStringLiteral("Открыть выбранный проект"),
         QStringLiteral(":/images/open.png"), QStringLiteral("Открыть существующий проект")},
        {ProjectCommand::Copy, 0, 1, QStringLiteral("Копировать"),
         QStringLiteral("Копировать выбранный проект"), QStringLiteral(":/images/copy.png"),
         QStringLiteral("Копировать выбранный проект")},
        {ProjectCommand::Delete, 1, 0, QStringLiteral("Удалить"), QStringLiteral("Удалить выбранный проект"),
         QStringLiteral(":/images/close.png"), QStringLiteral("Удалить выбранный проект")},
        {ProjectCommand::Rename, 1, 1, QStringLiteral("Переименовать"),
         QStringLiteral("Переименовать выбранный проект"), QStringLiteral(":/images/edit.png"),
         QStringLiteral("Переименовать")},
    }};
    return looks;
}

// Adding the content to the box's layout makes the box its parent, which is why the callers can
// create it with a null parent.
QGroupBox* groupWith(const QString& title, QWidget* content, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

} // namespace

ListProjects::ListProjects(IMainController* controller, QProgressBar* progress, QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(buildPathBox(), 0, 0);
    grid->addWidget(buildTableBox(controller, progress), 1, 0);
    grid->addWidget(buildModeBox(), 0, 1);
    grid->addWidget(buildCommandBox(), 1, 1, Qt::AlignTop | Qt::AlignHCenter);
    // The path and the list take the room; the mode and the commands keep the size they need.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    // Has to come after buildCommandBox(), which fills the arrays this call walks through.
    setCommandsEnabled(false);
}

QWidget* ListProjects::buildPathBox()
{
    label_ = new PathProjectLabel(nullptr);
    return groupWith(QStringLiteral("Путь расположения проектов"), label_, this);
}

QWidget* ListProjects::buildTableBox(IMainController* controller, QProgressBar* progress)
{
    table_ = new ProjectsTablePath(controller, progress, nullptr);
    return groupWith(QStringLiteral("Выберите проект"), table_, this);
}

QWidget* ListProjects::buildModeBox()
{
    auto* box = new QGroupBox(QStringLiteral("Тип отображения проектов"), this);
    auto* layout = new QHBoxLayout(box);
    namesButton_ = new QRadioButton(QStringLiteral("Наименование"), box);
    codesButton_ = new QRadioButton(QStringLiteral("Шифр"), box);
    // Radio buttons with the same parent exclude each other, so sharing the box is enough and no
    // button group is needed.
    for (QRadioButton* button : {namesButton_, codesButton_}) {
        button->setMinimumWidth(kControlWidth);
        layout->addWidget(button);
    }
    namesButton_->setChecked(true);
    return box;
}

QWidget* ListProjects::buildCommandBox()
{
    auto* box = new QGroupBox(QStringLiteral("Режимы проекта"), this);
    auto* grid = new QGridLayout(box);
    // Holds the box at its layout's size hint, so spare room in the page does not stretch it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    for (const CommandLook& look : commandLooks()) {
        const QIcon icon(look.icon);
        auto* button = new QPushButton(icon, look.buttonText, box);
        button->setToolTip(look.toolTip);
        button->setMinimumWidth(kControlWidth);
        grid->addWidget(button, look.row, look.column, Qt::AlignTop | Qt::AlignHCenter);
        // The action and the button are separate objects: triggering one does not click the other,
        // so a handler must be connected to both.
        auto* action = new QAction(icon, look.actionText, this);
        action->setStatusTip(look.actionText);
        buttons_[index(look.command)] = button;
        actions_[index(look.command)] = action;
    }
    // Only opening has a key; the page holds the action so that the key works while the list has
    // the focus.
    QAction* open = action(ProjectCommand::Open);
    open->setShortcut(QKeySequence::Open);
    open->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(open);
    return box;
}

void ListProjects::setCommandsEnabled(bool enabled)
{
    // A disabled action also ignores its shortcut, so the key for opening is off together with the
    // button.
    for (std::size_t i = 0; i < kProjectCommandCount; ++i) {
        buttons_[i]->setEnabled(enabled);
        actions_[i]->setEnabled(enabled);
    }
}

// Left presses are reported as well as right ones, whatever the signal's name says. Presses that
// child widgets ignore also arrive here.
void ListProjects::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        emit mouseRightButtonClicked();
}

void ListProjects::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu lives only for this call; the actions belong to the page and outlive it.
    QMenu menu(this);
    for (QAction* action : actions_)
        menu.addAction(action);
    menu.exec(event->globalPos());
}

} // namespace kv
