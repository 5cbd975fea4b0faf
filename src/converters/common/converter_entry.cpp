#include "converters/common/converter_entry.h"

#include "constants/old_format.h"
#include "converters/common/kv_exception.h"
#include "converters/common/old_storage.h"
#include "platform/files.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <exception>
#include <iostream>

namespace kv {

const ConverterTexts& projectConverterTexts()
{
    static const ConverterTexts texts{kProjectConverterTitle, kOldProjectReadError, kOldProjectConvertError};
    return texts;
}

namespace {

void showMessageBox(const std::wstring& title, const std::wstring& message)
{
    static int argc = 1;
    static char name[] = "converter";
    static char* argv[] = {name, nullptr};
    // Never destroyed: run among the exit handlers, after Qt's own, its destructor would crash
    // the program and replace its exit code.
    if (!QApplication::instance())
        static_cast<void>(new QApplication(argc, argv));
    QMessageBox box(QMessageBox::Critical, QString::fromStdWString(title), QString::fromStdWString(message));
    box.exec();
}

/// Reads the older file; none after any failure, which is then told.
std::optional<NewFileWriter> readOldFile(const QString& path, const ConverterTexts& texts,
                                         const OldFileReader& read, const MessageSink& report)
{
    try {
        if (auto writer = read(path, report))
            return writer;
    } catch (const ConversionStopped& stop) {
        report(stop.getMessage());
        return std::nullopt;
    } catch (const KVException& failure) {
        if (!failure.getMessage().empty())
            report(failure.getMessage());
    } catch (...) {
        report(texts.convertFailed);
        return std::nullopt;
    }
    report(texts.readFailed);
    return std::nullopt;
}

/// Tells the user, in one message, what the conversion left out that only standard error named.
void tellLeftOut(const MessageSink& report)
{
    const std::vector<std::wstring> notes = takeUserNotes();
    if (notes.empty())
        return;
    std::wstring message = kOldDataNotConvertedNote;
    for (const std::wstring& note : notes)
        message += L"\n" + note;
    report(message);
}

} // namespace

std::optional<QString> pathFromArguments(int argc, const char* const* argv)
{
    if (argc < 2 || argv[1][0] != '-')
        return std::nullopt;
    QByteArray path(argv[1] + 1);
    if (path.endsWith('"'))
        path.chop(1);
    if (path.isEmpty())
        return std::nullopt;
    return QFile::decodeName(path);
}

bool displayAvailable()
{
    // A display named in the environment that is not there would end the program inside the
    // window system's start, so a local display counts only when its socket exists.
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!wayland.isEmpty())
        return QFileInfo::exists(QFile::decodeName(
            wayland.startsWith('/') ? wayland : qgetenv("XDG_RUNTIME_DIR") + '/' + wayland));
    const QByteArray x11 = qgetenv("DISPLAY");
    if (x11.isEmpty())
        return false;
    if (!x11.startsWith(':'))
        return true; // a display on another host
    const QByteArray number = x11.mid(1).split('.').front();
    return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + QString::fromLatin1(number));
}

MessageSink standardMessageSink(const std::wstring& title)
{
    return [title](const std::wstring& message) {
        std::cerr << QString::fromStdWString(message).toUtf8().constData() << std::endl;
        if (displayAvailable())
            showMessageBox(title, message);
    };
}

int runConverter(int argc, const char* const* argv, const ConverterTexts& texts, const OldFileReader& read,
                 const MessageSink& report)
{
    const auto path = pathFromArguments(argc, argv);
    if (!path)
        return 0;
    takeUserNotes(); // nothing of an earlier run in this process
    const auto writer = readOldFile(*path, texts, read, report);
    if (!writer)
        return 0;
    try {
        saveFileWith(*path, *writer);
    } catch (const KVException& failure) {
        report(failure.getMessage().empty() ? texts.convertFailed : failure.getMessage());
        return 0;
    } catch (...) {
        report(texts.convertFailed);
        return 0;
    }
    tellLeftOut(report);
    return 1;
}

} // namespace kv
