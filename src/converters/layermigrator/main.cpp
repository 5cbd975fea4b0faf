#include "constants/old_format.h"
#include "converters/common/converter_entry.h"
#include "converters/layermigrator/old_column_file.h"

// Converts the older stratigraphic column file named by "-<path>" in place. Exit code 1 means the
// file now holds the converted column; 0 that it was left as it was.
int main(int argc, char** argv)
{
    using namespace kv;
    static const ConverterTexts texts{kColumnConverterTitle, kInvalidColumnError, kOldColumnConvertError};
    const OldFileReader read = [](const QString& path, const MessageSink&) -> std::optional<NewFileWriter> {
        auto bytes = convertOldColumnFile(path);
        if (!bytes)
            return std::nullopt;
        return [bytes = std::move(*bytes)](std::ostream& out) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        };
    };
    return runConverter(argc, argv, texts, read, standardMessageSink(kColumnConverterTitle));
}
