/*
 * Sends an event to an object whose handler throws and checks what the running application appends
 * to its log file. Each check compares only the bytes gained by one throw, so entries left by
 * earlier runs do not matter. The log setting is tried off, on, then off again, in that order,
 * because the log opens once per process.
 */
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

/// What the log gained while the event handler threw.
QByteArray logAfter(std::function<void()> raise)
{
    QFile log(KVApplication::logFilePath());
    // Must be read before the event is sent; a missing file counts as size 0.
    const qint64 before = log.size();
    Thrower thrower(std::move(raise));
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &event));
    return log.open(QIODevice::ReadOnly) ? log.readAll().mid(before) : QByteArray();
}

QByteArray entry(const char* text)
{
    const QByteArray bytes(text);
    QByteArray count(4, '\0');
    // Only the first of four length bytes is filled, so the text must stay under 256 bytes:
    // "QObject boom \r\n" gives 15, 0, 0, 0.
    count[0] = char(bytes.size());
    return count + bytes;
}

// The log is opened once, for the whole run of the program.
TEST(ExceptionLog, EscapingExceptionsAreLoggedAndTheProgramGoesOn)
{
    auto* application = static_cast<KVApplication*>(QCoreApplication::instance());
    if (!application->isLogOpen()) {
        QFile::remove(KVApplication::logFilePath());
        testSettings().set(kIsLog, false);
        application->openLog();
        logAfter([] { throw MException(L"ignored"); });
        EXPECT_FALSE(QFile::exists(KVApplication::logFilePath())) << "with the log off nothing is created";
    }

    testSettings().set(kIsLog, true);
    application->openLog();
    EXPECT_EQ(logAfter([] { throw MException(L"Нет проекта"); }), entry("Unknown Unknown \r\n"));
    EXPECT_EQ(logAfter([] { throw std::runtime_error("boom"); }), entry("QObject boom \r\n"));
    EXPECT_EQ(logAfter([] { throw std::runtime_error(""); }), QByteArray())
        << "an empty message is not logged";

    // No openLog() call follows, so the setting alone must stop the writing.
    testSettings().set(kIsLog, false);
    EXPECT_EQ(logAfter([] { throw std::runtime_error("later"); }), QByteArray())
        << "switched off while running";
}

} // namespace
} // namespace kv::test
