// Makes the spreadsheet templates from their readable sources: a skeleton workbook, one XML file a
// part, and a list of what each template writes into it. The workbook layer of the program fills
// them in, so the templates are what that layer makes of a user's file.
//
//   kelvora-make-sheets LAYOUT SKELETON_FOLDER TARGET_FOLDER

#include "base/mexception.h"
#include "platform/files.h"
#include "platform/workbook/workbook.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QTextStream>

#include <algorithm>

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kv {
namespace {

const QString kSheetNamePlaceholder = QStringLiteral("{sheet}");
const std::string kWorkbookPart = "xl/workbook.xml";

struct TemplateColumn
{
    int column = 0;
    double width = 0;
    QString heading;
};

struct SheetTemplate
{
    QString file;
    QString sheetName;
    QString title;
    std::vector<TemplateColumn> columns;
};

[[noreturn]] void fail(int line, const std::string& what)
{
    throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

/// The keyword of a line and the rest after one blank.
std::pair<QString, QString> splitLine(const QString& line)
{
    const int blank = line.indexOf(u' ');
    return blank < 0 ? std::pair{line, QString()} : std::pair{line.left(blank), line.mid(blank + 1)};
}

TemplateColumn readColumn(int line, const QString& text)
{
    const QStringList fields = text.split(u' ');
    if (fields.size() < 3)
        fail(line, "expected: column <letter> <width> <heading>");
    bool ok = false;
    TemplateColumn column;
    column.column = cellAt(fields[0] + QStringLiteral("1")).column;
    column.width = fields[1].toDouble(&ok);
    if (!ok || column.width <= 0)
        fail(line, "bad width");
    column.heading = text.section(u' ', 2);
    return column;
}

std::vector<SheetTemplate> readLayout(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    QTextStream in(&file);
    in.setCodec("UTF-8");
    std::vector<SheetTemplate> templates;
    for (int number = 1; !in.atEnd(); ++number) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(QStringLiteral("//")))
            continue;
        const auto [keyword, rest] = splitLine(line);
        if (keyword == QLatin1String("template")) {
            templates.push_back({rest, {}, {}, {}});
            continue;
        }
        if (templates.empty())
            fail(number, "expected \"template\"");
        SheetTemplate& current = templates.back();
        if (keyword == QLatin1String("sheet"))
            current.sheetName = rest;
        else if (keyword == QLatin1String("title"))
            current.title = rest;
        else if (keyword == QLatin1String("column"))
            current.columns.push_back(readColumn(number, rest));
        else
            fail(number, "unknown keyword " + keyword.toStdString());
    }
    return templates;
}

/// The skeleton's files as parts, the content types first as packages have them.
std::vector<PackagePart> readSkeleton(const QString& folder)
{
    std::vector<PackagePart> parts;
    const QDir root(folder);
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        parts.push_back({root.relativeFilePath(path).toStdString(), readFile(path)});
    }
    std::sort(parts.begin(), parts.end(), [](const PackagePart& a, const PackagePart& b) {
        const bool aFirst = a.name.starts_with('['), bFirst = b.name.starts_with('[');
        return aFirst != bFirst ? aFirst : a.name < b.name;
    });
    return parts;
}

void makeTemplate(const SheetTemplate& layout, std::vector<PackagePart> parts, const QString& targetFolder)
{
    for (PackagePart& part : parts) {
        if (part.name == kWorkbookPart)
            part.bytes = QString::fromStdString(part.bytes)
                             .replace(kSheetNamePlaceholder, layout.sheetName.toHtmlEscaped())
                             .toStdString();
    }
    Workbook book(std::move(parts), layout.file);
    Worksheet sheet = book.sheet(0);
    sheet.setText({1, 2}, layout.title);
    constexpr int kHeadingRow = 3;
    for (const TemplateColumn& column : layout.columns) {
        sheet.setText({kHeadingRow, column.column}, column.heading);
        sheet.setColumnWidth(column.column, column.width);
    }
    if (!layout.columns.empty())
        sheet.setBorders(
            {{kHeadingRow, layout.columns.front().column}, {kHeadingRow, layout.columns.back().column}});
    book.save(QDir(targetFolder).filePath(layout.file));
}

} // namespace
} // namespace kv

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: kelvora-make-sheets LAYOUT SKELETON_FOLDER TARGET_FOLDER\n";
        return 2;
    }
    try {
        const auto skeleton = kv::readSkeleton(QString::fromLocal8Bit(argv[2]));
        for (const kv::SheetTemplate& layout : kv::readLayout(QString::fromLocal8Bit(argv[1])))
            kv::makeTemplate(layout, skeleton, QString::fromLocal8Bit(argv[3]));
    } catch (const kv::MException& e) {
        std::cerr << QString::fromStdWString(e.getMessage()).toStdString() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
