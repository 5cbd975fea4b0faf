#include "constants/old_format.h"
#include "converters/common/converter_entry.h"
#include "converters/layermigrator/old_column_file.h"
#include "model/strata/column_file.h"
#include "platform/files.h"

#include <QTemporaryDir>

#include "support/bit_flips.h"
#include "support/compound_file_builder.h"
#include "support/converter_process.h"
#include "support/old_column_builder.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using test::EntryField;

/// The rows of the rich columns, one with a picture long enough for whole sectors.
std::vector<test::OldRow> richRows()
{
    std::vector<test::OldRow> rows;
    for (int i = 0; i < 8; ++i) {
        const std::string picture = i == 3 ? std::string(6000, 'P') : std::string(i * 10, 'p');
        rows.push_back({"R" + std::to_string(i), picture, 10 + i, 777, i * 1000, 20 + i, "H"});
    }
    return rows;
}

/// A column of eight rows in format 1.02, a storage a row.
std::string richOldColumn()
{
    std::vector<test::CompoundEntry> rows;
    int index = 0;
    for (const test::OldRow& row : richRows())
        rows.push_back(test::oldRowStorage(index++, row, true));
    return test::oldColumnFile(test::columnVersionStream(102, 8), std::move(rows));
}

/// The same rows in format 1.03, one record stream.
std::string richStreamColumn()
{
    std::string records;
    for (const test::OldRow& row : richRows())
        records += test::oldStreamRecord(row);
    return test::oldStreamColumnFile(8, records);
}

/// The converter's run in this process on `path`, with the first message it gave.
std::pair<int, std::wstring> convertColumn(const QString& path)
{
    const std::string argument = "-" + QFile::encodeName(path).toStdString();
    const char* arguments[] = {"layermigrator19", argument.c_str()};
    static const ConverterTexts texts{kColumnConverterTitle, kInvalidColumnError, kOldColumnConvertError};
    std::vector<std::wstring> messages;
    const MessageSink sink = [&](const std::wstring& message) { messages.push_back(message); };
    const int code = runConverter(2, arguments, texts, oldColumnFileReader(sink), sink);
    return {code, messages.empty() ? std::wstring() : messages.front()};
}

class DamagedColumnDirectory : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(home_.isValid()); }

    /// Takes `whole` as the undamaged file and converts it.
    void startFrom(const std::string& whole)
    {
        whole_ = whole;
        saveFile(path_, whole_);
        ASSERT_EQ(convertColumn(path_).first, 1);
        converted_ = readFile(path_);
    }

    /// Converts `damaged`: the very column the undamaged file gives, or refused as damaged and left
    /// byte for byte; true for a refusal.
    bool convertsWholeOrRefuses(const std::string& damaged, const std::string& label)
    {
        return endOf(damaged, label, false) == "refused";
    }

    /// How the conversion of `damaged` ended: "whole", "refused", and for a change of a value
    /// inside a record (`inRecord`), which the format has no checksum to show, also "values" when
    /// the column kept all its records; there a refusal may also name another identifier or version.
    std::string endOf(const std::string& damaged, const std::string& label, bool inRecord)
    {
        saveFile(path_, damaged);
        const auto [code, message] = convertColumn(path_);
        if (code == 1) {
            const std::string converted = readFile(path_);
            if (converted == converted_)
                return "whole";
            EXPECT_TRUE(inRecord) << label << ": converted with a loss";
            EXPECT_EQ(recordCount(converted), recordCount(converted_)) << label << ": converted with a loss";
            return "values";
        }
        // A changed identifier or version is told as such, as for any file of another one.
        const bool toldAsDamaged =
            message == kOldColumnDamagedError ||
            (inRecord && (message == kOldColumnIdentifierError || message == kOldColumnVersionError));
        EXPECT_TRUE(toldAsDamaged) << label << ": " << QString::fromStdWString(message).toStdString();
        EXPECT_TRUE(readFile(path_) == damaged) << label << ": the refused file changed";
        return "refused";
    }

    std::size_t recordCount(const std::string& file) const
    {
        return readStratigraphicColumn(path_, file)->getRecords().size();
    }

    void flipSeeded(const char* countVariable, std::uint64_t defaultCount)
    {
        const std::vector<bool> inRecord = test::streamContent(whole_);
        test::flipSeeded(
            whole_, test::positionsAfterHeader(whole_), countVariable, defaultCount,
            [&](const std::string& damaged, const test::BitFlip& flip, const std::string& label) {
                return endOf(damaged, label, inRecord[flip.position]);
            });
    }

    QTemporaryDir home_;
    const QString path_ = home_.filePath(QStringLiteral("Колонка.STR"));
    std::string whole_;
    std::string converted_;
};

TEST_F(DamagedColumnDirectory, TheRichColumnsKeepEveryRow)
{
    for (const std::string& file : {richOldColumn(), richStreamColumn()}) {
        startFrom(file);
        EXPECT_EQ(recordCount(converted_), 8u);
    }
}

TEST_F(DamagedColumnDirectory, ARowStorageOfAnInvalidTypeIsDamageNotAMissingRow)
{
    startFrom(richOldColumn());
    std::string damaged = whole_;
    test::damageEntry(damaged, L"CLF_DATA_1", EntryField::Type, 7);
    EXPECT_TRUE(convertsWholeOrRefuses(damaged, "CLF_DATA_1 of type 7"));
    // The program on its own, as the column modules start it.
    saveFile(path_, damaged);
    const test::ConverterExit exit = test::runConverterProgram(QStringLiteral(KV_LAYERMIGRATOR), path_);
    EXPECT_EQ(exit.code, 0);
    EXPECT_TRUE(exit.errors.contains(QString::fromStdWString(kOldColumnDamagedError)))
        << exit.errors.toStdString();
    EXPECT_TRUE(readFile(path_) == damaged);
}

TEST_F(DamagedColumnDirectory, AChangedNameOrCountIsDamageNeverAMissingRow)
{
    const auto renamed = [](std::string file, const std::wstring& entry, const std::wstring& name,
                            int occurrence = 0) {
        test::renameEntry(file, entry, name, occurrence);
        return file;
    };
    const auto withCount = [](std::string file, std::int32_t count) {
        // The count follows the version, 102 or 103, and precedes the identifier.
        const auto at = file.find(test::columnVersionStream(0, 8).substr(4, 8)) - 4;
        std::memcpy(file.data() + at + 4, &count, sizeof count);
        return file;
    };
    const std::string rows = richOldColumn();
    const std::string stream = richStreamColumn();
    const struct
    {
        const char* what;
        const std::string& from;
        std::string damaged;
    } cases[] = {
        {"the data storage", stream, renamed(stream, L"CLF_DATA", L"CLF_DATQ")},
        {"the record storage", stream, renamed(stream, L"NAME_STR_CLASSF", L"NAME_STR_CLASSG")},
        {"the record stream", stream, renamed(stream, L"NAME_STR_CLASSF", L"NAME_STR_CLASSG", 1)},
        {"the version stream", rows, renamed(rows, L"Version_CLF", L"Version_CLG")},
        {"the column storage", rows, renamed(rows, L"Storage_CLF", L"Storage_CLE")},
        {"a row's number beyond the count", rows, renamed(rows, L"CLF_DATA_1", L"CLF_DATA_9")},
        {"a row's number with a leading zero", rows, renamed(rows, L"CLF_DATA_1", L"CLF_DATA_01")},
        {"a row's number turned into a letter", rows, renamed(rows, L"CLF_DATA_3", L"CLF_DATA_s")},
        {"a row's part", rows, renamed(rows, L"DESC_GROUND", L"DESC_GROUNE", 2)},
        {"a character outside the older names", rows, renamed(rows, L"CLF_DATA_3", L"CLF_DATA_#")},
        {"fewer rows counted than stored", rows, withCount(rows, 6)},
        {"fewer records counted than streamed", stream, withCount(stream, 6)},
        {"no records counted", stream, withCount(stream, 0)},
        {"a negative count", rows, withCount(rows, -8)},
        {"sectors lost from the directory", rows,
         [&] {
             std::string file = rows;
             test::skipDirectorySectors(file, 1, 3);
             return file;
         }()},
        {"the version stream started in another stream's sectors", rows,
         [&] {
             std::string file = rows;
             test::damageEntry(file, L"Version_CLF", EntryField::Start, 1);
             return file;
         }()},
    };
    for (const auto& c : cases) {
        startFrom(c.from);
        EXPECT_TRUE(convertsWholeOrRefuses(c.damaged, c.what)) << c.what << ": not refused";
    }
}

TEST_F(DamagedColumnDirectory, ANameInAnotherCaseOrAnUnknownElementBesideTheRowsConverts)
{
    startFrom(richOldColumn());
    std::string renamed = whole_;
    test::renameEntry(renamed, L"CLF_DATA_5", L"clf_data_5");
    test::renameEntry(renamed, L"NAME_CLASSF", L"Name_Classf", 4);
    EXPECT_FALSE(convertsWholeOrRefuses(renamed, "names in another case"));
    // A row missing below the count with nothing unknown beside it, as the older program left it.
    std::vector<test::CompoundEntry> rows;
    int index = 0;
    for (const test::OldRow& row : richRows())
        if (index++ != 2)
            rows.push_back(test::oldRowStorage(index - 1, row, true));
    auto withExtra = rows;
    withExtra.front().children.push_back(test::compoundStream(L"NAME_NOTE", "note"));
    // Unknown names beside missing elements that they cannot be, changed: a row without its ground
    // codes, and the missing row, at every level.
    auto withoutGround = withExtra;
    withoutGround.front() = test::oldRowStorage(0, richRows().front(), true, false);
    withoutGround.front().children.push_back(test::compoundStream(L"NAME_NOTE", "note"));
    withoutGround.push_back(test::compoundStorage(L"CLF_NOTES", {}));
    const auto atEveryLevel = [&] {
        return test::buildCompoundFile(
            {test::compoundStream(L"Version_CLF", test::columnVersionStream(102, 8)),
             test::compoundStream(L"Column_Notes", "n"),
             test::compoundStorage(L"Storage_CLF", {test::compoundStorage(L"CLF_DATA", withoutGround),
                                                    test::compoundStorage(L"CLF_VIEW", {})})});
    };
    for (const auto& [file, errors] :
         {std::pair(test::oldColumnFile(test::columnVersionStream(102, 8), rows), ""),
          std::pair(test::oldColumnFile(test::columnVersionStream(102, 8), withExtra),
                    "NAME_NOTE: unknown element, not converted\n"),
          std::pair(atEveryLevel(), "Column_Notes: unknown element, not converted\n"
                                    "CLF_VIEW: unknown element, not converted\n"
                                    "CLF_NOTES: unknown element, not converted\n"
                                    "NAME_NOTE: unknown element, not converted\n")}) {
        saveFile(path_, file);
        testing::internal::CaptureStderr();
        EXPECT_EQ(convertColumn(path_).first, 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), errors);
        EXPECT_EQ(recordCount(readFile(path_)), 7u);
    }
}

TEST_F(DamagedColumnDirectory, SeededBitFlipsAnywhereAfterTheHeaderConvertWholeOrAreRefused)
{
    startFrom(richOldColumn());
    flipSeeded("KV_COLUMN_FLIPS", 80);
    startFrom(richStreamColumn());
    flipSeeded("KV_COLUMN_FLIPS", 80);
}

} // namespace
} // namespace kv
