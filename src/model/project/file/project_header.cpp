/*
 * Reads and rewrites the header in front of a project file's tables. Both ways first check the
 * magic and the version through isCurrentStart and then decode the fields with readFields, so the
 * field order is decoded in one place. Reading goes through HeaderFileReader, which takes a few
 * bytes at a time; storing a location loads the whole file, writes a new header and appends the
 * untouched rest.
 */
#include "model/project/file/project_header.h"

#include "base/mexception.h"
#include "model/project/file/project_file_fields.h"
#include "model/project/file/project_file_writer.h"
#include "platform/binary.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QFile>

#include <sstream>
#include <string_view>

namespace kv {

namespace {

constexpr std::size_t kHeaderStartSize = kProjectHeaderSize;

const std::wstring kNotCurrentError = L"Файл не является проектом текущей версии: ";

bool isCurrentStart(std::string_view start)
{
    std::size_t offset = 0;
    // The size test comes first, so a file shorter than the magic and the version is refused
    // before its bytes are examined.
    return start.size() >= kHeaderStartSize && isCurrentProjectHeader(start, offset);
}

/// The header fields behind the magic and the version, in their stored order.
ProjectHeader readFields(ByteReader& reader)
{
    ProjectHeader header;
    header.granGostLaboratory = reader.readByte();
    header.headerOptionB = reader.readByte();
    header.fileName = reader.readSizedString();
    header.code = reader.readSizedString();
    header.name = reader.readSizedString();
    header.folder = reader.readSizedString();
    header.typeObject = reader.readByte();
    return header;
}

/// Reads the header from the file's first bytes, taking more only when its texts reach further.
class HeaderFileReader
{
public:
    explicit HeaderFileReader(QFile& file) : file_(file) {}

    std::optional<ProjectHeader> read()
    {
        const std::string start = take(kHeaderStartSize);
        if (!isCurrentStart(start))
            return std::nullopt;
        std::string fields = take(2);
        // A text cut short is noticed at the next pass or after the loop, as complete_ never turns
        // true again.
        for (int text = 0; text < 4; ++text) {
            const std::string count = take(4);
            if (!complete_)
                return std::nullopt;
            const std::int32_t length = ByteReader(count).readInt32();
            // The count is in bytes; bounding it by the file size keeps a damaged count from
            // asking for a huge buffer.
            if (length < 0 || length > file_.size())
                return std::nullopt;
            fields += count + take(static_cast<std::size_t>(length));
        }
        fields += take(1);
        if (!complete_)
            return std::nullopt;
        ByteReader reader(std::move(fields));
        return readFields(reader);
    }

private:
    std::string take(std::size_t count)
    {
        const QByteArray bytes = file_.read(static_cast<qint64>(count));
        complete_ = complete_ && static_cast<std::size_t>(bytes.size()) == count;
        return bytes.toStdString();
    }

    QFile& file_;
    bool complete_ = true;
};

} // namespace

std::optional<ProjectHeader> readProjectHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return HeaderFileReader(file).read();
}

void storeProjectLocation(const QString& path, const std::wstring& folder, const std::wstring& fileName)
{
    std::string bytes = readFile(path);
    if (!isCurrentStart(bytes))
        throw MException(kNotCurrentError + path.toStdWString());
    ByteReader reader(bytes.substr(kHeaderStartSize));
    ProjectHeader header = readFields(reader);
    header.folder = folder;
    header.fileName = fileName;
    std::ostringstream out;
    writeProjectHeader(out, header);
    // The reader began behind the start, so both lengths add up: when the fields took 40 bytes,
    // the tables begin at kHeaderStartSize + 40, however long the new texts are.
    writeBytes(out, std::string_view(bytes).substr(kHeaderStartSize + reader.position()));
    saveFile(path, out.view());
}

} // namespace kv
