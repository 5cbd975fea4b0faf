#pragma once

// Checks of what a window shows, run on the windows that the screenshot tests picture: the faults
// that are easy to miss by eye on a small picture and that come back with any change of a text or
// a layout.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

namespace kv::test {

/// Labels that elide their text themselves, on purpose, to the room they get.
inline bool elidesByDesign(const QWidget* widget)
{
    return widget->inherits("kv::MiddleElidedLabel") || widget->inherits("kv::ElidedPaintedLabel");
}

/// Every shown one-line text of a label or a button has the width it asks for.
inline void expectTextsFit(QWidget* window)
{
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || elidesByDesign(widget))
            continue;
        auto* label = qobject_cast<QLabel*>(widget);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        const bool hasText = (label && !label->text().isEmpty() && !label->wordWrap()) ||
                             (button && !button->text().isEmpty());
        if (!hasText)
            continue;
        // A push button's own hint asks for more than its text needs.
        const QString text = label ? label->text() : button->text();
        const int iconRoom = button && !button->icon().isNull() ? button->iconSize().width() + 4 : 0;
        const int needed =
            qobject_cast<QPushButton*>(widget)
                ? widget->fontMetrics().horizontalAdvance(QString(text).remove('&')) + iconRoom + 8
                : widget->sizeHint().width();
        EXPECT_GE(widget->width(), needed) << text.toStdString();
    }
}

/// Every column of a shown table or tree lies inside its view, and its header text fits it.
inline void expectColumnsFit(QWidget* window)
{
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        QHeaderView* header = nullptr;
        if (auto* table = qobject_cast<QTableView*>(view))
            header = table->horizontalHeader();
        else if (auto* tree = qobject_cast<QTreeView*>(view))
            header = tree->header();
        if (!view->isVisible() || !header || !header->isVisible())
            continue;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const std::string title =
                header->model()->headerData(section, Qt::Horizontal).toString().toStdString();
            EXPECT_GE(header->sectionSize(section), header->sectionSizeHint(section)) << title;
            EXPECT_LE(header->sectionViewportPosition(section) + header->sectionSize(section),
                      view->viewport()->width())
                << title;
        }
    }
}

/// No two shown controls side by side in one container cover each other.
inline void expectNoOverlap(QWidget* root)
{
    QList<QWidget*> containers = root->findChildren<QWidget*>();
    containers.prepend(root);
    for (QWidget* container : containers) {
        QList<QWidget*> shown;
        for (QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow())
                shown << child;
        for (int first = 0; first < shown.size(); ++first)
            for (int second = first + 1; second < shown.size(); ++second)
                EXPECT_FALSE(shown[first]->geometry().intersects(shown[second]->geometry()))
                    << shown[first]->metaObject()->className() << " and "
                    << shown[second]->metaObject()->className() << " in "
                    << container->metaObject()->className();
    }
}

/// The checks that hold for every window.
inline void expectNothingCutOff(QWidget* window)
{
    expectTextsFit(window);
    expectColumnsFit(window);
}

} // namespace kv::test
