#pragma once

#include "window_input.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <iterator>
#include <map>
#include <vector>

namespace kv::test {

/// The group box of `within` titled `title`; null when there is none.
inline QGroupBox* groupTitled(QWidget* within, const QString& title)
{
    for (QGroupBox* box : within->findChildren<QGroupBox*>())
        if (box->title() == title)
            return box;
    return nullptr;
}

/// The tool button of the enabled action captioned `caption` on a tool bar of `within`; null when
/// there is none.
inline QWidget* toolActionButton(QWidget* within, const QString& caption)
{
    for (QToolBar* bar : within ? within->findChildren<QToolBar*>() : QList<QToolBar*>())
        for (QAction* action : bar->actions())
            if (action->text() == caption && action->isEnabled())
                return bar->widgetForAction(action);
    return nullptr;
}

/// Clicks the tool button of the enabled action captioned `caption` on a tool bar of `within`
/// through its window, as the user does; false when there is none or its window does not show it.
inline bool clickToolAction(QWidget* within, const QString& caption)
{
    if (!click(toolActionButton(within, caption)))
        return false;
    QApplication::processEvents();
    return true;
}

/// The shown menu bar whose title opens `menu`; null when none does.
inline QMenuBar* menuBarOpening(QMenu* menu)
{
    for (QWidget* widget : menu->menuAction()->associatedWidgets())
        if (auto* bar = qobject_cast<QMenuBar*>(widget); bar && bar->isVisible())
            return bar;
    return nullptr;
}

/// Opens `menu` by a click on its title in `bar` through the bar's window; false when it did not
/// open, as when a modal window over the bar's takes the click. A popup still closing (a combo
/// box's list fades out) would take the click, so the click waits for it to be gone; a first click
/// that opened nothing is given again, as the user clicks the title once more (the random user's
/// fast sequences of synthetic events meet this; clicks by hand open the menu at once); the
/// menu's first showing may take seconds in a sanitizer build. It returns once the menu holds the
/// keyboard (see `PopupGrabWatch`).
inline bool openMenu(QMenuBar* bar, QMenu* menu)
{
    const PopupGrabWatch grab;
    const auto clickTitle = [bar, menu] {
        (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000);
        return clickAt(bar, bar->actionGeometry(menu->menuAction()).center()) &&
               QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000);
    };
    // Before the second click the bar is given Escape, which ends a menu bar's keyboard
    // navigation that a menu entry's own box can leave it in.
    const auto again = [bar, &clickTitle] { return key(bar, Qt::Key_Escape) && clickTitle(); };
    if (!(clickTitle() || again()) || !QTest::qWaitForWindowExposed(menu->windowHandle(), 5000))
        return false;
    static_cast<void>(grab.wait());
    return true;
}

/// Opens `menu` from `bar` and clicks the item of `action` in it, through their windows. An item
/// that takes no click (disabled, hidden) leaves the menu open: it is closed by Escape, and the
/// answer is false, as the user got nothing.
inline bool chooseFromMenu(QMenuBar* bar, QMenu* menu, QAction* action)
{
    if (!openMenu(bar, menu))
        return false;
    const QRect item = menu->actionGeometry(action);
    if (!action->isEnabled() || !action->isVisible() || item.isEmpty()) {
        (void)key(menu, Qt::Key_Escape);
        return false;
    }
    return clickAt(menu, item.center());
}

/// Chooses `action` as the user does, through the windows: a click on its tool button where a
/// shown tool bar offers one, else on its item in a menu of the menu bar. The action runs before
/// this returns, as after a user's click, so a modal window that it opens is answered meanwhile
/// (see modal.h). False when no shown tool bar or menu offers the action enabled: a control that
/// no user reaches fails the test.
[[nodiscard]] inline bool chooseAction(QAction* action)
{
    if (!action)
        return false;
    for (QWidget* widget : action->associatedWidgets())
        if (auto* bar = qobject_cast<QToolBar*>(widget); bar && action->isEnabled())
            if (QWidget* button = bar->widgetForAction(action); button && button->isVisible())
                return click(button);
    for (QWidget* widget : action->associatedWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget))
            if (QMenuBar* bar = menuBarOpening(menu))
                return chooseFromMenu(bar, menu, action);
    return false;
}

/// The edit of the main symbol in the index panel of a stratigraphic column: it stands alone in the
/// middle of the panel's five columns of edits. Null when the panel has another shape.
inline QLineEdit* indexMainSymbolEdit(QWidget* indexPanel)
{
    std::map<int, std::vector<QLineEdit*>> byColumn;
    for (QLineEdit* edit : indexPanel->findChildren<QLineEdit*>())
        byColumn[edit->mapTo(indexPanel, QPoint()).x()].push_back(edit);
    return byColumn.size() == 5 ? std::next(byColumn.begin(), 2)->second.front() : nullptr;
}

} // namespace kv::test
