#include "resources/resources.h"
#include "ui/qt_russian_texts.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

/// One application object for every test, with the style, the pictures and the Qt texts of the main
/// program.
class QtEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_prefsheet";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QApplication>(argc, argv);
        QApplication::setStyle(QStringLiteral("Fusion"));
        kv::registerResources();
        kv::installQtRussianTexts();
    }
    void TearDown() override { application_.reset(); }

private:
    std::unique_ptr<QApplication> application_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
