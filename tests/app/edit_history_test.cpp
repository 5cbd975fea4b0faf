// A long day of edits over a site, in the coordinates list and the four interval tables, undone to
// its start and redone to its end through the main window's undo and redo.
//
// Every view state (the module, and for an interval table its point) has an undo history of its
// own, and the undo action works on the history of the state shown. So the test notes the state of
// every edit that made a command and walks the notes back, showing each state as the user does
// (the module, then the point in its chooser) and undoing there; redo walks them forward.

#include "app/main_window.h"
#include "app/menu_state.h"
#include "app/site_user.h"
#include "constants/consistency_states.h"
#include "model/host/kv_undo_redo.h"
#include "model/project/file/project_file_writer.h"
#include "plugins/intervals/support/interval_shell.h"
#include "support/find_controls.h"
#include "support/window_input.h"
#include "ui/kv_widget.h"
#include "ui/listcoord/list_coord_model.h"
#include "ui/listcoord/list_coord_table.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMessageBox>
#include <QMimeData>
#include <QRadioButton>

#include <cstdlib>
#include <random>
#include <sstream>

namespace kv::test {
namespace {

std::string projectBytes(const IDBProject& project)
{
    std::ostringstream out;
    writeProjectFile(out, project);
    return out.str();
}

/// The tables the edits here reach, one line an entry: a readable account of two projects whose
/// bytes differ.
std::map<std::string, std::wstring> tablesOf(const IDBProject& project)
{
    std::map<std::string, std::wostringstream> out;
    for (const auto& [name, entry] : project.getPoints()) {
        out["points"] << name << L" " << int(entry.kind);
        for (const PointRecord& record : entry.records)
            out["points"] << L" " << record.x << L";" << record.y << L";" << record.z;
        out["points"] << L"\n";
    }
    for (const auto& [key, value] : project.getLithology())
        out["lithology"] << key.first << L" " << key.second << L" " << value.first << L"\n";
    for (const auto& [key, value] : project.getSamples())
        out["samples"] << key.first << L" " << key.second << L" " << int(value) << L"\n";
    for (const auto& [key, value] : project.getLabSamples())
        out["laboratory"] << key.first << L" " << key.second << L" " << value.number << L" " << value.text
                          << L"\n";
    for (const auto& [key, value] : project.getConsistency())
        out["consistency"] << key.first << L" " << key.second << L" " << value << L"\n";
    for (const auto& [key, value] : project.getWaterLevels())
        out["water"] << key.first << L" " << key.second << L" " << value.year << L"." << value.month << L"."
                     << value.day << L" " << int(value.levelKind) << L" " << value.horizon << L"\n";
    for (const auto& [name, points] : project.getSectionLines())
        for (const SectionPointRef& point : points)
            out["sections"] << name << L" " << point.excavation << L" " << point.position << L"\n";
    for (const auto& [key, steps] : project.getSectionReliefs())
        out["reliefs"] << key.first << L" " << key.second << L" " << steps.size() << L"\n";
    std::map<std::string, std::wstring> tables;
    for (auto& [name, text] : out)
        tables[name] = text.str();
    return tables;
}

/// Six boreholes with layers, samples with laboratory records, consistency and water, and a section
/// and a relief that name them.
Ref<DBProject> siteProject()
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"Участок.KVR");
    project->setFolder(L"Участок");
    project->setTypeObject(1);
    project->setLabDefaultValues({{5, false, L"2.71"}});
    for (int point = 1; point <= 6; ++point) {
        const std::wstring name = L"С" + std::to_wstring(point);
        project->addPoint(
            name, {ExcavationKind::Borehole,
                   {makePointRecord(std::to_wstring(100 + point) + L".0", L"200.0", L"50.5",
                                    BoreholeCategory::Geological, L"", L"", L"", L"", ProfileKind::Both)}});
        project->addLithology({name, L"2.0"}, {L"1", L""});
        project->addLithology({name, L"6.5"}, {L"2а", L""});
        project->addLithology({name, L"12.0"}, {L"3", L""});
        project->addSample({name, L"1.5"}, SampleKind::Monolith);
        project->addSample({name, L"7.0"}, SampleKind::Disturbed);
        LabSampleData record;
        record.text = L"суглинок " + name;
        project->addLabSample({name, L"1.5"}, record);
        project->addConsistency({name, L"1.0"}, 3);
        project->addConsistency({name, L"7.0"}, 5);
        project->addWaterLevel({name, L"3.5"}, {2024, 5, 14, WaterLevelKind::Steady, 1});
    }
    project->addSectionLine(L"Разрез: 1 - 1'", {{L"С1", 1}, {L"С2", 2}, {L"С3", 3}});
    project->addSectionRelief({L"С1", L"С2"}, {{L"1.5", L"0.5"}});
    return project;
}

const std::vector<KV_Modes> kIntervalModes{KV_Modes::Lithology, KV_Modes::Samples, KV_Modes::Consistency,
                                           KV_Modes::GroundWater};
const std::map<KV_Modes, MenuEntry> kEntryOf{{KV_Modes::Lithology, MenuEntry::Lithology},
                                             {KV_Modes::Samples, MenuEntry::Samples},
                                             {KV_Modes::Consistency, MenuEntry::Consistency},
                                             {KV_Modes::GroundWater, MenuEntry::WaterLevels}};

class EditHistory
{
public:
    explicit EditHistory(unsigned seed) : random_(seed), user_(shell_.fixture()) {}

    MainController& main() { return shell_.fixture().main(); }
    KelvoraController& central() { return shell_.fixture().controller(); }
    KVUndoRedo& histories() { return static_cast<KVUndoRedo&>(*central().getUndoRedo()); }
    const std::vector<ViewState>& edits() const { return edits_; }

    /// The project as the project writer writes it, saved as the user saves it: the rows of the
    /// module shown are stored first.
    std::string projectNow()
    {
        EXPECT_TRUE(main().session()->saveProject());
        return projectBytes(*main().getProject());
    }
    std::map<std::string, std::wstring> tablesNow() { return tablesOf(*main().getProject()); }

    /// Shows the module, by its menu entry, and for an interval table the point in its chooser.
    void show(KV_Modes mode, const std::wstring& point)
    {
        if (central().getMode() != mode) {
            if (mode == KV_Modes::Coordinates)
                user_.answering([&] { main().showModule(mode); }, QMessageBox::Ok);
            else
                user_.choose(kEntryOf.at(mode));
        }
        if (mode != KV_Modes::Coordinates)
            user_.choosePoint(QString::fromStdWString(point));
    }

    /// One random edit; the view state is noted when it made a command.
    void step()
    {
        const bool inList = pick(4) == 0;
        if (inList)
            show(KV_Modes::Coordinates, {});
        else
            show(kIntervalModes[pick(kIntervalModes.size())], pointNames()[pick(pointNames().size())]);
        const ViewState state = central().getViewState();
        const std::size_t before = histories().doneCount(state);
        user_.answering([&] { inList ? editList() : editTable(); }, QMessageBox::Yes);
        const std::size_t after = histories().doneCount(state);
        ASSERT_LE(after, before + 1) << "one edit, one command";
        if (after > before)
            edits_.push_back(state);
    }

    /// Shows the state and undoes (or redoes) its newest edit through the main window's action.
    void replay(const ViewState& state, MenuEntry entry)
    {
        show(state.mode, state.pointName);
        ASSERT_EQ(central().getViewState(), state);
        const std::size_t before = histories().doneCount(state);
        user_.answering([&] { EXPECT_TRUE(chooseAction(main().action(entry))); }, QMessageBox::Yes);
        EXPECT_EQ(histories().doneCount(state), entry == MenuEntry::Undo ? before - 1 : before + 1);
    }

private:
    std::size_t pick(std::size_t count)
    {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }

    std::vector<std::wstring> pointNames()
    {
        std::vector<std::wstring> names;
        for (const auto& [name, entry] : shell_.fixture().main().getProject()->getPoints())
            names.push_back(name);
        return names;
    }

    QString depthText() { return QString::number(double(1 + pick(150)) / 10, 'f', 1); }

    void editList()
    {
        ListCoordTable* table = user_.coordinatesTable();
        ListCoordModel& model = *table->getListModel();
        const int rows = model.rowCount();
        const int row = int(pick(rows));
        switch (pick(5)) {
        case 0: // a rename
            model.setData(model.index(row, 1), QStringLiteral("Р%1").arg(++renames_), Qt::EditRole);
            break;
        case 1: // a deletion, while the site keeps a few points
            if (rows > 3) {
                table->setFocus();
                table->setCurrentIndex(model.index(row, 0));
                EXPECT_TRUE(test::key(table, Qt::Key_Space));
                EXPECT_TRUE(chooseAction(main().action(MenuEntry::DeleteRecord)));
            }
            break;
        case 2: // a move
            dragAndDrop(model, row, int(pick(rows + 1)));
            break;
        default: { // a coordinate or the elevation
            const int column = 2 + int(pick(3));
            const QString text = QString::number(100 + pick(900)) + ",5";
            model.setData(model.index(row, column), text, Qt::EditRole);
        }
        }
    }

    void editTable()
    {
        IntervalTable* table = user_.intervalTable();
        QAbstractItemModel& model = *table->model();
        const int rows = model.rowCount();
        const int row = int(pick(rows));
        const KV_Modes mode = central().getMode();
        switch (pick(4)) {
        case 0: { // a deletion of the row, marked as the module marks rows
            EXPECT_TRUE(test::key(table, Qt::Key_Escape));
            table->setCurrentIndex(model.index(row, 0));
            EXPECT_TRUE(test::key(table, Qt::Key_Space));
            QAction* remove = main().action(MenuEntry::DeleteRecord);
            if (remove->isEnabled()) {
                EXPECT_TRUE(chooseAction(remove));
            }
            break;
        }
        case 1: // a move
            dragAndDrop(model, row, int(pick(rows + 1)));
            break;
        case 2: // the other cells
            if (mode == KV_Modes::Samples)
                giveSampleKind(table, row);
            else {
                const int column = 1 + int(pick(model.columnCount() - 1));
                model.setData(model.index(row, column), otherText(mode, column), Qt::EditRole);
            }
            break;
        default:
            model.setData(model.index(row, 0), depthText(), Qt::EditRole);
        }
    }

    /// A text of the column that its editor could give.
    QString otherText(KV_Modes mode, int column)
    {
        const auto choose = [this](const std::vector<QString>& texts) { return texts[pick(texts.size())]; };
        switch (mode) {
        case KV_Modes::Lithology:
            return choose({"1", "2а", "3", "4б"});
        case KV_Modes::Consistency:
            return QString::fromStdWString(kConsistencyStateTexts.at(1 + int(pick(7))));
        default: // the water's kind, date and number
            return column == 1   ? choose({"(П)", "(У)", "(Н)", "(Р)"})
                   : column == 2 ? choose({"14.05.2024", "01.10.1999", "30.06.2025"})
                                 : choose({"1", "2", "10", "В"});
        }
    }

    /// Chooses a kind in the side panel and double-clicks the row's code, as the user gives a kind.
    void giveSampleKind(IntervalTable* table, int row)
    {
        const QList<QRadioButton*> kinds = main().activeModuleWidget()->findChildren<QRadioButton*>();
        QRadioButton* kind = kinds[int(pick(kinds.size()))];
        EXPECT_TRUE(test::clickMark(kind));
        const QPoint centre = table->visualRect(table->model()->index(row, 1)).center();
        EXPECT_TRUE(test::doubleClickAt(table->viewport(), centre));
    }

    /// A drag of the row dropped before `target`, through the model's drag-and-drop calls.
    static void dragAndDrop(QAbstractItemModel& model, int row, int target)
    {
        std::unique_ptr<QMimeData> data(model.mimeData({model.index(row, 1)}));
        if (data)
            model.dropMimeData(data.get(), Qt::MoveAction, target, 0, {});
    }

    std::mt19937 random_;
    IntervalShell shell_{*siteProject()};
    SiteUser user_;
    std::vector<ViewState> edits_;
    int renames_ = 0;
};

TEST(EditHistory, ARandomDayOfEditsUndoneIsTheStartAndRedoneIsTheEnd)
{
    // The same day every run; KV_EDIT_SEED gives another one, to look for faults or repeat a failure.
    const char* chosen = std::getenv("KV_EDIT_SEED");
    const unsigned seed = chosen ? unsigned(std::stoul(chosen)) : 20261228u;
    SCOPED_TRACE("seed " + std::to_string(seed));
    EditHistory history(seed);
    const std::string start = history.projectNow();
    const auto startTables = history.tablesNow();
    const int steps = 250;
    for (int step = 0; step < steps; ++step)
        ASSERT_NO_FATAL_FAILURE(history.step()) << "step " << step;
    const std::string end = history.projectNow();
    const auto endTables = history.tablesNow();
    ASSERT_GT(history.edits().size(), std::size_t(steps / 3)) << "most steps are edits";
    ASSERT_NE(end, start);

    for (auto state = history.edits().rbegin(); state != history.edits().rend(); ++state)
        ASSERT_NO_FATAL_FAILURE(history.replay(*state, MenuEntry::Undo));
    EXPECT_EQ(history.projectNow(), start);
    EXPECT_EQ(history.tablesNow(), startTables);
    for (const ViewState& state : history.edits())
        ASSERT_NO_FATAL_FAILURE(history.replay(state, MenuEntry::Redo));
    EXPECT_EQ(history.projectNow(), end);
    EXPECT_EQ(history.tablesNow(), endTables);
}

} // namespace
} // namespace kv::test
