// Pictures of every page, for looking at by eye: build/screenshots/prefsheet/.

#include "dialog_fixture.h"

#include "model/project/db_project.h"

#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace kv {
namespace {

/// Every text of the page has the room it asks for.
void expectNoClippedText(QWidget* page)
{
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        auto* label = qobject_cast<QLabel*>(widget);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        const bool hasText = (label && !label->text().isEmpty() && !label->wordWrap()) ||
                             (button && !button->text().isEmpty());
        if (!hasText)
            continue;
        // A push button's own hint asks for more than its text needs.
        const int needed = qobject_cast<QPushButton*>(widget)
                               ? widget->fontMetrics().horizontalAdvance(button->text()) + 8
                               : widget->sizeHint().width();
        EXPECT_GE(widget->width(), needed) << (label ? label->text() : button->text()).toStdString();
    }
}

/// No two controls side by side cover each other.
void expectNoOverlap(QWidget* page)
{
    QList<QWidget*> containers = page->findChildren<QWidget*>();
    containers.prepend(page);
    for (QWidget* container : containers) {
        QList<QWidget*> shown;
        for (QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow())
                shown << child;
        for (int first = 0; first < shown.size(); ++first)
            for (int second = first + 1; second < shown.size(); ++second)
                EXPECT_FALSE(shown[first]->geometry().intersects(shown[second]->geometry()))
                    << shown[first]->metaObject()->className() << " and "
                    << shown[second]->metaObject()->className() << " in "
                    << container->metaObject()->className();
    }
}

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
        expectNoClippedText(tabs()->widget(index));
        expectNoOverlap(tabs()->widget(index));
    }

    // The rig editor with a rig chosen, and the page without a project.
    auto* rigs = showPage(9)->findChild<QListView*>();
    ASSERT_NE(rigs, nullptr);
    rigs->setCurrentIndex(rigs->model()->index(1, 0));
    QTest::qWait(50);
    EXPECT_TRUE(dialog_->grab().save(folder + "/page-09-rig-chosen.png"));
    expectNoClippedText(tabs()->widget(9));
    controller_.project = nullptr;
    openDialog();
    showPage(9);
    QTest::qWait(50);
    EXPECT_TRUE(dialog_->grab().save(folder + "/page-09-no-project.png"));
}

} // namespace
} // namespace kv
