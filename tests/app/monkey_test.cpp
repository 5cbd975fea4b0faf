// Random user actions in the real main window with the real modules: modules opened from the
// menus, clicks and keys in their tables, grids and canvases, the record tools, undo and redo,
// saving, switching projects, the settings dialog, the sub-windows, folding the side panels,
// drawings built while the projects folder may be unwritable, and quitting with unsaved changes
// (the program then starts again). Clicks and keys enter through the window system, and every
// modal window is answered at random by a click on one of its buttons or a key, so a window that
// takes neither fails the run. The fast form runs a fixed seed; KV_MONKEY_ACTIONS and
// KV_MONKEY_SEED give a long run. Every action is printed before it runs, so a failure replays.

#include "app/main_window.h"
#include "app/shell_fixture.h"
#include "constants/settings_keys.h"
#include "constants/strata.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "model/project/file/project_file_writer.h"
#include "model/strata/column_file.h"
#include "model/strata/stratigraphic_column.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/find_controls.h"
#include "support/modal.h"
#include "support/read_only_folder.h"
#include "support/window_input.h"
#include "ui/kv_widget.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>

namespace kv::test {
namespace {

int environmentNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

/// A small site of the user's: boreholes with every interval table, a section line and the IGEs
/// of a stratigraphic column. With `impossibleDepth`, the second borehole's last layer ends at a
/// depth that no section can be built down to.
void writeSite(const QString& projectsFolder, const QString& fileName, int boreholes,
               bool impossibleDepth = false)
{
    auto project = makeRef<DBProject>();
    project->setFileName(fileName.toStdWString());
    project->setName(L"Участок " + fileName.toStdWString());
    project->setCode(L"М-" + std::to_wstring(boreholes));
    project->setTypeObject(1);
    SectionPoints line;
    for (int i = 1; i <= boreholes; ++i) {
        const std::wstring point = L"С-" + std::to_wstring(i);
        project->addPoint(point,
                          {ExcavationKind::Borehole,
                           {makePointRecord(std::to_wstring(1000 + 25 * i), std::to_wstring(2000 + 10 * i),
                                            std::to_wstring(150 - i), BoreholeCategory::Mapping, L"", L"",
                                            L"", L"", ProfileKind::None)}});
        project->addLithology({point, L"1.5"}, {L"1", L"суглинок"});
        project->addLithology({point, L"4.0"}, {L"2", L"песок мелкий"});
        if (impossibleDepth && i == 2)
            project->addLithology({point, L"99999999"}, {L"3", L"глина"});
        project->addSample({point, L"1.0"}, SampleKind::Monolith);
        project->addWaterLevel({point, L"3.2"}, {2026, 8, 14, WaterLevelKind::Confined, 1});
        project->addConsistency({point, L"1.2"}, 3);
        line.push_back({point, i});
    }
    project->addSectionLine(L"Разрез: 1 - 1'", line);
    StratigraphicParam unit;
    unit.index.center = L"Q";
    unit.groundCode = 8;
    project->addStratigraphicIge(L"1", unit);
    saveProjectFile(projectsFolder + QLatin1Char('/') + fileName, *project);
}

void writeColumnFile()
{
    DBStratigraphicColumn column;
    for (int i = 1; i <= 3; ++i) {
        StratigraphicColumnRecord unit;
        unit.layerNumber = i;
        unit.index.center = L"Q" + std::to_wstring(i);
        unit.groundCode = 8 + i;
        column.addRecord(unit);
    }
    const QString folder = dataHome() + QLatin1Char('/') + QString::fromStdWString(kColumnFolderName);
    writeStratigraphicColumn(folder + QStringLiteral("/Район.str"), column);
}

template <class T>
QList<T*> visibleChildren(QWidget* root)
{
    QList<T*> found;
    if (!root)
        return found;
    for (T* child : root->findChildren<T*>())
        if (child->isVisible() && child->isEnabled())
            found << child;
    return found;
}

QString describe(const QWidget* widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text += QStringLiteral(" \"") + button->text() + QLatin1Char('"');
    else if (!widget->windowTitle().isEmpty())
        text += QStringLiteral(" \"") + widget->windowTitle() + QLatin1Char('"');
    return text;
}

/// The user's hand, moved by a seeded random source.
class Monkey
{
public:
    Monkey(Settings& settings, const QString& projectsFolder, unsigned seed)
        : settings_(settings), projectsFolder_(projectsFolder), seed_(seed), actions_(seed),
          answers_(seed + 1)
    {
        start();
        modalTimer_.setInterval(15);
        QObject::connect(&modalTimer_, &QTimer::timeout, [this] { answerModal(); });
        modalTimer_.start();
    }

    void run(int count)
    {
        const std::vector<std::pair<int, std::function<void()>>> table{
            {8, [this] { openModule(); }},    {14, [this] { clickCell(); }},    {10, [this] { pressKeys(); }},
            {6, [this] { typeText(); }},      {6, [this] { recordTool(); }},    {6, [this] { undoOrRedo(); }},
            {3, [this] { save(); }},          {2, [this] { switchProject(); }}, {1, [this] { settings(); }},
            {4, [this] { switchWindow(); }},  {8, [this] { clickButton(); }},   {4, [this] { chooseTab(); }},
            {3, [this] { chooseInCombo(); }}, {5, [this] { clickCanvas(); }},   {3, [this] { menuEntry(); }},
            {2, [this] { closeWindow(); }},   {3, [this] { foldPanel(); }},     {3, [this] { build(); }},
            {1, [this] { lockFolder(); }},    {1, [this] { quit(); }},
        };
        std::vector<int> weights;
        for (const auto& entry : table)
            weights.push_back(entry.first);
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        // An action that finds nothing to act on (no table, a disabled entry) does not count.
        for (int drawn = 0; step_ < count && drawn < 10 * count; ++drawn) {
            table[pick(actions_)].second();
            QApplication::processEvents();
            QTest::qWait(2);
        }
    }

    int actionsDone() const { return step_; }

    int modalsAnswered() const { return modals_; }

    int restarts() const { return restarts_; }

    /// The program ends as the user ends it; the questions on the way are answered at random.
    void end()
    {
        unlock();
        if (shell_ && shell_->window()->isVisible())
            shell_->window()->close();
        QApplication::processEvents();
        shell_.reset();
    }

private:
    /// Starts the program over the settings, as the user does, and brings its window to the front.
    void start()
    {
        shell_ = std::make_unique<ShellFixture>(settings_);
        EXPECT_TRUE(shell_->started());
        shell_->activate();
    }

    /// Prints the action about to be done and counts it.
    void log(const QString& action)
    {
        note(action);
        ++step_;
    }

    void note(const QString& text) const
    {
        std::fprintf(stderr, "monkey %u #%d: %s\n", seed_, step_, text.toUtf8().constData());
    }

    std::size_t below(std::size_t size)
    {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(actions_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(actions_); }

    template <class T>
    T* any(const QList<T*>& list)
    {
        return list.isEmpty() ? nullptr : list[int(below(std::size_t(list.size())))];
    }

    /// The window the user works in: the active module window, else the main window.
    QWidget* workArea() const
    {
        if (QMdiSubWindow* sub = shell_->window()->mdiArea()->activeSubWindow())
            return sub;
        return shell_->window();
    }

    /// The widget with the focus; when the main window itself has it, the user first clicks into
    /// a table or field of the module window.
    QWidget* focusTarget()
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus == shell_->window()) {
            QList<QWidget*> fields;
            for (QWidget* widget : visibleChildren<QWidget>(shell_->window()->mdiArea()->activeSubWindow()))
                if (qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QLineEdit*>(widget))
                    fields << widget;
            if (QWidget* field = any(fields)) {
                test::click(field);
                focus = field;
            }
        }
        return focus ? focus : shell_->window();
    }

    void trigger(MenuEntry entry, const QString& what)
    {
        QAction* action = shell_->main().action(entry);
        if (!action || !action->isEnabled())
            return;
        log(what + QStringLiteral(": ") + action->text());
        choosing_ = true;
        const bool chosen = chooseAction(action);
        choosing_ = false;
        EXPECT_TRUE(chosen);
    }

    /// A click or a double click through the window of `widget`.
    static void click(QWidget* widget, QPoint at, bool twice = false)
    {
        if (twice)
            test::doubleClickAt(widget, at);
        else
            test::clickAt(widget, at);
    }

    /// A key in the window that holds the focus.
    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = {})
    {
        test::key(focusTarget(), code, modifiers);
    }

    void openModule()
    {
        std::vector<MenuEntry> entries{MenuEntry::StratigraphicColumn, MenuEntry::NewProject};
        for (const auto& [entry, mode] : moduleEntries())
            entries.push_back(entry);
        trigger(entries[below(entries.size())], QStringLiteral("module"));
    }

    void clickCell()
    {
        QAbstractItemView* view = any(visibleChildren<QAbstractItemView>(workArea()));
        if (!view || !view->model() || view->model()->rowCount() == 0)
            return;
        const QAbstractItemModel* model = view->model();
        const int row = int(below(std::size_t(model->rowCount())));
        const int column = int(below(std::size_t(std::max(model->columnCount(), 1))));
        const QRect cell = view->visualRect(model->index(row, column));
        if (!cell.isValid())
            return;
        static const char* const kinds[] = {"click", "click", "double-click", "double-click", "right-click"};
        const std::size_t kind = below(std::size(kinds));
        log(QStringLiteral("%1 cell %2,%3 of %4").arg(kinds[kind]).arg(row).arg(column).arg(describe(view)));
        if (kind == 4) {
            test::clickAt(view->viewport(), cell.center(), Qt::RightButton);
            return;
        }
        click(view->viewport(), cell.center(), kind >= 2);
    }

    void pressKeys()
    {
        static const Qt::Key keys[] = {Qt::Key_Return,    Qt::Key_Tab,   Qt::Key_Escape, Qt::Key_Up,
                                       Qt::Key_Down,      Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Delete,
                                       Qt::Key_Backspace, Qt::Key_F2,    Qt::Key_Space,  Qt::Key_Home,
                                       Qt::Key_End,       Qt::Key_Insert};
        const std::size_t count = 1 + below(4);
        QString names;
        std::vector<Qt::Key> chosen;
        for (std::size_t i = 0; i < count; ++i) {
            chosen.push_back(keys[below(std::size(keys))]);
            names += QLatin1Char(' ') + QKeySequence(chosen.back()).toString();
        }
        log(QStringLiteral("keys") + names + QStringLiteral(" on ") + describe(focusTarget()));
        for (Qt::Key code : chosen)
            key(code);
    }

    void typeText()
    {
        static const QStringList texts{
            QStringLiteral("1"),     QStringLiteral("2.5"), QStringLiteral("-3"),
            QStringLiteral("10,75"), QStringLiteral("С-9"), QStringLiteral("абв"),
            QStringLiteral("0"),     QStringLiteral("1e9"), QStringLiteral("99999999999"),
            QStringLiteral(" "),     QStringLiteral("Q2а"), QStringLiteral("12.03.2026")};
        const QString& text = texts[int(below(std::size_t(texts.size())))];
        log(QStringLiteral("type \"") + text + QStringLiteral("\" into ") + describe(focusTarget()));
        test::type(focusTarget(), text);
        if (chance(0.5))
            key(Qt::Key_Return);
    }

    void recordTool()
    {
        trigger(chance(0.6) ? MenuEntry::AddRecord : MenuEntry::DeleteRecord, QStringLiteral("record tool"));
    }

    void undoOrRedo()
    {
        const bool undo = chance(0.6);
        log(undo ? QStringLiteral("Ctrl+Z") : QStringLiteral("Ctrl+Y"));
        key(undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
    }

    void save()
    {
        log(QStringLiteral("Ctrl+S"));
        key(Qt::Key_S, Qt::ControlModifier);
    }

    /// Closes the project (the question answered at random) and opens one from the project list.
    void switchProject()
    {
        trigger(MenuEntry::CloseProject, QStringLiteral("switch project"));
        KVWidget* list = shell_->main().moduleWidget(KV_Modes::Projects);
        auto* table = list ? list->findChild<QTableWidget*>() : nullptr;
        if (!table || table->rowCount() == 0 || shell_->main().getProject())
            return;
        const int row = int(below(std::size_t(table->rowCount())));
        log(QStringLiteral("open ") + table->item(row, 0)->text());
        click(table->viewport(), table->visualRect(table->model()->index(row, 0)).center());
        for (QPushButton* button : visibleChildren<QPushButton>(table->window()))
            if (button->text() == QStringLiteral("Открыть"))
                return click(button, button->rect().center());
    }

    void settings() { trigger(MenuEntry::Setup, QStringLiteral("settings")); }

    void switchWindow()
    {
        const QList<QMdiSubWindow*> windows = shell_->window()->mdiArea()->subWindowList();
        QMdiSubWindow* window = any(windows);
        if (!window)
            return;
        log(QStringLiteral("sub-window ") + window->windowTitle());
        shell_->window()->mdiArea()->setActiveSubWindow(window);
    }

    void closeWindow()
    {
        QMdiSubWindow* window = shell_->window()->mdiArea()->activeSubWindow();
        if (!window)
            return;
        log(QStringLiteral("close sub-window ") + window->windowTitle());
        window->close();
    }

    /// A button of the module window; those of the main window's tool bars are the entries'.
    void clickButton()
    {
        QAbstractButton* button =
            any(visibleChildren<QAbstractButton>(shell_->window()->mdiArea()->activeSubWindow()));
        if (!button)
            return;
        log(QStringLiteral("click ") + describe(button));
        click(button, button->rect().center());
    }

    void chooseTab()
    {
        QTabBar* bar = any(visibleChildren<QTabBar>(workArea()));
        if (!bar || bar->count() == 0)
            return;
        const int index = int(below(std::size_t(bar->count())));
        log(QStringLiteral("tab ") + bar->tabText(index));
        click(bar, bar->tabRect(index).center());
    }

    void chooseInCombo()
    {
        // A combo box of a table cell is the cell's editor, which any event may close and delete.
        const QPointer<QComboBox> combo = any(visibleChildren<QComboBox>(workArea()));
        if (!combo || combo->count() == 0)
            return;
        const int index = int(below(std::size_t(combo->count())));
        log(QStringLiteral("combo ") + combo->itemText(index));
        const auto listShown = [&combo] { return combo && combo->view()->isVisible(); };
        // The list opens on a click and takes the choice by arrows and Return, as from the keyboard.
        choosing_ = true;
        if (test::click(combo) && listShown()) {
            const int steps = index - combo->view()->currentIndex().row();
            for (int i = 0; i < std::abs(steps) && listShown(); ++i)
                test::key(combo->view(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
            if (listShown())
                test::key(combo->view(), Qt::Key_Return);
        }
        choosing_ = false;
    }

    void clickCanvas()
    {
        QOpenGLWidget* canvas = any(visibleChildren<QOpenGLWidget>(workArea()));
        if (!canvas || canvas->width() < 2 || canvas->height() < 2)
            return;
        const QPoint at(int(below(std::size_t(canvas->width()))), int(below(std::size_t(canvas->height()))));
        QPointer<QOpenGLWidget> target(canvas);
        if (chance(0.3)) {
            const int delta = chance(0.5) ? 120 : -120;
            log(QStringLiteral("wheel %1 on the canvas at %2,%3").arg(delta).arg(at.x()).arg(at.y()));
            QWheelEvent wheel(at, canvas->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(canvas, &wheel);
            return;
        }
        log(QStringLiteral("canvas at %1,%2").arg(at.x()).arg(at.y()));
        test::moveTo(canvas, at);
        if (target)
            click(canvas, at, chance(0.2));
    }

    void menuEntry()
    {
        static const MenuEntry entries[] = {
            MenuEntry::Calc,
            MenuEntry::Sort,
            MenuEntry::ClearData,
            MenuEntry::PropertySet,
            MenuEntry::MainPropertySet,
            MenuEntry::SamplePropertySet,
            MenuEntry::EndSampleEdit,
            MenuEntry::Studies,
            MenuEntry::Stamps,
            MenuEntry::FileReport,
            MenuEntry::ExportOgm,
        };
        trigger(entries[below(std::size(entries))], QStringLiteral("menu"));
    }

    /// The arrow above a side or bottom panel, which folds the panel or brings it back.
    void foldPanel()
    {
        QList<QPushButton*> arrows;
        for (QDockWidget* dock : visibleChildren<QDockWidget>(workArea()))
            if (QWidget* bar = dock->titleBarWidget())
                arrows << visibleChildren<QPushButton>(bar);
        QPushButton* arrow = any(arrows);
        if (!arrow)
            return;
        log(QStringLiteral("fold arrow of ") + describe(arrow->parentWidget()->parentWidget()));
        test::click(arrow);
    }

    /// "Формировать" of the module shown, when it offers one: a section, a profile or a column.
    void build()
    {
        QList<QAbstractButton*> builds;
        for (QAbstractButton* button : visibleChildren<QAbstractButton>(workArea()))
            if (button->text() == QStringLiteral("Формировать"))
                builds << button;
        QAbstractButton* button = any(builds);
        if (!button)
            return;
        log(QStringLiteral("build") +
            (lockedFolders_.empty() ? QString() : QStringLiteral(" (folders locked)")));
        test::click(button);
    }

    /// Makes the projects folder and the folders in it unwritable, or writable again, so that the
    /// saves and builds that follow fail and must say so.
    void lockFolder()
    {
        if (!lockedFolders_.empty()) {
            log(QStringLiteral("unlock the projects folder"));
            return unlock();
        }
        log(QStringLiteral("lock the projects folder"));
        QDirIterator folders(projectsFolder_, QDir::Dirs | QDir::NoDotAndDotDot);
        while (folders.hasNext())
            lockedFolders_.push_back(std::make_unique<ReadOnlyFolder>(folders.next()));
        lockedFolders_.push_back(std::make_unique<ReadOnlyFolder>(projectsFolder_));
    }

    /// The newest lock first, as each keeps the rights that the one before it left.
    void unlock()
    {
        while (!lockedFolders_.empty())
            lockedFolders_.pop_back();
    }

    /// Ctrl+Q, whatever is unsaved; the questions are answered at random. When the program ended,
    /// the user starts it again.
    void quit()
    {
        log(QStringLiteral("Ctrl+Q"));
        key(Qt::Key_Q, Qt::ControlModifier);
        QApplication::processEvents();
        if (shell_->window()->isVisible())
            return;
        note(QStringLiteral("   the program ended; it starts again"));
        shell_.reset();
        QApplication::processEvents();
        ++restarts_;
        start();
    }

    /// A message box gets a click on one of its buttons, which must close it; a file dialog the
    /// column file and a click on its accepting button, or Escape; any other dialog OK or Escape. A
    /// dialog may refuse what it was given and stay: half a second later it gets Escape. A popup
    /// menu is closed by Escape.
    void answerModal()
    {
        // The key is given from the event loop, not from this timer's call: a key that opens a box
        // (Escape on a table walks on to its next cell) would hold this timer, which answers that box.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            if (!choosing_)
                QTimer::singleShot(0, popup, [popup] { test::key(popup, Qt::Key_Escape); });
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        const bool again = modal == answered_;
        if (again && (qobject_cast<QMessageBox*>(modal) || sinceAnswer_.elapsed() < 500))
            return; // a message box that stays is the failure of its click
        answered_ = modal;
        sinceAnswer_.start();
        attempts_ = again ? attempts_ + 1 : 0;
        if (!again)
            ++modals_;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            return answerMessage(box);
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && !again)
            return answerDialog(dialog);
        if (attempts_ >= 10) {
            ADD_FAILURE() << "the window " << describe(modal).toStdString() << " takes no Escape";
            return modal->hide();
        }
        note(QStringLiteral("   Escape on ") + describe(modal));
        QTimer::singleShot(0, modal, [modal] { test::key(modal, Qt::Key_Escape); });
    }

    void answerMessage(QMessageBox* box)
    {
        const QList<QAbstractButton*> buttons = box->buttons();
        if (buttons.isEmpty()) {
            note(QStringLiteral("   Escape on \"") + box->text().left(60) + QLatin1Char('"'));
            return test::keyLater(box, Qt::Key_Escape);
        }
        QAbstractButton* button =
            buttons[std::uniform_int_distribution<int>(0, buttons.size() - 1)(answers_)];
        note(QStringLiteral("   answer \"") + box->text().left(60) + QStringLiteral("\" with ") +
             button->text());
        test::clickLater(button);
    }

    void answerDialog(QDialog* dialog)
    {
        const bool accept = std::bernoulli_distribution(0.5)(answers_);
        note(QStringLiteral("   ") + (accept ? QStringLiteral("accept ") : QStringLiteral("reject ")) +
             describe(dialog));
        if (auto* files = qobject_cast<QFileDialog*>(dialog); files && accept)
            files->selectFile(dataHome() + QLatin1Char('/') + QString::fromStdWString(kColumnFolderName) +
                              QStringLiteral("/Район.str"));
        QAbstractButton* button = accept ? test::acceptButton(dialog) : nullptr;
        QTimer::singleShot(0, dialog, [dialog, button = QPointer<QAbstractButton>(button)] {
            if (button)
                test::click(button);
            else
                test::key(dialog, Qt::Key_Escape);
        });
    }

    std::unique_ptr<ShellFixture> shell_;
    Settings& settings_;
    QString projectsFolder_;
    std::vector<std::unique_ptr<ReadOnlyFolder>> lockedFolders_;
    QPointer<QWidget> answered_;
    /// Set while the user chooses from a menu or list they opened themselves: that popup is theirs,
    /// not a stray one to close.
    bool choosing_ = false;
    QElapsedTimer sinceAnswer_;
    int attempts_ = 0;
    int restarts_ = 0;
    unsigned seed_;
    std::mt19937 actions_;
    std::mt19937 answers_;
    QTimer modalTimer_;
    int step_ = 0;
    int modals_ = 0;
};

/// Every project the run left in the projects folder, and every backup, opens with the reader.
void expectProjectsOpen(const QString& folder)
{
    QDirIterator files(folder, {QStringLiteral("*.KVR"), QStringLiteral("*.bak")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        SCOPED_TRACE(path.toStdString());
        EXPECT_NO_THROW(makeRef<DBFromFilev104Factory>(path, readFile(path))->create());
    }
}

TEST(Monkey, RandomActionsInEveryModuleEndWithoutACrashAndLeaveProjectsThatOpen)
{
    const int actions = environmentNumber("KV_MONKEY_ACTIONS", 300);
    const unsigned seed = unsigned(environmentNumber("KV_MONKEY_SEED", 1229));
    OwnSettings settings;
    settings.store().set(kIsSetTimer, false);
    const QString projects = projectsFolder(settings.store());
    writeSite(projects, QStringLiteral("Северный.KVR"), 4);
    writeSite(projects, QStringLiteral("Южный.KVR"), 6, true);
    writeColumnFile();
    Monkey monkey(settings.store(), projects, seed);
    monkey.run(actions);
    monkey.end();
    std::printf("%d actions of seed %u, %d modal windows answered, %d restarts\n", monkey.actionsDone(), seed,
                monkey.modalsAnswered(), monkey.restarts());
    EXPECT_EQ(monkey.actionsDone(), actions);
    expectProjectsOpen(projects);
}

} // namespace
} // namespace kv::test
