/*
 * The project list is tested as the main program meets it: a shared library is loaded, its
 * createWidget is called with a recording host, and the resulting widget is worked with clicks and
 * keys. The fixture prepares the projects folder and the host before the widget exists, load()
 * then fills the table, and run() presses a command and answers its windows. Outcomes are read
 * from the table, from the files on disk and from the calls the host recorded. Commands that
 * change the list make it be read again and drop the highlight, so a row is highlighted anew
 * before the next command.
 */
#include "plugins/casefolder/host_double.h"
#include "plugins/casefolder/modal.h"

#include "model/project/catalog/catalog_fixture.h"
#include "model/project/file/project_header.h"
#include "support/file_size_limit.h"
#include "support/typing.h"
#include "support/window_input.h"
#include "ui/kv_widget.h"

#include <QAction>
#include <QLibrary>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Readable failures for Qt's texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
// googletest looks for PrintTo in the namespace of the argument's type, so this overload and the
// one above stand outside kv, beside Qt's global types.
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{' << texts.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace kv {
namespace {

using test::answerDialog;
using test::answerMessage;
using test::editsOf;
using test::typeInto;
using test::whileModal;

using CreateWidget = QWidget* (*)(IMainController*, QProgressBar*);

// Copying and renaming refuse an empty name with the same message, and both tests compare it
// whole.
const QString kInvalidName = QStringLiteral("Недопустимые символы в имени файла или расширении !!!");

/// The built module, loaded from the program's folder, over a projects folder in a temporary home.
class ProjectListModule : public ::testing::Test
{
protected:
    // The ASSERT checks stop the set-up at the first missing piece, and googletest then skips the
    // test body, so tests may use widget, module and table without checking them.
    void SetUp() override
    {
        // Must be set before createWidget is called, because the module already uses the path, and
        // creates its folder, while it is being made.
        host.settings.projectPath = projects.projectPath().toStdWString();
        library.setFileName(QStringLiteral(KV_PLUGIN_DIR "/casefolder19.so"));
        ASSERT_TRUE(library.load()) << library.errorString().toStdString();
        // resolve() gives a bare address, so nothing checks that the library's function has this
        // signature. CreateWidget has to be kept equal to it by hand.
        const auto create = reinterpret_cast<CreateWidget>(library.resolve("createWidget"));
        ASSERT_TRUE(create);
        widget.reset(create(&host, &progress));
        module = qobject_cast<KVWidget*>(widget.get());
        ASSERT_TRUE(module);
        table = widget->findChild<QTableWidget*>();
        ASSERT_TRUE(table);
        // Laid out, and active, so that clicks find the controls and keys reach the module.
        ASSERT_TRUE(test::activate(widget.get()));
        // Key presses in the tests are meant for the table, and a shortcut bound to it works while
        // it has the focus.
        table->setFocus();
    }

    // Stands in for the main program's request. The tests read the table right after it, so they
    // rely on the list being filled before the emit returns.
    void load() { emit module->signalLoadProjects(); }

    // Finds a button by its visible text, so a changed caption shows up as a failure that names
    // the text looked for.
    QPushButton* button(const QString& text) const
    {
        for (QPushButton* b : widget->findChildren<QPushButton*>()) {
            if (b->text() == text)
                return b;
        }
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }

    // Keeps the table's order, and puts an empty string where a cell has no item, so the index in
    // the list is still the row number.
    QStringList column(int c) const
    {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts.append(table->item(row, c) ? table->item(row, c)->text() : QString());
        return texts;
    }

    // For checks of what is listed, not in which order. Sorting goes by character code: "Old.KVR"
    // comes before "one.kvr", and Latin names before Cyrillic ones, which is how the expected
    // lists are written. With codes shown in the first column, this gives codes.
    QStringList names() const
    {
        QStringList texts = column(0);
        texts.sort();
        return texts;
    }

    // Gives -1 for a text that is not listed and the first match when several rows share it.
    int rowOf(const QString& name) const { return static_cast<int>(column(0).indexOf(name)); }

    void clickRow(int row)
    {
        // visualRect() measures within the viewport, so the click goes there. Sent to the table
        // itself it would be off by the headers.
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        EXPECT_TRUE(test::clickAt(table->viewport(), cell.center()));
    }

    // Looks the row up at the time of the call, so it also works after the list was read again and
    // rows moved.
    void highlight(const QString& name)
    {
        const int row = rowOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        clickRow(row);
    }

    // The four commands depend on the same highlight. The answer is whether all are enabled, and a
    // mixed state is reported as a failure of its own.
    bool commandsEnabled() const
    {
        bool all = true;
        bool any = false;
        for (const char* text : {"Открыть", "Копировать", "Удалить", "Переименовать"}) {
            all = all && button(text)->isEnabled();
            any = any || button(text)->isEnabled();
        }
        EXPECT_EQ(all, any) << "the four commands go together";
        return all;
    }

    /// Presses a command's button and answers the windows it opens, each step once.
    void run(const QString& command, const std::vector<test::ModalStep>& steps)
    {
        const std::size_t expected = steps.size();
        // A modal window holds up the click until it is closed, so the answers have to be handed
        // over together with the click. The count shows whether each expected window really came.
        const std::size_t taken = whileModal([&] { EXPECT_TRUE(test::click(button(command))); }, steps);
        EXPECT_EQ(taken, expected) << command.toStdString();
    }

    // Members are destroyed from the last to the first: the widget goes before the progress bar
    // and the host it was given pointers to, and the temporary folder goes last. New members the
    // widget uses belong above it.
    test::ProjectsFolder projects;
    test::MainControllerDouble host;
    QProgressBar progress;
    QLibrary library;
    std::unique_ptr<QWidget> widget;
    // This pointer and the next refer into the widget and own nothing.
    KVWidget* module = nullptr;
    QTableWidget* table = nullptr;
};

TEST_F(ProjectListModule, ListsTheProjectsByNameOrByCode)
{
    projects.addProject("Alpha/Alpha.KVR", L"A-1");
    projects.addProject("Misc/one.kvr", L"Ш-2");
    projects.addProject("Misc/two.KVR", L"Ш-2");
    // The 600 equal bytes are no current project file. It is still listed by name, with 600 as its
    // size, but its code has to be asked of the host, whose answer is "converted".
    projects.addFile("Old/Old.KVR", QByteArray(600, '\x01'));
    projects.addFile("Alpha/Alpha.KVR.bak");
    EXPECT_EQ(table->rowCount(), 0) << "nothing is listed before the main program asks";

    load();
    EXPECT_EQ(names(), (QStringList{"Alpha.KVR", "Old.KVR", "one.kvr", "two.KVR"}));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Дата модификации"));
    EXPECT_EQ(column(2)[rowOf("Old.KVR")], QStringLiteral("600"));
    // Listing by name needs no codes, so the host is not troubled until the list is switched to
    // codes.
    EXPECT_TRUE(host.codesRead.isEmpty());
    EXPECT_FALSE(progress.isVisible());

    for (QRadioButton* radio : widget->findChildren<QRadioButton*>()) {
        // On its mark: the button is wider than what it takes a click on.
        if (radio->text() == QStringLiteral("Шифр")) {
            EXPECT_TRUE(test::clickMark(radio));
        }
    }
    EXPECT_EQ(names(), (QStringList{"A-1", "converted", "Ш-2", "Ш-2"}));
    EXPECT_EQ(host.codesRead, QStringList{projects.path("Old/Old.KVR")})
        << "only the older file is converted";

    // Rows with equal codes keep their own files.
    const int first = rowOf("Ш-2");
    // Two projects share the code Ш-2, so the first and the last match are different rows. Opening
    // both must give different paths, which fails if a file is looked up by the text shown.
    const int second = static_cast<int>(column(0).lastIndexOf("Ш-2"));
    clickRow(first);
    EXPECT_TRUE(test::click(button("Открыть")));
    clickRow(second);
    EXPECT_TRUE(test::click(button("Открыть")));
    ASSERT_EQ(host.opened.size(), 2);
    EXPECT_NE(host.opened[0], host.opened[1]);
}

TEST_F(ProjectListModule, TheCommandsFollowTheHighlightedRowAlsoByKeyboard)
{
    projects.addProject("A/A.KVR");
    projects.addProject("B/B.KVR");
    projects.addProject("C/C.KVR");
    load();
    EXPECT_FALSE(commandsEnabled());
    // Counts how often the module tells the main program to show the opened project, beside the
    // host's own record of the opening.
    QSignalSpy shown(module, &KVWidget::signalShowOpenProject);

    clickRow(0);
    EXPECT_TRUE(commandsEnabled());
    EXPECT_TRUE(test::key(table, Qt::Key_Down));
    EXPECT_TRUE(test::click(button("Открыть")));
    ASSERT_EQ(host.opened.size(), 1);
    // The row's text gives the expected path, whatever order the table has: "B.KVR" cut at the
    // first dot is "B", hence B/B.KVR. Row 1 is expected because Down moved the highlight from row
    // 0 without a click.
    EXPECT_EQ(host.opened.last(), projects.path(column(0)[1].section('.', 0, 0) + "/" + column(0)[1]));
    EXPECT_EQ(shown.count(), 1);

    // The key of opening works while the list has the focus; only opening has it.
    clickRow(1);
    EXPECT_TRUE(test::key(table, Qt::Key_Down));
    EXPECT_TRUE(test::key(table, Qt::Key_O, Qt::ControlModifier));
    ASSERT_EQ(host.opened.size(), 2);
    // The click chose row 1 and Down moved on to row 2, so the shortcut has to follow the
    // keyboard's row.
    EXPECT_EQ(QFileInfo(host.opened.last()).fileName(), column(0)[2]);
    // Counts the actions that have a shortcut. One with an empty shortcut adds 0.
    int withKeys = 0;
    for (QAction* action : widget->findChildren<QAction*>())
        withKeys += action->shortcut().isEmpty() ? 0 : 1;
    EXPECT_EQ(withKeys, 1);

    // A double click opens the row clicked.
    const QRect cell = table->visualRect(table->model()->index(0, 0));
    // Row 2 was highlighted before this, so opening row 0 shows that the clicked row counts, not
    // the earlier highlight.
    EXPECT_TRUE(test::doubleClickAt(table->viewport(), cell.center()));
    EXPECT_EQ(QFileInfo(host.opened.last()).fileName(), column(0)[0]);

    load();
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty());
    EXPECT_FALSE(commandsEnabled());
    // With nothing highlighted after the reload, the first arrow key alone must bring a highlight
    // and with it the commands.
    EXPECT_TRUE(test::key(table, Qt::Key_Down));
    EXPECT_TRUE(commandsEnabled());

    // A press on the page beside the table takes the highlight away.
    EXPECT_TRUE(test::clickAt(table->parentWidget()->parentWidget(), QPoint(2, 2)));
    EXPECT_FALSE(commandsEnabled());
}

TEST_F(ProjectListModule, CopiesIntoANewFolderThatTheCopyKnows)
{
    const QString alpha = projects.addProject("Alpha/Alpha.KVR", L"A-1");
    projects.addProject("Beta/Beta.KVR");
    load();
    QString message;

    highlight("Alpha.KVR");
    // The copy goes into a folder and file of the new name, so the old name would lead back to the
    // file itself. That case has a message of its own, apart from the name of another project
    // below.
    run("Копировать",
        {answerDialog([](QDialog* d) { editsOf(d)[0]->setText("Alpha"); }), answerMessage(&message)});
    EXPECT_EQ(message, QStringLiteral("Файл не может быть скопирован на себя !!!"));

    highlight("Alpha.KVR");
    run("Копировать",
        {answerDialog([](QDialog* d) { editsOf(d)[0]->setText("Beta"); }), answerMessage(&message)});
    EXPECT_EQ(message, QStringLiteral("Файл не может быть скопирован на уже существующий файл !!!"));

    // An empty name is refused and the dialog stays; a name the file cannot store cannot be typed.
    highlight("Alpha.KVR");
    QString typed;
    // Three windows in turn: the dialog with an empty name, the message, and the dialog again with
    // a good name. The typed text is noted before the field is cleared, because the first answer
    // has to be empty.
    run("Копировать", {answerDialog([&](QDialog* d) {
                           QLineEdit* name = editsOf(d)[0];
                           name->clear();
                           typeInto(name, QStringLiteral("Участок_λ2日"));
                           typed = name->text();
                           name->clear();
                       }),
                       answerMessage(&message),
                       answerDialog([](QDialog* d) { editsOf(d)[0]->setText(QStringLiteral("Гамма")); })});
    // The Greek letter and the Japanese character are dropped as they are typed, while Cyrillic,
    // the underscore and the digit stay.
    EXPECT_EQ(typed, QStringLiteral("Участок_2"));
    EXPECT_EQ(message, kInvalidName);

    EXPECT_EQ(names(), (QStringList{"Alpha.KVR", "Beta.KVR", "Гамма.KVR"}));
    // Reads the names stored inside the copied file, which must be those of its new place. A plain
    // copy of the bytes would still say Alpha. The code is carried over unchanged.
    const auto copy = readProjectHeader(projects.path("Гамма/Гамма.KVR"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->folder, L"Гамма");
    EXPECT_EQ(copy->fileName, L"Гамма.KVR");
    EXPECT_EQ(copy->code, L"A-1");
    // The original must keep its own name in its header.
    EXPECT_EQ(readProjectHeader(alpha)->fileName, L"Alpha.KVR");
    EXPECT_FALSE(commandsEnabled()) << "the list was read again";
}

TEST_F(ProjectListModule, RenamesFileFolderAndCodeAndRefusesAnotherProjectsName)
{
    projects.addProject("Alpha/Alpha.KVR", L"A-1");
    const QString beta = projects.addProject("Beta/Beta.KVR", L"B-1");
    // Kept to show that the refused rename did not touch the other project's file by a single
    // byte.
    const std::string betaBytes = readFile(beta);
    load();
    QString message;
    QString codeShown;

    highlight("Alpha.KVR");
    // The dialog's first edit is the name and the second the code. The code shown is read before
    // it is overwritten.
    run("Переименовать", {answerDialog([&](QDialog* d) {
                              codeShown = editsOf(d)[1]->text();
                              editsOf(d)[0]->setText("Beta");
                              editsOf(d)[1]->setText("X");
                          }),
                          answerMessage(&message)});
    EXPECT_EQ(codeShown, QStringLiteral("A-1"));
    EXPECT_EQ(message, QStringLiteral("Проект с таким именем уже существует!"));
    EXPECT_EQ(readFile(beta), betaBytes);
    EXPECT_TRUE(projects.exists("Alpha/Alpha.KVR"));
    // The refusal has to come before anything is written, so not even the new code may have
    // reached the host.
    EXPECT_TRUE(host.codesWritten.isEmpty());

    highlight("Alpha.KVR");
    // The refused empty name leads back to the dialog, which then takes a new name and a new code
    // together.
    run("Переименовать", {answerDialog([](QDialog* d) { editsOf(d)[0]->clear(); }), answerMessage(&message),
                          answerDialog([](QDialog* d) {
                              editsOf(d)[0]->setText("Дельта");
                              editsOf(d)[1]->setText("Д-7");
                          })});
    EXPECT_EQ(message, kInvalidName);
    EXPECT_EQ(names(), (QStringList{"Beta.KVR", "Дельта.KVR"}));
    // The folder moves along with the file, and no empty one with the old name may stay.
    EXPECT_FALSE(projects.exists("Alpha"));
    const auto renamed = readProjectHeader(projects.path("Дельта/Дельта.KVR"));
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->folder, L"Дельта");
    EXPECT_EQ(renamed->fileName, L"Дельта.KVR");
    EXPECT_EQ(renamed->code, L"Д-7");
    // The code is written once, and to the file under its new name.
    EXPECT_EQ(host.codesWritten, QStringList{projects.path("Дельта/Дельта.KVR")});
}

TEST_F(ProjectListModule, DeleteAsksForFileOrFolderAndSparesFoldersOfOthers)
{
    projects.addProject("Own/Own.KVR");
    projects.addFile("Own/notes.txt");
    projects.addProject("Misc/One.KVR");
    projects.addProject("Misc/Two.KVR");
    // This project lies directly in the projects folder. Deleting it together with its folder must
    // not take the projects folder and the other projects with it.
    projects.addProject("Top.KVR");
    projects.addProject("Keep/Keep.KVR");
    projects.addFile("Keep/notes.txt");
    load();
    QString message;
    QStringList buttons;

    highlight("Keep.KVR");
    run("Удалить", {answerMessage(&message, QMessageBox::Cancel, &buttons)});
    EXPECT_EQ(message, QStringLiteral("Это действие приведет к его полной утрате.\n"
                                      "Вы действительно хотите удалить проект или весь каталог?"));
    // The order of a message box's buttons depends on the platform's style, so they are compared
    // sorted.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Отмена", "Удалить каталог", "Удалить файл"}));
    EXPECT_TRUE(projects.exists("Keep/Keep.KVR"));

    // A box closed without any of its buttons answers nothing, so nothing goes.
    highlight("Keep.KVR");
    // The rejection is queued and runs from the box's event loop after this step has returned. A
    // widget without a reject slot makes invokeMethod() give false.
    run("Удалить",
        {[](QWidget* box) { return QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection); }});
    EXPECT_TRUE(projects.exists("Keep/Keep.KVR"));
    EXPECT_TRUE(projects.exists("Keep/notes.txt"));

    highlight("Keep.KVR");
    // Yes is the answer that deletes just the file: the notes beside it stay, and so does the
    // folder.
    run("Удалить", {answerMessage(&message, QMessageBox::Yes)});
    EXPECT_FALSE(projects.exists("Keep/Keep.KVR"));
    EXPECT_TRUE(projects.exists("Keep/notes.txt"));

    // No is the answer that deletes the whole folder. The three projects try it directly in the
    // projects folder, in a folder shared with another project, and in a folder of their own.
    for (const char* name : {"Top.KVR", "One.KVR", "Own.KVR"}) {
        highlight(name);
        run("Удалить", {answerMessage(&message, QMessageBox::No)});
    }
    EXPECT_FALSE(projects.exists("Own")) << "the project's own folder goes with what it holds";
    EXPECT_FALSE(projects.exists("Top.KVR"));
    EXPECT_FALSE(projects.exists("Misc/One.KVR"));
    EXPECT_TRUE(projects.exists("Misc/Two.KVR")) << "a folder shared with another project stays";
    EXPECT_TRUE(projects.exists("Keep/notes.txt"));
    EXPECT_EQ(names(), QStringList{"Two.KVR"});
}

TEST_F(ProjectListModule, AFailedOperationIsReportedAndChangesNothing)
{
    projects.addProject("Alpha/Alpha.KVR", L"A-1");
    load();
    QString message;

    // The host then throws before it touches the file, so what the checks find is how the module
    // itself deals with a failed rename.
    host.codeWriteFails = true;
    highlight("Alpha.KVR");
    run("Переименовать", {answerDialog([](QDialog* d) {
                              editsOf(d)[0]->setText("Beta");
                              editsOf(d)[1]->setText("B-1");
                          }),
                          answerMessage(&message)});
    EXPECT_EQ(message, QStringLiteral("Rename project file: Unknown Error..."));
    // Both the listing and the stored code must be those from before: neither half of the rename
    // may remain.
    EXPECT_EQ(names(), QStringList{"Alpha.KVR"});
    EXPECT_EQ(readProjectHeader(projects.path("Alpha/Alpha.KVR"))->code, L"A-1");

    highlight("Alpha.KVR");
    {
        // Files may not grow past 16 bytes while this block runs, so the copy cannot be completed.
        const test::FileSizeLimit fullDisk(16);
        run("Копировать",
            {answerDialog([](QDialog* d) { editsOf(d)[0]->setText("Gamma"); }), answerMessage(&message)});
    }
    EXPECT_EQ(message, QStringLiteral("Copy project file: Unknown Error..."));
    // The folder made for the copy has to go as well, not just the incomplete file.
    EXPECT_FALSE(projects.exists("Gamma"));
    EXPECT_EQ(names(), QStringList{"Alpha.KVR"});
}

TEST_F(ProjectListModule, ANewProjectsPathIsCreatedAndListed)
{
    projects.addProject("Alpha/Alpha.KVR");
    load();
    const QString other = projects.path("../../Elsewhere");
    host.settings.projectPath = other.toStdWString();
    // The setting alone changes nothing in the list. This signal makes the module read the path
    // again, so the setting must be changed first.
    emit module->signalUpdateProjectsPath();
    // The projects live in a folder "Проекты" below the path of the settings, and that folder is
    // created when it is missing.
    EXPECT_TRUE(QFileInfo(other + "/Проекты").isDir());
    EXPECT_EQ(table->rowCount(), 0);

    host.settings.projectPath = projects.projectPath().toStdWString();
    emit module->signalUpdateProjectsPath();
    EXPECT_EQ(names(), QStringList{"Alpha.KVR"});
}

TEST_F(ProjectListModule, AFirstStartCreatesTheProjectsFolder)
{
    const QString fresh = projects.path("../../Fresh");
    host.settings.projectPath = fresh.toStdWString();
    const auto create = reinterpret_cast<CreateWidget>(library.resolve("createWidget"));
    // A second widget is made from the loaded library, as the fixture's own one was created with a
    // path that already existed. The folder must be there without any load request.
    const std::unique_ptr<QWidget> second(create(&host, &progress));
    EXPECT_TRUE(QFileInfo(fresh + "/Проекты").isDir());

    host.settings.projectPath.clear();
    // With no path there is nowhere to create the folder. The exception has to pass out of the
    // library to the caller instead of ending inside it.
    EXPECT_ANY_THROW(create(&host, &progress)) << "an empty projects path reaches the main program";
}

} // namespace
} // namespace kv

namespace kv {
namespace {

/// Pictures of the module and its windows in the temporary folder, to be looked over by eye.
TEST_F(ProjectListModule, Screenshots)
{
    // The names are chosen for the layout: underscores, a very long folder name, a file named
    // unlike its folder, and a project with an empty code.
    projects.addProject("Мост_Северный/Мост_Северный.KVR", L"2019-17");
    projects.addProject("Alpha/Alpha.KVR", L"A-1");
    projects.addProject("Очень_длинное_название_участка_изысканий_под_строительство/Участок.KVR", L"");
    load();
    // The size the module has in the main window on a full-HD screen.
    widget->resize(1900, 850);
    highlight("Alpha.KVR");
    const QString folder = QDir::tempPath();
    EXPECT_TRUE(widget->grab().save(folder + "/casefolder-module.png"));

    // The returned function runs later, inside the dialog, when `name` is gone, so it has to hold
    // copies, which [=] gives it.
    const auto grabAs = [&](const QString& name) {
        return [=](QDialog* d) { EXPECT_TRUE(d->grab().save(folder + "/casefolder-" + name + ".png")); };
    };
    run("Копировать", {answerDialog(grabAs("copy"), false)});
    run("Переименовать", {answerDialog(grabAs("rename"), false)});
    QString message;
    // A step that gives false has not dealt with the window. The picture is taken before the
    // answer, since answering closes the box, and Cancel leaves the project in place.
    run("Удалить", {[&](QWidget* w) {
            if (!qobject_cast<QMessageBox*>(w))
                return false;
            EXPECT_TRUE(w->grab().save(folder + "/casefolder-delete.png"));
            return answerMessage(&message, QMessageBox::Cancel)(w);
        }});
}

} // namespace
} // namespace kv
