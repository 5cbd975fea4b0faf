#include "resources/resources.h"
#include "ui/index_font.h"
#include "ui/qt_russian_texts.h"

#include <gtest/gtest.h>

#include <QApplication>

// The editor needs an application object and the index font the main program registers at start.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    kv::registerResources();
    kv::installQtRussianTexts();
    if (!kv::registerIndexFont()) {
        fprintf(stderr, "The index font is missing beside the test program\n");
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
