/*
 * Checks the project stamp form from the outside: its captions in two languages, which cells take
 * input, how it closes and how its cells lie in the window. Captions and input fields are both
 * line edits, so the helpers gather them all as child widgets, and the read-only flag tells one
 * kind from the other. Text, focus rules and geometry are then read from those widgets. The
 * geometry and focus checks first wait until the window is exposed.
 */
#include "app/session/stamp_dialog.h"
#include "support/window_input.h"

#include "resources/resources.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace kv {
namespace {

// The search goes through nested children too. The dialog owns the cells, so the pointers last
// only as long as it does.
QList<QLineEdit*> cellsOf(const StampDialog& dialog)
{
    return dialog.findChildren<QLineEdit*>();
}

// Blank cells are skipped, so on an untouched form this yields captions and no input fields.
// Repeated captions stay repeated.
QStringList captionsOf(const StampDialog& dialog)
{
    QStringList captions;
    for (QLineEdit* cell : cellsOf(dialog))
        if (!cell->text().isEmpty())
            captions << cell->text();
    return captions;
}

TEST(StampDialog, ShowsEveryCaptionInTheReportLanguage)
{
    StampDialog russian(Language::Russian);
    StampDialog ukrainian(Language::Ukrainian);
    const QStringList ru = captionsOf(russian);
    const QStringList ua = captionsOf(ukrainian);
    // Compares counts, repeats included, so a caption left blank in one language alone shows up
    // here.
    EXPECT_EQ(ru.size(), ua.size());
    for (const char* text : {"Изм.", "Кол.", "№док.", "Подп.", "Разработал", "Выполнил", "Проверил", "Стадия",
                             "Листов", "Инв. № под.", "Подпись и дата", "Взам. ин. №", "СОГЛАСОВАНО"})
        EXPECT_TRUE(ru.contains(QString::fromUtf8(text))) << text;
    for (const char* text : {"Зм.", "Кільк.", "Арк.", "Підп.", "Авт.розд.", "Виконав", "Перевірив", "Стадія",
                             "Аркуш", "Аркушів", "Інв. № ор.", "Підпис і дата", "Зам. інв. №", "ПОГОДЖЕНО"})
        EXPECT_TRUE(ua.contains(QString::fromUtf8(text))) << text;
    // contains() compares whole strings, so this finds a Russian caption left in the Ukrainian
    // form.
    EXPECT_FALSE(ua.contains(QStringLiteral("Кол.")));
    // The resources are registered before the next dialog is built. An icon without a loadable
    // image reports no sizes.
    registerResources();
    EXPECT_FALSE(StampDialog(Language::Russian).windowIcon().availableSizes().isEmpty());
    // The window and the section titles stay Russian.
    EXPECT_EQ(ukrainian.windowTitle(), QStringLiteral("Параметры штампов проекта"));
    EXPECT_EQ(ukrainian.size(), QSize(735, 500));
}

TEST(StampDialog, OnlyInputCellsTakeFocusAndText)
{
    StampDialog dialog(Language::Russian);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    int inputs = 0;
    for (QLineEdit* cell : cellsOf(dialog)) {
        // Focus policy and mouse transparency must both agree with this flag, in both directions:
        // a caption that takes clicks fails just as an input that ignores them does.
        const bool input = !cell->isReadOnly();
        EXPECT_EQ(cell->focusPolicy() != Qt::NoFocus, input);
        EXPECT_EQ(!cell->testAttribute(Qt::WA_TransparentForMouseEvents), input);
        if (input) {
            ++inputs;
            EXPECT_TRUE(cell->text().isEmpty());
        }
    }
    // Main stamp 24 + 2 + 21 + 2 + 4, side stamp 3 + 12.
    EXPECT_EQ(inputs, 68);

    QLineEdit* first = nullptr;
    for (QLineEdit* cell : cellsOf(dialog))
        if (!cell->isReadOnly() && !first)
            first = cell;
    // The click comes before the typing, as a user would do it, and the text is read back from the
    // same cell.
    EXPECT_TRUE(test::click(first));
    EXPECT_TRUE(test::type(first, QStringLiteral("Ivanov 12")));
    EXPECT_EQ(first->text(), QStringLiteral("Ivanov 12"));
}

TEST(StampDialog, OkAndTheCloseButtonCloseIt)
{
    StampDialog accepted(Language::Russian);
    accepted.show();
    QDialogButtonBox* buttons = accepted.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    // OK is the only button, so leaving without accepting goes through closing the window, as
    // below.
    ASSERT_EQ(buttons->buttons().size(), 1);
    ASSERT_TRUE(test::click(buttons->button(QDialogButtonBox::Ok)));
    EXPECT_FALSE(accepted.isVisible());
    EXPECT_EQ(accepted.result(), QDialog::Accepted);

    StampDialog closed(Language::Russian);
    closed.show();
    // QDialog turns closing a visible dialog into a rejection.
    EXPECT_TRUE(closed.close());
    EXPECT_EQ(closed.result(), QDialog::Rejected);
}

TEST(StampDialog, FormFitsTheWindowWithoutOverlap)
{
    for (Language language : {Language::Russian, Language::Ukrainian}) {
        StampDialog dialog(language);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QRect inside = dialog.rect();
        std::vector<QRect> boxes;
        for (QLineEdit* cell : cellsOf(dialog)) {
            // Cell positions are relative to their parents, so they are mapped to the dialog
            // before being compared with its rectangle or with each other.
            const QRect box(cell->mapTo(&dialog, QPoint(0, 0)), cell->size());
            EXPECT_TRUE(inside.contains(box)) << cell->text().toStdString();
            // A caption is never cut.
            EXPECT_LE(cell->fontMetrics().horizontalAdvance(cell->text()), cell->width() - 4)
                << cell->text().toStdString();
            // Only earlier cells are in the list, so each pair is compared once. Touching is
            // allowed: a box 10 wide at x = 0 covers 0 to 9 and does not intersect one starting at
            // 10.
            for (const QRect& other : boxes)
                EXPECT_FALSE(box.intersects(other)) << cell->text().toStdString();
            boxes.push_back(box);
        }
        dialog.grab().save(language == Language::Russian ? "/tmp/stamp_dialog_ru.png"
                                                         : "/tmp/stamp_dialog_ua.png");
    }
}

} // namespace
} // namespace kv
