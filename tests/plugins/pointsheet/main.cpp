#include <gtest/gtest.h>

#include "resources/resources.h"

#include <QApplication>

// The module's widgets need an application object; the tests run under a virtual display.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The module takes its pictures from the program's bundle, which the main program holds.
    kv::registerResources();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
