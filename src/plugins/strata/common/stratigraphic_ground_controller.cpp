/*
 * Keeps one chosen code per kind and brings the check boxes, the hatch colour and the preview into
 * step with it. The chooser first registers its boxes and its preview; after that both user clicks
 * and stored rows come in through `setCurrent`. Box changes made here lower the kind's flag, so
 * the toggle handlers do not answer them. The preview and the SVG for the row are both made from
 * `chosenHatch`.
 */
#include "plugins/strata/common/stratigraphic_ground_controller.h"

#include "constants/strata.h"
#include "plugins/strata/common/stratigraphic_common_controller.h"
#include "ui/coded_message.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPainter>
#include <QScrollArea>

#include <cstdint>
#include <vector>

namespace kv {

int noneCodeOf(GroundChoice kind)
{
    return kind == GroundChoice::Background ? kNoBackgroundCode : kNoGroundCode;
}

StratigraphicGroundController::StratigraphicGroundController(StratigraphicCommonController& owner)
    : owner_(owner)
{
    // `Choice::chosen` starts at 0, which is not a "none" code, so each kind is set to its own:
    // 999, 999 and 777.
    for (GroundChoice kind : {GroundChoice::GroundType, GroundChoice::Feature, GroundChoice::Background}) {
        choice(kind).chosen = noneCodeOf(kind);
    }
}

void StratigraphicGroundController::registerBox(GroundChoice kind, QWidget* group, QCheckBox* box, int code)
{
    Choice& c = choice(kind);
    c.boxes.push_back(box);
    c.boxByCode.emplace(code, box);
    c.groupByCode.emplace(code, group);
}

bool StratigraphicGroundController::isSignalEnabled(GroundChoice kind) const
{
    return choice(kind).signalEnabled;
}

void StratigraphicGroundController::setCheckedQuietly(GroundChoice kind, QCheckBox* box, bool checked)
{
    Choice& c = choice(kind);
    // `setChecked` emits `toggled` before it returns, so the flag must be down around the call;
    // otherwise the handler would take this change for a click and call `setCurrent` again.
    c.signalEnabled = false;
    box->setChecked(checked);
    c.signalEnabled = true;
}

void StratigraphicGroundController::uncheckOtherBoxes(GroundChoice kind, const QObject* keep)
{
    for (QCheckBox* box : choice(kind).boxes) {
        if (box != keep) {
            setCheckedQuietly(kind, box, false);
        }
    }
}

void StratigraphicGroundController::uncheckAllBoxes(GroundChoice kind)
{
    uncheckOtherBoxes(kind, nullptr);
}

void StratigraphicGroundController::setCurrent(GroundChoice kind, int code, QScrollArea* roll)
{
    Choice& c = choice(kind);
    c.chosen = code;
    if (kind == GroundChoice::Background) {
        hatchColor_ = hatchColorOf(code);
    }
    const auto box = c.boxByCode.find(code);
    if (box == c.boxByCode.end()) {
        uncheckAllBoxes(kind); // none, or a stored code the chooser does not list
    } else {
        uncheckOtherBoxes(kind, box->second);
        setCheckedQuietly(kind, box->second, true);
        if (roll != nullptr) {
            // `at` finds the group because `registerBox` fills both maps under the same codes. The
            // code, colour and check marks are already set here, so events handled below see the
            // new choice.
            roll->ensureWidgetVisible(c.groupByCode.at(code), 0, 0);
            // A group taller than the panel is centred, which may leave its checked box out of view.
            roll->ensureWidgetVisible(box->second, 0, 0);
            // Lets the scrolled panel and the preview show the choice before the caller goes on.
            QCoreApplication::processEvents();
        }
    }
    repaintPreview();
}

int StratigraphicGroundController::getChosen(GroundChoice kind) const
{
    return choice(kind).chosen;
}

GroundHatch StratigraphicGroundController::chosenHatch() const
{
    return {getChosenGroundCode(), getChosenFeatureCode(), hatchColor_, frame_};
}

void StratigraphicGroundController::setPreviewWidget(QWidget* preview)
{
    preview_ = preview;
    // Read once: a later resize of the preview does not change the frame of the hatch.
    frame_ = preview->rect();
}

void StratigraphicGroundController::repaintPreview()
{
    if (preview_ != nullptr) {
        // `repaint` paints at once, where `update` would wait for the event loop.
        preview_->repaint();
    }
}

void StratigraphicGroundController::paintPreview()
{
    if (preview_ == nullptr) {
        return;
    }
    QPainter painter(preview_);
    paintGroundHatch(painter, preview_->rect());
}

void StratigraphicGroundController::paintGroundHatch(QPainter& target, const QRect& area) const
{
    // The `kv::` is needed: the member of the same name hides the free function inside the class.
    kv::paintGroundHatch(target, area, chosenHatch());
}

QByteArray StratigraphicGroundController::chosenHatchSvg() const
{
    return groundHatchSvg(chosenHatch());
}

void StratigraphicGroundController::applyChosenGround()
{
    // Whatever fails in making the picture or in putting it into the row, the row keeps its ground
    // and the user is told the same.
    bool applied = false;
    try {
        const QByteArray svg = chosenHatchSvg();
        // An empty document counts as a failure. `applied` turns true only after `applyGround` has
        // returned, so an exception there also ends in the warning.
        if (!svg.isEmpty()) {
            owner_.applyGround(std::vector<std::uint8_t>(svg.begin(), svg.end()));
            applied = true;
        }
    } catch (...) {
    }
    if (!applied) {
        showCodedMessage(KV_Modes::StratigraphicColumn, kHatchSvgError, preview_, QMessageBox::Warning);
    }
}

} // namespace kv
