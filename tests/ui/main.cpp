#include "resources/resources.h"
#include "ui/qt_russian_texts.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>

// The widgets need an application object; the tests run under a virtual display.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    kv::registerResources(); // the pictures the dialogs show, as the main program provides them
    kv::installQtRussianTexts();
    // So that signal spies can hold the arguments of a model's layout signals.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
