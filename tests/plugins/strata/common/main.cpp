#include <gtest/gtest.h>

#include "resources/resources.h"
#include "ui/qt_russian_texts.h"

#include <QApplication>

// The shared parts of the stratigraphic modules need an application object; the tests run under a
// virtual display.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The module takes its pictures from the program's bundle, which the main program holds.
    kv::registerResources();
    // Qt's own button texts in Russian, as the main program gives them to its modules.
    kv::installQtRussianTexts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
