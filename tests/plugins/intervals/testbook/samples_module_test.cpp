/*
 * Drives the samples module in the real main window by keys and clicks, and checks the table's
 * rows, the open editor and the stored project. A typed depth is either refused with a warning,
 * which leaves the row and the project as they were, or stored as a sample together with its
 * laboratory record. Typing goes to the editor open at that moment, so the order of calls in a
 * test decides which row is edited. Project states are compared by their written bytes.
 */
#include "plugins/intervals/testbook/samples_fixture.h"
#include "support/find_controls.h"
#include "support/window_input.h"

#include "model/host/ikelvora_controller.h"
#include "plugins/intervals/frame/interval_panels.h"
#include "support/layout_checks.h"
#include "ui/modal_answers.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

namespace kv::test {
namespace {

// These labels serve twice: as the expected text of the table's kind column and as the captions by
// which chooseKind() finds its radio button.
const std::wstring kDisturbed = L"Нарушенная (Б|Н)";
const std::wstring kMonolith = L"Монолит (М)";
const std::wstring kBulk = L"Валовая (В)";
const QString kOrderMessage = QStringLiteral("Последующая глубина должна быть БОЛЬШЕ предыдущей!");
const QString kBoreholeMessage =
    QStringLiteral("Последующая глубина не должна быть БОЛЬШЕ глубины скважины!");

/// Presses Yes in the question box.
ModalStep answerYes()
{
    // Gives true only for a message box, so another modal widget gets no answer from this step.
    return [](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box)
            return false;
        clickLater(box->button(QMessageBox::Yes));
        return true;
    };
}

/// The warning that the action shows: its text and title; empty when none shows.
std::pair<QString, QString> warningOf(const std::function<void()>& action)
{
    QString text;
    QString title;
    whileModal(action, {closeMessage(&text, &title)});
    return {text, title};
}

/// Picks the kind new samples get, as the user does.
void chooseKind(SamplesModule& module, const QString& kind)
{
    for (QRadioButton* button : module.widget()->findChildren<QRadioButton*>())
        if (button->text() == kind) {
            EXPECT_TRUE(test::click(button));
        }
}

/// Deletes the sample of `row` through the host's delete-record action and its question.
void deleteRow(SamplesModule& module, int row)
{
    // The click comes first because it picks the row that the action will delete.
    module.click(row, 1);
    QAction* remove = module.shell().fixture().controller().getDeleteRecordAction();
    // A failed ASSERT returns from this helper only, which is why it has to return void; the
    // calling test goes on.
    ASSERT_TRUE(remove->isEnabled());
    whileModal([&] { EXPECT_TRUE(chooseAction(remove)); }, {answerYes()});
    QApplication::processEvents();
}

TEST(SamplesModule, EnterWalksDownTheDepthsAndEachDepthIsASampleWithARecord)
{
    SamplesModule module;
    ASSERT_NE(module.widget(), nullptr);
    // No cell is clicked before this: the module opens with the editor on the first depth, and
    // each Return moves on to the next row.
    module.type(QStringLiteral("1"));
    module.type(QStringLiteral("4,5"));
    // Equal to the bottom of the lithology at 10.0, which is still allowed; the next test shows
    // 10,5 refused.
    module.type(QStringLiteral("10"));

    // Typed depths are stored in one form, with a point and a decimal: "1" becomes 1.0 and "4,5"
    // becomes 4.5.
    const std::vector<TextRow> rows{
        {L"1.0", kDisturbed}, {L"4.5", kDisturbed}, {L"10.0", kDisturbed}, {L"", kDisturbed}};
    EXPECT_EQ(module.rows(), rows);
    ASSERT_NE(module.editor(), nullptr); // the new row's depth is open for the next sample
    EXPECT_EQ(module.table()->currentIndex().row(), 3);

    const IDBProject& project = module.project();
    for (const wchar_t* depth : {L"1.0", L"4.5", L"10.0"}) {
        EXPECT_EQ(project.getSamples().at({L"1", depth}), SampleKind::Disturbed);
        EXPECT_EQ(project.getLabSamples().at({L"1", depth}).values, project.getLabDefaultValues());
    }
    // The new records take 1 to 3 because point 1 sorts first; those of point 3 change from 7 and
    // 3 to 4 and 5.
    EXPECT_EQ(labNumbers(project), (std::vector<int>{1, 2, 3, 4, 5})); // point 3's two come last
}

TEST(SamplesModule, RefusedDepthsKeepTheCellAndReopenIt)
{
    SamplesModule module;
    ASSERT_NE(module.widget(), nullptr);
    module.type(QStringLiteral("1"));
    module.type(QStringLiteral("4,5"));
    const std::string before = projectBytes(module.project());

    struct Refusal
    {
        QString typed;
        QString message;
    };
    // The rows above hold 1.0 and 4.5. So 10,5 lies below the lithology's 10.0, 4 lies above the
    // previous depth, and 4,50 is the same depth as 4.5 written differently: depths are compared
    // by value, and equal ones are refused.
    for (const Refusal& refusal :
         {Refusal{QStringLiteral("10,5"), kBoreholeMessage}, Refusal{QStringLiteral("4"), kOrderMessage},
          Refusal{QStringLiteral("4,50"), kOrderMessage}}) {
        const auto [text, title] = warningOf([&] { module.type(refusal.typed); });
        EXPECT_EQ(text, refusal.message) << refusal.typed.toStdString();
        EXPECT_EQ(title, QStringLiteral("Пробы"));
        EXPECT_EQ(module.rows().at(2), (TextRow{L"", kDisturbed}));
        ASSERT_NE(module.editor(), nullptr);
        EXPECT_EQ(module.table()->currentIndex(), module.table()->model()->index(2, 0));
    }
    EXPECT_EQ(projectBytes(module.project()), before);

    // The editor reopened after the last refusal must still accept a good depth, with no new click
    // on the cell.
    module.type(QStringLiteral("10"));
    EXPECT_EQ(module.rows().at(2), (TextRow{L"10.0", kDisturbed}));
}

TEST(SamplesModule, AStoredDepthOpensAsItIsAndAnEqualDepthIsRefused)
{
    SamplesModule module(smallSite(), L"3");
    ASSERT_NE(module.widget(), nullptr);
    ASSERT_NE(module.editor(), nullptr);
    EXPECT_EQ(module.editor()->text(), QStringLiteral("1.5"));

    // Return on an editor left as it was writes nothing.
    const std::string before = projectBytes(module.project());
    EXPECT_TRUE(test::key(module.editor(), Qt::Key_Return));
    QApplication::processEvents();
    // An unchanged value must not leave an empty step in the undo history.
    EXPECT_FALSE(module.canUndo());

    // The first row may not take the depth of the row below: one of the two samples would be lost.
    module.doubleClick(0, 0);
    const auto [text, title] = warningOf([&] { module.type(QStringLiteral("4")); });
    EXPECT_EQ(text, kOrderMessage);
    EXPECT_EQ(module.rows().at(0), (TextRow{L"1.5", kMonolith}));
    ASSERT_NE(module.editor(), nullptr);
    // The reopened editor shows the stored depth, not the refused 4.
    EXPECT_EQ(module.editor()->text(), QStringLiteral("1.5"));
    EXPECT_EQ(projectBytes(module.project()), before);
    EXPECT_FALSE(module.canUndo());
}

TEST(SamplesModule, NewSamplesTakeTheChosenKindAndADoubleClickGivesItToASample)
{
    SamplesModule module(smallSite(), L"3");
    ASSERT_NE(module.widget(), nullptr);
    // A copy, to be compared after the edit has changed the project.
    const LabSampleData record = module.project().getLabSamples().at({L"3", L"1.5"});

    chooseKind(module, QString::fromStdWString(kBulk));
    // Column 0 is the depth and column 1 the kind. Choosing a kind does not touch existing
    // samples; it is the double-click on the kind cell that gives it to the sample of that row.
    module.doubleClick(0, 1);
    EXPECT_EQ(module.project().getSamples().at({L"3", L"1.5"}), SampleKind::Bulk);
    EXPECT_EQ(module.project().getLabSamples().at({L"3", L"1.5"}).text, record.text);
    EXPECT_EQ(module.rows().at(0), (TextRow{L"1.5", kBulk}));

    // A row without a depth takes the kind, and the project stays as it is until a depth is typed.
    SamplesModule empty;
    ASSERT_NE(empty.widget(), nullptr);
    chooseKind(empty, QString::fromStdWString(kMonolith));
    const std::string before = projectBytes(empty.project());
    empty.doubleClick(0, 1);
    EXPECT_EQ(empty.rows(), (std::vector<TextRow>{{L"", kMonolith}}));
    EXPECT_EQ(projectBytes(empty.project()), before);
    empty.doubleClick(0, 0);
    // The sample takes its kind from the row, where the double-click put it while there was no
    // depth to store it under.
    empty.type(QStringLiteral("2"));
    EXPECT_EQ(empty.project().getSamples().at({L"1", L"2.0"}), SampleKind::Monolith);
    EXPECT_EQ(empty.rows().back(), (TextRow{L"", kMonolith})); // the next new row has it too
}

TEST(SamplesModule, LaboratoryRecordsFollowTheirSamples)
{
    SamplesModule module(smallSite(), L"3");
    ASSERT_NE(module.widget(), nullptr);
    // A reference to the live project, so each check below sees the edits made just before it.
    const IDBProject& project = module.project();
    const LabSampleData moved = project.getLabSamples().at({L"3", L"1.5"});

    // The open editor is that of the first sample, so this moves it from 1.5 to 2.5, still above
    // the 4.0 below it.
    module.type(QStringLiteral("2,5"));
    EXPECT_FALSE(project.getLabSamples().contains({L"3", L"1.5"}));
    EXPECT_EQ(project.getLabSamples().at({L"3", L"2.5"}).text, moved.text);
    EXPECT_EQ(project.getSamples().at({L"3", L"2.5"}), SampleKind::Monolith);
    // The records had 7 and 3; a move numbers them anew in table order.
    EXPECT_EQ(labNumbers(project), (std::vector<int>{1, 2}));

    deleteRow(module, 1);
    EXPECT_EQ(module.rows(), (std::vector<TextRow>{{L"2.5", kMonolith}}));
    EXPECT_FALSE(project.getSamples().contains({L"3", L"4.0"}));
    EXPECT_FALSE(project.getLabSamples().contains({L"3", L"4.0"}));
    EXPECT_EQ(labNumbers(project), (std::vector<int>{1}));
}

TEST(SamplesModule, EveryEditUndoesAndRedoesToTheSameProject)
{
    SamplesModule module(smallSite(), L"3");
    ASSERT_NE(module.widget(), nullptr);
    // Entry 0 is the state before any edit and entry n the state after the nth, so undo and redo
    // can be checked by index.
    std::vector<std::string> states{projectBytes(module.project())};
    std::vector<std::vector<TextRow>> rows{module.rows()};
    const std::vector<std::function<void()>> edits{
        [&] { module.type(QStringLiteral("2,5")); }, // a sample moves
        [&] { module.type(QStringLiteral("6")); },   // one is added below the last
        [&] {
            chooseKind(module, QString::fromStdWString(kDisturbed));
            module.doubleClick(1, 1); // one changes its kind
        },
        [&] { deleteRow(module, 0); }, // one goes
    };
    for (const auto& edit : edits) {
        edit();
        states.push_back(projectBytes(module.project()));
        rows.push_back(module.rows());
        // Each edit has to change the project; if one did nothing, the comparisons below could
        // pass without testing its undo.
        ASSERT_NE(states.back(), states[states.size() - 2]);
    }
    // The condition tests the step and then lowers it, so with five states the body runs for 3, 2,
    // 1 and 0: one undo per edit, and the unsigned counter does not wrap inside the body.
    for (std::size_t step = states.size() - 1; step-- > 0;) {
        module.undo();
        EXPECT_EQ(projectBytes(module.project()), states[step]) << "undo to step " << step;
    }
    EXPECT_EQ(module.rows(), rows.front());
    // Starts at 1 because state 0 is where the undos ended; the first redo leads to state 1.
    for (std::size_t step = 1; step < states.size(); ++step) {
        module.redo();
        EXPECT_EQ(projectBytes(module.project()), states[step]) << "redo to step " << step;
    }
}

TEST(SamplesModule, SavedSamplesReadBack)
{
    SamplesModule module;
    ASSERT_NE(module.widget(), nullptr);
    module.type(QStringLiteral("0,5"));
    module.type(QStringLiteral("3"));
    Ref<DBProject> saved = module.shell().saveAndReadBack();
    ASSERT_TRUE(saved);
    // Both projects are written out for this, so they must agree in everything the writer stores,
    // not just in the samples checked below.
    EXPECT_EQ(projectBytes(*saved), projectBytes(module.project()));
    EXPECT_EQ(saved->getSamples().at({L"1", L"3.0"}), SampleKind::Disturbed);
    EXPECT_TRUE(saved->getLabSamples().contains({L"1", L"0.5"}));
}

TEST(SamplesModule, APointWithoutLithologyIsPointedOutAndHasNoRoomBelowItsFirstSample)
{
    // The warning appears while the module is being built, so the construction has to run inside
    // warningOf(), which closes the box. The pointer lets the module outlive that call.
    std::unique_ptr<SamplesModule> module;
    const auto [text, title] =
        warningOf([&] { module = std::make_unique<SamplesModule>(smallSite(), L"2"); });
    EXPECT_EQ(text, QStringLiteral("Нет данных литологии для точки: 2"));
    EXPECT_EQ(title, QStringLiteral("Пробы"));
    ASSERT_NE(module->widget(), nullptr);

    module->type(QStringLiteral("1"));
    EXPECT_EQ(module->project().getSamples().at({L"2", L"1.0"}), SampleKind::Disturbed);
    // 2 is deeper than 1, so the order is right; it is refused because, without lithology, the
    // point takes no depth beyond its first sample.
    EXPECT_EQ(warningOf([&] { module->type(QStringLiteral("2")); }).first, kBoreholeMessage);
}

TEST(SamplesModule, Screenshot)
{
    SamplesModule module(smallSite(), L"3");
    ASSERT_NE(module.widget(), nullptr);
    atEachScreenSize(module.window(), [&](const QString& screen) {
        // The picture is saved before the layout checks, so a size that fails them has its picture
        // too.
        saveScreenshot(module.window(), QStringLiteral("samples_module_") + screen);
        expectNothingCutOff(module.widget());
        expectNoOverlap(module.widget()->page()->roll()->getContentWidget());
    });
}

} // namespace
} // namespace kv::test
