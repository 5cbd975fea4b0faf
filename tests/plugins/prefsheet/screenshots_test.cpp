// Pictures of every page, for looking at by eye: build/screenshots/prefsheet/.

#include "dialog_fixture.h"

#include "model/project/db_project.h"
#include "support/layout_checks.h"

#include <QDir>
#include <QListView>

namespace kv {
namespace {

TEST_F(DialogTest, EveryPageIsPictured)
{
    ProjectHolder holder;
    holder.project->addProbeCalibration(newRig(L"ТЕСТ-K2"));
    holder.project->addProbeCalibration(newRig(L"Пика-15"));
    controller_.project = holder.project.get();
    // The widest texts the small fields hold.
    settings_->set(kCrosshairSizeSectionEditor, 100);
    settings_->set(kIsSetTimer, true);
    settings_->set(kTimer, 60);
    openDialog();

    const QString folder = QApplication::applicationDirPath() + "/../screenshots/prefsheet";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int index = 0; index < tabs()->count(); ++index) {
        showPage(index);
        QTest::qWait(50);
        const QString name = QString("%1/page-%2.png").arg(folder).arg(index, 2, 10, QChar('0'));
        EXPECT_TRUE(dialog_->grab().save(name)) << name.toStdString();
        test::expectNothingCutOff(tabs()->widget(index));
        test::expectNoOverlap(tabs()->widget(index));
    }

    // The rig editor with a rig chosen, and the page without a project.
    auto* rigs = showPage(9)->findChild<QListView*>();
    ASSERT_NE(rigs, nullptr);
    rigs->setCurrentIndex(rigs->model()->index(1, 0));
    QTest::qWait(50);
    EXPECT_TRUE(dialog_->grab().save(folder + "/page-09-rig-chosen.png"));
    test::expectNothingCutOff(tabs()->widget(9));
    controller_.project = nullptr;
    openDialog();
    showPage(9);
    QTest::qWait(50);
    EXPECT_TRUE(dialog_->grab().save(folder + "/page-09-no-project.png"));
    test::expectNothingCutOff(dialog_);
}

} // namespace
} // namespace kv
