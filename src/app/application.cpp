/*
 * Keeps the program running when an event handler throws, and logs the exception. notify hands
 * whatever escapes Qt's delivery to recordEscaped, which finds the application object, rethrows to
 * learn the type and passes class and message to log. Nothing is written until openLog has opened
 * the stream.
 */
#include "app/application.h"

#include "constants/modules.h"
#include "constants/settings_keys.h"
#include "model/host/isettings.h"
#include "platform/binary.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <QDir>

#include <exception>
#include <sstream>

namespace kv {

std::string exceptionLogEntry(const std::wstring& className, const std::wstring& message)
{
    std::ostringstream entry;
    writeSizedString(entry, className + L" " + message + L" " + kLineBreak);
    return entry.str();
}

KVApplication::KVApplication(int& argc, char** argv, ISettings* settings)
    : QApplication(argc, argv), settings_(settings)
{}

KVApplication::~KVApplication()
{
    if (log_.is_open())
        log_.close();
}

QString KVApplication::logFilePath()
{
    return dataHome() + QLatin1Char('/') + QString::fromStdWString(kLogFileName);
}

void KVApplication::openLog()
{
    if (!settings_ || !settings_->get(kIsLog) || log_.is_open())
        return;
    QDir().mkpath(dataHome());
    // Binary mode keeps the CR LF and the counted text from being altered on writing; trunc drops
    // the previous run's entries.
    log_.open(QFile::encodeName(logFilePath()).toStdString(),
              std::ios::out | std::ios::trunc | std::ios::binary);
}

bool KVApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        recordEscaped(receiver);
    }
    return false;
}

void KVApplication::recordEscaped(const QObject* receiver)
{
    auto* application = qobject_cast<KVApplication*>(QCoreApplication::instance());
    try {
        // Rethrows the exception in flight to sort it by type; with none being handled this would
        // end the program.
        throw;
    } catch (const std::exception& error) {
        const char* className = receiver ? receiver->metaObject()->className() : "";
        if (application)
            application->log(fromNarrowString(className), fromNarrowString(error.what()));
    } catch (...) {
        if (application)
            application->log(kUnknownText, kUnknownText);
    }
}

void KVApplication::log(const std::wstring& className, const std::wstring& message)
{
    // The stream is tested before settings_ is used: it can be open only if openLog found
    // settings.
    if (className.empty() || message.empty() || !log_.is_open() || !settings_->get(kIsLog))
        return;
    log_ << exceptionLogEntry(className, message);
    log_.flush();
}

} // namespace kv
