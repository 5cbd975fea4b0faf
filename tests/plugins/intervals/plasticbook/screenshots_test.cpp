#include "consistency_fixture.h"

#include "app/main_window.h"
#include "support/layout_checks.h"

#include <QComboBox>

namespace kv::test {
namespace {

// Pictures for looking over by eye, in the build folder's "screenshots": the module on the small
// site with a marked row, and one of its warnings.
TEST_F(ConsistencyModule, Screenshots)
{
    press(Qt::Key_Escape);
    click(1, 0);
    press(Qt::Key_Space);
    saveScreenshot(shell.fixture().window(), QStringLiteral("consistency_module"));
    expectTextsFit(widget());
    expectColumnsFit(widget());
    press(Qt::Key_Space);
    doubleClick(0, 1);
    ASSERT_NE(qobject_cast<QComboBox*>(openEditor()), nullptr);
    saveScreenshot(shell.fixture().window(), QStringLiteral("consistency_state_editor"));
    whileModal([&] { choosePoint(QStringLiteral("3")); }, {[](QWidget* box) {
                   saveScreenshot(box, QStringLiteral("consistency_point_without_layers"));
                   return false;
               }});
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("Нет данных литологии для точки: 3")});
}

} // namespace
} // namespace kv::test
