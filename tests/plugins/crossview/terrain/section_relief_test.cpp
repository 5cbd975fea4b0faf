// The hand-entered relief of the section mode without a terrain model: the "Рельеф" page in the
// real main window, its pair chosen and its cells typed with real keys, the rows stored under
// their pair of codes and every edit undone on the pair's own history.

#include "constants/section_texts.h"
#include "model/project/idb_project.h"
#include "plugins/crossview/terrain/section_relief_controller.h"
#include "plugins/crossview/terrain/section_relief_panels.h"
#include "plugins/intervals/support/interval_shell.h"
#include "support/window_input.h"
#include "ui/kv_table.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace kv::test {
namespace {

/// A (0, 0), B 25 from A, C 30 from A.
Ref<DBProject> site()
{
    auto project = makeRef<DBProject>();
    project->setFileName(L"Рельеф.KVR");
    project->setFolder(L"Рельеф");
    const auto add = [&](const std::wstring& name, const wchar_t* x, const wchar_t* y, const wchar_t* z) {
        PointRecord record;
        record.x = x, record.y = y, record.z = z;
        project->addPoint(name, {ExcavationKind::Borehole, {record}});
    };
    add(L"A", L"0", L"0", L"100.5");
    add(L"B", L"15", L"20", L"101");
    add(L"C", L"30", L"0", L"99");
    return project;
}

/// The side-panel part of the section controller, as far as the page needs it.
class SectionRoll : public RollCommonController
{
public:
    using RollCommonController::RollCommonController;
    void setCurrentName(const QString&) override {}
};

/// The mode-11 tabs with the relief page, as the section page builds them.
class ReliefBench
{
public:
    explicit ReliefBench(IntervalShell& shell)
        : central(shell.fixture().controller()), roll(&central), relief(&central)
    {
        roll.setProject(central.getProject());
        QApplication::setKeyboardInputInterval(0); // each key chooses anew
        page = new SectionReliefControl(KV_Modes::Section, &central, &roll, &relief, &tabs);
        tabs.addTab(new QWidget(&tabs), QString::fromStdWString(kExcavationsTabCaption));
        tabs.addTab(page, QString::fromStdWString(kReliefTabCaption));
        relief.setTabWidget(&tabs);
        QObject::connect(&tabs, &QTabWidget::currentChanged, [this] {
            relief.updateMode();
            relief.saveRelief();
        });
        tabs.resize(1500, 700);
        tabs.show();
        tabs.setCurrentIndex(1);
        EXPECT_TRUE(test::activate(&tabs));
        auto* pair = page->findChild<SectionEnterRelief*>();
        first = pair->findChildren<QComboBox*>().value(0);
        second = pair->findChildren<QComboBox*>().value(1);
        for (QLineEdit* edit : pair->findChildren<QLineEdit*>())
            if (edit->isReadOnly())
                fields.push_back(edit);
    }

    /// Chooses the code with a key, as the user does in a closed chooser reached by Tab.
    void choose(QComboBox* combo, char code)
    {
        combo->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(test::type(combo, QString(QChar(code))));
        QApplication::processEvents();
    }
    void choosePair(char a, char b)
    {
        choose(first, a);
        choose(second, b);
    }
    QString distance() const { return fields.at(0)->text(); }

    /// The relief table's open cell editor; null when none is open.
    QLineEdit* openEditor() const
    {
        for (QLineEdit* edit : page->getReliefTable()->viewport()->findChildren<QLineEdit*>())
            if (edit->isVisible())
                return edit;
        return nullptr;
    }

    /// Types into the cell editor that is open, then Return; the warning shown, if any.
    QString type(const QString& text)
    {
        return answerMessages([&] {
            QLineEdit* editor = openEditor();
            ASSERT_NE(editor, nullptr) << "no editor for " << text.toStdString();
            EXPECT_TRUE(test::key(editor, Qt::Key_A, Qt::ControlModifier)); // over the cell's text
            EXPECT_TRUE(test::type(editor, text));
            EXPECT_TRUE(test::key(editor, Qt::Key_Return));
            QApplication::processEvents();
        });
    }
    /// Types each text in turn, moving on with Return.
    void typeAll(const QStringList& texts)
    {
        for (const QString& text : texts)
            EXPECT_TRUE(type(text).isEmpty()) << text.toStdString();
    }
    void escape()
    {
        QWidget* editor = openEditor();
        EXPECT_TRUE(
            test::key(editor ? editor : static_cast<QWidget*>(page->getReliefTable()), Qt::Key_Escape));
        QApplication::processEvents();
    }

    std::vector<TextRow> rows() const { return relief.getRows(); }
    ReliefSteps stored(const std::wstring& a, const std::wstring& b) const
    {
        const auto& reliefs = central.getProject()->getSectionReliefs();
        const auto found = reliefs.find({a, b});
        return found == reliefs.end() ? ReliefSteps{} : found->second;
    }

    IKelvoraController& central;
    SectionRoll roll;
    SectionReliefController relief;
    QTabWidget tabs;
    SectionReliefControl* page = nullptr;
    QComboBox* first = nullptr;
    QComboBox* second = nullptr;
    std::vector<QLineEdit*> fields; // distance, first mark, second mark
};

TEST(SectionRelief, RowsAreStoredUnderTheirPairAndFoundInEitherOrder)
{
    IntervalShell shell(*site());
    ReliefBench bench(shell);
    EXPECT_EQ(bench.central.getMode(), KV_Modes::Relief);
    bench.choosePair('A', 'B');
    EXPECT_EQ(bench.distance(), QStringLiteral("25.0"));
    EXPECT_EQ(bench.fields[1]->text(), QStringLiteral("100.5"));
    EXPECT_EQ(bench.fields[2]->text(), QStringLiteral("101"));
    bench.typeAll({QStringLiteral("10"), QStringLiteral(",5"), QStringLiteral("15"), QStringLiteral("3,25")});
    bench.escape();
    EXPECT_EQ(bench.rows(), (std::vector<TextRow>{{L"10.0", L"0.5"}, {L"15.0", L"3.25"}, {L"", L""}}));
    saveScreenshot(&bench.tabs, QStringLiteral("section_relief_page"));

    // A second pair with the same first excavation is stored beside the first one.
    bench.choose(bench.second, 'C');
    EXPECT_EQ(bench.distance(), QStringLiteral("30.0"));
    EXPECT_EQ(bench.rows(), (std::vector<TextRow>{{L"", L""}}));
    bench.typeAll({QStringLiteral("5"), QStringLiteral("7")});
    bench.choose(bench.second, 'B');
    EXPECT_EQ(bench.stored(L"A", L"B"), (ReliefSteps{{L"10.0", L"0.5"}, {L"15.0", L"3.25"}}));
    EXPECT_EQ(bench.stored(L"A", L"C"), (ReliefSteps{{L"5.0", L"7.0"}}));
    EXPECT_EQ(bench.rows().front(), (TextRow{L"10.0", L"0.5"}));

    // The pair in the other order shows the same rows and stores them under their key.
    bench.choose(bench.first, 'C');
    bench.choose(bench.second, 'A');
    EXPECT_EQ(bench.rows(), (std::vector<TextRow>{{L"5.0", L"7.0"}}));
    bench.typeAll({QStringLiteral("6")});
    bench.tabs.setCurrentIndex(0); // leaving the page stores the rows
    EXPECT_EQ(bench.central.getMode(), KV_Modes::Section);
    EXPECT_EQ(bench.stored(L"A", L"C"), (ReliefSteps{{L"6.0", L"7.0"}}));
    EXPECT_EQ(bench.central.getProject()->getSectionReliefs().size(), 2u);
}

TEST(SectionRelief, IncrementsLongerThanTheDistanceAreRefusedAndEmptyTheirRow)
{
    IntervalShell shell(*site());
    ReliefBench bench(shell);
    bench.choosePair('A', 'B');
    bench.typeAll({QStringLiteral("10"), QStringLiteral("1")});
    EXPECT_EQ(bench.type(QStringLiteral("15,5")).toStdWString(), kIncrementsTooLongMessage);
    EXPECT_EQ(bench.rows(), (std::vector<TextRow>{{L"10.0", L"1.0"}, {L"", L""}}));
    bench.typeAll({QStringLiteral("15"), QStringLiteral("2")}); // 25 reaches the distance exactly
    EXPECT_EQ(bench.rows()[1], (TextRow{L"15.0", L"2.0"}));

    // The model reports the refused edit as a failure.
    QAbstractItemModel* model = bench.page->getReliefTable()->model();
    bool accepted = true;
    answerMessages(
        [&] { accepted = model->setData(model->index(0, 0), QStringLiteral("11"), Qt::EditRole); });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(bench.rows()[0], (TextRow{L"", L""}));

    // Choosing again stores the complete row; Return after the last row's mark adds a row only
    // when that row has its increment.
    bench.escape();
    bench.relief.setFirstExcavation(L"A");
    EXPECT_EQ(bench.stored(L"A", L"B"), (ReliefSteps{{L"15.0", L"2.0"}}));
    ASSERT_EQ(bench.rows().size(), 1u);
    KVTable* table = bench.page->getReliefTable();
    const auto returnAt = [&](int row) {
        bench.escape();
        table->setCurrentIndex(model->index(row, 1));
        return answerMessages([&] { EXPECT_TRUE(test::key(table, Qt::Key_Return)); });
    };
    EXPECT_TRUE(returnAt(0).isEmpty());
    EXPECT_EQ(bench.rows().size(), 2u);
    EXPECT_EQ(returnAt(1).toStdWString(), kIncrementRequiredMessage);
    EXPECT_EQ(bench.rows().size(), 2u);

    // An excavation paired with itself has no distance: any increment is too long.
    bench.choose(bench.second, 'A');
    EXPECT_EQ(bench.distance(), QStringLiteral("0.0"));
    EXPECT_EQ(bench.rows(), (std::vector<TextRow>{{L"", L""}}));
    table->setCurrentIndex(model->index(0, 0));
    EXPECT_TRUE(test::key(table, Qt::Key_F2));
    EXPECT_EQ(bench.type(QStringLiteral("1")).toStdWString(), kIncrementsTooLongMessage);
    EXPECT_EQ(bench.rows(), (std::vector<TextRow>{{L"", L""}}));
}

TEST(SectionRelief, TypedNumbersAreNormalisedAndTheEditorTakesEightDigitsAndTwoDecimals)
{
    IntervalShell shell(*site());
    ReliefBench bench(shell);
    bench.choosePair('A', 'C');
    const std::pair<QString, std::wstring> cases[] = {
        {QStringLiteral("5"), L"5.0"},      {QStringLiteral(",5"), L"0.5"},
        {QStringLiteral("3,25"), L"3.25"},  {QStringLiteral("123456789"), L"12345678.0"},
        {QStringLiteral("1.234"), L"1.23"},
    };
    for (const auto& [typed, expected] : cases) {
        // Marks take any number; the increment of the first row stays within the distance.
        bench.relief.setSecondExcavation(L"C");
        bench.typeAll({QStringLiteral("1"), typed});
        EXPECT_EQ(bench.rows()[0][SectionReliefController::kMarkColumn], expected) << typed.toStdString();
    }
}

TEST(SectionRelief, UndoPutsBackTheEditedRowOnlyAndTheProjectSeesRowsWhenTheyAreStored)
{
    IntervalShell shell(*site());
    ReliefBench bench(shell);
    bench.choosePair('A', 'C');
    bench.typeAll({QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("5"), QStringLiteral("7")});
    bench.escape();
    ASSERT_EQ(bench.rows()[0], bench.rows()[1]);

    // The second of two equal rows is edited; undo and redo touch that row alone.
    QAbstractItemModel* model = bench.page->getReliefTable()->model();
    bench.page->getReliefTable()->setCurrentIndex(model->index(1, 1));
    ASSERT_TRUE(model->setData(model->index(1, 1), QStringLiteral("8"), Qt::EditRole));
    EXPECT_EQ(bench.rows()[1], (TextRow{L"5.0", L"8.0"}));
    EXPECT_TRUE(bench.stored(L"A", L"C").empty());
    shell.undo();
    EXPECT_EQ(bench.rows(), (std::vector<TextRow>{{L"5.0", L"7.0"}, {L"5.0", L"7.0"}, {L"", L""}}));
    shell.redo();
    EXPECT_EQ(bench.rows()[0], (TextRow{L"5.0", L"7.0"}));
    EXPECT_EQ(bench.rows()[1], (TextRow{L"5.0", L"8.0"}));

    // Another pair has its own history: its undo leaves these rows alone.
    bench.relief.saveRelief();
    EXPECT_EQ(bench.stored(L"A", L"C"), (ReliefSteps{{L"5.0", L"7.0"}, {L"5.0", L"8.0"}}));
    bench.choose(bench.second, 'B');
    shell.undo();
    bench.choose(bench.second, 'C');
    EXPECT_EQ(bench.rows()[1], (TextRow{L"5.0", L"8.0"}));

    // A table whose rows are all refused keeps the stored relief as it was.
    bench.escape();
    answerMessages([&] { model->setData(model->index(0, 0), QStringLiteral("29"), Qt::EditRole); });
    answerMessages([&] { model->setData(model->index(1, 0), QStringLiteral("31"), Qt::EditRole); });
    EXPECT_EQ(bench.rows(), (std::vector<TextRow>{{L"", L""}, {L"", L""}}));
    bench.relief.saveRelief();
    EXPECT_EQ(bench.stored(L"A", L"C"), (ReliefSteps{{L"5.0", L"7.0"}, {L"5.0", L"8.0"}}));
}

} // namespace
} // namespace kv::test
