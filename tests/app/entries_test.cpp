/*
 * Drives the main window's entries through its real actions: undo and redo, the settings, the
 * visual style, the tool bars, the context menu and closing. Each test builds its own
 * ShellFixture, takes a QAction by its MenuEntry and in most cases triggers it with chooseAction.
 * A dialog holds up the call that opens it, so its answer is arranged before the entry is chosen.
 * The settings file, the log and the application's style outlive a fixture, so tests that touch
 * them clear them first or put them back.
 */
#include "app/application.h"
#include "app/main_window.h"
#include "app/shell_fixture.h"
#include "app/site_user.h"
#include "app/small_widgets.h"
#include "base/command.h"
#include "base/mexception.h"
#include "constants/settings_keys.h"
#include "model/host/ikv_undo_redo.h"
#include "support/find_controls.h"
#include "support/modal.h"
#include "support/watchdog.h"
#include "support/window_input.h"
#include "ui/kv_widget.h"
#include "ui/main_control.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <memory>

namespace kv::test {
namespace {

/// Counts how often it was done and undone.
class CountingCommand : public MUndoRedoCommand
{
public:
    // Keeps a reference, so the test reads the balance while the history owns the command.
    // Executing gives 1, undo 0 and redo 1 again; a command run twice or not at all shows as
    // another number.
    explicit CountingCommand(int& balance) : balance_(balance) {}
    void redo() override { ++balance_; }
    void undo() override { --balance_; }

private:
    int& balance_;
};

TEST(Entries, UndoAndRedoActOnTheHistoryOfTheCurrentView)
{
    ShellFixture shell;
    MainController& main = shell.main();
    QAction* undo = main.action(MenuEntry::Undo);
    QAction* redo = main.action(MenuEntry::Redo);
    int balance = 0;
    // The mode comes before getViewState, because the view state picks the history that receives
    // the command.
    shell.controller().setMode(KV_Modes::Coordinates);
    shell.controller().getUndoRedo()->execute(shell.controller().getViewState(),
                                              makeRef<CountingCommand>(balance));
    // The command went straight into the history and not through an entry, so the menus are
    // brought up to date by hand before their enabled state is read.
    main.updateMenus();
    ASSERT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    EXPECT_TRUE(chooseAction(undo));
    EXPECT_EQ(balance, 0);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());

    // Another module has a history of its own.
    shell.controller().setMode(KV_Modes::Lithology);
    // The undone command still waits in the history of the coordinates, yet redo is disabled here
    // because this module's history is empty. Back in the coordinates the same redo raises the
    // balance from 0 to 1.
    main.updateMenus();
    EXPECT_FALSE(redo->isEnabled());
    shell.controller().setMode(KV_Modes::Coordinates);
    main.updateMenus();
    EXPECT_TRUE(chooseAction(redo));
    EXPECT_EQ(balance, 1);
    EXPECT_TRUE(undo->isEnabled());
}

// The tests choose an entry as the user does, so an entry that the user cannot reach is not chosen:
// one that is disabled, on the tool bar or only in its menu, and one whose menu a modal window covers.
TEST(Entries, OnlyAnEntryTheUserReachesIsChosen)
{
    ShellFixture shell;
    ASSERT_TRUE(shell.started());
    MainController& main = shell.main();
    QAction* about = main.action(MenuEntry::HelpAbout);
    QSignalSpy chosen(about, &QAction::triggered);
    for (MenuEntry disabled : {MenuEntry::Save, MenuEntry::ExportOgm}) {
        ASSERT_FALSE(main.action(disabled)->isEnabled()) << "no project is open";
        EXPECT_FALSE(chooseAction(main.action(disabled))) << main.action(disabled)->text().toStdString();
        // A popup left open by the refused choice would take the next click, and the following
        // entry would then fail for the wrong reason.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu is closed again";
    }

    QMessageBox over(QMessageBox::Information, QStringLiteral("Kelvora"), QStringLiteral("Сообщение"),
                     QMessageBox::Ok, shell.window());
    // Shown with show() and not exec(), so the box blocks the window's input while the test itself
    // runs on.
    over.setWindowModality(Qt::ApplicationModal);
    over.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&over));
    EXPECT_FALSE(chooseAction(about)) << "the box takes the click on the menu bar";
    EXPECT_EQ(chosen.count(), 0);
    over.close();

    // With the box closed the same entry works, which proves that the refusal above came from the
    // box and not from the entry.
    EXPECT_EQ(whileModal([&] { EXPECT_TRUE(chooseAction(about)); }, {answerDialog({})}), 1u);
    EXPECT_EQ(chosen.count(), 1) << "the entry only in its menu";
}

TEST(Entries, AcceptedSettingsReachTheModulesAndTheFile)
{
    ShellFixture shell;
    MainController& main = shell.main();
    // Without a leftover file, its existence later tells whether this run of the dialog wrote it.
    QFile::remove(testSettings().filePath());
    KVWidget* list = main.moduleWidget(KV_Modes::Projects);
    QSignalSpy projectsPath(list, &KVWidget::signalUpdateProjectsPath);

    // Armed before the entry is chosen, since chooseAction does not return until the dialog is
    // closed. Here false cancels the dialog; below, true accepts it.
    whenModalShows([](QWidget* dialog) { answerByUser(static_cast<QDialog*>(dialog), false); });
    EXPECT_TRUE(chooseAction(main.action(MenuEntry::Setup)));
    EXPECT_EQ(projectsPath.count(), 0);
    EXPECT_FALSE(QFile::exists(testSettings().filePath())) << "Cancel writes nothing";

    whenModalShows([](QWidget* dialog) { answerByUser(static_cast<QDialog*>(dialog), true); });
    EXPECT_TRUE(chooseAction(main.action(MenuEntry::Setup)));
    // The spy counts from the start of the test. It stood at 0 after Cancel, so this 1 belongs to
    // the accepted dialog alone.
    EXPECT_EQ(projectsPath.count(), 1);
    EXPECT_TRUE(QFile::exists(testSettings().filePath()));
}

TEST(Entries, SettingsNeedTheProjectList)
{
    ShellFixture shell;
    shell.main().findModuleWindow(KV_Modes::Projects)->close();
    // Carries out at once any deletion that closing the window posted, so the list is gone before
    // the settings are asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    testSettings().set(kIsLog, true);
    static_cast<KVApplication*>(QCoreApplication::instance())->openLog();
    QFile log(KVApplication::logFilePath());
    // The log may hold earlier entries; only the bytes after this size are compared.
    const qint64 logged = log.size();

    // The failure is the entry's: it is logged like any that escapes an event, and the program goes on.
    EXPECT_TRUE(chooseAction(shell.main().action(MenuEntry::Setup)));
    // Switched off before the next assertion, which leaves the test when it fails and would leave
    // logging on for later tests.
    testSettings().set(kIsLog, false);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The length is given because the text holds zero bytes, at which a plain C string would end:
    // 4 leading bytes, 16 characters and the 2 of the line end make 22.
    EXPECT_EQ(log.readAll().mid(logged), QByteArray("\x12\0\0\0Unknown Unknown \r\n", 22));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is gone";
}

TEST(Entries, ChosenVisualStyleIsStoredAtOnce)
{
    ShellFixture shell;
    auto* styles = shell.window()->findChild<ComboBoxVisualStyle*>();
    ASSERT_NE(styles, nullptr);
    EXPECT_EQ(styles->currentText(), QStringLiteral("Fusion"));
    ASSERT_GE(styles->findText(QStringLiteral("Windows")), 0);
    // Setting the combo box from code does not emit textActivated, which Qt keeps for the user's
    // choice, so the signal is emitted directly.
    emit styles->textActivated(QStringLiteral("Windows"));
    EXPECT_EQ(QApplication::style()->objectName().toLower(), QStringLiteral("windows"));
    EXPECT_EQ(QSettings(testSettings().filePath(), QSettings::IniFormat).value("visualStyleName").toString(),
              QStringLiteral("Windows"));
    // The style belongs to the whole application, so later tests get Fusion back.
    emit styles->textActivated(QStringLiteral("Fusion"));
}

TEST(Entries, ToolBarsHoldTheirEntries)
{
    ShellFixture shell;
    const auto bars = shell.window()->findChildren<QToolBar*>();
    ASSERT_EQ(bars.size(), 3);
    // Keyed by the bar's title, with separators and actions without text left out. The lists keep
    // the order on the bar, so moving an entry fails the comparison as well.
    std::map<QString, QStringList> texts;
    for (QToolBar* bar : bars) {
        EXPECT_EQ(bar->iconSize(), QSize(24, 24));
        for (QAction* action : bar->actions())
            if (!action->isSeparator() && !action->text().isEmpty())
                texts[bar->windowTitle()] << action->text();
    }
    EXPECT_EQ(texts[QStringLiteral("Файл")],
              (QStringList{"Сохранить", "Закрыть текущий проект", "Генерация отчетной документации",
                           "О Kelvora...", "Отменить(Ctrl+Z)", "Вернуть(Ctrl+Y)"}));
    EXPECT_EQ(texts[QStringLiteral("Доступные режимы")].size(), 9);
    EXPECT_EQ(texts[QStringLiteral("Ведомость координат")].front(),
              QStringLiteral("Создание нового проекта <Ведомость координат>"));
    // Every entry of the main window has its picture; only "Выход" takes the desktop's, when it has one.
    for (QAction* action : shell.window()->findChildren<QAction*>()) {
        // Looks only at actions owned directly by the window; separators, submenu headings and the
        // one entry named here are exempt.
        if (action->parent() == shell.window() && !action->isSeparator() && !action->menu() &&
            action->text() != QStringLiteral("Экспорт в ОГМ")) {
            EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
        }
    }
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

TEST(Entries, ContextMenuOffersTheProgramsEntries)
{
    ShellFixture shell;
    QStringList texts;
    auto* timer = new QTimer(shell.window());
    // The texts are compared right after showContextMenu returns, so the menu has to be read and
    // closed while that call is still running. The timer ticks inside it every 20 ms, and ticks
    // before the menu appears do nothing.
    QObject::connect(timer, &QTimer::timeout, timer, [&texts, timer] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            timer->stop();
            // A separator is recorded as "-", so the grouping of the entries is checked along with
            // their order.
            for (QAction* action : menu->actions())
                texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            menu->close();
        }
    });
    timer->start(20);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 300),
                            shell.window()->mapToGlobal(QPoint(50, 300)));
    shell.main().showContextMenu(&event);
    EXPECT_EQ(texts, (QStringList{"Установки штампов документов", "-", "Стратиграфическая колонка", "-",
                                  "Создание нового проекта <Ведомость координат>", "-", "Выход"}));
}

TEST(Entries, ClosingTheProgram)
{
    ShellFixture shell;
    // While the laboratory edits its sample register the program does not end.
    shell.controller().setLabPage(8);
    // The refusal is a message box that would hold up close(), so it is captured and answered
    // around the call.
    const QString refusal = captureNextMessage([&] { shell.window()->close(); });
    EXPECT_EQ(refusal, QStringLiteral("Необходмо закончить режим редактирования\n<Реестра проб>!"));
    EXPECT_TRUE(shell.window()->isVisible());

    // Without a project and with no changed column it ends without a question.
    shell.controller().setLabPage(0);
    shell.window()->close();
    EXPECT_FALSE(shell.window()->isVisible());
    EXPECT_EQ(shell.window()->mdiArea()->subWindowList().size(), 0);
}

/// The "..." button beside the label's text in the module's project panel.
QWidget* buttonBeside(const ShellFixture& shell, const QString& label)
{
    // Finds the button as the buddy of its caption. The result is null when the panel or the
    // caption is missing, or when the caption has no buddy, so callers check it.
    auto* panel = shell.window()->findChild<MainControl*>();
    for (QLabel* caption : panel ? panel->findChildren<QLabel*>() : QList<QLabel*>())
        if (caption->text() == label)
            return caption->buddy();
    return nullptr;
}

TEST(Entries, TheProgramStartedAgainAfterCtrlQWaitsForItsDialogsAndEndsByCtrlQ)
{
    // Held by pointer so that a second fixture can replace it. The new one is built before the
    // assignment destroys the first, so both exist for a moment.
    auto shell = std::make_unique<ShellFixture>();
    ASSERT_TRUE(shell->started());
    shell->activate();
    EXPECT_TRUE(key(shell->window(), Qt::Key_Q, Qt::ControlModifier));
    EXPECT_FALSE(shell->window()->isVisible());

    // Started again, a new project's code dialog waits for the user's key; once it is closed the
    // main window takes Ctrl+Q again.
    shell = std::make_unique<ShellFixture>();
    ASSERT_TRUE(shell->started());
    shell->activate();
    SiteUser user(*shell);
    user.choose(MenuEntry::NewProject);
    ASSERT_NE(shell->main().getProject(), nullptr);
    QWidget* codeButton = buttonBeside(*shell, QStringLiteral("Шифр проекта"));
    ASSERT_TRUE(codeButton);
    QString waited;
    // Noting the title proves that the dialog really opened: had none appeared, waited would stay
    // empty and the comparison below would fail.
    whenModalShows([&waited](QWidget* modal) {
        waited = modal->windowTitle();
        keyLater(modal, Qt::Key_Escape);
    });
    EXPECT_TRUE(click(codeButton));
    EXPECT_EQ(waited, QStringLiteral("Укажите шифр для проекта"));
    shell->activate(); // the window manager gives the main window back its keys
    // Guards the rest of the test: a question left unanswered during closing would otherwise hang
    // the run.
    const Watchdog watchdog(std::chrono::seconds(30), "Ctrl+Q after the code dialog");
    // Unlike the first Ctrl+Q, a project is open now, so closing may ask something; No answers it
    // and the window still has to close.
    user.answering([&] { EXPECT_TRUE(key(shell->window(), Qt::Key_Q, Qt::ControlModifier)); },
                   QMessageBox::No);
    EXPECT_FALSE(shell->window()->isVisible());
}

} // namespace
} // namespace kv::test
