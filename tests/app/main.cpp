#include "app/application.h"
#include "app/shell_fixture.h"
#include "resources/resources.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdlib>
#include <utility>

namespace kv::test {

namespace {

Settings* settingsOfRun = nullptr;

/// Every test starts as when CTest runs it alone: from the settings the run began with, in a home
/// as empty as it was, with no answer to a message box still waiting. What one test left must not
/// decide what the next one sees.
class EachTestAlone : public testing::EmptyTestEventListener
{
public:
    explicit EachTestAlone(QString home) : home_(std::move(home)) {}

    void OnTestStart(const testing::TestInfo&) override { before_ = *settingsOfRun; }
    void OnTestEnd(const testing::TestInfo&) override
    {
        *settingsOfRun = before_;
        for (QObject* answer : qApp->findChildren<QObject*>(kModalAnswerName, Qt::FindDirectChildrenOnly))
            delete answer;
        emptyHome();
    }

private:
    /// Removes what the test left in the home; the program's log stays, which the application keeps
    /// open from the test that opened it to the end of the run.
    void emptyHome() const
    {
        const QString log = QFileInfo(KVApplication::logFilePath()).absoluteFilePath();
        QDirIterator files(home_, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext())
            if (const QString file = files.next(); QFileInfo(file).absoluteFilePath() != log)
                QFile::remove(file);
        QDirIterator folders(home_, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        QStringList empty;
        while (folders.hasNext())
            empty.prepend(folders.next());
        for (const QString& folder : empty) // the deepest first
            QDir().rmdir(folder);
    }

    QString home_;
    Settings before_;
};

} // namespace

Settings& testSettings()
{
    return *settingsOfRun;
}

} // namespace kv::test

// The whole run lives in a temporary home, as on a first start, under a virtual display.
int main(int argc, char** argv)
{
    QTemporaryDir home;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/share")).toLocal8Bit().constData(), 1);
    kv::registerResources();
    kv::Ref<kv::Settings> settings = kv::makeRef<kv::Settings>(QStyleFactory::keys());
    kv::test::settingsOfRun = settings.get();
    kv::KVApplication application(argc, argv, settings.get());
    settings->open();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new kv::test::EachTestAlone(home.path()));
    return RUN_ALL_TESTS();
}
