#pragma once

#include "ui/hatches/ground_hatch.h"

#include <QByteArray>
#include <QColor>
#include <QRect>

#include <array>
#include <map>
#include <vector>

class QCheckBox;
class QPainter;
class QScrollArea;
class QWidget;

namespace kv {

class StratigraphicCommonController;

/// The three things a unit's ground is chosen by. Each has its own check boxes in the chooser, of
/// which at most one is checked.
enum class GroundChoice {
    GroundType,
    Feature,
    Background,
};

/// The code of "none" of a kind: 999 for ground types and features, 777 for backgrounds.
int noneCodeOf(GroundChoice kind);

/// What the ground chooser chooses for the current row of a column table, and the hatch it makes of
/// it. Each column controller owns one and hands itself over as the owner of the rows:
///
///     StratigraphicGroundController ground_{*this};
///
/// The chooser registers its check boxes here, so that a code can be shown by checking its box and
/// scrolling its group into view, and hands over its preview, whose rectangle becomes the frame the
/// hatch is laid out in. The boxes and the preview belong to the chooser; this only points at them.
class StratigraphicGroundController
{
public:
    explicit StratigraphicGroundController(StratigraphicCommonController& owner);

    StratigraphicCommonController& owner() const { return owner_; }

    // The chooser's registry. Each code is registered once, with the group box that holds its box.
    void registerBox(GroundChoice kind, QWidget* group, QCheckBox* box, int code);
    /// False while the controller itself changes the check states of that kind: the chooser's
    /// handlers ignore those toggles.
    bool isSignalEnabled(GroundChoice kind) const;
    /// Unchecks every box of the kind but `keep`, quietly.
    void uncheckOtherBoxes(GroundChoice kind, const QObject* keep);
    void uncheckAllBoxes(GroundChoice kind);

    /// Makes `code` the chosen one of its kind, checks its box alone (none, when the code has no
    /// box), scrolls `roll`, when given, to the box's group and repaints the preview. A background
    /// also sets the hatch colour. The code stays chosen even without a box.
    void setCurrent(GroundChoice kind, int code, QScrollArea* roll);
    int getChosen(GroundChoice kind) const;
    int getChosenGroundCode() const { return getChosen(GroundChoice::GroundType); }
    int getChosenFeatureCode() const { return getChosen(GroundChoice::Feature); }
    int getChosenBackgroundCode() const { return getChosen(GroundChoice::Background); }

    /// The chosen codes in the chosen background's colour, laid out in the frame.
    GroundHatch chosenHatch() const;

    /// Keeps the preview and takes its rectangle as the frame. Until then the frame is 170 x 40.
    void setPreviewWidget(QWidget* preview);
    QWidget* getPreviewWidget() const { return preview_; }
    /// Paints the chosen hatch over the whole preview; from the preview's paint event.
    void paintPreview();
    /// Paints the chosen hatch into a picture of the size of `area` and draws it onto `target` at
    /// (0, 0); the pattern is laid out in the frame whatever the area.
    void paintGroundHatch(QPainter& target, const QRect& area) const;
    /// The chosen hatch as the SVG document a row stores.
    QByteArray chosenHatchSvg() const;
    /// The chooser's "OK": hands the chosen hatch to the owner's `applyGround`. A failure shows the
    /// hatch warning over the preview and leaves the row as it was.
    void applyChosenGround();

private:
    struct Choice
    {
        int chosen = 0;
        bool signalEnabled = true;
        std::vector<QCheckBox*> boxes;
        std::map<int, QCheckBox*> boxByCode;
        std::map<int, QWidget*> groupByCode;
    };

    Choice& choice(GroundChoice kind) { return choices_[static_cast<std::size_t>(kind)]; }
    const Choice& choice(GroundChoice kind) const { return choices_[static_cast<std::size_t>(kind)]; }
    /// Sets the check state of the box with the kind's handlers told to ignore it.
    void setCheckedQuietly(GroundChoice kind, QCheckBox* box, bool checked);
    void repaintPreview();

    StratigraphicCommonController& owner_;
    std::array<Choice, 3> choices_;
    QWidget* preview_ = nullptr;
    QRect frame_{QPoint(0, 0), kHatchSize};
    QColor hatchColor_ = Qt::black;
};

} // namespace kv
