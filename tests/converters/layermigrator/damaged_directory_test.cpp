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

/// A column of eight rows in format 1.02, one with a picture long enough for whole sectors.
std::string richOldColumn()
{
    std::vector<test::CompoundEntry> rows;
    for (int i = 0; i < 8; ++i) {
        const std::string picture = i == 3 ? std::string(6000, 'P') : std::string(i * 10, 'p');
        const test::OldRow row{"R" + std::to_string(i), picture, 10 + i, 777, i * 1000, 20 + i, "H"};
        rows.push_back(test::oldRowStorage(i, row, true));
    }
    return test::oldColumnFile(test::columnVersionStream(102, 8), std::move(rows));
}

class DamagedColumnDirectory : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        path_ = home_.filePath(QStringLiteral("Колонка.STR"));
        saveFile(path_, whole_);
        ASSERT_EQ(convert().first, 1);
        converted_ = readFile(path_);
    }

    /// The converter's run in this process, with the first message it gave.
    std::pair<int, std::wstring> convert()
    {
        const std::string argument = "-" + QFile::encodeName(path_).toStdString();
        const char* arguments[] = {"layermigrator19", argument.c_str()};
        static const ConverterTexts texts{kColumnConverterTitle, kInvalidColumnError, kOldColumnConvertError};
        std::vector<std::wstring> messages;
        const MessageSink sink = [&](const std::wstring& message) { messages.push_back(message); };
        const int code = runConverter(2, arguments, texts, oldColumnFileReader(sink), sink);
        return {code, messages.empty() ? std::wstring() : messages.front()};
    }

    /// Converts `damaged`: the very column the undamaged file gives, or refused as damaged and left
    /// byte for byte; true for a refusal.
    bool convertsWholeOrRefuses(const std::string& damaged, const std::string& label)
    {
        saveFile(path_, damaged);
        const auto [code, message] = convert();
        if (code == 1) {
            EXPECT_TRUE(readFile(path_) == converted_) << label << ": converted with a loss";
            return false;
        }
        EXPECT_EQ(QString::fromStdWString(message), QString::fromStdWString(kOldColumnDamagedError)) << label;
        EXPECT_TRUE(readFile(path_) == damaged) << label << ": the refused file changed";
        return true;
    }

    const std::string whole_ = richOldColumn();
    QTemporaryDir home_;
    QString path_;
    std::string converted_;
};

TEST_F(DamagedColumnDirectory, TheRichColumnKeepsEveryRow)
{
    EXPECT_EQ(readStratigraphicColumn(path_, converted_)->getRecords().size(), 8u);
}

TEST_F(DamagedColumnDirectory, ARowStorageOfAnInvalidTypeIsDamageNotAMissingRow)
{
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

TEST_F(DamagedColumnDirectory, SeededBitFlipsInTheStructureConvertWholeOrAreRefused)
{
    test::flipStructureSeeded(whole_, test::structurePositions(whole_), "KV_COLUMN_FLIPS", 80,
                              [this](const std::string& damaged, const std::string& label) {
                                  return convertsWholeOrRefuses(damaged, label);
                              });
}

} // namespace
} // namespace kv
