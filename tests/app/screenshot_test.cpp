#include "app/help_window.h"
#include "app/main_window.h"
#include "app/shell_fixture.h"
#include "app/small_widgets.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <iostream>

namespace kv::test {
namespace {

// Pictures of the main window and its small dialogs for looking over by eye; they land in the
// build folder's "screenshots". The test fails only when a picture cannot be taken.
class Screenshots : public testing::Test
{
protected:
    static void save(QWidget* widget, const char* name)
    {
        QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
        QApplication::processEvents();
        const QPixmap picture = widget->grab();
        ASSERT_FALSE(picture.isNull()) << name;
        ASSERT_TRUE(picture.save(QStringLiteral(KV_SCREENSHOT_DIR "/") + QString::fromLatin1(name) + ".png"))
            << name;
    }

    static void saveModal(const char* name, std::function<void()> open)
    {
        whenModalShows([name](QWidget* modal) {
            save(modal, name);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        open();
    }
};

TEST_F(Screenshots, MainWindowAndSmallDialogs)
{
    QElapsedTimer clock;
    clock.start();
    ShellFixture shell;
    ASSERT_TRUE(shell.started());
    std::cout << "From start to the project list: " << clock.elapsed() << " ms" << std::endl;
    MainController& main = shell.main();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell.window()));
    save(shell.window(), "main_window_project_list");

    QMenuBar* bar = shell.window()->menuBar();
    int menuNumber = 0;
    for (QAction* menu : bar->actions()) {
        QMenu* popup = menu->menu();
        popup->popup(bar->mapToGlobal(bar->actionGeometry(menu).bottomLeft()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        save(popup, ("menu_" + std::to_string(++menuNumber)).c_str());
        popup->close();
    }

    main.action(MenuEntry::NewProject)->trigger();
    main.showModule(KV_Modes::Lithology);
    save(shell.window(), "main_window_module");

    saveModal("about", [&] { main.action(MenuEntry::HelpAbout)->trigger(); });
    saveModal("settings", [&] { main.action(MenuEntry::Setup)->trigger(); });
    saveModal("studies", [&] { main.action(MenuEntry::Studies)->trigger(); });
    saveModal("stamps", [&] { main.action(MenuEntry::Stamps)->trigger(); });
    saveModal("save_question",
              [&] { main.askSave(QStringLiteral("Проект"), QStringLiteral("Сохранить текущий проект?")); });
    saveModal("warning", [&] { main.showWarning(L"Ошибка при сохранения проекта!"); });

    QTest::keyClick(shell.window(), Qt::Key_F1);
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    save(shell.window(), "main_window_empty");
}

TEST_F(Screenshots, StartupFailure)
{
    ModuleFolder modules({QStringLiteral("casefolder19.so")});
    Workbench workbench(&testSettings(), installedStores());
    workbench.prepare();
    saveModal("startup_failure", [&] { workbench.loadAndShow(modules.path()); });
}

} // namespace
} // namespace kv::test
