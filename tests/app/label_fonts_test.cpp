#include "app/main_controller.h"
#include "app/main_window.h"
#include "app/shell_fixture.h"
#include "constants/identity.h"
#include "constants/modules.h"
#include "model/project/db_project.h"
#include "platform/fonts/font_families.h"
#include "support/find_controls.h"
#include "support/shown_glyphs.h"
#include "ui/coded_message.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <clocale>
#include <cstdlib>
#include <set>

namespace kv::test {
namespace {

/// The families that a label set in a named font carries: the named one, or what stands in for it.
std::set<QString> namedFamilies()
{
    std::set<QString> families;
    for (const FontStandIn& row : fontStandIns()) {
        families.insert(row.named);
        families.insert(row.standIn);
    }
    return families;
}

/// What the label paints: the version label draws the product's name and year itself, the others
/// their text.
QString paintedText(const QLabel& label)
{
    return label.inherits("kv::InfoControlVersion") ? kProductName + kBrandYear : label.text();
}

/// A picture of the window to look over, named by the locale it was painted under.
void saveWindow(QWidget& window, const char* what)
{
    const char* locale = std::getenv("LC_ALL");
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
    EXPECT_TRUE(window.grab().save(
        QStringLiteral(KV_SCREENSHOT_DIR "/label_fonts_%1_%2.png")
            .arg(QString::fromLatin1(what), QString::fromLatin1(locale ? locale : "default"))));
}

// Run by CTest once under each of the C, English and Russian locales, for the font matcher
// answers a missing family differently in each.
TEST(LabelFonts, EveryLabelInANamedFontShowsEachOfItsCharacters)
{
    if (const char* wanted = std::getenv("LC_ALL")) {
        ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), wanted) << "the locale is not installed";
    }
    ShellFixture shell;
    ASSERT_TRUE(shell.started());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell.window()));
    MainController& main = shell.main();
    // The project list first, whose path label is set in a named font too.
    main.showModule(KV_Modes::Projects);
    QApplication::processEvents();
    saveWindow(*shell.window(), "projects");
    EXPECT_TRUE(chooseAction(main.action(MenuEntry::NewProject)));
    ASSERT_NE(main.getProject(), nullptr);
    main.getProject()->addPoint(L"С-1", PointEntry{ExcavationKind::Borehole, {}});
    main.showModule(KV_Modes::Lithology);
    QApplication::processEvents();
    saveWindow(*shell.window(), "lithology");
    main.showModule(KV_Modes::Section);
    QApplication::processEvents();
    saveWindow(*shell.window(), "section");

    const std::set<QString> families = namedFamilies();
    QStringList checked;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (!label || !label->testAttribute(Qt::WA_SetFont) || !families.count(label->font().family()))
            continue;
        const QString text = paintedText(*label);
        EXPECT_EQ(unshownCharacters(label->font(), text), QString())
            << text.toStdString() << " in " << QFontInfo(label->font()).family().toStdString();
        checked += text;
    }
    const QString all = checked.join('\n');
    for (const char* expected :
         {"Kelvora2019", ".KVR", "Используйте клавишу", "Плановое расположение", "Формирование разрезов:"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << " was not checked";
}

} // namespace
} // namespace kv::test
