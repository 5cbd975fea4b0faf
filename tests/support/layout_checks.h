#pragma once

// Checks of what a window shows, run on the windows that the screenshot tests picture: the faults
// that are easy to miss by eye on a small picture and that come back with any change of a text or
// a layout.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

/// Every shown field that the user reads rather than types into (a read-only line edit) shows its
/// whole text, and every shown combo box its current entry.
inline void expectFieldsShowTheirText(QWidget* window)
{
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        if (!field->isVisible() || !field->isReadOnly() || field->text().isEmpty())
            continue;
        // The frame and QLineEdit's own two pixels on each side of the text.
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        const int needed = field->fontMetrics().horizontalAdvance(field->text()) + 2 * frame + 4;
        EXPECT_GE(field->width(), needed) << field->text().toStdString();
    }
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        if (!box->isVisible() || box->currentText().isEmpty())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QSize text(box->fontMetrics().horizontalAdvance(box->currentText()), box->height());
        const int needed = box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, box).width();
        EXPECT_GE(box->width(), needed) << box->currentText().toStdString();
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
    expectFieldsShowTheirText(window);
    expectColumnsFit(window);
}

/// The screens a window must look finished on: a desktop one and two small laptops'.
inline const std::vector<QSize> kScreenSizes{{1920, 1080}, {1366, 768}, {1280, 720}};

/// Shows the window at each size, and hands `look` the name of each ("1920x1080"), for its pictures
/// and checks.
inline void atEachScreenSize(QWidget* window, const std::function<void(const QString& screen)>& look,
                             const std::vector<QSize>& sizes = kScreenSizes)
{
    for (const QSize size : sizes) {
        SCOPED_TRACE(size.width());
        window->setGeometry(QRect(QPoint(0, 0), size));
        QApplication::processEvents();
        look(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    }
}

} // namespace kv::test
