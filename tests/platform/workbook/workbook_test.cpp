/*
 * The workbook code is checked here against a second, independent reader. Most tests start from an
 * installed template or from package parts built in memory, edit them through Workbook and
 * Worksheet, save, and let openpyxl report what the file now holds as JSON, which the small lookup
 * helpers then pick apart. Where exact bytes matter the package parts are compared directly, and
 * refusals are turned into comparable values by faultOf(). Edits reach the openpyxl dump only
 * after save(), since the script reads the file from disk. The installed templates are shared and
 * merely read; files are written in temporary folders.
 */
#include "base/mexception.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/workbook/workbook.h"

#include "platform/workbook/openpyxl_reader.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace kv {
namespace {

// Prints, as JSON, what openpyxl finds in the first sheet of sys.argv[1]: every cell with a value
// or a style, the merged ranges, the column widths, and the values of the other sheets.
const QString kDumpScript = QStringLiteral(R"py(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
cells = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is None and not c.has_style:
            continue
        b = c.border
        cells[c.coordinate] = {"value": c.value, "type": type(c.value).__name__, "dataType": c.data_type,
                               "border": [b.left.style, b.right.style, b.top.style, b.bottom.style],
                               "format": c.number_format, "bold": bool(c.font.b)}
print(json.dumps({
    "sheets": wb.sheetnames,
    "cells": cells,
    "merged": sorted(str(r) for r in ws.merged_cells.ranges),
    "widths": {letter: d.width for letter, d in ws.column_dimensions.items()},
    "other": {name: {c.coordinate: c.value for row in wb[name].iter_rows() for c in row if c.value is not None}
              for name in wb.sheetnames[1:]},
}))
)py");

// More of what a user may do to an installed template before it is filled.
const QString kMoreChanges = QStringLiteral(R"py(
ws["A5"] = "примечание"
ws["B4"] = "старое"
ws["B4"].font = Font(bold=True)
ws["B6"] = "удалить"
wb.create_sheet("Другой")["A1"] = "сохранить"
)py");

// cleanPath() folds the ".." by text alone, without asking the disk. With a data folder of
// /b/tests, "Lines_Rus.xlsx" becomes /b/bin/Tables/ListCoord/Lines_Rus.xlsx.
QString templatePath(const QString& name)
{
    // The build makes the installed files into bin/ beside the tests' own folder.
    return QDir::cleanPath(installedDataFolder() + QStringLiteral("/../bin/Tables/ListCoord/") + name);
}

// The result has the keys the script prints: sheets, cells, merged, widths and other. It is a
// snapshot, so a file saved again needs a new dump.
QJsonObject dump(const QString& path)
{
    return test::runOpenpyxl(kDumpScript, {path});
}

// A name the dump lacks yields an empty object rather than an error. As the script skips cells
// that have neither value nor style, isEmpty() on the result means that the cell has neither.
QJsonObject cellOf(const QJsonObject& dumped, const QString& name)
{
    return dumped[QStringLiteral("cells")].toObject()[name].toObject();
}

// toString() gives an empty string for a missing cell, for a null and for a number alike. A
// comparison with a non-empty text therefore also proves that the value is a string, while an
// expected empty value has to be checked with isNull().
QString textOf(const QJsonObject& dumped, const QString& name)
{
    return cellOf(dumped, name)[QStringLiteral("value")].toString();
}

// The script lists left, right, top, bottom. An edge without a line is null there and a missing
// cell has no list, so both compare unequal.
bool framedThin(const QJsonObject& cell)
{
    return cell[QStringLiteral("border")].toArray() == QJsonArray{"thin", "thin", "thin", "thin"};
}

// Gives nullopt when the action ends normally, so a refusal that does not happen fails the
// caller's comparison. Just MException is caught: an exception of another type leaves the helper
// and fails the test. Each refusal seen here must also carry a message.
std::optional<WorkbookFault> faultOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const MException& error) {
        EXPECT_FALSE(error.getMessage().empty());
        return static_cast<WorkbookFault>(error.code());
    }
    return std::nullopt;
}

// The order is that of the sheet's columns, starting at B: index 0 is B and index 4 is F.
const QStringList kSquareRus{"Тип", "Имя точки", "X,(м)", "Y,(м)", "Отметка (м)"};
const QStringList kSquareUkr{"Тип", "Ім'я точки", "X,(м)", "Y,(м)", "Відмітка (м)"};
// Eleven headings, B to L. The list is built from kSquareRus and so must stay below it, because
// objects of one source file are initialized in the order of their definitions.
const QStringList kLinesRus =
    kSquareRus + QStringList{"Тип скв.", "ПК", "+", "Вправо", "Влево", "Тип профиля"};
const QStringList kLinesUkr =
    kSquareUkr + QStringList{"Тип свд.", "ПК", "+", "Праворуч", "Ліворуч", "Тип профілю"};

TEST(SheetTemplates, EachHasItsTitleAndFramedHeadingsOverItsColumns)
{
    struct Case
    {
        QString file;
        QString title;
        QStringList headings;
    };
    const Case cases[] = {
        {"Square_Rus.xlsx", "Ведомость координат", kSquareRus},
        {"Square_Ukr.xlsx", "Відомість координат", kSquareUkr},
        {"Lines_Rus.xlsx", "Ведомость координат", kLinesRus},
        {"Lines_Ukr.xlsx", "Відомість координат", kLinesUkr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QJsonObject dumped = dump(templatePath(c.file));
        EXPECT_EQ(dumped[QStringLiteral("sheets")].toArray().size(), 1);
        EXPECT_EQ(textOf(dumped, "B1"), c.title);
        EXPECT_TRUE(cellOf(dumped, "B1")[QStringLiteral("bold")].toBool());
        for (int i = 0; i < c.headings.size(); ++i) {
            // Headings start in column 2, so i = 0 reads B3 and i = 10 reads L3.
            const QString column = columnName(2 + i);
            const QJsonObject heading = cellOf(dumped, column + "3");
            EXPECT_EQ(heading[QStringLiteral("value")].toString(), c.headings[i]) << column.toStdString();
            EXPECT_TRUE(framedThin(heading)) << column.toStdString();
            // A column with no width entry of its own reads as 0.0 and fails here as well.
            EXPECT_GT(dumped[QStringLiteral("widths")].toObject()[column].toDouble(), 5.0)
                << column.toStdString();
        }
        // Nothing beyond the last heading, nothing in the list's rows yet.
        const QString next = columnName(2 + static_cast<int>(c.headings.size())) + "3";
        // After five headings this is column 7, G3; after eleven it is column 13, M3. The object
        // from cellOf() is a temporary that is not const, and operator[] on such an object creates
        // a missing key as null. So isNull() holds both for a cell absent from the dump and for
        // one that has just a style.
        EXPECT_TRUE(cellOf(dumped, next)[QStringLiteral("value")].isNull());
        // Stricter than the check above: B4 may not even have a style, so the first row of the
        // list starts without any cell formatting of its own.
        EXPECT_TRUE(cellOf(dumped, "B4").isEmpty());
        EXPECT_EQ(Workbook::open(templatePath(c.file)).sheetNames().size(), 1);
    }
}

// Gives a test its own copy of one template to change, and a target path with Cyrillic letters and
// nested folders, so that saving is also tried with such names.
class FilledTemplate : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        source_ = home_.filePath("Lines_Rus.xlsx");
        ASSERT_TRUE(QFile::copy(templatePath("Lines_Rus.xlsx"), source_));
        // QFile::copy() carries the permissions over, and an installed template may be read-only.
        // Without this, changeLikeAUser() could not save over the copy.
        QFile::setPermissions(source_, QFile::ReadOwner | QFile::WriteOwner);
        target_ = home_.filePath("Проекты/Участок/Ведомость координат.xlsx");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target_).absolutePath()));
    }

    // Removes the folder, with the source and the target in it, when the fixture is destroyed.
    QTemporaryDir home_;
    QString source_;
    QString target_;
};

TEST_F(FilledTemplate, CellsAreTextsWithBordersAndTheUsersChangesSurvive)
{
    // Must come before open(), as the script rewrites the file on disk and the edits below have to
    // start from the user's version.
    test::changeLikeAUser(source_, kMoreChanges);
    Workbook book = Workbook::open(source_);
    ASSERT_EQ(book.sheetNames(), (QStringList{"Лист1", "Другой"}));
    Worksheet sheet = book.sheet(0);
    // The texts are chosen to be easy to spoil. As a number "007" would become 7 and "12.50" would
    // lose its zero, and "=1+1" could become a formula. B4 and B6 already hold the user's values:
    // the first must be replaced with its bold font kept, the second emptied. C5 needs XML
    // escaping and has spaces at both ends.
    const std::pair<const char*, QString> written[] = {
        {"B4", "Скв."},
        {"C4", "007"},
        {"D4", "12.50"},
        {"E4", "=1+1"},
        {"F4", ""},
        {"B5", "Шурф"},
        {"C5", " <&> \"кавычки\" "},
        {"D5", QString("a\x01") + "b"},
        {"B6", ""},
        {"L7", "Без профиля"},
    };
    for (const auto& [cell, text] : written)
        sheet.setText(cellAt(cell), text);
    // B4:F5 is ten cells. E5 and F5 were given no text and F4 an empty one, so the border call has
    // to bring cells into being as well as restyle those that exist.
    sheet.setBorders({cellAt("B4"), cellAt("F5")});
    book.save(target_);

    const QJsonObject dumped = dump(target_);
    // The user's changes to the template.
    EXPECT_EQ(dumped[QStringLiteral("merged")].toArray(), QJsonArray{"B1:L1"});
    EXPECT_EQ(dumped[QStringLiteral("widths")].toObject()["C"].toDouble(), 33.0);
    // A5 stands in a row that also received new cells, which must go in beside it.
    EXPECT_EQ(textOf(dumped, "A5"), "примечание");
    EXPECT_EQ(dumped[QStringLiteral("other")].toObject()["Другой"].toObject()["A1"].toString(), "сохранить");
    EXPECT_TRUE(cellOf(dumped, "B4")[QStringLiteral("bold")].toBool());
    // The template's own texts.
    EXPECT_EQ(textOf(dumped, "B1"), "Ведомость координат");
    for (int i = 0; i < kLinesRus.size(); ++i)
        EXPECT_EQ(textOf(dumped, columnName(2 + i) + "3"), kLinesRus[i]);
    EXPECT_TRUE(framedThin(cellOf(dumped, "L3")));

    // Every value is a text, whatever it looks like; an empty text leaves no value.
    for (const char* cell : {"B4", "C4", "D4", "E4", "B5", "C5", "L7"}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(cellOf(dumped, cell)[QStringLiteral("type")].toString(), "str");
        // openpyxl marks a string with "s", a number with "n" and a formula with "f", so this
        // tells the text "=1+1" from a formula even though both dump the same value.
        EXPECT_EQ(cellOf(dumped, cell)[QStringLiteral("dataType")].toString(), "s");
    }
    EXPECT_EQ(textOf(dumped, "B4"), "Скв.");
    EXPECT_EQ(textOf(dumped, "C4"), "007");
    EXPECT_EQ(textOf(dumped, "D4"), "12.50");
    EXPECT_EQ(textOf(dumped, "E4"), "=1+1");
    EXPECT_EQ(textOf(dumped, "C5"), " <&> \"кавычки\" ");
    // A character XML cannot carry is stored escaped, as workbooks store it.
    EXPECT_EQ(textOf(dumped, "D5"), "a_x0001_b");
    EXPECT_TRUE(cellOf(dumped, "F4")[QStringLiteral("value")].isNull());
    EXPECT_TRUE(cellOf(dumped, "B6")[QStringLiteral("value")].isNull());
    EXPECT_EQ(textOf(dumped, "L7"), "Без профиля");

    // Borders over the range only; a new cell keeps its column's text format under the border.
    for (int row = 4; row <= 5; ++row) {
        // Columns 2 to 6 are B to F. A cell reference takes the row first: {4, 2} is B4.
        for (int column = 2; column <= 6; ++column)
            EXPECT_TRUE(framedThin(cellOf(dumped, cellName({row, column})))) << row << ", " << column;
    }
    // G4 touches the range from outside; L7 has a text but lies far from it. Both would show a
    // border that spread too wide.
    EXPECT_FALSE(framedThin(cellOf(dumped, "G4")));
    EXPECT_FALSE(framedThin(cellOf(dumped, "L7")));
    EXPECT_EQ(cellOf(dumped, "C4")[QStringLiteral("format")].toString(), "@");
    EXPECT_EQ(cellOf(dumped, "L7")[QStringLiteral("format")].toString(), "@");
}

TEST_F(FilledTemplate, PartsThatAreNotEditedKeepTheirBytes)
{
    const std::vector<PackagePart> original = readPackage(source_);
    Workbook untouched = Workbook::open(source_);
    untouched.save(target_);
    const std::vector<PackagePart> saved = readPackage(target_);
    // Must stop the test when it fails, because the loop below reads both lists with one index.
    ASSERT_EQ(saved.size(), original.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i].name, original[i].name);
        EXPECT_EQ(saved[i].bytes, original[i].bytes) << saved[i].name;
    }

    // A cell written in row 4 changes the sheet's extent and adds the row; every other character
    // of the sheet stays.
    Workbook book = Workbook::open(source_);
    // Row 4, column 3 is C4.
    book.sheet(0).setText({4, 3}, "С1");
    // parts() gives the edited package without a save, so the comparison needs no file.
    const std::vector<PackagePart> edited = book.parts();
    for (std::size_t i = 0; i < edited.size(); ++i) {
        if (edited[i].name == "xl/worksheets/sheet1.xml") {
            // original[i] is the same part as edited[i] as long as editing keeps the parts in
            // their order. The expected text is made from the original by two replacements. If the
            // template's layout changes so that one of them finds nothing, the comparison fails.
            QString expected = QString::fromStdString(original[i].bytes);
            // Only the last row of the extent grows: C lies within A to L already, so A1:L3
            // becomes A1:L4.
            expected.replace("<dimension ref=\"A1:L3\"/>", "<dimension ref=\"A1:L4\"/>");
            expected.replace("</row>\n  </sheetData>",
                             "</row><row r=\"4\"><c r=\"C4\" s=\"3\" t=\"inlineStr\"><is><t "
                             "xml:space=\"preserve\">С1</t></is></c></row>\n  </sheetData>");
            EXPECT_EQ(QString::fromStdString(edited[i].bytes), expected);
        } else {
            EXPECT_EQ(edited[i].bytes, original[i].bytes) << edited[i].name;
        }
    }
}

TEST_F(FilledTemplate, AFailedWriteLeavesThePreviousSheetWhole)
{
    Workbook::open(source_).save(target_);
    // Taken after the first save has succeeded, so these are the bytes the failed save has to
    // leave in place.
    const std::string previous = readFile(target_);
    Workbook book = Workbook::open(source_);
    // Fills rows 4 to 399, 396 texts, so the second workbook differs plainly from the one already
    // saved.
    for (int row = 4; row < 400; ++row)
        book.sheet(0).setText({row, 3}, QStringLiteral("Скв-%1").arg(row));
    // Declared outside the block because the block bounds the life of the limit, and the checks
    // come after it.
    std::optional<WorkbookFault> fault;
    {
        // No file of this process may grow past 1 KiB, as on a full disk; this holds for root too.
        const test::FileSizeLimit limit(1024);
        fault = faultOf([&] { book.save(target_); });
    }
    EXPECT_EQ(fault, WorkbookFault::NotSaved);
    EXPECT_EQ(readFile(target_), previous);
    // Hidden files are listed too, so a temporary file left behind by the failed save would show
    // up beside the sheet.
    EXPECT_EQ(QDir(QFileInfo(target_).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Ведомость координат.xlsx"});
}

TEST(WorkbookFiles, WhatIsNoWorkbookIsToldApart)
{
    QTemporaryDir home;
    const std::string workbook = readFile(templatePath("Square_Rus.xlsx"));
    std::string flipped = workbook;
    // Inverts 143 bytes, from 200 to 1194. Inverting changes a byte whatever it was, so the damage
    // is certain. The template must be longer than 1194 bytes.
    for (std::size_t i = 200; i < 1200; i += 7)
        flipped[i] = static_cast<char>(~flipped[i]);
    // Swaps the content of one part and packs the rest again, so the ZIP itself is sound and the
    // refusal must come from the content. A name that matches no part changes nothing, and its
    // case then fails for want of a refusal.
    const auto withPart = [&](const std::string& name, const std::string& bytes) {
        std::vector<PackagePart> parts = readPackageBytes(workbook, "template");
        for (PackagePart& part : parts) {
            if (part.name == name)
                part.bytes = bytes;
        }
        return writePackageBytes(parts);
    };
    const auto withExtraPart = [&](const std::string& name, const std::string& bytes) {
        std::vector<PackagePart> parts = readPackageBytes(workbook, "template");
        parts.push_back({name, bytes});
        return writePackageBytes(parts);
    };
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    // The cases go from outside inwards: not a ZIP, a ZIP with other content, a damaged archive,
    // then sound archives with bad parts. Cutting off the second half also takes the directory
    // that a ZIP keeps at its end. The bytes C0 and FF cannot occur in UTF-8. The last part is one
    // byte over the limit.
    const Case cases[] = {
        {"empty file", ""},
        {"text", "Имя;X;Y\nС1;1;2\n"},
        {"ZIP without a workbook", writePackageBytes({{"readme.txt", "text"}})},
        {"cut short", workbook.substr(0, workbook.size() / 2)},
        {"damaged data", flipped},
        {"broken workbook part", withPart("xl/workbook.xml", "<workbook><sheets>")},
        {"broken sheet", withPart("xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\">")},
        {"rows out of order",
         withPart("xl/worksheets/sheet1.xml",
                  "<worksheet><sheetData><row r=\"3\"/><row r=\"2\"/></sheetData></worksheet>")},
        {"sheet that is not UTF-8", withPart("xl/worksheets/sheet1.xml", "<worksheet>\xC0\xFF</worksheet>")},
        {"part past the size limit", withExtraPart("xl/media/big.bin", std::string(kMaxPartSize + 1, ' '))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = home.filePath("book.xlsx");
        saveFile(path, c.bytes);
        // Opening, finding the sheet and writing are one action, so it does not matter which of
        // these steps notices the damage.
        EXPECT_EQ(faultOf([&] {
                      Workbook::open(path).sheet(0).setText({4, 2}, "С1");
                  }),
                  WorkbookFault::NotAWorkbook);
    }
    // A file that is not there has its own fault, apart from one that can be read but is no
    // workbook.
    EXPECT_EQ(faultOf([&] { Workbook::open(home.filePath("absent.xlsx")); }), WorkbookFault::Unreadable);

    Workbook book = Workbook::open(templatePath("Square_Rus.xlsx"));
    // Sheets are counted from 0, so 1 is just past the template's single sheet.
    EXPECT_EQ(faultOf([&] { book.sheet(1); }), WorkbookFault::NoSuchSheet);
    EXPECT_EQ(faultOf([&] { book.sheet("Лист2"); }), WorkbookFault::NoSuchSheet);
    EXPECT_EQ(book.sheet("Лист1").name(), "Лист1");
}

TEST(WorkbookFiles, DamageAnywhereIsReadOrRefusedWithAMessage)
{
    // Cut the archive at every few bytes, or spoil single bytes: each either reads as a workbook
    // that can still be filled, or is refused with an MException; never anything worse.
    const std::string workbook = readFile(templatePath("Lines_Ukr.xlsx"));
    std::vector<std::string> damaged;
    // The first cut, at 0, leaves an empty archive; the next keep 37 bytes, 74 and so on.
    for (std::size_t cut = 0; cut < workbook.size(); cut += 37)
        damaged.push_back(workbook.substr(0, cut));
    // A fixed start gives the same 300 spoilt archives on each run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    for (int i = 0; i < 300; ++i) {
        // Unsigned arithmetic wraps at 32 bits. The first step gives 87628868, whose top byte, the
        // new value written below, is 5.
        seed = seed * 1664525u + 1013904223u;
        std::string spoilt = workbook;
        // The new byte may happen to equal the old one. The archive is then intact, which the test
        // accepts, as reading it is a permitted outcome.
        spoilt[seed % spoilt.size()] = static_cast<char>(seed >> 24);
        damaged.push_back(std::move(spoilt));
    }
    for (const std::string& bytes : damaged) {
        try {
            // Works in memory from the bytes to the packed result, without a file. Edits and
            // packing are included because damage may come to light after the parts have been
            // read.
            Workbook book(readPackageBytes(bytes, "damaged"), "damaged");
            Worksheet sheet = book.sheet(0);
            sheet.setText({4, 2}, "Свд.");
            sheet.setBorders({{4, 2}, {5, 12}});
            writePackageBytes(book.parts());
        } catch (const MException& error) {
            // Nothing is written to disk here, so a refusal that speaks of saving would name the
            // wrong cause.
            EXPECT_NE(error.code(), faultCode(WorkbookFault::NotSaved));
        }
    }
}

TEST(WorkbookFiles, ASheetWrittenWithPrefixesAndWithoutNumbersIsFilledInPlace)
{
    // Some writers name the sheet's namespace with a prefix and leave rows and cells unnumbered.
    std::vector<PackagePart> parts = readPackage(templatePath("Square_Rus.xlsx"));
    // The other parts stay as the template has them. The new workbook part therefore has to use
    // rId1, which is looked up in the template's own relationships.
    for (PackagePart& part : parts) {
        if (part.name == "xl/workbook.xml")
            part.bytes =
                "<x:workbook xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                "<x:sheets><x:sheet name=\"Л\" sheetId=\"1\" r:id=\"rId1\"/></x:sheets></x:workbook>";
        // The first row has no number and counts as row 1, its cells as A1 and B1. The second is
        // row 3 and holds just B3, so there is a gap both before that cell and between the rows.
        if (part.name == "xl/worksheets/sheet1.xml")
            part.bytes = "<x:worksheet "
                         "xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:sheetData>"
                         "<x:row><x:c t=\"inlineStr\"><x:is><x:t>A</x:t></x:is></x:c>"
                         "<x:c t=\"inlineStr\"><x:is><x:t>B</x:t></x:is></x:c></x:row>"
                         "<x:row r=\"3\" spans=\"1:2\"><x:c r=\"B3\" "
                         "t=\"inlineStr\"><x:is><x:t>Z</x:t></x:is></x:c></x:row>"
                         "</x:sheetData></x:worksheet>";
    }
    QTemporaryDir home;
    const QString path = home.filePath("prefixed.xlsx");
    Workbook book(parts, "prefixed");
    Worksheet sheet = book.sheet(0);
    // Three kinds of place: an unnumbered cell that exists, a new cell that must go before B3 in
    // its row, and a new row between rows 1 and 3.
    sheet.setText({1, 1}, "а1");
    sheet.setText({3, 1}, "а3");
    sheet.setText({2, 2}, "б2");
    // Both corners are B3, so the range is a single cell, and its outer edges are its four
    // borders.
    sheet.setBorders({{3, 2}, {3, 2}}, BorderLine::Medium);
    book.save(path);
    const QJsonObject dumped = dump(path);
    EXPECT_EQ(textOf(dumped, "A1"), "а1");
    // The neighbour without a number keeps its place and text when A1 is rewritten.
    EXPECT_EQ(textOf(dumped, "B1"), "B");
    EXPECT_EQ(textOf(dumped, "B2"), "б2");
    EXPECT_EQ(textOf(dumped, "A3"), "а3");
    EXPECT_EQ(textOf(dumped, "B3"), "Z");
    EXPECT_EQ(cellOf(dumped, "B3")[QStringLiteral("border")].toArray(),
              (QJsonArray{"medium", "medium", "medium", "medium"}));
}

TEST(CellNames, NameAndReadCellsOfASheet)
{
    // Column letters count in 26s without a zero: Z is 26, AA is 26 + 1 = 27, and XFD is 24 * 676
    // + 6 * 26 + 4 = 16384, the last column. The pairs on the right give the row first.
    const std::pair<QString, CellRef> named[] = {
        {"A1", {1, 1}},
        {"B4", {4, 2}},
        {"Z10", {10, 26}},
        {"AA7", {7, 27}},
        {"XFD1048576", {kMaxSheetRow, kMaxSheetColumn}},
    };
    for (const auto& [name, cell] : named) {
        EXPECT_EQ(cellAt(name), cell) << name.toStdString();
        EXPECT_EQ(cellName(cell), name);
    }
    // Small letters are read, but cellName() gives capitals, so this one stays out of the round
    // trip above.
    EXPECT_EQ(cellAt("b4"), (CellRef{4, 2}));
    // XFE1 and A1048577 are one past the last column and row. Rows start at 1 and take no leading
    // zero, a range is not a cell, and the last entry begins with a Cyrillic letter.
    for (const char* bad : {"", "B", "4", "B0", "B04", "XFE1", "A1048577", "B4:C5", "Б4"})
        EXPECT_EQ(faultOf([&] { cellAt(bad); }), WorkbookFault::BadCell) << bad;
    EXPECT_EQ(faultOf([] { cellName({0, 1}); }), WorkbookFault::BadCell);
}

} // namespace
} // namespace kv
