// Opening a project from the project list and from the command line in the real main window, by
// real clicks through the window system: a point whose stored borehole type or profile placement
// is no known value opens with an empty cell there, and a file that does not open is named in a
// message while the list stays ready for the next choice.

#include "app/main_controller.h"
#include "app/main_window.h"
#include "app/menu_state.h"
#include "app/session/project_session.h"
#include "app/shell_fixture.h"
#include "model/project/db_project.h"
#include "model/project/file/project_file_writer.h"
#include "support/modal.h"
#include "ui/kv_widget.h"
#include "ui/listcoord/list_coord_common_controller.h"
#include "ui/listcoord/list_coord_table.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>

namespace kv::test {
namespace {

using Column = ListCoordCommonController;

/// A linear project (the full list) below the projects folder; its point "С-2" stores the codes.
QString writeSite(const QString& projects, const QString& fileName, BoreholeCategory category,
                  ProfileKind placement)
{
    auto project = makeRef<DBProject>();
    project->setFileName(fileName.toStdWString());
    // The type fixes which columns the coordinates list has; the test below expects
    // kFullColumnCount cells in a row.
    project->setTypeObject(2);
    // The control point: both of its values are known, so its cells must stay filled whatever the
    // second point stores.
    project->addPoint(L"С-1", {ExcavationKind::Borehole,
                               {makePointRecord(L"1.0", L"2.0", L"3.0", BoreholeCategory::Mapping, L"1", {},
                                                {}, {}, ProfileKind::Cross)}});
    project->addPoint(L"С-2",
                      {ExcavationKind::Borehole,
                       {makePointRecord(L"4.0", L"5.0", L"6.0", category, {}, {}, {}, {}, placement)}});
    const QString path = QDir(projects).filePath(fileName);
    saveProjectFile(path, *project);
    return path;
}

// Each round starts and ends at the project list: a project is opened by one of the two openFrom
// helpers, its cells are read with shownRow, and closeProject brings the list back to the front
// for the next click.
class ProjectOpening : public testing::Test
{
protected:
    ProjectOpening() : shell(settings.store()) { shell.activate(); }

    // Null while the projects module has no widget or no table in it; listIsInFront counts that as
    // not in front.
    QTableWidget* list() const
    {
        KVWidget* module = shell.main().moduleWidget(KV_Modes::Projects);
        return module ? module->findChild<QTableWidget*>() : nullptr;
    }
    /// Clicks the project's row and «Открыть»; the texts of the message boxes, each answered by a
    /// click on its OK.
    QStringList openFromList(const QString& fileName)
    {
        // The project files are written after the shell came up, so the list is told to load
        // before the row is looked for.
        emit shell.main().moduleWidget(KV_Modes::Projects)->signalLoadProjects();
        QTableWidget* table = list();
        const QList<QTableWidgetItem*> rows = table->findItems(fileName, Qt::MatchExactly);
        if (rows.isEmpty()) {
            // ASSERT_* needs a function returning void, so the failure is recorded by hand. The
            // empty list returned here looks like an opening without messages; only the recorded
            // failure tells them apart.
            ADD_FAILURE() << "the list shows no " << fileName.toStdString();
            return {};
        }
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the table, whose headers would shift the point.
        EXPECT_TRUE(clickAt(table->viewport(), table->visualItemRect(rows.front()).center()));
        QPushButton* open = nullptr;
        // The button is searched for from the whole window, since it need not lie inside the
        // table. Hidden buttons with the same text are passed over because they cannot take a
        // click.
        for (QPushButton* button : table->window()->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Открыть") && button->isVisible())
                open = button;
        if (!open) {
            ADD_FAILURE() << "no button «Открыть»";
            return {};
        }
        return messagesOf([open] { click(open); });
    }
    // No process is started and no argument parsed: the path goes straight to the workbench. The
    // project list is not touched, so the file needs no row there.
    QStringList openFromCommandLine(const QString& path)
    {
        return messagesOf([&] { shell.workbench().openProject(path.toStdWString()); });
    }
    /// «Закрыть текущий проект» by its tool-bar button, the question answered «Нет» by a click.
    void closeProject()
    {
        QAction* action = shell.main().action(MenuEntry::CloseProject);
        QWidget* button = nullptr;
        // widgetForAction gives null for a tool bar that does not hold the action, so the loop
        // passes over those bars.
        for (QToolBar* bar : shell.window()->findChildren<QToolBar*>())
            if (QWidget* shown = bar->widgetForAction(action))
                button = shown;
        ASSERT_TRUE(button);
        QString question;
        // The count must be exactly one: closing without the question fails here just as a second
        // box would.
        EXPECT_EQ(whileModal([button] { click(button); }, {answerMessage(&question, QMessageBox::No)}), 1u);
        ASSERT_TRUE(listIsInFront());
    }
    /// The project list is the window in front, where the next click lands.
    bool listIsInFront() const
    {
        KVWidget* module = shell.main().moduleWidget(KV_Modes::Projects);
        return module && shell.main().activeModuleWidget() == module && list() && list()->isVisible();
    }
    static QStringList messagesOf(const std::function<void()>& action)
    {
        QString first, second;
        // Handles up to two boxes. The count of boxes shown trims the unused texts: with one box
        // the list {first, ""} becomes {first}, with none it becomes empty, so a box with an empty
        // text still counts as a message.
        const std::size_t shown = whileModal(action, {answerMessage(&first), answerMessage(&second)});
        QStringList texts{first, second};
        return texts.mid(0, int(shown));
    }
    /// The cells of the point's row in the coordinates list shown.
    TextRow shownRow(const std::wstring& name) const
    {
        // An empty row means that the module, its table or the point is absent, so callers check
        // the size before they index a cell.
        KVWidget* module = shell.main().moduleWidget(KV_Modes::Coordinates);
        auto* table = module ? module->findChild<ListCoordTable*>() : nullptr;
        if (!table)
            return {};
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            TextRow cells;
            for (int column = 0; column < table->model()->columnCount(); ++column)
                cells.push_back(table->model()->index(row, column).data().toString().toStdWString());
            if (cells.at(Column::kNameColumn) == name)
                return cells;
        }
        return {};
    }

    // The order of these members matters: the shell is built on the settings' store and the folder
    // is asked of the shell. Destruction runs in reverse, so the settings outlive the shell.
    OwnSettings settings;
    ShellFixture shell;
    const QString projects = shell.projectsFolder();
};

TEST_F(ProjectOpening, AnUnknownBoreholeTypeOrPlacementOpensWithAnEmptyCell)
{
    // The first two cases spoil one field and keep the other valid, which shows that only the
    // unknown value's cell goes blank; the third spoils both at once.
    const struct
    {
        const char* what;
        BoreholeCategory category;
        ProfileKind placement;
        std::wstring categoryCell, placementCell;
    } cases[] = {
        {"borehole type 3", BoreholeCategory(3), ProfileKind::None, L"", L"Без профиля"},
        {"placement 4", BoreholeCategory::Virtual, ProfileKind(4), L"Вирт.", L""},
        {"both 255", BoreholeCategory(255), ProfileKind(255), L"", L""},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool fromList : {true, false}) {
            // Three cases opened in two ways give Трасса1.KVR to Трасса6.KVR, so the exact search
            // in the list matches just the file of this round.
            const QString fileName = QStringLiteral("Трасса%1.KVR").arg(++number);
            const QString path = writeSite(projects, fileName, c.category, c.placement);
            const QStringList messages = fromList ? openFromList(fileName) : openFromCommandLine(path);
            EXPECT_EQ(messages, QStringList()) << (fromList ? "from the list" : "from the command line");
            ASSERT_EQ(shell.controller().getMode(), KV_Modes::Coordinates);
            const TextRow damaged = shownRow(L"С-2");
            // Stops the test before the indexing below if the row was not found or is short.
            ASSERT_EQ(damaged.size(), std::size_t(Column::kFullColumnCount));
            EXPECT_EQ(damaged[Column::kBoreholeColumn], c.categoryCell);
            EXPECT_EQ(damaged[Column::kProfileColumn], c.placementCell);
            const TextRow sound = shownRow(L"С-1");
            ASSERT_FALSE(sound.empty());
            EXPECT_EQ(sound[Column::kBoreholeColumn], L"Карт.");
            EXPECT_EQ(sound[Column::kProfileColumn], L"Поперечный");
            closeProject();
        }
    }
}

TEST_F(ProjectOpening, AFileThatDoesNotOpenIsNamedAndTheListOpensTheNextOne)
{
    const QString good = writeSite(projects, QStringLiteral("Годный.KVR"), BoreholeCategory::Geological,
                                   ProfileKind::Longitudinal);
    const QString cut = QDir(projects).filePath(QStringLiteral("Обрезанный.KVR"));
    ASSERT_TRUE(QFile::copy(good, cut));
    // The copy keeps the first half of a valid file and loses the rest; the original stays whole,
    // because every case opens it afterwards.
    ASSERT_TRUE(QFile(cut).resize(QFileInfo(good).size() / 2));
    // Never created, so there is no row to click and it is tried only by its path.
    const QString missing = QDir(projects).filePath(QStringLiteral("Нет такого.KVR"));

    const struct
    {
        const char* what;
        std::function<QStringList()> open;
        // The full path expected in the message, even when only the file name was clicked in the
        // list.
        QString file;
    } cases[] = {
        {"a file cut short, from the list", [&] { return openFromList(QStringLiteral("Обрезанный.KVR")); },
         cut},
        {"a file cut short, from the command line", [&] { return openFromCommandLine(cut); }, cut},
        {"a missing file, from the command line", [&] { return openFromCommandLine(missing); }, missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList messages = c.open();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.front().contains(c.file)) << messages.front().toStdString();
        EXPECT_TRUE(listIsInFront());

        // Opening a sound project straight after the failure shows that the list still works;
        // closing it returns to the list for the next case.
        EXPECT_EQ(openFromList(QStringLiteral("Годный.KVR")), QStringList());
        EXPECT_EQ(shell.controller().getMode(), KV_Modes::Coordinates);
        EXPECT_FALSE(shownRow(L"С-2").empty());
        closeProject();
    }
}

} // namespace
} // namespace kv::test
