#pragma once

#include <QListView>
#include <QWidget>

namespace kv {

class SectionCommonController;
class SectionDmmController;

// The parameter panels of the section pages. They keep no values: each shows what its controller
// holds when it is built and hands every change straight back to it.

/// The one-level flag and the CAD layers of the section's lines, hatches, texts and probing graph.
class SectionCADLayerParam : public QWidget
{
    Q_OBJECT

public:
    SectionCADLayerParam(SectionCommonController* controller, QWidget* parent);
};

/// The CAD layers of the section's lines, hatches and texts and of its probing graph; every edit is
/// stored for the mode at once (the cross profile keeps no graph layer of its own).
class SectionLayerNames : public QWidget
{
    Q_OBJECT

public:
    SectionLayerNames(SectionCommonController* controller, QWidget* parent);
};

/// The vertical and horizontal scale of the section; both open at 1:100 whenever the module opens.
class SectionScale : public QWidget
{
    Q_OBJECT

public:
    SectionScale(SectionCommonController* controller, QWidget* parent);
};

/// The interval at which a build reads the relief from the terrain model; opens at 1000.
class SectionDigitalModelInterval : public QWidget
{
    Q_OBJECT

public:
    SectionDigitalModelInterval(SectionCommonController* controller, QWidget* parent);
};

/// The terrain model's file, the two steps of loading it, their progress and the levels.
class SectionDigitalModelLoad : public QWidget
{
    Q_OBJECT

public:
    SectionDigitalModelLoad(SectionDmmController* controller, QWidget* parent);
};

/// The levels of the terrain model's drawing, ticked where the relief lies.
class SectionDigitModelLayerView : public QListView
{
    Q_OBJECT

public:
    SectionDigitModelLayerView(SectionDmmController* controller, QWidget* parent);

protected:
    /// Space ticks or unticks the current level, as a click on its row does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    SectionDmmController* controller_;
};

} // namespace kv
