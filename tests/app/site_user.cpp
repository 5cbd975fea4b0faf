#include "app/site_user.h"

#include "app/main_window.h"
#include "constants/choices.h"
#include "plugins/intervals/frame/interval_panels.h"
#include "plugins/intervals/support/interval_shell.h"
#include "support/find_controls.h"
#include "support/modal.h"
#include "support/window_input.h"
#include "ui/kv_widget.h"
#include "ui/listcoord/list_coord_model.h"
#include "ui/listcoord/list_coord_table.h"
#include "ui/main_control.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace kv::test {

SiteUser::SiteUser(const ShellFixture& shell) : shell_(shell)
{
    shell.activate();
}

void SiteUser::answering(const std::function<void()>& action, QMessageBox::StandardButton button)
{
    const QString text = answerMessages(action, button);
    if (!text.isEmpty())
        messages_ << text;
}

void SiteUser::choose(MenuEntry entry, QMessageBox::StandardButton button)
{
    QAction* action = shell_.main().action(entry);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
    answering([&] { EXPECT_TRUE(chooseAction(action)) << action->text().toStdString(); }, button);
    if (QWidget* target = focusTarget())
        target->setFocus();
    QApplication::processEvents();
}

void SiteUser::save()
{
    // By the tool button: Ctrl+S just after a window of the program closed (the guide) can find the
    // keyboard's focus still on that window on a loaded machine, where a user's next key would not.
    choose(MenuEntry::Save);
}

void SiteUser::closeProject()
{
    choose(MenuEntry::CloseProject, QMessageBox::No);
}

void SiteUser::openFromList(const QString& fileName)
{
    KVWidget* module = shell_.main().moduleWidget(KV_Modes::Projects);
    ASSERT_NE(module, nullptr);
    auto* list = module->findChild<QTableWidget*>();
    ASSERT_NE(list, nullptr);
    const QList<QTableWidgetItem*> found = list->findItems(fileName, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << fileName.toStdString();
    EXPECT_TRUE(clickAt(list->viewport(), list->visualItemRect(found.front()).center()));
    for (QPushButton* button : list->window()->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Открыть") && button->isVisible())
            return answering([&] { EXPECT_TRUE(click(button)); });
    ADD_FAILURE() << "no button to open the project";
}

ListCoordTable* SiteUser::coordinatesTable() const
{
    KVWidget* module = shell_.main().moduleWidget(KV_Modes::Coordinates);
    return module ? module->findChild<ListCoordTable*>() : nullptr;
}

IntervalTable* SiteUser::intervalTable() const
{
    auto* module = qobject_cast<IntervalWidget*>(shell_.main().activeModuleWidget());
    return module ? module->page()->table() : nullptr;
}

std::vector<TextRow> SiteUser::intervalRows() const
{
    return tableRows(intervalTable());
}

void SiteUser::startCoordinates()
{
    answering([&] { shell_.main().showModule(KV_Modes::Coordinates); });
    ListCoordTable* table = coordinatesTable();
    ASSERT_NE(table, nullptr);
    const QPoint centre = table->visualRect(table->model()->index(0, 1)).center();
    EXPECT_TRUE(doubleClickAt(table->viewport(), centre));
    QApplication::processEvents();
}

void SiteUser::typePoint(const QStringList& texts)
{
    ListCoordTable* table = coordinatesTable();
    ASSERT_NE(table, nullptr);
    const auto openEditor = [table]() -> QLineEdit* {
        for (QLineEdit* edit : table->viewport()->findChildren<QLineEdit*>())
            if (!edit->isHidden())
                return edit;
        return nullptr;
    };
    // Enter walks the cells that take typing, those left empty too; the label cell of the profile
    // kind that ends a road's row takes one more Enter on to the next row.
    int editable = 0;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        editable += table->model()->flags(table->model()->index(0, column)).testFlag(Qt::ItemIsEditable);
    QStringList cells = texts;
    while (cells.size() < editable)
        cells << QString();
    for (const QString& text : cells) {
        QLineEdit* editor = openEditor();
        ASSERT_NE(editor, nullptr) << "no editor open for " << text.toStdString();
        editor->selectAll();
        EXPECT_TRUE(key(editor, Qt::Key_Backspace));
        EXPECT_TRUE(type(editor, text));
        answering([&] { EXPECT_TRUE(key(editor, Qt::Key_Return)); });
    }
    if (!openEditor())
        answering([&] { EXPECT_TRUE(key(table, Qt::Key_Return)); });
}

QWidget* SiteUser::focusTarget() const
{
    IntervalTable* table = intervalTable();
    if (!table)
        return nullptr;
    QWidget* editor = openEditor(table);
    return editor ? editor : table;
}

void SiteUser::press(QWidget* target, Qt::Key key)
{
    answering([&] { EXPECT_TRUE(test::key(target, key)); });
}

void SiteUser::choosePoint(const QString& name)
{
    auto* module = qobject_cast<IntervalWidget*>(shell_.main().activeModuleWidget());
    ASSERT_NE(module, nullptr);
    QComboBox* chooser = module->page()->roll()->findChild<MainControl*>()->getComplexPointBox();
    const int target = chooser->findText(name);
    ASSERT_GE(target, 0) << name.toStdString();
    if (chooser->currentIndex() == target)
        return; // already shown: the user goes on typing
    chooser->setFocus();
    while (chooser->currentIndex() != target)
        press(chooser, chooser->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(shell_.controller().getCurrentPoint(), name.toStdWString());
    focusTarget()->setFocus();
    QApplication::processEvents();
}

void SiteUser::typeText(const QString& text)
{
    auto* editor = qobject_cast<QLineEdit*>(openEditor(intervalTable()));
    ASSERT_NE(editor, nullptr) << "no line editor open for " << text.toStdString();
    editor->selectAll();
    EXPECT_TRUE(key(editor, Qt::Key_Backspace));
    EXPECT_TRUE(type(editor, text));
    press(editor, Qt::Key_Return);
}

void SiteUser::pickChoice(const QString& text)
{
    auto* box = qobject_cast<QComboBox*>(openEditor(intervalTable()));
    ASSERT_NE(box, nullptr) << "no choice open for " << text.toStdString();
    const int target = box->findText(text);
    ASSERT_GE(target, 0) << text.toStdString();
    while (box->currentIndex() != target)
        ASSERT_TRUE(key(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up));
    press(box, Qt::Key_Return);
}

void SiteUser::typeDate(const QDate& date)
{
    auto* editor = qobject_cast<QDateTimeEdit*>(openEditor(intervalTable()));
    ASSERT_NE(editor, nullptr) << "no date editor open";
    editor->setSelectedSection(QDateTimeEdit::DaySection);
    EXPECT_TRUE(type(editor, date.toString(QStringLiteral("ddMMyyyy"))));
    ASSERT_EQ(editor->date(), date);
    press(editor, Qt::Key_Return);
}

void SiteUser::chooseSampleKind(SampleKind kind)
{
    const QString text = QString::fromStdWString(kSampleKindNames.at(kind));
    QRadioButton* chosen = nullptr;
    for (QRadioButton* button : shell_.main().activeModuleWidget()->findChildren<QRadioButton*>())
        if (button->text() == text)
            chosen = button;
    ASSERT_NE(chosen, nullptr) << "no sample kind " << text.toStdString();
    if (chosen->isChecked())
        return;
    EXPECT_TRUE(click(chosen));
    // The new row keeps the kind it was made with: a double click on its code gives it the chosen
    // kind, and one on its depth opens it for typing.
    IntervalTable* table = intervalTable();
    const int row = table->currentIndex().row();
    for (int column : {1, 0}) {
        const QPoint centre = table->visualRect(table->model()->index(row, column)).center();
        answering([&] { EXPECT_TRUE(doubleClickAt(table->viewport(), centre)); });
    }
}

} // namespace kv::test
