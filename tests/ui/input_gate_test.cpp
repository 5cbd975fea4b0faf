// The input gate of a long step as the window system meets it: the widgets it leaves open and a
// message the step shows meanwhile take real clicks and keys, everything else waits.

#include "ui/input_gate.h"

#include "support/modal.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace kv::test {
namespace {

/// A window with "Прервать", the part a step leaves open, and another button; each counts its clicks.
struct StepWindow
{
    StepWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(abort);
        layout->addWidget(other);
        QObject::connect(abort, &QPushButton::clicked, [this] { ++abortClicks; });
        QObject::connect(other, &QPushButton::clicked, [this] { ++otherClicks; });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    QPushButton* abort = new QPushButton(QStringLiteral("Прервать"), &window);
    QPushButton* other = new QPushButton(QStringLiteral("Удалить"), &window);
    int abortClicks = 0;
    int otherClicks = 0;
};

/// The window manager's close of `widget`'s window: a close event at its `QWindow`. A window that
/// still shows two seconds later took no close: the test fails and the window is hidden.
void closeByWindowManager(QWidget* widget)
{
    QCloseEvent close;
    QApplication::sendEvent(widget->windowHandle(), &close);
    QTimer::singleShot(2000, widget, [widget] {
        if (!widget->isVisible())
            return;
        ADD_FAILURE() << "the window took no close";
        widget->hide();
    });
}

TEST(InputGate, AMessageShownWhileItIsHeldAnswersTheMouseTheKeysAndItsCloseAndTheRestWaits)
{
    const struct
    {
        const char* how;
        std::function<void(QMessageBox&)> answer;
        QMessageBox::StandardButton expected;
    } cases[] = {
        {"a click on Yes", [](QMessageBox& box) { clickLater(box.button(QMessageBox::Yes)); },
         QMessageBox::Yes},
        {"Enter on the default button", [](QMessageBox& box) { keyLater(&box, Qt::Key_Return); },
         QMessageBox::No},
        {"Escape", [](QMessageBox& box) { keyLater(&box, Qt::Key_Escape); }, QMessageBox::No},
        {"the title bar's close",
         [](QMessageBox& box) { QTimer::singleShot(0, &box, [&box] { closeByWindowManager(&box); }); },
         QMessageBox::No},
    };
    for (const auto& c : cases) {
        StepWindow step;
        const InputGate gate(step.abort);
        QMessageBox box(QMessageBox::Question, QStringLiteral("Разрез"), QStringLiteral("Продолжить?"),
                        QMessageBox::Yes | QMessageBox::No, &step.window);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        c.answer(box);
        EXPECT_EQ(box.exec(), c.expected) << c.how;

        ASSERT_TRUE(click(step.other));
        ASSERT_TRUE(click(step.abort));
        EXPECT_EQ(step.otherClicks, 0) << c.how << ": the rest of the program still waits";
        EXPECT_EQ(step.abortClicks, 1) << c.how;
        EXPECT_FALSE(step.window.close()) << c.how << ": and nothing closes";
    }
}

TEST(InputGate, AModalWindowOpenBeforeTheGateWaitsWithTheRestAndInputReturnsAfterIt)
{
    StepWindow step;
    QDialog dialog(&step.window);
    auto* inside = new QPushButton(QStringLiteral("OK"), &dialog);
    int insideClicks = 0;
    QObject::connect(inside, &QPushButton::clicked, [&] { ++insideClicks; });
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    {
        const InputGate gate(nullptr);
        ASSERT_TRUE(click(inside));
        ASSERT_TRUE(key(&dialog, Qt::Key_Escape));
        EXPECT_EQ(insideClicks, 0);
        EXPECT_TRUE(dialog.isVisible()) << "the step did not show that window: it is gated";
    }
    ASSERT_TRUE(click(inside));
    EXPECT_EQ(insideClicks, 1);
    ASSERT_TRUE(key(&dialog, Qt::Key_Escape));
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace kv::test
