#include "app/application.h"
#include "app/shell_fixture.h"
#include "base/mexception.h"
#include "constants/settings_keys.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <stdexcept>

namespace kv::test {
namespace {

/// Throws what it was given from its event handler.
class Thrower : public QObject
{
public:
    explicit Thrower(std::function<void()> raise) : raise_(std::move(raise)) {}

protected:
    void customEvent(QEvent*) override { raise_(); }

private:
    std::function<void()> raise_;
};

QByteArray logAfter(std::function<void()> raise)
{
    Thrower thrower(std::move(raise));
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &event));
    QFile log(KVApplication::logFilePath());
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

QByteArray entry(const char* text)
{
    const QByteArray bytes(text);
    QByteArray count(4, '\0');
    count[0] = char(bytes.size());
    return count + bytes;
}

// The log is opened once, for the whole run of the program; the entries follow one another.
TEST(ExceptionLog, EscapingExceptionsAreLoggedAndTheProgramGoesOn)
{
    QFile::remove(KVApplication::logFilePath());
    auto* application = static_cast<KVApplication*>(QCoreApplication::instance());
    testSettings().set(kIsLog, false);
    application->openLog();
    logAfter([] { throw MException(L"ignored"); });
    EXPECT_FALSE(QFile::exists(KVApplication::logFilePath())) << "with the log off nothing is created";

    testSettings().set(kIsLog, true);
    application->openLog();
    EXPECT_EQ(logAfter([] { throw MException(L"Нет проекта"); }), entry("Unknown Unknown \r\n"));
    const QByteArray standard = entry("Unknown Unknown \r\n") + entry("QObject boom \r\n");
    EXPECT_EQ(logAfter([] { throw std::runtime_error("boom"); }), standard);
    EXPECT_EQ(logAfter([] { throw std::runtime_error(""); }), standard) << "an empty message is not logged";

    testSettings().set(kIsLog, false);
    EXPECT_EQ(logAfter([] { throw std::runtime_error("later"); }), standard) << "switched off while running";
}

} // namespace
} // namespace kv::test
