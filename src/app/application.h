#pragma once

#include <QApplication>

#include <fstream>
#include <string>

namespace kv {

class ISettings;

/// One entry of the exception log: the receiver's class and the message, each followed by a blank,
/// then CR LF, written as a 32-bit little-endian character count and the text in Windows-1251.
std::string exceptionLogEntry(const std::wstring& className, const std::wstring& message);

/// The application object. An exception that escapes an event handler is caught here: the event is
/// lost, the program goes on, and while the log is on the exception is written to it.
class KVApplication : public QApplication
{
    Q_OBJECT
public:
    KVApplication(int& argc, char** argv, ISettings* settings);
    ~KVApplication() override;

    /// Starts the log anew in the user's data folder when the setting "isLog" is on. Called once,
    /// after the settings are loaded: switching the log on later takes effect at the next start.
    void openLog();
    /// "kelvora19.log" in the user's data folder.
    static QString logFilePath();
    bool isLogOpen() const { return log_.is_open(); }

    bool notify(QObject* receiver, QEvent* event) override;

    /// Logs the exception being handled as notify does when it escapes an event for `receiver`.
    /// Call it only from a catch block.
    static void recordEscaped(const QObject* receiver);

private:
    void log(const std::wstring& className, const std::wstring& message);

    ISettings* settings_;
    std::ofstream log_;
};

/// Runs a handler of the main program's own signals and treats what it throws as an exception that
/// escaped an event: it is logged and the program goes on. The exception does not unwind through
/// Qt's signal code, which is not built for it.
template <class Handler>
void runHandler(const QObject* receiver, Handler&& handler)
{
    try {
        handler();
    } catch (...) {
        KVApplication::recordEscaped(receiver);
    }
}

} // namespace kv
