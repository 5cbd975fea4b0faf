#include "resources/resources.h"

#include <gtest/gtest.h>

#include <QApplication>

// The choosers need an application object and the motif pictures the main program provides; the
// tests run under a virtual display.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    kv::registerResources();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
