/*
 * Drives the consistency module through the real main window: it builds a small project, opens the
 * module and sends key and mouse events as a user would. Actions that may raise message boxes run
 * inside whileModal with answering steps, which collect the texts in `messages`. Stored results
 * are read either from the open project or from a saved file.
 */
#include "consistency_fixture.h"
#include "support/find_controls.h"
#include "support/window_input.h"

#include "app/main_window.h"
#include "ui/main_control.h"
#include "ui/typing.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QPushButton>

namespace kv::test {

namespace {

PointEntry borehole()
{
    PointEntry entry;
    entry.records.push_back(makePointRecord(L"100.0", L"200.0", L"50.0", BoreholeCategory::Geological, L"",
                                            L"", L"", L"", ProfileKind::Both));
    return entry;
}

/// Closes every message box it sees with `button` (its default when none), keeping its text.
ModalStep answerBox(std::vector<QString>* texts, QMessageBox::StandardButton button)
{
    // The lambda copies the pointer, not the vector, so the vector must outlive the step.
    return [=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        texts->push_back(box->text());
        QAbstractButton* chosen = box->button(button);
        // NoButton matches no button of the box, so such calls fall through to the default and
        // then to the first button.
        if (!chosen)
            chosen = box->defaultButton();
        if (!chosen)
            chosen = box->buttons().value(0);
        clickLater(chosen);
        return true;
    };
}

StoredStates statesOf(const ConsistencyTable& table, const std::wstring& point)
{
    StoredStates states;
    // Looks up by point alone, so the table's ordering must accept a PointRows key and keep a
    // point's entries next to each other.
    const auto [first, last] = table.equal_range(PointRows{point});
    for (auto entry = first; entry != last; ++entry)
        states.emplace(entry->first.second, entry->second);
    return states;
}

} // namespace

Ref<DBProject> makeSmallSite()
{
    Ref<DBProject> site = makeRef<DBProject>();
    site->setFileName(L"Участок.KVR");
    site->setFolder(L"Участок");
    for (const wchar_t* name : {L"1", L"2", L"3"})
        site->addPoint(name, borehole());
    site->addLithology({L"1", L"2.0"}, {L"1", L""});
    // 6.0 is the greatest depth the tests get accepted for point "1"; they expect 6,01 to be
    // refused.
    site->addLithology({L"1", L"6.0"}, {L"2a", L""});
    site->addLithology({L"2", L"10.0"}, {L"1", L""});
    site->addConsistency({L"1", L"1.0"}, 3);
    site->addConsistency({L"1", L"4.0"}, 5);
    // Point "3" has an entry but no layers, so choosing it brings up the missing lithology
    // warning.
    site->addConsistency({L"3", L"0.5"}, 7);
    return site;
}

void ConsistencyModule::SetUp()
{
    // A fatal failure during set-up makes GoogleTest skip the test body, so tests can use the
    // widget without checking it.
    ASSERT_TRUE(shell.fixture().started());
    ASSERT_NE(main().getProject(), nullptr);
    openModule();
}

void ConsistencyModule::openModule()
{
    // Two steps allow for up to two warnings; the number shown is left to the tests, which look at
    // `messages`.
    whileModal([&] { widget_ = shell.show(KV_Modes::Consistency); },
               {answerBox(&messages, QMessageBox::NoButton), answerBox(&messages, QMessageBox::NoButton)});
    ASSERT_NE(widget_, nullptr);
    ASSERT_TRUE(test::activate(shell.fixture().window()));
    focusTarget()->setFocus();
    QApplication::processEvents();
}

QWidget* ConsistencyModule::focusTarget() const
{
    // Asked again for each input, because a key such as Enter can close one editor and open
    // another.
    QWidget* editor = openEditor();
    return editor ? editor : table();
}

void ConsistencyModule::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    EXPECT_TRUE(test::key(focusTarget(), key, modifiers));
    QApplication::processEvents();
}

void ConsistencyModule::type(const QString& text)
{
    typeText(focusTarget(), text);
}

void ConsistencyModule::click(int row, int column)
{
    const QRect cell = table()->visualRect(table()->model()->index(row, column));
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // table itself.
    EXPECT_TRUE(test::clickAt(table()->viewport(), cell.center()));
    QApplication::processEvents();
}

void ConsistencyModule::doubleClick(int row, int column)
{
    const QRect cell = table()->visualRect(table()->model()->index(row, column));
    // A real double click is a press, a release, then a second press that arrives as a double click.
    EXPECT_TRUE(test::doubleClickAt(table()->viewport(), cell.center()));
    QApplication::processEvents();
}

void ConsistencyModule::pressAnswering(Qt::Key key, int boxes)
{
    std::vector<ModalStep> steps(std::size_t(boxes), answerBox(&messages, QMessageBox::NoButton));
    // The count must match exactly, so a box that fails to appear fails the test; `boxes` must not
    // be negative.
    EXPECT_EQ(whileModal([&] { press(key); }, steps), std::size_t(boxes));
}

void ConsistencyModule::choosePoint(const QString& name)
{
    QComboBox* chooser = widget_->page()->roll()->findChild<MainControl*>()->getComplexPointBox();
    const int target = chooser->findText(name);
    // findText gives -1 for an unknown name, and the loop below could never reach that index.
    ASSERT_GE(target, 0);
    chooser->setFocus();
    whileModal(
        [&] {
            // Moves one entry per key, so going from "1" to "3" passes through "2".
            while (chooser->currentIndex() != target)
                EXPECT_TRUE(test::key(chooser, chooser->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up));
        },
        {answerBox(&messages, QMessageBox::NoButton), answerBox(&messages, QMessageBox::NoButton)});
    // The chooser took the focus, so it is handed back to the editor or table before the next
    // keys.
    focusTarget()->setFocus();
    QApplication::processEvents();
}

void ConsistencyModule::trigger(MenuEntry entry, QMessageBox::StandardButton button)
{
    QAction* action = main().action(entry);
    ASSERT_TRUE(action->isEnabled());
    // The number of boxes is not checked, since actions such as Undo may show none.
    whileModal([&] { EXPECT_TRUE(chooseAction(action)); }, {answerBox(&messages, button)});
    QApplication::processEvents();
}

StoredStates ConsistencyModule::storedStates(const std::wstring& point)
{
    // Reads the project and not the table on screen, so edited rows count only once they have been
    // stored, as on a point switch.
    return statesOf(main().getProject()->getConsistency(), point);
}

StoredStates ConsistencyModule::saveAndReadBack(const std::wstring& point)
{
    const Ref<DBProject> read = shell.saveAndReadBack();
    // ASSERT macros cannot be used in a function that returns a value. The failure is recorded
    // here, so the empty result below cannot pass for a point without entries.
    EXPECT_NE(read, nullptr);
    return read ? statesOf(read->getConsistency(), point) : StoredStates{};
}

} // namespace kv::test
