#include "readers.h"
#include "seeds.h"

#include "base/mexception.h"
#include "converters/layermigrator/old_column_file.h"
#include "converters/migrator/converted_project_writer.h"
#include "converters/migrator/drawing_storages.h"
#include "converters/migrator/old_project_file.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "model/project/file/project_file_fields.h"
#include "model/project/file/project_file_writer.h"
#include "model/stores/db_hatch.h"
#include "model/stores/igk_preset_file.h"
#include "model/strata/column_file.h"
#include "platform/drawing/dxf.h"
#include "platform/metafile/metafile_player.h"
#include "platform/workbook/package.h"
#include "platform/workbook/workbook.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kv::fuzz {
namespace {

const QString kSource = QStringLiteral("fuzz");
/// The size of the hatch picture of a column row, the larger of the two pictures a column shows.
const QSize kPictureSize{170, 40};
/// Sheets and cells edited in a workbook, as the coordinates sheet fills its template.
constexpr int kEditedSheets = 4;
constexpr CellRef kFirstCell{4, 2};
constexpr CellRef kLastCell{6, 5};

std::string bytesOf(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// Runs `read`; an MException, the one failure every reader promises, is a refusal.
template <typename Read>
Outcome guarded(Read read)
{
    try {
        return read();
    } catch (const MException&) {
        return Outcome::Refused;
    }
}

/// A store header check: bytes too short for it are told apart by std::out_of_range, and the
/// program treats them as no store, as it does another header.
template <typename Check>
bool hasHeader(const std::string& bytes, Check check)
{
    std::size_t offset = 0;
    try {
        return check(bytes, offset);
    } catch (const std::out_of_range&) {
        return false;
    }
}

/// A store file as the program loads one: a file of another header is no store, and is not read.
template <typename Factory, typename Check>
Outcome readStore(const std::string& bytes, Check check)
{
    if (!hasHeader(bytes, check))
        return Outcome::Refused;
    return guarded([&] {
        Factory(QStringLiteral("fuzz.dat"), bytes).create();
        return Outcome::Read;
    });
}

/// A finding that is no crash: what the program wrote of what it read, it could not read again.
[[noreturn]] void failRoundTrip(const char* what, const MException& error)
{
    throw std::logic_error(std::string(what) + " written from what was read cannot be read back: " +
                           QString::fromStdWString(error.getMessage()).toStdString());
}

/// A written project read again by the program's reader; what cannot be read is a finding.
void readWrittenProject(const char* what, const std::string& written)
{
    try {
        makeRef<DBFromFilev104Factory>(QStringLiteral("fuzz.KVR"), written)->create();
    } catch (const MException& error) {
        failRoundTrip(what, error);
    }
}

/// A written column read again by the program's reader, with as many units as were written.
void readWrittenColumn(const char* what, const std::string& written, std::size_t units)
{
    try {
        if (readStratigraphicColumn(QStringLiteral("fuzz.STR"), written)->getRecords().size() != units)
            throw MException(L"another number of units");
    } catch (const MException& error) {
        failRoundTrip(what, error);
    }
}

} // namespace

Outcome fuzzProjectFile(const std::uint8_t* data, std::size_t size)
{
    std::string bytes = bytesOf(data, size);
    if (!hasHeader(bytes, isCurrentProjectHeader))
        return Outcome::Refused; // the program hands such a file to the converter
    return guarded([&] {
        const auto project =
            makeRef<DBFromFilev104Factory>(QStringLiteral("fuzz.KVR"), std::move(bytes))->create();
        // A project read is saved again, and that file must open.
        std::ostringstream written;
        writeProjectFile(written, *project);
        readWrittenProject("a project", written.str());
        return Outcome::Read;
    });
}

Outcome fuzzColumnFile(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = bytesOf(data, size);
    return guarded([&] {
        if (bytes.size() >= kColumnFileHeaderSize && !isStratigraphicColumnFile(bytes))
            return Outcome::Refused; // the program hands such a file to the converter
        const auto column = readStratigraphicColumn(QStringLiteral("fuzz.STR"), bytes);
        std::vector<ColumnFileRecord> records;
        for (const StratigraphicColumnRecord& record : column->getRecords())
            records.push_back(toColumnFileRecord(record));
        readWrittenColumn("a column", formatColumnFile(L"fuzz.STR", records), records.size());
        return Outcome::Read;
    });
}

Outcome fuzzPresetFile(const std::uint8_t* data, std::size_t size)
{
    return readStore<DBFromIgkPresetFilev100Factory>(bytesOf(data, size), isIgkPresetFileHeader);
}

Outcome fuzzHatchLibrary(const std::uint8_t* data, std::size_t size)
{
    return readStore<DBFromHatchFilev100Factory>(bytesOf(data, size), isHatchFileHeader);
}

Outcome fuzzDxf(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    return guarded([&] {
        const drawing::Drawing read = drawing::parseDxf(bytes);
        const std::string written = drawing::formatDxf(read);
        try {
            drawing::parseDxf(written);
        } catch (const MException& error) {
            failRoundTrip("a drawing", error);
        }
        return Outcome::Read;
    });
}

/// The parts of the workbook: the archive that the bytes are, or, since an archive deflates its
/// parts beyond the reach of small changes, the skeleton with one part's XML in place when the
/// first byte is a control character (no archive starts with one).
std::vector<PackagePart> workbookParts(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = bytesOf(data, size);
    if (bytes.empty() || std::uint8_t(bytes[0]) >= 0x20)
        return readPackageBytes(bytes, kSource);
    std::vector<PackagePart> parts = skeletonWorkbookParts();
    const char* const chosen = kWorkbookXmlParts[std::uint8_t(bytes[0]) % std::size(kWorkbookXmlParts)];
    for (PackagePart& part : parts)
        if (part.name == chosen)
            part.bytes = bytes.substr(1);
    return parts;
}

Outcome fuzzWorkbook(const std::uint8_t* data, std::size_t size)
{
    return guarded([&] {
        Workbook book(workbookParts(data, size), kSource);
        const int sheets = std::min(static_cast<int>(book.sheetNames().size()), kEditedSheets);
        if (sheets == 0)
            book.sheet(0); // refused as the coordinates sheet refuses a template without a sheet
        for (int index = 0; index < sheets; ++index) {
            Worksheet sheet = book.sheet(index);
            sheet.setText(kFirstCell, QStringLiteral("Скв. 1"));
            sheet.setText(kLastCell, QStringLiteral("=1"));
            sheet.setBorders({kFirstCell, kLastCell});
            sheet.setColumnWidth(kFirstCell.column, 12.5);
        }
        book.parts();
        return Outcome::Read;
    });
}

Outcome fuzzMetafile(const std::uint8_t* data, std::size_t size)
{
    const QImage picture = playWindowsMetafile({data, size}, kPictureSize);
    return picture.isNull() ? Outcome::Refused : Outcome::Read;
}

Outcome fuzzOldProject(const std::uint8_t* data, std::size_t size)
{
    return guarded([&] {
        const auto project = readOldProject(bytesOf(data, size), L"fuzz.KVR", [](const std::wstring&) {});
        if (!project)
            return Outcome::Refused;
        // The converter writes what it read as a current project, which the program then opens.
        std::ostringstream written;
        writeConvertedProject(written, *project);
        readWrittenProject("a converted project", written.str());
        return Outcome::Read;
    });
}

Outcome fuzzOldColumn(const std::uint8_t* data, std::size_t size)
{
    return guarded([&] {
        const auto records = readOldColumnFile(bytesOf(data, size));
        if (!records)
            return Outcome::Refused;
        // The converter writes the column as a current one, which the program then opens.
        readWrittenColumn("a converted column",
                          formatColumnFile(L"fuzz.STR", *records, ColumnIndexBytes::AsGiven),
                          records->size());
        return Outcome::Read;
    });
}

Outcome fuzzOldModel(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return Outcome::Refused;
    const OldModelLayout& layout = kOldModelLayouts[data[0] % std::size(kOldModelLayouts)];
    return guarded([&] {
        DBProjectProxy project;
        convertOldDrawingModel(bytesOf(data + 1, size - 1), layout.model, layout.version,
                               layout.projectVersion, project);
        // What was read is written as a current project, which the program then opens.
        std::ostringstream written;
        writeConvertedProject(written, project);
        readWrittenProject("a converted drawing model", written.str());
        return Outcome::Read;
    });
}

std::span<const Reader> readers()
{
    static constexpr Reader kReaders[] = {
        {"project", fuzzProjectFile},
        {"column", fuzzColumnFile},
        {"preset", fuzzPresetFile},
        {"hatch", fuzzHatchLibrary},
        {"dxf", fuzzDxf},
        {"workbook", fuzzWorkbook},
        {"metafile", fuzzMetafile},
        {"old_project", fuzzOldProject},
        {"old_column", fuzzOldColumn},
        {"old_model", fuzzOldModel},
    };
    return kReaders;
}

const Reader* findReader(std::string_view name)
{
    const auto all = readers();
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const Reader& reader) { return reader.name == name; });
    return found == all.end() ? nullptr : &*found;
}

void prepareReaders(int& argc, char** argv)
{
    if (QGuiApplication::instance())
        return;
    // Pictures are drawn into images, which needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives as long as the process: the entries run until it ends.
    new QGuiApplication(argc, argv);
}

} // namespace kv::fuzz
