// Quitting while the preset tab shows unsaved changes: the real module in the real main window,
// every input through the window system.

#include "model/stores/igk_preset_file.h"
#include "platform/files.h"
#include "plugins/logview/columns/igk_module_fixture.h"
#include "plugins/logview/igk_widget.h"
#include "plugins/logview/presets/igk_preset_controller.h"
#include "plugins/logview/presets/preset_tab_fixture.h"
#include "support/find_controls.h"
#include "support/modal.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <algorithm>

namespace kv::igktest {
using namespace kv::test;
namespace {

QPushButton* buttonOn(QWidget* tab, const QString& text)
{
    for (QPushButton* candidate : tab->findChildren<QPushButton*>())
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}

/// Shows the module's tab `index` by a click on it.
void showTab(IgkModule& module, int index)
{
    QTabBar* bar = module.tabs()->tabBar();
    ASSERT_TRUE(test::clickAt(bar, bar->tabRect(index).center()));
    QCoreApplication::processEvents();
    ASSERT_TRUE(module.tabs()->widget(index)->isVisible());
}

/// Shows the preset tab and creates the preset `name` there, as the user does.
void createPresetOnTab(IgkModule& module, const QString& name)
{
    ASSERT_NO_FATAL_FAILURE(showTab(module, 1));
    QWidget* presetTab = module.tabs()->widget(1);

    QPushButton* create = buttonOn(presetTab, QStringLiteral("Создать"));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(whileModal([&] { test::click(create); }, {answerDialog([&](QDialog* dialog) {
                             auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("presetName"));
                             edit->selectAll();
                             test::type(edit, name);
                         })}),
              1u);
    QCoreApplication::processEvents();
    ASSERT_TRUE(module.widget()->presets()->getSaveAction()->isEnabled());
}

/// Ctrl+Q in the main window, answering the boxes that it shows; how many showed.
std::size_t quitAnswering(IgkModule& module, std::vector<ModalStep> steps)
{
    module.shell().activate();
    return whileModal([&] { test::key(module.shell().window(), Qt::Key_Q, Qt::ControlModifier); },
                      std::move(steps));
}

/// How the module stands when the user quits.
enum class ModuleAtQuit {
    Open,  ///< the module window is still open
    Closed ///< the module window was closed after the edit
};

class PresetQuitting : public ::testing::TestWithParam<ModuleAtQuit>
{};

// The preset store outlives the module but not the program: quitting asks about its unsaved
// changes, also once the module that made them was closed; a failed save keeps the program open
// with the change, and Yes writes it.
TEST_P(PresetQuitting, AsksAboutUnsavedPresetsAndEndsOnlyOnceTheyAreWritten)
{
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    createPresetOnTab(module, QStringLiteral("Моя"));
    const bool closed = GetParam() == ModuleAtQuit::Closed;
    if (closed) {
        module.shell().main().findModuleWindow(KV_Modes::Igk)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(module.shell().main().moduleWidget(KV_Modes::Igk), nullptr);
    }

    // A folder in place of the preset file: the save fails.
    const QString path = userIgkPresetFilePath();
    ASSERT_TRUE(QFile::exists(path));
    const std::string bytes = readFile(path);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    QString question, failure;
    EXPECT_EQ(quitAnswering(module, {answerMessage(&question, QMessageBox::Yes), answerMessage(&failure)}),
              2u);
    EXPECT_EQ(question, QStringLiteral("Сохранить файл настроек?"));
    EXPECT_FALSE(failure.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(module.shell().window()->isVisible()) << "the program ended";
    EXPECT_EQ(module.shell().main().moduleWidget(KV_Modes::Igk) == nullptr, closed);
    if (!closed) {
        EXPECT_TRUE(module.widget()->presets()->getSaveAction()->isEnabled());
    }

    // The file back: Yes writes the new preset, then the project's own question ends the program.
    ASSERT_TRUE(QDir().rmdir(path));
    saveFile(path, bytes);
    QString projectQuestion;
    EXPECT_EQ(quitAnswering(module, {answerMessage(&question, QMessageBox::Yes),
                                     answerMessage(&projectQuestion, QMessageBox::No)}),
              2u);
    EXPECT_EQ(projectQuestion, QStringLiteral("Сохранить текущий проект?"));
    const IgkPresets saved = readSavedPresets();
    EXPECT_TRUE(saved.count(L"Моя")) << "the new preset was not written";
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetQuitting, ::testing::Values(ModuleAtQuit::Open, ModuleAtQuit::Closed),
                         [](const ::testing::TestParamInfo<ModuleAtQuit>& info) {
                             return info.param == ModuleAtQuit::Open ? std::string("ModuleOpen")
                                                                     : std::string("ModuleClosed");
                         });

// Changes kept in the store while the module was closed still wait for their save when it is
// opened again: its save action offers them, and writing them leaves nothing to ask about.
TEST(PresetReopening, OffersTheChangesKeptWhileTheModuleWasClosed)
{
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    createPresetOnTab(module, QStringLiteral("Моя"));
    module.shell().main().findModuleWindow(KV_Modes::Igk)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(module.shell().main().moduleWidget(KV_Modes::Igk), nullptr);

    ASSERT_TRUE(test::chooseAction(module.shell().main().action(MenuEntry::Igk)));
    QTest::qWait(50); // the module window takes its place
    // The module's classes are compiled into the test too, so its widget is told by its class name.
    KVWidget* widget = module.shell().main().moduleWidget(KV_Modes::Igk);
    ASSERT_TRUE(widget && widget->inherits("kv::IgkWidget"));
    auto* reopened = static_cast<IgkWidget*>(widget);
    auto* tabs = reopened->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(test::clickAt(tabs->tabBar(), tabs->tabBar()->tabRect(1).center()));
    QCoreApplication::processEvents();
    QAction* save = reopened->presets()->getSaveAction();
    EXPECT_TRUE(save->isEnabled());
    QWidget* saveButton = nullptr;
    for (QToolBar* bar : tabs->widget(1)->findChildren<QToolBar*>())
        if (QWidget* candidate = bar->widgetForAction(save))
            saveButton = candidate;
    ASSERT_NE(saveButton, nullptr);
    EXPECT_TRUE(test::click(saveButton));
    QCoreApplication::processEvents();
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(readSavedPresets().count(L"Моя"));
    QString projectQuestion;
    EXPECT_EQ(quitAnswering(module, {answerMessage(&projectQuestion, QMessageBox::No)}), 1u);
    EXPECT_EQ(projectQuestion, QStringLiteral("Сохранить текущий проект?")) << "asked about saved presets";
}

/// Edits that the store keeps at once but for which the save action is not offered.
enum class QuietEdit {
    UntickHead,         ///< "Сведения о воде" unticked in the columns of the preset tab
    UncheckActivePreset ///< the active preset unchecked in the list of the column tab
};

/// The list that shows the edit, its tab shown first.
QListView* listOfEdit(IgkModule& module, QuietEdit edit)
{
    if (edit == QuietEdit::UncheckActivePreset)
        return module.presetList();
    showTab(module, 1);
    return module.tabs()->widget(1)->findChild<QListView*>(QStringLiteral("presetColumns"));
}

/// Makes the edit by a click on a check box, as the user does.
void makeQuietEdit(IgkModule& module, QuietEdit edit)
{
    QListView* list = listOfEdit(module, edit);
    ASSERT_NE(list, nullptr);
    int row = 0;
    if (edit == QuietEdit::UntickHead)
        row = int(IgkModule::rows(list).indexOf(QStringLiteral("+Сведения о воде")));
    ASSERT_GE(row, 0) << IgkModule::rows(list).join(", ").toStdString();
    module.clickCheckBox(list, row);
}

struct QuietEditAtQuit
{
    QuietEdit edit;
    QMessageBox::StandardButton answer;
};

class PresetQuietEdits : public ::testing::TestWithParam<QuietEditAtQuit>
{};

// Ticking heads and choosing the active preset do not offer the save, but what the store holds
// and the file does not is never lost without the question: Cancel stays with the edit, Yes
// writes it for the next start, No drops it.
TEST_P(PresetQuietEdits, AreAskedAboutAtQuittingAndOnlyYesKeepsThem)
{
    const auto [edit, answer] = GetParam();
    QStringList original, edited;
    {
        IgkModule module(*makeSite());
        ASSERT_TRUE(module.opened());
        original = IgkModule::rows(listOfEdit(module, edit));
        ASSERT_NO_FATAL_FAILURE(makeQuietEdit(module, edit));
        edited = IgkModule::rows(listOfEdit(module, edit));
        ASSERT_NE(edited, original);
        EXPECT_FALSE(module.widget()->presets()->getSaveAction()->isEnabled()) << "the save was offered";

        QString question;
        EXPECT_EQ(quitAnswering(module, {answerMessage(&question, QMessageBox::Cancel)}), 1u);
        EXPECT_EQ(question, QStringLiteral("Сохранить файл настроек?"));
        QCoreApplication::processEvents();
        ASSERT_TRUE(module.shell().window()->isVisible()) << "Cancel ended the program";
        EXPECT_EQ(IgkModule::rows(listOfEdit(module, edit)), edited);

        question.clear();
        QString projectQuestion;
        EXPECT_EQ(quitAnswering(module, {answerMessage(&question, answer),
                                         answerMessage(&projectQuestion, QMessageBox::No)}),
                  2u);
        EXPECT_EQ(question, QStringLiteral("Сохранить файл настроек?"));
        EXPECT_EQ(projectQuestion, QStringLiteral("Сохранить текущий проект?"));
    }

    IgkModule restarted(*makeSite());
    ASSERT_TRUE(restarted.opened());
    EXPECT_EQ(IgkModule::rows(listOfEdit(restarted, edit)), answer == QMessageBox::Yes ? edited : original);
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetQuietEdits,
                         ::testing::Values(QuietEditAtQuit{QuietEdit::UntickHead, QMessageBox::Yes},
                                           QuietEditAtQuit{QuietEdit::UntickHead, QMessageBox::No},
                                           QuietEditAtQuit{QuietEdit::UncheckActivePreset, QMessageBox::Yes}),
                         [](const ::testing::TestParamInfo<QuietEditAtQuit>& info) {
                             return std::string(info.param.edit == QuietEdit::UntickHead
                                                    ? "UntickedHead"
                                                    : "UncheckedPreset") +
                                    (info.param.answer == QMessageBox::Yes ? "Yes" : "No");
                         });

} // namespace
} // namespace kv::igktest
