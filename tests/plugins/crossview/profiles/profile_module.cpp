#include "plugins/crossview/profiles/profile_module.h"

#include "app/main_window.h"
#include "app/menu_state.h"
#include "app/session/project_session.h"
#include "plugins/crossview/modes/section_mode_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

namespace kv::test {

ProfileModule::ProfileModule(const DBProject& project) : shell_(project)
{
    openModule();
}

void ProfileModule::openModule()
{
    main().action(MenuEntry::Section)->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(shell_.fixture().window()));
    QTest::qWait(50); // the module window takes its place
    widget_ = main().moduleWidget(KV_Modes::Section);
    modes_ = widget_ ? widget_->findChild<QTabWidget*>(QStringLiteral("sectionModes")) : nullptr;
    cursor_ = widget_ ? std::make_unique<CanvasCursor>(widget_) : nullptr;
}

QWidget* ProfileModule::tab(KV_Modes mode) const
{
    // The module's classes have their own meta-objects: the tab is known by its caption.
    const QString caption = mode == KV_Modes::CrossProfile ? QStringLiteral("Поперечный профиль")
                                                           : QStringLiteral("Продольный профиль");
    for (int i = 0; modes_ && i < modes_->count(); ++i)
        if (modes_->tabText(i) == caption && modes_->widget(i)->inherits("kv::SectionProfileControl"))
            return modes_->widget(i);
    return nullptr;
}

QWidget* ProfileModule::show(KV_Modes mode)
{
    QWidget* shown = tab(mode);
    if (!shown)
        return nullptr;
    modes_->tabBar()->setCurrentIndex(modes_->indexOf(shown));
    QApplication::processEvents();
    return shown;
}

QOpenGLWidget* ProfileModule::canvas(KV_Modes mode) const
{
    QWidget* page = tab(mode);
    return page ? page->findChild<QOpenGLWidget*>(QStringLiteral("profileCanvas")) : nullptr;
}

QTreeView* ProfileModule::recordList(KV_Modes mode) const
{
    QWidget* page = tab(mode);
    for (QTreeView* view : page ? page->findChildren<QTreeView*>() : QList<QTreeView*>())
        if (view->inherits("kv::ProfileListView"))
            return view;
    return nullptr;
}

QTreeView* ProfileModule::grid(KV_Modes mode) const
{
    QWidget* page = tab(mode);
    return page ? page->findChild<QTreeView*>(QStringLiteral("profileGrid")) : nullptr;
}

QPushButton* ProfileModule::button(KV_Modes mode, const QString& caption) const
{
    QWidget* page = tab(mode);
    for (QPushButton* candidate : page ? page->findChildren<QPushButton*>() : QList<QPushButton*>())
        if (candidate->text() == caption)
            return candidate;
    return nullptr;
}

bool ProfileModule::reopen()
{
    ProjectSession* session = main().session();
    if (!session->saveProject())
        return false;
    const QString saved = session->saveTarget();
    messagesDuring(
        [this] {
            main().action(MenuEntry::CloseProject)->trigger();
            QApplication::processEvents();
        },
        QMessageBox::No);
    if (main().moduleWidget(KV_Modes::Section))
        return false;
    shell_.fixture().workbench().openProject(saved.toStdWString());
    QApplication::processEvents();
    openModule();
    return opened();
}

} // namespace kv::test
