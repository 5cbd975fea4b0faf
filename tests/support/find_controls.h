#pragma once

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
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

/// Clicks the tool button of the enabled action captioned `caption` on a tool bar of `within`, as
/// the user does; false when there is none.
inline bool clickToolAction(QWidget* within, const QString& caption)
{
    QWidget* button = toolActionButton(within, caption);
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    return true;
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
