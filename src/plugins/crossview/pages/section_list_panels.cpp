/*
 * Builds the two section lists of a mode's pages and connects them to the mode controller.
 * SectionExcavationList puts the list beside its command buttons, with the CAD layer settings
 * below; a click first updates which commands are enabled, through ListCommands, and then calls
 * the controller. SectionListParam has a list without commands, whose clicks go straight to the
 * controller. The sections themselves are not kept here: both lists show models that the
 * controller hands out.
 */
#include "plugins/crossview/pages/section_list_panels.h"

#include "constants/section_texts.h"
#include "plugins/crossview/modes/section_common_controller.h"
#include "plugins/crossview/pages/page_parts.h"
#include "plugins/crossview/pages/section_parameter_panels.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

namespace {

QFrame* makeLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

/// The commands of the section list and the rules by which the user's clicks enable them.
struct ListCommands
{
    QPushButton* add;
    QPushButton* view;
    QPushButton* remove;
    QPushButton* removeAll;
    QPushButton* rename;
    QPushButton* build;
    QCheckBox* all;

    /// A section was chosen: what acts on it is usable, except while one is viewed.
    void sectionChosen() const
    {
        // The button's checked state is what tells that a viewing is running, so no separate flag
        // has to be kept in step with it.
        const bool viewing = view->isChecked();
        for (QWidget* button :
             {static_cast<QWidget*>(remove), static_cast<QWidget*>(rename), static_cast<QWidget*>(build)})
            button->setEnabled(!viewing);
        // Enabled even during a viewing, because unchecking this button is what ends it.
        view->setEnabled(true);
    }
    /// Viewing a section leaves nothing else to do until it ends.
    void viewingChanged(bool viewing) const
    {
        // The casts give the buttons and the check box one element type, which the braced list
        // needs. `view` is left out so that the viewing can be ended. When it ends, all six are
        // enabled, including those that need a chosen section; this fits because `view` starts
        // disabled and is first enabled by choosing one.
        for (QWidget* control :
             {static_cast<QWidget*>(add), static_cast<QWidget*>(remove), static_cast<QWidget*>(rename),
              static_cast<QWidget*>(removeAll), static_cast<QWidget*>(all), static_cast<QWidget*>(build)})
            control->setEnabled(!viewing);
    }
};

QPushButton* makeListButton(const std::wstring& caption, bool enabled, QWidget* parent)
{
    QPushButton* button = makeButton(caption, parent);
    button->setMaximumHeight(30);
    button->setMinimumWidth(110);
    button->setEnabled(enabled);
    return button;
}

/// The hidden progress of a build's relief reading, with its "Прервать" (terrain mode only).
void addReliefProgress(SectionCommonController* controller, QVBoxLayout* layout, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    // Hidden explicitly, so it stays hidden when the page around it is shown, and the layout
    // reserves no room for it.
    box->hide();
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QProgressBar(box);
    bar->setTextVisible(true);
    // A range of 0 to 0 would make Qt show a moving busy bar; 0 to 1 avoids that before a reading
    // sets its own progress.
    bar->setRange(0, 1);
    bar->setMaximumHeight(20);
    QPushButton* abort = makeButton(kAbortCaption, box, 70);
    abort->setMaximumHeight(20);
    row->addWidget(bar);
    row->addWidget(abort);
    QFrame* line = makeLine(parent);
    line->hide();
    // The separator is a sibling of the box, not its child, so hiding the box does not hide it;
    // the controller therefore gets both, and the bar as well.
    controller->setReliefProgressBox(box);
    controller->setReliefProgressBar(bar);
    controller->setReliefProgressFrame(line);
    QObject::connect(abort, &QPushButton::clicked, box, [controller] { controller->stopReliefReading(); });
    layout->addWidget(box);
    layout->addWidget(line);
}

} // namespace

SectionListView::SectionListView(SectionCommonController* controller, QWidget* parent) : QListView(parent)
{
    // setModel does not take ownership, so the model must stay alive as long as the view uses it.
    setModel(controller->refreshSectionModel());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

SectionListParamView::SectionListParamView(SectionCommonController* controller, QWidget* parent)
    : QListView(parent)
{
    setModel(controller->clearSectionModel());
    // Names cannot be edited in place; a change goes through the rename command of the other list.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

SectionExcavationList::SectionExcavationList(SectionCommonController* controller, QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    QGroupBox* group = makeGroup(kSectionListCaption, this, 500);
    outer->addWidget(group);
    auto* layout = new QVBoxLayout(group);
    layout->setAlignment(Qt::AlignLeft);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    auto* list = new SectionListView(controller, group);
    list->setMaximumWidth(140);
    row->addWidget(list);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    // The order must follow the fields of ListCommands: add, view, remove, removeAll, rename,
    // build, all. As six fields share one type, a swap would compile and connect the wrong
    // buttons. The flags are the starting states: only adding and deleting all are usable before a
    // section is clicked.
    const ListCommands commands{
        makeListButton(kAddCaption, true, group),     makeListButton(kViewCaption, false, group),
        makeListButton(kDeleteCaption, false, group), makeListButton(kDeleteAllCaption, true, group),
        makeListButton(kChangeCaption, false, group), makeListButton(kBuildCaption, false, group),
        new QCheckBox(qt(kAllCaption), group),
    };
    // Makes the button a switch: sectionChosen reads its checked state, and its click passes the
    // new state on.
    commands.view->setCheckable(true);
    grid->addWidget(commands.add, 0, 0);
    grid->addWidget(commands.view, 0, 1);
    grid->addWidget(commands.remove, 1, 0);
    grid->addWidget(commands.removeAll, 1, 1);
    grid->addWidget(commands.rename, 2, 0);
    // An empty label keeps row 3 from collapsing, which sets the build row apart from the editing
    // commands.
    grid->addWidget(new QLabel(group), 3, 0);
    grid->addWidget(commands.build, 4, 0);
    grid->addWidget(commands.all, 4, 1);
    row->addLayout(grid);
    layout->addLayout(row);
    layout->addWidget(makeLine(group));
    // In other modes no progress widgets are created, so the controller is given none by this
    // page.
    if (*controller->getMode() == KV_Modes::TerrainSection)
        addReliefProgress(controller, layout, group);
    auto* layers = new SectionCADLayerParam(controller, group);
    layers->setMaximumWidth(480);
    layout->addWidget(layers);

    // The lambda copies `commands`, a local of this constructor, so the pointers remain usable
    // after it returns; the widgets belong to `group`, which lives as long as this page.
    connect(list, &QListView::clicked, this, [controller, commands](const QModelIndex& index) {
        commands.sectionChosen();
        controller->selectSection(index);
    });
    // The row is selected before the build starts, so the controller already knows the section
    // that was double-clicked.
    connect(list, &QListView::doubleClicked, this, [controller, commands](const QModelIndex& index) {
        commands.sectionChosen();
        controller->selectSection(index);
        if (index.isValid())
            controller->buildSections();
    });
    connect(commands.add, &QPushButton::clicked, this, [controller] { controller->onAddSection(); });
    connect(commands.remove, &QPushButton::clicked, this,
            [controller] { controller->removeCurrentSection(); });
    connect(commands.rename, &QPushButton::clicked, this, [controller] { controller->changeSectionName(); });
    // `checked` is the state after the click: true starts the viewing and locks the other
    // commands, false ends it and releases them.
    connect(commands.view, &QPushButton::clicked, this, [controller, commands](bool checked) {
        commands.viewingChanged(checked);
        controller->setShowSectionLine(checked);
    });
    connect(commands.removeAll, &QPushButton::clicked, this,
            [controller] { controller->removeAllSections(); });
    connect(commands.build, &QPushButton::clicked, this, [controller] { controller->buildSections(); });
    // Ticking the box makes building possible without a section having been clicked; unticking it
    // disables building until another action enables it. The signal is `clicked`, so a setChecked
    // from code would not run this.
    connect(commands.all, &QCheckBox::clicked, this, [controller, commands](bool checked) {
        commands.build->setEnabled(checked);
        controller->setAllSections(checked);
    });
}

SectionListParam::SectionListParam(SectionCommonController* controller, QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(qt(kSectionListCaption), this);
    group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    outer->addWidget(group);
    auto* layout = new QVBoxLayout(group);
    layout->setAlignment(Qt::AlignLeft);
    auto* list = new SectionListParamView(controller, group);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(list);
    connect(list, &QListView::clicked, this,
            [controller](const QModelIndex& index) { controller->showSectionParameters(index); });
}

} // namespace kv
