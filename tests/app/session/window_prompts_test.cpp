/*
 * Checks the message boxes and the status text that the session's prompts put on a main window.
 * Asking and warning both block in a modal box until it is closed, so the test queues its reaction
 * first and then makes the call. The queued code runs inside the box's own event loop, inspects
 * the box and dismisses it.
 */
#include "app/session/window_prompts.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace kv {
namespace {

/// Runs `act` on the message box once it is up.
void whenBoxShows(std::function<void(QMessageBox&)> act)
{
    // A zero timer fires once an event loop runs, which here is the box's, so this must be called
    // before the box opens. The action is captured by copy because this function returns before it
    // runs.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(*box);
    });
}

TEST(WindowPrompts, QuestionOffersYesNoAndCancelWhichIsTheDefault)
{
    QMainWindow window;
    WindowPrompts prompts(&window);
    const struct
    {
        QMessageBox::StandardButton button; // NoButton: the box is closed
        SaveAnswer answer;
    } cases[] = {
        {QMessageBox::Yes, SaveAnswer::Yes},
        {QMessageBox::No, SaveAnswer::No},
        {QMessageBox::Cancel, SaveAnswer::Cancel},
        {QMessageBox::NoButton, SaveAnswer::Cancel},
    };
    for (const auto& c : cases) {
        // Capturing by reference works because askSave() returns only after the box is closed,
        // while the case and the window still exist.
        whenBoxShows([&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Проект"));
            EXPECT_EQ(box.text(), QStringLiteral("Сохранить текущий проект?"));
            EXPECT_EQ(box.icon(), QMessageBox::Warning);
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Cancel));
            EXPECT_EQ(box.parentWidget(), &window);
            // Closing the box without a button counts as its escape button, Cancel here, so the
            // last case expects the same answer as the third.
            if (c.button == QMessageBox::NoButton)
                box.close();
            else
                box.button(c.button)->click();
        });
        EXPECT_EQ(prompts.askSave(QStringLiteral("Проект"), QStringLiteral("Сохранить текущий проект?")),
                  c.answer);
    }
}

TEST(WindowPrompts, WarningIsTitledWithTheProductAndStatusGoesToTheStatusBar)
{
    QMainWindow window;
    WindowPrompts prompts(&window);
    whenBoxShows([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Kelvora"));
        EXPECT_EQ(box.text(), QStringLiteral("Ошибка при сохранения проекта!"));
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        box.button(QMessageBox::Ok)->click();
    });
    // Returns only after the queued click on OK, so the status check below runs with no box open.
    prompts.showWarning(L"Ошибка при сохранения проекта!");
    // A timeout of 0 keeps the message up until it is cleared or replaced.
    prompts.showStatus(QStringLiteral("Готово."), 0);
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Готово."));
    WindowPrompts(nullptr).showStatus(QStringLiteral("Готово."), 0); // no window: nothing
}

} // namespace
} // namespace kv
