#pragma once

#include <QListView>
#include <QWidget>

namespace kv {

class SectionCommonController;

/// The sections of the mode, as the controller's list model holds them.
class SectionListView : public QListView
{
    Q_OBJECT

public:
    SectionListView(SectionCommonController* controller, QWidget* parent);
};

/// The sections of the mode's parameter table.
class SectionListParamView : public QListView
{
    Q_OBJECT

public:
    SectionListParamView(SectionCommonController* controller, QWidget* parent);
};

/// The list of sections with its commands: add through the picked excavations, delete one or all,
/// rename, view on the plan, build; in the terrain mode also the progress of the relief reading.
/// The buttons' states follow only the user's clicks on this panel.
class SectionExcavationList : public QWidget
{
    Q_OBJECT

public:
    SectionExcavationList(SectionCommonController* controller, QWidget* parent);
};

/// The sections of the parameter table; a click shows the section's parameters in the grid.
class SectionListParam : public QWidget
{
    Q_OBJECT

public:
    SectionListParam(SectionCommonController* controller, QWidget* parent);
};

} // namespace kv
