// Quitting while the preset tab shows unsaved changes: the real module in the real main window,
// every input through the window system.

#include "model/stores/igk_preset_file.h"
#include "platform/files.h"
#include "plugins/logview/columns/igk_module_fixture.h"
#include "plugins/logview/igk_widget.h"
#include "plugins/logview/presets/igk_preset_controller.h"
#include "plugins/logview/presets/preset_tab_fixture.h"
#include "support/modal.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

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

// The preset store outlives the module but not the program: quitting asks about what the tab shows
// as unsaved, a failed save keeps the program open with the change, and Yes writes it.
TEST(PresetQuitting, AsksAboutUnsavedPresetsAndEndsOnlyOnceTheyAreWritten)
{
    IgkModule module(*makeSite());
    ASSERT_TRUE(module.opened());
    QTabBar* bar = module.tabs()->tabBar();
    ASSERT_TRUE(test::clickAt(bar, bar->tabRect(1).center()));
    QCoreApplication::processEvents();
    QWidget* presetTab = module.tabs()->widget(1);
    ASSERT_TRUE(presetTab->isVisible());

    QPushButton* create = buttonOn(presetTab, QStringLiteral("Создать"));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(whileModal([&] { test::click(create); }, {answerDialog([](QDialog* dialog) {
                             auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("presetName"));
                             edit->selectAll();
                             test::type(edit, QStringLiteral("Моя"));
                         })}),
              1u);
    QCoreApplication::processEvents();
    ASSERT_TRUE(module.widget()->presets()->getSaveAction()->isEnabled());

    // A folder in place of the preset file: the save fails.
    const QString path = userIgkPresetFilePath();
    ASSERT_TRUE(QFile::exists(path));
    const std::string bytes = readFile(path);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    QString question, failure;
    module.shell().activate();
    EXPECT_EQ(whileModal([&] { test::key(module.shell().window(), Qt::Key_Q, Qt::ControlModifier); },
                         {answerMessage(&question, QMessageBox::Yes), answerMessage(&failure)}),
              2u);
    EXPECT_EQ(question, QStringLiteral("Сохранить файл настроек?"));
    EXPECT_FALSE(failure.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(module.shell().window()->isVisible()) << "the program ended";
    ASSERT_NE(module.shell().main().moduleWidget(KV_Modes::Igk), nullptr);
    EXPECT_TRUE(module.widget()->presets()->getSaveAction()->isEnabled());

    // The file back: Yes writes the new preset, then the project's own question ends the program.
    ASSERT_TRUE(QDir().rmdir(path));
    saveFile(path, bytes);
    QString projectQuestion;
    module.shell().activate();
    EXPECT_EQ(whileModal([&] { test::key(module.shell().window(), Qt::Key_Q, Qt::ControlModifier); },
                         {answerMessage(&question, QMessageBox::Yes),
                          answerMessage(&projectQuestion, QMessageBox::No)}),
              2u);
    EXPECT_EQ(projectQuestion, QStringLiteral("Сохранить текущий проект?"));
    const IgkPresets saved = readSavedPresets();
    EXPECT_TRUE(saved.count(L"Моя")) << "the new preset was not written";
}

} // namespace
} // namespace kv::igktest
