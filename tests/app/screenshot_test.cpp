/*
 * Opens the application's windows with simulated input, stores a PNG of each and checks its layout
 * on the way. save() pictures a widget that is already showing; saveModal() does the same for a
 * dialog that blocks its caller, then closes it with Escape. The first test writes its project
 * files before the shell starts, so that the list has rows to show. The second runs from the menus
 * through a new project's module and the small dialogs to the empty main window, so its steps
 * depend on their order.
 */
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/shell_fixture.h"
#include "app/small_widgets.h"
#include "model/project/catalog/project_list.h"
#include "model/project/db_project.h"
#include "model/project/file/project_file_writer.h"
#include "support/find_controls.h"
#include "support/layout_checks.h"
#include "support/window_input.h"
#include "ui/project_text_dialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>

#include <iostream>

namespace kv::test {
namespace {

// Pictures of the main window and of every window it opens, for looking over by eye; they land in
// the build folder's "screenshots", in a folder named for the screen's size ("1366x768"), so that
// runs on several screens keep their pictures side by side. Each picture is also checked for texts
// and columns that do not fit.
class Screenshots : public testing::Test
{
protected:
    // The ASSERT macros return from this function alone: a picture that cannot be written is
    // reported, and the calling test goes on to the next window.
    static void save(QWidget* widget, const char* name)
    {
        SCOPED_TRACE(name);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const QDir folder(
            QStringLiteral(KV_SCREENSHOT_DIR "/%1x%2").arg(screen.width()).arg(screen.height()));
        // Saving a pixmap does not create folders; mkpath(".") makes this one with its missing
        // parents and succeeds when it already exists.
        folder.mkpath(QStringLiteral("."));
        // Pending layout and paint events run first, so that the picture shows the settled window.
        QApplication::processEvents();
        const QPixmap picture = widget->grab();
        ASSERT_FALSE(picture.isNull());
        ASSERT_TRUE(picture.save(folder.filePath(QString::fromLatin1(name) + ".png")));
        expectNothingCutOff(widget);
    }

    static void saveModal(const char* name, const std::function<void()>& open)
    {
        // The handler is registered before open(), which does not return until the dialog is
        // closed; the Escape key sent by the handler is what closes it.
        whenModalShows([name](QWidget* modal) {
            save(modal, name);
            // As the user leaves it: a message box takes its Cancel button, a dialog is rejected.
            keyLater(modal, Qt::Key_Escape);
        });
        open();
    }

    /// The window maximised by the window manager, which frames it; without a manager it is made
    /// as large as the screen.
    static void maximise(QMainWindow* window)
    {
        window->showMaximized();
        const QRect screen = window->screen()->availableGeometry();
        // A window manager resizes the window some time after the request, so the frame is polled
        // for up to three seconds.
        if (!QTest::qWaitFor([&] { return window->frameGeometry().size() == screen.size(); }, 3000))
            window->setGeometry(screen);
        QApplication::processEvents();
    }
};

/// Projects with a long folder name, a Cyrillic one and a short one, in the projects folder.
void addProjects()
{
    const QDir projects(projectListFolder(testSettings().get(kProjectPath)));
    for (const char* name :
         {"Мост_Северный", "Alpha", "Очень_длинное_название_участка_изысканий_под_застройку"}) {
        const QString folder = QString::fromUtf8(name);
        // A failure here leaves addProjects() early but not the test, which notices the missing
        // row when it counts the list.
        ASSERT_TRUE(projects.mkpath(folder));
        auto project = makeRef<DBProject>();
        project->setCode(L"2019-17");
        saveProjectFile(projects.filePath(folder + '/' + folder + ".KVR"), *project);
    }
}

/// Every tool button shows its picture, and every one has room on the screen.
void expectToolBarsShowEveryPicture(QMainWindow* window)
{
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            // Separators and embedded widgets need no icon. For the rest the pixmap is tested,
            // because an icon made from a missing file is not null itself but yields a null
            // pixmap.
            const bool picture = action->isSeparator() || qobject_cast<QWidgetAction*>(action) ||
                                 !action->icon().pixmap(16).isNull();
            EXPECT_TRUE(picture) << action->text().toStdString();
        }
        // Qt gives this name to the arrow button that appears when a tool bar is too narrow for
        // its actions.
        auto* more = bar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_TRUE(!more || !more->isVisible()) << bar->windowTitle().toStdString() << " does not fit";
    }
}

// The text must match exactly, and the first match wins. Without one the caller gets null along
// with a recorded failure.
QPushButton* buttonNamed(QWidget* window, const QString& text)
{
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    ADD_FAILURE() << text.toStdString();
    return nullptr;
}

TEST_F(Screenshots, MainWindowProjectListAndItsDialogs)
{
    addProjects();
    QElapsedTimer clock;
    // Started after addProjects(), so writing the files is not counted. The time is printed and
    // has no limit.
    clock.start();
    ShellFixture shell;
    ASSERT_TRUE(shell.started());
    std::cout << "From start to the project list: " << clock.elapsed() << " ms" << std::endl;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell.window()));
    maximise(shell.window());
    auto* table = shell.window()->findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 3);
    // visualItemRect() answers in viewport coordinates, so the click goes to the viewport and not
    // to the table.
    EXPECT_TRUE(test::clickAt(table->viewport(), table->visualItemRect(table->item(1, 0)).center()));
    save(shell.window(), "main_window_project_list");
    expectToolBarsShowEveryPicture(shell.window());
    expectNoOverlap(table->parentWidget()->parentWidget());

    // The lambda copies the name with "button = button" because C++17 does not let a lambda
    // capture a structured binding directly.
    for (const auto& [button, name] : {std::pair{"Копировать", "project_copy"},
                                       {"Переименовать", "project_rename"},
                                       {"Удалить", "project_delete"}})
        saveModal(name,
                  [&, button = button] { EXPECT_TRUE(test::click(buttonNamed(shell.window(), button))); });
    EXPECT_EQ(table->rowCount(), 3) << "every dialog was cancelled";
}

TEST_F(Screenshots, MainWindowMenusAndSmallDialogs)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.started());
    MainController& main = shell.main();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell.window()));
    maximise(shell.window());

    QMenuBar* bar = shell.window()->menuBar();
    int menuNumber = 0;
    for (QAction* menu : bar->actions()) {
        QMenu* popup = menu->menu();
        ASSERT_TRUE(test::openMenu(bar, popup)) << menu->text().toStdString();
        // The temporary string lives until save() returns, so its c_str() stays valid; the
        // pictures are named menu_1, menu_2 and so on.
        save(popup, ("menu_" + std::to_string(++menuNumber)).c_str());
        EXPECT_TRUE(test::key(popup, Qt::Key_Escape));
        EXPECT_TRUE(QTest::qWaitFor([popup] { return !popup->isVisible(); }, 2000));
    }

    EXPECT_TRUE(chooseAction(main.action(MenuEntry::NewProject)));
    IDBProject* project = main.getProject();
    ASSERT_NE(project, nullptr);
    // The points come first, as the lithology and water level rows below refer to С-1 and С-2 by
    // name.
    for (const wchar_t* name : {L"С-1", L"С-2", L"Ш-10"})
        project->addPoint(name, PointEntry{ExcavationKind::Borehole, {}});
    project->addLithology({L"С-1", L"1.0"}, {L"1", L""});
    project->addWaterLevel({L"С-2", L"1.5"}, {});
    main.showModule(KV_Modes::Lithology);
    save(shell.window(), "main_window_module");
    expectToolBarsShowEveryPicture(shell.window());

    saveModal("about", [&] { EXPECT_TRUE(chooseAction(main.action(MenuEntry::HelpAbout))); });
    saveModal("settings", [&] { EXPECT_TRUE(chooseAction(main.action(MenuEntry::Setup))); });
    saveModal("studies", [&] { EXPECT_TRUE(chooseAction(main.action(MenuEntry::Studies))); });
    saveModal("stamps", [&] { EXPECT_TRUE(chooseAction(main.action(MenuEntry::Stamps))); });
    saveModal("save_question",
              [&] { main.askSave(QStringLiteral("Проект"), QStringLiteral("Сохранить текущий проект?")); });
    saveModal("warning", [&] { main.showWarning(L"Ошибка при сохранения проекта!"); });

    // The side panel's dialogs for the project's folder and code.
    MainControlFolder folder(QStringLiteral("Мост_Северный"), shell.window());
    MainControlCipher code(QStringLiteral("2019-17"), shell.window());
    // The first pair spells out its types because the two dialogs are of different classes; the
    // second takes the same type.
    for (const auto& [dialog, name] :
         {std::pair<QDialog*, const char*>{&folder, "project_folder"}, {&code, "project_code"}}) {
        // show() returns at once, unlike a modal call, so save() can be called directly.
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        save(dialog, name);
        dialog->close();
    }

    EXPECT_TRUE(test::key(shell.window(), Qt::Key_F1));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.helpWindow()));
    save(main.helpWindow(), "help");
    main.helpWindow()->close();

    SplashScreen splash(QPixmap(QStringLiteral(":/images/logo.png")), L"");
    splash.show();
    splash.showMessage(QStringLiteral("Загрузка модулей: 50%"), Qt::AlignHCenter | Qt::AlignBottom,
                       Qt::black);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    save(&splash, "splash");
    splash.close();

    for (QMdiSubWindow* window : shell.window()->mdiArea()->subWindowList())
        window->close();
    // Closed windows may still await deletion, which processEvents() in save() would not carry out
    // for them here; running it now leaves the area empty for the picture.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    save(shell.window(), "main_window_empty");
}

// loadAndShow() itself brings up the failure dialog, so it runs as the opening step of
// saveModal(). The module folder is declared before the workbench and therefore outlives it.
TEST_F(Screenshots, StartupFailure)
{
    ModuleFolder modules({QStringLiteral("casefolder19.so")});
    Workbench workbench(&testSettings(), installedStores());
    workbench.prepare();
    saveModal("startup_failure", [&] { workbench.loadAndShow(modules.path()); });
}

} // namespace
} // namespace kv::test
