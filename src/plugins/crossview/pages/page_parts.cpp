/*
 * Builds small widgets for pages: captioned buttons, titled groups and docks that fold. A folding
 * dock has a checkable button on its title bar whose checked state means that the content is
 * shown; a click swaps the arrow, moves the content into or out of the dock and lets `fit` of the
 * DockSide set the new extent. What differs between the right and the bottom dock sits in two
 * DockSide constants, so makeFoldingDock needs no branch on the side.
 */
#include "plugins/crossview/pages/page_parts.h"

#include <QDockWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace kv {

namespace {

constexpr int kSidePanelWidth = 500;
/// The folded side dock keeps room for its button only.
constexpr int kFoldedSideWidth = 45;
constexpr int kBottomPanelHeight = 250;
constexpr int kFoldedBottomHeight = 20;

QPushButton* makeFoldButton(const DockSide& side, const std::wstring& toolTip, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setCheckable(true);
    // Starts checked because the dock starts with its content shown; the click handler receives
    // the new state as `shown`.
    button->setChecked(true);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMaximumSize(35, 35);
    button->setToolTip(qt(toolTip));
    button->setIcon(parent->style()->standardIcon(side.shownArrow));
    return button;
}

} // namespace

QPushButton* makeButton(const std::wstring& caption, QWidget* parent, int maximumWidth)
{
    auto* button = new QPushButton(qt(caption), parent);
    if (maximumWidth > 0)
        button->setMaximumWidth(maximumWidth);
    return button;
}

QGroupBox* makeGroup(const std::wstring& title, QWidget* parent, int maximumWidth)
{
    auto* group = new QGroupBox(qt(title), parent);
    // Zero does not mean "no limit" here as it does in makeButton: the group would be left without
    // width.
    group->setMaximumWidth(maximumWidth);
    return group;
}

// The side dock's width is fixed: a layout would otherwise give it only what its content asks for.
const DockSide kRightDock{
    Qt::RightDockWidgetArea, QStyle::SP_ArrowRight, QStyle::SP_ArrowLeft,
    [](QDockWidget* dock, bool shown) { dock->setFixedWidth(shown ? kSidePanelWidth : kFoldedSideWidth); }};

const DockSide kBottomDock{Qt::BottomDockWidgetArea, QStyle::SP_ArrowDown, QStyle::SP_ArrowUp,
                           [](QDockWidget* dock, bool shown) {
                               // Only limits are set, not a height: shown, the dock may take up to
                               // 250 pixels; folded, it keeps at least 20, and the earlier maximum
                               // stays in force.
                               if (shown)
                                   dock->setMaximumHeight(kBottomPanelHeight);
                               else
                                   dock->setMinimumHeight(kFoldedBottomHeight);
                           }};

QDockWidget* makeFoldingDock(QWidget* owner, QWidget* content, const DockSide& side,
                             const std::wstring& toolTip, const std::wstring& caption)
{
    auto* dock = new QDockWidget(owner);
    dock->setAllowedAreas(side.area);
    // Without features the user cannot close, move or float the dock, which leaves hiding the
    // content to the fold button.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setContentsMargins(0, 0, 0, 0);
    auto* titleBar = new QWidget(dock);
    QPushButton* fold = makeFoldButton(side, toolTip, titleBar);
    auto* titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addWidget(fold, 0, Qt::AlignLeft);
    if (!caption.empty()) {
        titleLayout->addWidget(new QLabel(qt(caption), titleBar));
        titleLayout->addStretch();
    }
    dock->setTitleBarWidget(titleBar);
    dock->setWidget(content);
    side.fit(dock, true);

    // `side` is captured as a copy, so the caller's DockSide need not outlive this call. The
    // QPointer turns null if the content is destroyed elsewhere; a click then still changes the
    // arrow and the extent.
    QObject::connect(fold, &QPushButton::clicked, owner,
                     [owner, dock, fold, side, content = QPointer<QWidget>(content)](bool shown) {
                         fold->setIcon(
                             owner->style()->standardIcon(shown ? side.shownArrow : side.foldedArrow));
                         if (content) {
                             if (shown) {
                                 dock->setWidget(content);
                                 // Needed because folding hid the content explicitly, and a new
                                 // parent alone does not show it again.
                                 content->show();
                             } else {
                                 content->hide();
                                 // Going back to `owner` before the dock releases it keeps the
                                 // content owned while folded, and no longer a child of the dock.
                                 content->setParent(owner);
                                 dock->setWidget(nullptr);
                             }
                         }
                         side.fit(dock, shown);
                     });
    return dock;
}

} // namespace kv
