#pragma once

// What the user finds on scrolling panels, reached by real clicks.

#include "support/window_input.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace kv::test {

/// Every page of `tabs` that is a scroll area, shown by the user's click on its tab, scrolls up and
/// down only: it has no sideways scroll bar, it shows whole with its own, and all that it shows lies
/// across inside its view.
inline void expectPagesScrollOnlyUpAndDown(QTabWidget* tabs)
{
    QTabBar* bar = tabs->tabBar();
    for (int index = 0; index < tabs->count(); ++index) {
        auto* area = qobject_cast<QScrollArea*>(tabs->widget(index));
        if (!area || !area->widget())
            continue;
        ASSERT_TRUE(clickAt(bar, bar->tabRect(index).center()));
        QApplication::processEvents();
        ASSERT_EQ(tabs->currentIndex(), index);
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << "page " << index << " scrolls sideways";
        EXPECT_LE(area->geometry().right(), area->parentWidget()->rect().right())
            << "page " << index << " is cut with its scroll bar";
        const int room = area->viewport()->width();
        for (QWidget* widget : area->widget()->findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            const QPoint left = widget->mapTo(area->viewport(), QPoint(0, 0));
            EXPECT_TRUE(left.x() >= 0 && left.x() + widget->width() <= room)
                << "page " << index << ": " << widget->metaObject()->className() << " "
                << widget->property("text").toString().toStdString() << " lies across " << left.x() << " to "
                << left.x() + widget->width() << " of " << room;
        }
    }
}

} // namespace kv::test
