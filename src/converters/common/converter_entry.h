#pragma once

#include "base/mexception.h"

#include <QString>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace kv {

// The run of a converter: it reads the older file at the path of its command line and replaces
// it with a new file, whole, or leaves it as it was. Its callers read exit code 1 as a finished
// conversion and 0 as a failure.

/// The texts a converter shows.
struct ConverterTexts
{
    std::wstring title;
    /// Shown when the reader delivers nothing.
    std::wstring readFailed;
    /// Shown for a failure that carries no text of its own, and for a failed write.
    std::wstring convertFailed;
};

/// The texts of the project converter.
const ConverterTexts& projectConverterTexts();

/// Tells the user one message.
using MessageSink = std::function<void(const std::wstring& message)>;
/// Writes the whole new file.
using NewFileWriter = std::function<void(std::ostream& out)>;
/// Reads the older file at `path` into the writer of its new file; none when it is no file the
/// converter reads, after telling `report` why when there is more to say than `readFailed`.
/// A KVException is shown, then `readFailed`.
using OldFileReader =
    std::function<std::optional<NewFileWriter>(const QString& path, const MessageSink& report)>;

/// Ends a conversion with its own message alone, without the `readFailed` that follows a KVException.
class ConversionStopped : public MException
{
public:
    using MException::MException;
};

/// The path of the command line: the first argument after its leading "-", with one closing
/// double quote removed, in the system's encoding. None when there is no such argument or
/// nothing follows the "-".
std::optional<QString> pathFromArguments(int argc, const char* const* argv);

/// True when a display is there to show a message box on.
bool displayAvailable();

/// Writes each message to standard error and, when a display is available, shows it in a
/// message box with the title and the error icon as well.
MessageSink standardMessageSink(const std::wstring& title);

/// The whole run: the exit code is 1 only when a complete new file replaced the old one.
int runConverter(int argc, const char* const* argv, const ConverterTexts& texts, const OldFileReader& read,
                 const MessageSink& report);

} // namespace kv
