/*
 * Checks the dialogs that ask for a project's short texts, and the message box titled by module.
 * Text reaches a dialog by two paths: typed keys pass the edit's validator, while setText() goes
 * round it, so accept() has to judge the text again. acceptWith() takes the second path and lets
 * whileModal() answer the warning, because accept() does not return while the box is open. A
 * refusal keeps the dialog visible and its earlier value in place.
 */
#include "constants/modules.h"
#include "ui/coded_message.h"
#include "ui/project_text_dialogs.h"

#include "modal_answers.h"
#include "screenshots.h"
#include "typing.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace kv {
namespace {

/// Puts `text` into the dialog's edit past its validator, as a stored text comes in, and presses Ok.
/// Returns the warning shown, empty when there was none.
QString acceptWith(ProjectTextDialog& dialog, const QString& text, QString* title = nullptr,
                   const QString& screenshot = {})
{
    dialog.getEdit()->setText(text);
    QString warning;
    // The box may not appear: for an accepted text the step goes unused and the warning stays
    // empty.
    whileModal([&] { dialog.accept(); }, {closeMessage(&warning, title, screenshot)});
    return warning;
}

TEST(ProjectTextDialogTest, TitlesAndLook)
{
    MainControlCipher cipher("Участок 1");
    MainControlFolder folder("Объект");
    EXPECT_EQ(cipher.windowTitle(), "Укажите шифр для проекта");
    EXPECT_EQ(folder.windowTitle(), "Укажите имя каталога для проекта");
    EXPECT_EQ(folder.getEdit()->text(), "Объект");
    EXPECT_EQ(cipher.size(), QSize(320, 100));
    EXPECT_FALSE(cipher.windowFlags() & Qt::WindowContextHelpButtonHint);
    // An icon made from a missing picture is not null but has no sizes, so the sizes are what is
    // checked.
    EXPECT_FALSE(cipher.windowIcon().availableSizes().isEmpty()) << "the program's icon is found";
    EXPECT_FALSE(folder.windowIcon().availableSizes().isEmpty());
    for (ProjectTextDialog* dialog :
         {static_cast<ProjectTextDialog*>(&cipher), static_cast<ProjectTextDialog*>(&folder)}) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    }
    saveScreenshot(&cipher, "dialog-cipher");
    saveScreenshot(&folder, "dialog-folder");
}

TEST(ProjectTextDialogTest, TypingStopsLettersOutsideTheSet)
{
    MainControlCipher dialog("");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Four characters are refused one by one, the two letters, the number sign and the point,
    // while those typed after them still go in.
    typeText(dialog.getEdit(), "Шёлк-2 ї_№a.");
    EXPECT_EQ(dialog.getEdit()->text(), "Шлк-2 _a");
}

TEST(ProjectTextDialogTest, CodeAcceptsTheSetAndTheEmptyText)
{
    const struct
    {
        QString text;
        bool accepted;
    } cases[] = {
        {"Участок 1-2_б", true}, {"", true},      {"Object 7", true}, {"Участок №1", false}, {"ёлка", false},
        {"Ёлка", false},         {"Київ", false}, {"Ґрунт", false},   {"a/b", false},        {"..", false},
    };
    for (const auto& c : cases) {
        MainControlCipher dialog("старый");
        dialog.show();
        const QString warning = acceptWith(dialog, c.text);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.text.toStdString();
        // The dialog starts with another text, so a refused one that leaked into the value would
        // show here.
        EXPECT_EQ(dialog.getValue(), c.accepted ? c.text : "старый");
        EXPECT_EQ(warning, c.accepted ? "" : "Недопустимые символы в шифре !!!");
        EXPECT_EQ(dialog.isVisible(), !c.accepted) << "a refused text keeps the dialog open";
    }
}

TEST(ProjectTextDialogTest, FolderRefusesBlankAndTakenNames)
{
    const struct
    {
        QString text;
        QString warning;
    } cases[] = {
        {"", "Недопустимые символы в имени каталога !!!"},
        {"   ", "Недопустимые символы в имени каталога !!!"},
        {"Соседний", "Проект с таким именем уже существует!"},
        {"Соседний ", ""},
        {"Объект №2", "Недопустимые символы в имени каталога !!!"},
        {"Новый объект", ""},
    };
    // The name with a trailing space passes although its trimmed form is taken: the lookup gets
    // the text as typed. Blank text is refused all the same.
    for (const auto& c : cases) {
        QStringList asked;
        MainControlFolder dialog("Объект", nullptr, [&](const QString& name) {
            asked << name;
            return name == "Соседний";
        });
        dialog.show();
        QString title;
        // The case's index numbers its picture, as in message-folder-2. The subtraction works only
        // because c is a reference into the array.
        EXPECT_EQ(acceptWith(dialog, c.text, &title, "message-folder-" + QString::number(&c - cases)),
                  c.warning)
            << c.text.toStdString();
        EXPECT_EQ(title, c.warning.isEmpty() ? "" : "Kelvora");
        EXPECT_EQ(dialog.isVisible(), !c.warning.isEmpty());
        EXPECT_EQ(dialog.getValue(), c.warning.isEmpty() ? c.text : "Объект");
    }
}

TEST(CodedMessageTest, TitledWithTheModuleOrTheProduct)
{
    const struct
    {
        KV_Modes mode;
        QString title;
    } cases[] = {{KV_Modes::Section, QString::fromStdWString(kSectionModuleName)},
                 {KV_Modes::Projects, "Kelvora"},
                 {KV_Modes::None, "Kelvora"}};
    for (const auto& c : cases) {
        QString text, title;
        // The call blocks until the step closes the box, so both texts are filled in when
        // whileModal() returns.
        whileModal([&] { showCodedMessage(c.mode, L"Разрез не выбран!", nullptr, QMessageBox::Warning); },
                   {closeMessage(&text, &title, "message-coded")});
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(text, "Разрез не выбран!");
    }
}

} // namespace
} // namespace kv
