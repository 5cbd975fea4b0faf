#include "app/application.h"
#include "app/shell_fixture.h"
#include "resources/resources.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdlib>

namespace kv::test {

namespace {

Settings* settingsOfRun = nullptr;

} // namespace

Settings& testSettings()
{
    return *settingsOfRun;
}

} // namespace kv::test

// The whole run lives in a temporary home, as on a first start, under a virtual display: the module
// runs in the real main window.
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
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
