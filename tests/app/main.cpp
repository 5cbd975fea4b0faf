#include "app/application.h"
#include "app/shell_fixture.h"
#include "resources/resources.h"

#include <gtest/gtest.h>

#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdlib>

namespace kv::test {

namespace {

Settings* settingsOfRun = nullptr;

/// Every test starts from the settings the run began with, as when CTest runs it alone: a setting
/// that one test changed must not decide what the next one sees.
class SettingsOfEachTest : public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo&) override { before_ = *settingsOfRun; }
    void OnTestEnd(const testing::TestInfo&) override { *settingsOfRun = before_; }

private:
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
    testing::UnitTest::GetInstance()->listeners().Append(new kv::test::SettingsOfEachTest);
    return RUN_ALL_TESTS();
}
