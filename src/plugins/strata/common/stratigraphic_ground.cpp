/*
 * Builds the chooser for a row's ground, feature and background: three tabbed rolls above a hatch
 * panel, all sharing one controller. The rolls sit in an array indexed by GroundChoice, which ties
 * each kind to its tab and its caption. When signalSetCurrentChoosedGround is emitted, the codes
 * of the current row are read and passed to the controller with the roll they belong to.
 */
#include "plugins/strata/common/stratigraphic_ground.h"

#include "plugins/strata/common/stratigraphic_common_controller.h"
#include "plugins/strata/common/stratigraphic_ground_hatch.h"
#include "plugins/strata/common/stratigraphic_ground_roll.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {
namespace {

std::size_t indexOf(GroundChoice kind)
{
    // The value serves directly as an array index, so the kinds must count from zero and stay
    // below the size of `rolls_`.
    return static_cast<std::size_t>(kind);
}

} // namespace

StratigraphicGround::StratigraphicGround(const KV_Modes& mode, StratigraphicGroundController* controller,
                                         QWidget* parent)
    : QWidget(parent), controller_(controller)
{
    // The misspelt caption is the one users know.
    auto* outer = new QGroupBox(QStringLiteral("Параметры грунты - ГОСТ 21.302-96"), this);
    outer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    tabs_ = new QTabWidget(outer);
    rolls_[indexOf(GroundChoice::GroundType)] = new StratigraphicGroundRoll(mode, controller, tabs_);
    rolls_[indexOf(GroundChoice::Feature)] = new StratigraphicFeatureRoll(mode, controller, tabs_);
    rolls_[indexOf(GroundChoice::Background)] = new StratigraphicGroundFonRoll(mode, controller, tabs_);
    // The captions are labels on the tabs, not tab texts.
    const QString captions[] = {QStringLiteral("Таблица №4"), QStringLiteral("Таблица №5"),
                                QStringLiteral("Фон")};
    // Captions are matched by position, so they must follow the numeric order of GroundChoice and
    // be as many as the rolls.
    for (std::size_t i = 0; i < rolls_.size(); ++i) {
        const int tab = tabs_->addTab(rolls_[i], QString());
        tabs_->tabBar()->setTabButton(tab, QTabBar::LeftSide, new QLabel(captions[i], tabs_));
    }

    hatch_ = new StratigraphicGroundHatch(controller, outer);
    hatch_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // The layout is filled before the width is limited, because the size hint comes from its
    // contents. A hint of 450 gives a maximum of 490, a hint of 530 gives 530.
    auto* inner = new QVBoxLayout(outer);
    inner->addWidget(tabs_);
    inner->addWidget(hatch_);
    // 490 keeps the panel narrow, but not narrower than its widest row of boxes, so that a tab
    // scrolls sideways only where the side panel itself is held narrower.
    outer->setMaximumWidth(std::max(490, outer->sizeHint().width()));
    // The side panel that holds the chooser spaces its panels itself.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(outer);

    connect(this, &StratigraphicGround::signalSetCurrentChoosedGround, this,
            &StratigraphicGround::showCurrentRowChoice);
}

StratigraphicGround* makeSidePanelChooser(const KV_Modes& mode, StratigraphicGroundController* controller,
                                          QWidget* parent)
{
    constexpr int kLargest = 600;
    auto* chooser = new StratigraphicGround(mode, controller, parent);
    chooser->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // This cap holds even where the group box inside allows more, such as 650 from a wide size
    // hint.
    chooser->setMaximumSize(kLargest, kLargest);
    // A child hidden explicitly stays hidden when its parent is shown, so the caller must show the
    // chooser itself.
    chooser->hide();
    return chooser;
}

StratigraphicChoiceRoll* StratigraphicGround::roll(GroundChoice kind) const
{
    return rolls_[indexOf(kind)];
}

void StratigraphicGround::showCurrentRowChoice()
{
    // The codes are fetched anew on each call. Without a current row all three are 0, and the
    // rolls are still updated with that 0 instead of keeping the previous row's choice.
    const StratigraphicCommonController& rows = controller_->owner();
    controller_->setCurrent(GroundChoice::GroundType, rows.getGroundCode(), roll(GroundChoice::GroundType));
    controller_->setCurrent(GroundChoice::Feature, rows.getFeatureCode(), roll(GroundChoice::Feature));
    controller_->setCurrent(GroundChoice::Background, rows.getBackgroundCode(),
                            roll(GroundChoice::Background));
}

} // namespace kv
