#include <gtest/gtest.h>

#include <QApplication>

// The module's widgets need an application object; the tests run under a virtual display.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
