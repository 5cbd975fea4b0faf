// Linked into every test program. A modal window that no step of the test answers (a message the
// test did not expect, say) would hold the test in the window's own event loop until CTest's time
// limit, with no word of what the window said. Shown unanswered for two minutes, far longer than
// any answer takes on a loaded machine, it fails the running test with its title and text and is
// closed, so that the test ends.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace {

constexpr std::chrono::seconds kLongestWait{120};

class UnansweredModalGuard : public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        // Only a program with widgets shows modal windows.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        watched_ = nullptr;
        timer_ = new QTimer(qApp);
        timer_->setInterval(1000);
        QObject::connect(timer_, &QTimer::timeout, [this] { look(); });
        timer_->start();
    }

    void OnTestEnd(const testing::TestInfo&) override { delete timer_.data(); }

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        const auto now = std::chrono::steady_clock::now();
        if (modal != watched_) {
            watched_ = modal;
            shownSince_ = now;
            return;
        }
        if (!modal || now - shownSince_ < kLongestWait)
            return;
        const auto* box = qobject_cast<QMessageBox*>(modal);
        ADD_FAILURE() << "the modal window \"" << modal->windowTitle().toStdString() << "\""
                      << (box ? " (\"" + box->text().toStdString() + "\")" : std::string()) << " waited "
                      << kLongestWait.count() << " s for an answer that the test never gave";
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        watched_ = nullptr;
    }

    QPointer<QTimer> timer_;
    QPointer<QWidget> watched_;
    std::chrono::steady_clock::time_point shownSince_;
};

const bool kGuardInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new UnansweredModalGuard);
    return true;
}();

} // namespace
