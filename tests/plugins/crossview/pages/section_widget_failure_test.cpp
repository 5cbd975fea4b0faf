// The section module over a section editor whose factory fails: the failure is shown once, the mode
// page that needed the editor is not built, and what was made of the module before it stays safe to
// notify, refresh and close.

#include "base/mexception.h"
#include "model/host/icreate_widget.h"
#include "plugins/crossview/modes/section_mode_fixture.h"
#include "plugins/crossview/section_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>

#include <memory>

namespace kv::test {
namespace {

/// A factory whose section editor fails to build.
class FailingEditorFactory : public ICreateWidget
{
public:
    QWidget* createWidget(const KV_Modes& mode) override
    {
        if (mode == KV_Modes::SectionEditor)
            throw MException(L"Редактор не создан");
        return nullptr;
    }
};

TEST(SectionWidgetFailure, AnEditorThatFailsIsShownAndLeavesNoControllerOnAPageThatIsGone)
{
    IntervalShell shell(
        *makeSite({{L"1", ExcavationKind::Borehole, 10, 10}, {L"2", ExcavationKind::Borehole, 30, 10}}));
    FailingEditorFactory factory;
    KelvoraController& controller = shell.fixture().controller();
    std::unique_ptr<SectionWidget> widget;
    const QStringList messages = messagesDuring([&] {
        widget = std::make_unique<SectionWidget>(KV_Modes::Section, &controller, &factory);
        widget->show();
        QApplication::processEvents();
    });
    EXPECT_EQ(messages, QStringList{QStringLiteral("Редактор не создан")});
    auto* modes = widget->findChild<QTabWidget*>(QStringLiteral("sectionModes"));
    ASSERT_TRUE(modes);
    EXPECT_EQ(modes->count(), 0) << "the page that needed the editor is not built";

    // The controllers were given no widget of the page that failed, so the host's notifications
    // and the module's closing reach nothing that is gone.
    controller.notify();
    widget->update();
    QApplication::processEvents();
    widget.reset();
    controller.notify();
}

} // namespace
} // namespace kv::test
