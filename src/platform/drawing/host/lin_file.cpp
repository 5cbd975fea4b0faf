/*
 * Takes one named line type out of a text of definitions. The file reader checks the file, decodes
 * it and hands the text to the parser, which looks for the header row with the wanted name and
 * reads the dashes from the row below. A missing file, an MException while reading and an absent
 * name all come back as an empty optional.
 */
#include "platform/drawing/host/lin_file.h"

#include "base/mexception.h"
#include "platform/drawing/host/hatch_patterns.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <QFileInfo>
#include <QString>

namespace kv::cadhost {

namespace {

constexpr qint64 kLargestLineTypeFile = 4 * 1024 * 1024;

QString folded(const std::wstring& text)
{
    return QString::fromStdWString(text).trimmed().toUpper();
}

/// The numbers of a pattern row; a "[...]" element is dropped with the commas inside it.
std::vector<drawing::Dash> readDashes(const QString& row)
{
    QString plain;
    int depth = 0;
    for (QChar c : row) {
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        else if (depth == 0)
            plain += c;
    }
    std::vector<drawing::Dash> dashes;
    const QStringList fields = plain.split(',');
    // Field 0 is the leading "A", so reading starts at 1: "A,0.5,-0.25" gives the dashes 0.5 and
    // -0.25. Fields that hold no number are skipped.
    for (int i = 1; i < fields.size(); ++i)
        if (const auto number = readDouble(fields[i].trimmed().toStdWString()))
            dashes.push_back({*number, {}});
    return dashes;
}

} // namespace

std::optional<drawing::LineType> parseLineType(const std::wstring& text, const std::wstring& name)
{
    const QString wanted = folded(name);
    const QStringList rows = QString::fromStdWString(text).split('\n');
    for (int i = 0; i < rows.size(); ++i) {
        const QString row = rows[i].trimmed();
        if (!row.startsWith('*'))
            continue;
        const int comma = row.indexOf(',');
        // For "*DASHED,__ __" the comma is at 7, so six characters from position 1 give the name.
        // Without a comma, -1 takes the rest of the row.
        const QString found = row.mid(1, comma < 0 ? -1 : comma - 1).trimmed();
        if (found.toUpper() != wanted)
            continue;
        drawing::LineType type;
        type.name = found.toStdWString();
        type.description = comma < 0 ? std::wstring() : row.mid(comma + 1).trimmed().toStdWString();
        // A header with no "A" row directly below it still gives a line type, one with no dashes.
        if (i + 1 < rows.size() && rows[i + 1].trimmed().startsWith('A', Qt::CaseInsensitive))
            type.dashes = readDashes(rows[i + 1].trimmed());
        return type;
    }
    return std::nullopt;
}

std::optional<drawing::LineType> readLineTypeFile(const std::wstring& path, const std::wstring& name)
{
    const QString file = QString::fromStdWString(path);
    const QFileInfo info(file);
    // The size is checked first because the whole file is read into memory.
    if (!info.isFile() || info.size() > kLargestLineTypeFile)
        return std::nullopt;
    try {
        return parseLineType(decodeTextFile(readFile(file)), name);
    } catch (const MException&) {
        return std::nullopt;
    }
}

} // namespace kv::cadhost
