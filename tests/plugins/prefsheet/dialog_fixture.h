#pragma once

#include "host_doubles.h"
#include "model/host/settings.h"
#include "support/modal.h"
#include "support/window_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLibrary>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kv {

/// Clicks a button through its window, as the user does.
inline void press(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    ASSERT_TRUE(test::clickMark(button));
}

/// Runs `answer` on the next modal window above the settings dialog once it is shown, while the
/// caller's action waits for it.
inline void onNextModal(std::function<void(QWidget*)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !modal->inherits("kv::SetupWidget")) {
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

/// The settings dialog of the built plug-in over a settings file in a temporary home.
class DialogTest : public ::testing::Test
{
protected:
    using CreateWidget = QWidget* (*)(IKelvoraController*);

    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home_.path() + "/data").toLocal8Bit());
        settings_->open(home_.filePath(settingsFileName()));
        controller_.settings = settings_.get();
    }

    void TearDown() override { delete dialog_; }

    /// Builds the dialog as the main program does and shows it.
    QDialog* openDialog()
    {
        static const CreateWidget create = resolveCreateWidget();
        delete dialog_;
        dialog_ = qobject_cast<QDialog*>(create(&controller_));
        EXPECT_NE(dialog_, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog_));
        return dialog_;
    }

    QTabWidget* tabs() const { return dialog_->findChild<QTabWidget*>(); }

    QWidget* showPage(int index) const
    {
        tabs()->setCurrentIndex(index);
        QApplication::processEvents();
        return tabs()->widget(index);
    }

    /// The group box of the page titled so; fails the test when there is none.
    QGroupBox* group(int page, const QString& title) const
    {
        for (QGroupBox* box : showPage(page)->findChildren<QGroupBox*>())
            if (box->title() == title)
                return box;
        ADD_FAILURE() << "no group " << title.toStdString() << " on page " << page;
        return nullptr;
    }

    /// The control of that kind in the group, counted in the order the page made them.
    template <class Control>
    Control* control(int page, const QString& title, int index = 0) const
    {
        QGroupBox* box = group(page, title);
        if (!box)
            return nullptr;
        const QList<Control*> found = box->findChildren<Control*>();
        if (index >= found.size()) {
            ADD_FAILURE() << "group " << title.toStdString() << " has no control " << index;
            return nullptr;
        }
        return found.at(index);
    }

    QTemporaryDir home_;
    Ref<Settings> settings_ = makeRef<Settings>();
    TestController controller_;
    QDialog* dialog_ = nullptr;

private:
    static CreateWidget resolveCreateWidget()
    {
        // The plug-in stays loaded for the whole run, as in the main program.
        static QLibrary library(QApplication::applicationDirPath() + "/../bin/prefsheet19.so");
        EXPECT_TRUE(library.load()) << library.errorString().toStdString();
        return reinterpret_cast<CreateWidget>(library.resolve("createWidget"));
    }
};

} // namespace kv
