/*
 * Checks which menu entries are enabled in each state of the program, and what choosing some of
 * them does. The tests write mode, laboratory set, page and selections into the controller of a
 * ShellFixture, call updateMenus so that the actions take up that state, and then read the actions
 * back. A table covers the modes; smaller tests cover property sets, withheld module libraries,
 * the stratigraphic column entry and the record commands that travel from the menu to a module
 * window.
 */
#include "app/main_window.h"
#include "app/shell_fixture.h"
#include "support/find_controls.h"
#include "support/modal.h"
#include "ui/kv_widget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QSignalSpy>

namespace kv::test {
namespace {

using E = MenuEntry;
using M = KV_Modes;
using L = KV_Lab_Modes;

/// Every entry whose state depends on where the user is.
const std::vector<E> kDependentEntries{E::Save,
                                       E::CloseProject,
                                       E::FileReport,
                                       E::NewProject,
                                       E::ExportOgm,
                                       E::Lithology,
                                       E::Samples,
                                       E::WaterLevels,
                                       E::Consistency,
                                       E::Laboratory,
                                       E::Ige,
                                       E::StaticProbing,
                                       E::Section,
                                       E::Igk,
                                       E::StratigraphicColumn,
                                       E::Subsidence,
                                       E::Chemistry,
                                       E::ModuleReport,
                                       E::Studies,
                                       E::Stamps,
                                       E::DeleteRecord,
                                       E::AddRecord,
                                       E::MainPropertySet,
                                       E::PropertySet,
                                       E::EndSampleEdit,
                                       E::SamplePropertySet,
                                       E::Calc,
                                       E::ClearData,
                                       E::Sort,
                                       E::Undo,
                                       E::Redo};

/// What is offered in a module of an open project, before the module's own entries.
std::set<E> inProjectModule()
{
    // Nineteen of the thirty-one watched entries. Those left out, such as FileReport, Calc and
    // Sort, differ from page to page, so a row that expects one adds it through with().
    return {E::Save,        E::CloseProject,        E::NewProject, E::ExportOgm, E::Lithology,     E::Samples,
            E::WaterLevels, E::Consistency,         E::Laboratory, E::Ige,       E::StaticProbing, E::Section,
            E::Igk,         E::StratigraphicColumn, E::Subsidence, E::Chemistry, E::ModuleReport,  E::Studies,
            E::Stamps};
}

// Works on its own copy of the set, in which duplicates vanish: with(inProjectModule(),
// {E::FileReport, E::Calc}) gives 19 + 2 = 21 entries.
std::set<E> with(std::set<E> entries, std::initializer_list<E> more)
{
    entries.insert(more);
    return entries;
}

// One state of the shell and the exact set of entries expected in it. The table fills the fields
// by position, so inserting or moving one shifts the values of every row, and enabled, being last,
// makes a row spell out all the others.
struct Row
{
    const char* name;
    bool project;
    M mode;
    L labMode = L::None;
    int labPage = 0;
    int staticSelection = 99;
    int staticSubSelection = 99;
    // Reaches the host through a signal of the laboratory window, so it is not sent for the rows
    // that run before that window exists.
    bool accessAllModes = true;
    std::set<E> enabled;
};

// Reads the actions as they stand, so updateMenus has to run first. Only the entries of
// kDependentEntries are looked at; a new entry must be added there before a row can expect it.
std::set<E> enabledEntries(const MainController& main)
{
    std::set<E> enabled;
    for (E entry : kDependentEntries)
        if (main.action(entry)->isEnabled())
            enabled.insert(entry);
    return enabled;
}

// Lists the enum numbers in ascending order for the failure message; the space after the last one
// keeps it apart from the word "want".
std::string names(const std::set<E>& entries)
{
    std::string text;
    for (E entry : entries)
        text += std::to_string(int(entry)) + " ";
    return text;
}

// One shell serves all rows and its project stays open, so rows without a project have to come
// first. Each row sets the controller state anew, which keeps the row before it from deciding the
// result.
TEST(MenuState, EntriesOfEachMode)
{
    // The second row sets the columns mode but opens no column, and so expects NewProject; the
    // test that opens a column through the menu expects it disabled.
    const std::vector<Row> rows{
        {"start", false, M::Projects, L::None, 0, 99, 99, true, {E::NewProject, E::StratigraphicColumn}},
        {"columns without project",
         false,
         M::StratigraphicColumns,
         L::None,
         0,
         99,
         99,
         true,
         {E::Save, E::CloseProject, E::NewProject, E::StratigraphicColumn}},
        {"project list of an open project",
         true,
         M::Projects,
         L::None,
         0,
         99,
         99,
         true,
         {E::NewProject, E::StratigraphicColumn, E::Stamps}},
        {"coordinates", true, M::Coordinates, L::None, 0, 99, 99, true,
         with(inProjectModule(), {E::FileReport})},
        {"lithology", true, M::Lithology, L::None, 0, 99, 99, true, inProjectModule()},
        {"sample register of compression", true, M::Laboratory, L::Compression, 8, 99, 99, true,
         with(inProjectModule(), {E::FileReport, E::SamplePropertySet, E::Calc, E::ClearData})},
        {"granulometry page", true, M::Laboratory, L::Granulometry, 2, 99, 99, true,
         with(inProjectModule(), {E::Calc, E::ClearData})},
        {"IGE", true, M::Ige, L::None, 0, 99, 99, true, with(inProjectModule(), {E::FileReport, E::Calc})},
        {"static probing graphs", true, M::StaticProbing, L::None, 0, 1, 1, true,
         with(inProjectModule(), {E::FileReport})},
        {"static probing table", true, M::StaticProbing, L::None, 0, 0, 99, true,
         with(inProjectModule(), {E::Calc})},
        {"subsidence", true, M::Subsidence, L::None, 0, 99, 99, true,
         with(inProjectModule(), {E::FileReport, E::Calc})},
        {"IGE column", true, M::StratigraphicColumn, L::None, 0, 99, 99, true,
         with(inProjectModule(), {E::Sort})},
        {"laboratory keeps the user",
         true,
         M::Laboratory,
         L::None,
         0,
         99,
         99,
         false,
         {E::Save, E::Laboratory, E::StratigraphicColumn, E::Studies, E::Stamps, E::EndSampleEdit}},
    };
    ShellFixture shell;
    ASSERT_TRUE(shell.started());
    KVWidget* lab = nullptr;
    for (const Row& row : rows) {
        // Runs at the first row that needs a project; later rows find one and skip it. The
        // laboratory window is made here for its access signal. Showing it changes the
        // controller's mode, which the setters below then overwrite.
        if (row.project && !shell.main().getProject()) {
            EXPECT_TRUE(chooseAction(shell.main().action(E::NewProject)));
            lab = (shell.main().showModule(M::Laboratory), shell.main().moduleWidget(M::Laboratory));
            ASSERT_NE(lab, nullptr);
        }
        ASSERT_EQ(shell.main().getProject() != nullptr, row.project) << row.name;
        KelvoraController& controller = shell.controller();
        controller.setMode(row.mode);
        controller.setLabMode(row.labMode);
        controller.setLabPage(row.labPage);
        controller.setStaticSelection(row.staticSelection);
        controller.setStaticSubSelection(row.staticSubSelection);
        if (lab)
            emit lab->signalSetAccessAllModes(row.accessAllModes);
        shell.main().updateMenus();
        const std::set<E> enabled = enabledEntries(shell.main());
        EXPECT_EQ(enabled, row.enabled)
            << row.name << ": got " << names(enabled) << "want " << names(row.enabled);
    }
}

// The entries depend on the marks and on the page. Physical starts without marks, gains both
// entries once it is marked, and loses them again on page 8 although nothing has removed the
// marks.
TEST(MenuState, PropertySetsFollowTheLaboratoryMarks)
{
    ShellFixture shell;
    EXPECT_TRUE(chooseAction(shell.main().action(E::NewProject)));
    KelvoraController& controller = shell.controller();
    controller.setMode(M::Laboratory);
    controller.setLabMode(L::Physical);
    shell.main().updateMenus();
    EXPECT_FALSE(shell.main().action(E::PropertySet)->isEnabled());
    // A new project has no common defaults: the set is offered once it is marked common.
    controller.setCommonDefaultProperties(L::Physical, true);
    controller.markDefaultProperties(L::Physical);
    shell.main().updateMenus();
    EXPECT_TRUE(shell.main().action(E::PropertySet)->isEnabled());
    EXPECT_TRUE(shell.main().action(E::MainPropertySet)->isEnabled());
    controller.setLabPage(8);
    shell.main().updateMenus();
    EXPECT_FALSE(shell.main().action(E::PropertySet)->isEnabled());
    EXPECT_FALSE(shell.main().action(E::MainPropertySet)->isEnabled());
}

// The fixture gets the names of the libraries to leave out. In the same mode the table above
// expects all three modules to be offered, so here it is the libraries and not the mode that
// disable them.
TEST(MenuState, ModulesWithoutLibraryAreNotOffered)
{
    ShellFixture shell({QStringLiteral("labsheet19.so"), QStringLiteral("chemsheet19.so"),
                        QStringLiteral("unitsheet19.so")});
    EXPECT_TRUE(chooseAction(shell.main().action(E::NewProject)));
    shell.controller().setMode(M::Coordinates);
    shell.main().updateMenus();
    for (E entry : {E::Laboratory, E::Chemistry, E::Ige})
        EXPECT_FALSE(shell.main().action(entry)->isEnabled()) << int(entry);
    for (E entry : {E::Lithology, E::Subsidence, E::Studies, E::Stamps})
        EXPECT_TRUE(shell.main().action(entry)->isEnabled()) << int(entry);
}

// The same entry leads to StratigraphicColumns without a project and to StratigraphicColumn with
// one, so the test chooses it twice, before and after making a project.
TEST(MenuState, StratigraphicColumnOpensTheProjectsColumnOnlyWithAProject)
{
    ShellFixture shell;
    EXPECT_TRUE(chooseAction(shell.main().action(E::StratigraphicColumn)));
    EXPECT_EQ(shell.controller().getMode(), M::StratigraphicColumns);
    EXPECT_TRUE(shell.main().isHintVisible());
    // While a column is open no project is made: the column work ends first, its question answered No.
    EXPECT_FALSE(shell.main().action(E::NewProject)->isEnabled());
    QString question;
    // The box is modal and holds up chooseAction until it is answered, so the answer is handed
    // over beforehand. The handler also stores the text for the check below.
    EXPECT_EQ(whileModal([&] { EXPECT_TRUE(chooseAction(shell.main().action(E::CloseProject))); },
                         {answerMessage(&question, QMessageBox::No)}),
              1u);
    EXPECT_EQ(question, QStringLiteral("Сохранить текущую колонку?"));
    EXPECT_TRUE(chooseAction(shell.main().action(E::NewProject)));
    EXPECT_TRUE(chooseAction(shell.main().action(E::StratigraphicColumn)));
    EXPECT_EQ(shell.controller().getMode(), M::StratigraphicColumn);
}

// The emitted signals are the module's word that a record can be deleted or added; the counted
// ones are the host's commands going the other way. The spies watch the lithology window, which
// stays the active one throughout.
TEST(MenuState, RecordEntriesReachTheActiveModule)
{
    ShellFixture shell;
    EXPECT_TRUE(chooseAction(shell.main().action(E::NewProject)));
    shell.main().showModule(M::Lithology);
    KVWidget* lithology = shell.main().moduleWidget(M::Lithology);
    QSignalSpy deletions(lithology, &KVWidget::signalDelSelectedRecord);
    QSignalSpy additions(lithology, &KVWidget::signalAddSelectedRecord);
    QSignalSpy calculations(lithology, &KVWidget::signalCalc);
    emit lithology->signalDeleteRecord(M::Lithology, true);
    emit lithology->signalAddRecord(M::Lithology, true);
    shell.main().updateMenus();
    // The lithology module asks before it deletes a record: the question is answered No.
    whenModalShows([](QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            answerByUser(dialog, false);
    });
    for (E entry : {E::DeleteRecord, E::AddRecord})
        EXPECT_TRUE(chooseAction(shell.main().action(entry)));
    // Only the controller's mode changes and no window is opened, so Calc is enabled as for the
    // IGE while the command still goes to the lithology window.
    shell.controller().setMode(M::Ige); // lets "Расчет значений" be offered
    shell.main().updateMenus();
    EXPECT_TRUE(chooseAction(shell.main().action(E::Calc)));
    // Counts the request that reached the module, so it is 1 although the question was answered
    // No.
    EXPECT_EQ(deletions.count(), 1);
    EXPECT_EQ(additions.count(), 1);
    EXPECT_EQ(calculations.count(), 1);
}

} // namespace
} // namespace kv::test
