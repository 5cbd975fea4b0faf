/*
 * Opens a workbook package, lets callers edit its sheets and writes the result as a new package.
 * Opening follows the relationships from the package to the workbook part and on to its sheets and
 * style sheet, but parses no sheet's cells yet. A Worksheet is a light handle that passes each
 * edit to the shared WorkbookData, which parses a sheet or the style sheet on first use and keeps
 * it. Workbook::parts() puts the edited texts in place of the original bytes, and parts without
 * changes go out as they were read.
 */
#include "platform/workbook/workbook.h"

#include "base/mexception.h"
#include "platform/files.h"
#include "platform/workbook/sheet_part.h"
#include "platform/workbook/styles_part.h"
#include "platform/workbook/xml_pieces.h"

#include <QUrl>

#include <map>
#include <optional>

namespace kv {

namespace {

const std::wstring kNotAWorkbook = L"Файл не является рабочей книгой: ";
const std::wstring kNoSuchSheet = L"В рабочей книге нет листа ";
const std::wstring kNotSaved = L"Не удалось сохранить рабочую книгу: ";

const std::string kContentTypesPart = "[Content_Types].xml";
const std::string kPackageRelationsPart = "_rels/.rels";

struct Relationship
{
    QString id;
    QString type;
    std::string target; // the part's name inside the package
};

/// The folder of a part with its "/", empty for a part at the top.
std::string folderOf(const std::string& partName)
{
    const auto slash = partName.rfind('/');
    return slash == std::string::npos ? std::string() : partName.substr(0, slash + 1);
}

/// The part a relationship target names, from the folder of the part that holds the relationship.
std::string resolveTarget(const std::string& sourceFolder, const QString& target)
{
    // Targets are percent-encoded and relative to the source's folder, or to the package root with
    // a leading slash. From "xl/", "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml",
    // "../docs/a.xml" gives "docs/a.xml" and "/xl/styles.xml" gives "xl/styles.xml", which is how
    // partIndex spells names.
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    const QString path =
        decoded.startsWith(u'/') ? decoded.mid(1) : QString::fromStdString(sourceFolder) + decoded;
    QStringList kept;
    for (const QString& piece : path.split(u'/', Qt::SkipEmptyParts)) {
        // A ".." above the package root is dropped rather than reported.
        if (piece == QLatin1String("..")) {
            if (!kept.isEmpty())
                kept.removeLast();
        } else if (piece != QLatin1String(".")) {
            kept.push_back(piece);
        }
    }
    return kept.join(u'/').toStdString();
}

// Compares only the last segment, because the transitional and strict forms of the format use
// different addresses before it. The slash keeps a longer word with the same ending from matching.
bool typeIs(const QString& type, QLatin1String kind)
{
    return type.endsWith(QLatin1Char('/') + kind);
}

} // namespace

// The state behind a Workbook and the Worksheet handles made from it. It lives on the heap, so
// moving the Workbook does not change the address the handles work with.
struct WorkbookData
{
    struct Sheet
    {
        QString name;
        std::string partName;
    };

    QString source;
    std::vector<PackagePart> parts;
    // Positions in parts, which is neither reordered nor resized after read(). Workbook::parts()
    // relies on the same positions in its copy.
    std::map<std::string, std::size_t> partIndex;
    // Worksheets only, in workbook order. With a chart sheet between two worksheets, the second
    // worksheet has index 1.
    std::vector<Sheet> sheets;
    // Stays empty when the workbook names no style sheet, which is an error only once styles() is
    // called.
    std::string stylesPartName;
    std::map<int, std::unique_ptr<workbook_xml::SheetPart>> sheetParts;
    std::unique_ptr<workbook_xml::StylesPart> stylesPart;

    [[noreturn]] void fail(const QString& why) const
    {
        throw MException(kNotAWorkbook + source.toStdWString() + L" (" + why.toStdWString() + L")",
                         faultCode(WorkbookFault::NotAWorkbook));
    }

    const std::string* find(const std::string& partName) const
    {
        const auto found = partIndex.find(partName);
        return found == partIndex.end() ? nullptr : &parts[found->second].bytes;
    }

    const std::string& bytesOf(const std::string& partName) const
    {
        const std::string* bytes = find(partName);
        if (!bytes)
            fail(QStringLiteral("no part ") + QString::fromStdString(partName));
        return *bytes;
    }

    std::vector<Relationship> relationshipsOf(const std::string& partName) const
    {
        // An empty name stands for the package itself and gives "_rels/.rels", while
        // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". A part without this companion
        // fails in bytesOf.
        const std::string relationsName =
            folderOf(partName) + "_rels/" + partName.substr(folderOf(partName).size()) + ".rels";
        const QString text = workbook_xml::decodePart(bytesOf(relationsName), relationsName);
        workbook_xml::PieceReader reader(text, relationsName);
        std::vector<Relationship> relations;
        while (reader.next()) {
            if (!reader.isStart() || reader.name() != QLatin1String("Relationship"))
                continue;
            const QXmlStreamAttributes attributes = reader.attributes();
            // An external target lies outside the package, so resolving it to a part name would be
            // meaningless.
            if (attributes.value(QStringLiteral("TargetMode")) == QLatin1String("External"))
                continue;
            relations.push_back(
                {attributes.value(QStringLiteral("Id")).toString(),
                 attributes.value(QStringLiteral("Type")).toString(),
                 resolveTarget(folderOf(partName), attributes.value(QStringLiteral("Target")).toString())});
        }
        return relations;
    }

    void read()
    {
        // If two parts share a name, the later one is the one found and replaced.
        for (std::size_t i = 0; i < parts.size(); ++i)
            partIndex[parts[i].name] = i;
        if (!find(kContentTypesPart) || !find(kPackageRelationsPart))
            fail(QStringLiteral("no package parts"));
        std::optional<std::string> workbookPart;
        for (const Relationship& relation : relationshipsOf(std::string())) {
            if (typeIs(relation.type, QLatin1String("officeDocument")))
                workbookPart = relation.target;
        }
        if (!workbookPart)
            fail(QStringLiteral("no workbook part"));
        readSheets(*workbookPart);
    }

    void readSheets(const std::string& workbookPart)
    {
        // The workbook part names its sheets by relationship id only, so the ids must be collected
        // before its text is read.
        std::map<QString, Relationship> byId;
        for (Relationship& relation : relationshipsOf(workbookPart)) {
            if (typeIs(relation.type, QLatin1String("styles")))
                stylesPartName = relation.target;
            byId[relation.id] = relation;
        }
        const QString text = workbook_xml::decodePart(bytesOf(workbookPart), workbookPart);
        workbook_xml::PieceReader reader(text, workbookPart);
        bool sawWorkbook = false;
        while (reader.next()) {
            if (!reader.isStart())
                continue;
            if (reader.depth() == 1) {
                sawWorkbook = reader.name() == QLatin1String("workbook");
                continue;
            }
            // A sheet element sits at depth 3, inside the list that is a child of the root.
            if (reader.depth() != 3 || reader.name() != QLatin1String("sheet"))
                continue;
            QString id;
            // The prefix of this attribute is free to vary, so it is recognised by its namespace,
            // whose ending is the same in both forms of the format.
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                if (attribute.name() == QLatin1String("id") &&
                    attribute.namespaceUri().endsWith(QLatin1String("/relationships")))
                    id = attribute.value().toString();
            }
            // External relationships were left out of byId, so a sheet pointing to one fails here
            // too.
            const auto relation = byId.find(id);
            if (relation == byId.end())
                fail(QStringLiteral("a sheet without its part"));
            if (!typeIs(relation->second.type, QLatin1String("worksheet")))
                continue; // a chart sheet or another kind of sheet holds no cells
            // Called only for its check: a listed sheet whose part is absent fails on opening, not
            // at the first edit.
            bytesOf(relation->second.target);
            sheets.push_back(
                {reader.attributes().value(QStringLiteral("name")).toString(), relation->second.target});
        }
        if (!sawWorkbook)
            fail(QStringLiteral("no workbook part"));
    }

    // Later calls return the same object, so edits to one sheet add up even through different
    // handles. The index is not checked here; Workbook::sheet does that before it hands out a
    // Worksheet.
    workbook_xml::SheetPart& sheetPart(int index)
    {
        auto& part = sheetParts[index];
        if (!part) {
            const std::string& name = sheets[static_cast<std::size_t>(index)].partName;
            part = std::make_unique<workbook_xml::SheetPart>(workbook_xml::decodePart(bytesOf(name), name),
                                                             name);
        }
        return *part;
    }

    workbook_xml::StylesPart& styles()
    {
        if (!stylesPart) {
            if (stylesPartName.empty())
                fail(QStringLiteral("no style sheet"));
            stylesPart = std::make_unique<workbook_xml::StylesPart>(
                workbook_xml::decodePart(bytesOf(stylesPartName), stylesPartName), stylesPartName);
        }
        return *stylesPart;
    }
};

QString Worksheet::name() const
{
    return book_->sheets[static_cast<std::size_t>(index_)].name;
}

void Worksheet::setText(const CellRef& cell, const QString& text)
{
    book_->sheetPart(index_).setText(cell, text);
}

void Worksheet::setBorders(const CellRange& cells, BorderLine line)
{
    // Both parts are loaded before the first cell changes, so a workbook without a style sheet
    // fails with no cell touched.
    workbook_xml::SheetPart& sheet = book_->sheetPart(index_);
    workbook_xml::StylesPart& styles = book_->styles();
    cellName(cells.first);
    cellName(cells.last);
    // Both corners are included, and a range whose last cell lies before its first changes
    // nothing. Each cell gets all four sides, so inner lines are drawn as well as the outline.
    for (int row = cells.first.row; row <= cells.last.row; ++row) {
        for (int column = cells.first.column; column <= cells.last.column; ++column) {
            const CellRef cell{row, column};
            // Starts from the style the cell shows now, so its other formatting stays. withBorders
            // remembers each pair of style and line, so a large range of equal cells adds a single
            // format.
            sheet.setStyle(cell, styles.withBorders(sheet.style(cell), line));
        }
    }
}

void Worksheet::setColumnWidth(int column, double width)
{
    book_->sheetPart(index_).setColumnWidth(column, width);
}

Workbook Workbook::open(const QString& path)
{
    return Workbook(readPackage(path), path);
}

Workbook::Workbook(std::vector<PackagePart> parts, const QString& source)
    : data_(std::make_unique<WorkbookData>())
{
    // The source and the parts must be set before read(), which searches the parts and names the
    // source in its errors.
    data_->source = source;
    data_->parts = std::move(parts);
    data_->read();
}

Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;
// Defined here, where WorkbookData is complete, as its deletion requires.
Workbook::~Workbook() = default;

QStringList Workbook::sheetNames() const
{
    QStringList names;
    for (const WorkbookData::Sheet& sheet : data_->sheets)
        names.push_back(sheet.name);
    return names;
}

Worksheet Workbook::sheet(int index)
{
    // The index counts from 0 but the message counts from 1: a wrong index 3 is reported as sheet
    // 4.
    if (index < 0 || static_cast<std::size_t>(index) >= data_->sheets.size())
        throw MException(kNoSuchSheet + std::to_wstring(index + 1) + L": " + data_->source.toStdWString(),
                         faultCode(WorkbookFault::NoSuchSheet));
    return Worksheet(*data_, index);
}

Worksheet Workbook::sheet(const QString& name)
{
    // The match is exact and case-sensitive, and the first of several equal names wins.
    const int index = static_cast<int>(sheetNames().indexOf(name));
    if (index < 0)
        throw MException(kNoSuchSheet + L"\"" + name.toStdWString() + L"\": " + data_->source.toStdWString(),
                         faultCode(WorkbookFault::NoSuchSheet));
    return Worksheet(*data_, index);
}

std::vector<PackagePart> Workbook::parts() const
{
    // Works on a copy, so data_ keeps the bytes as read and the workbook can be edited further and
    // saved again.
    std::vector<PackagePart> parts = data_->parts;
    const auto replace = [&](const std::string& name, const QString& text) {
        parts[data_->partIndex.at(name)].bytes = text.toUtf8().toStdString();
    };
    for (const auto& [index, sheet] : data_->sheetParts) {
        // A sheet that was parsed but not changed keeps its original bytes.
        if (sheet->changed())
            replace(data_->sheets[static_cast<std::size_t>(index)].partName, sheet->text());
    }
    if (data_->stylesPart && data_->stylesPart->changed())
        replace(data_->stylesPartName, data_->stylesPart->text());
    return parts;
}

void Workbook::save(const QString& path) const
{
    try {
        // The whole package is built in memory before saveFile is called, so a failure while
        // building it does not reach the target file.
        saveFile(path, writePackageBytes(parts()));
    } catch (const MException& error) {
        // Keeps the underlying message on a second line, while callers see a single fault code for
        // failures in building and in writing.
        throw MException(kNotSaved + path.toStdWString() + L"\n" + error.getMessage(),
                         faultCode(WorkbookFault::NotSaved));
    }
}

} // namespace kv
