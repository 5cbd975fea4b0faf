#include "resources/resources.h"

#include <gtest/gtest.h>

#include <QApplication>

// Pixmaps and widgets need an application object; the tests run under a virtual display.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    kv::registerResources(); // the motifs of the hatches, as the main program provides them
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
