/*
 * Checks the register that maps program names to ids and the log that receives failed lookups. Log
 * entries are strings stored with their size, so the tests read them back one by one, from memory
 * or from ole.log, and compare the whole list. The log tests set XDG_DATA_HOME to a temporary
 * folder first, because dataHome() follows it.
 */
#include "base/mexception.h"
#include "platform/automation/messages.h"
#include "platform/automation/ole_log.h"
#include "platform/automation/progids.h"
#include "platform/binary.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace kv {
namespace {

// Splits a log held in memory into its entries, reading until no byte is left.
std::vector<std::wstring> records(const std::string& bytes)
{
    ByteReader reader(bytes);
    std::vector<std::wstring> entries;
    while (!reader.atEnd())
        entries.push_back(reader.readSizedString());
    return entries;
}

const Id kHostId = idFromText(L"{5e3b2f0c-8a41-4b7e-9c1d-2f6a7b8c9d0e}");

TEST(ProgIds, AnUnknownProgIdGivesTheNullIdAndOneLogRecord)
{
    std::ostringstream log;
    EXPECT_TRUE(findClsidByProgId(L"Survey.Missing", &log).isNull());
    // Comparing the whole list also proves that nothing else was logged.
    EXPECT_EQ(records(log.str()), std::vector<std::wstring>{kClsidInvalidText + L"Survey.Missing"});
    EXPECT_TRUE(findClsidByProgId(L"Survey.Missing").isNull());
}

TEST(ProgIds, ARegisteredProgIdIsFoundWhateverItsCase)
{
    registerProgId(L"Kelvora.Drawing", kHostId);
    std::ostringstream log;
    EXPECT_EQ(findClsidByProgId(L"Kelvora.Drawing", &log), kHostId);
    EXPECT_EQ(findClsidByProgId(L"KELVORA.drawing", &log), kHostId);
    EXPECT_EQ(log.str(), "");

    const Id replacement = newId();
    // Registering under another case replaces the entry instead of adding a second one.
    registerProgId(L"kelvora.drawing", replacement);
    EXPECT_EQ(findClsidByProgId(L"Kelvora.Drawing"), replacement);

    // The next test expects this name to be unknown, so it must not stay registered.
    unregisterProgId(L"Kelvora.Drawing");
    EXPECT_TRUE(findClsidByProgId(L"Kelvora.Drawing").isNull());
    // Removing a name that is no longer there must pass without an exception.
    unregisterProgId(L"Kelvora.Drawing");
}

TEST(ProgIds, AnEmptyProgIdOrANullIdCannotBeRegistered)
{
    try {
        registerProgId(L"Kelvora.Drawing", Id{});
        // Reached only if the call above did not throw.
        ADD_FAILURE() << "null id registered";
    } catch (const MException& e) {
        EXPECT_EQ(e.getMessage(), kClsidWriteErrorText + L"Kelvora.Drawing");
    }
    EXPECT_THROW(registerProgId(L"", kHostId), MException);
    EXPECT_TRUE(findClsidByProgId(L"Kelvora.Drawing").isNull());
}

TEST(OleLog, IsEmptiedOnOpeningAndReadsBackRecordByRecord)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    setenv("XDG_DATA_HOME", QFile::encodeName(home.path()).constData(), 1);
    const QString path = dataHome() + QStringLiteral("/ole.log");
    // Old content that must be gone once the log has been opened.
    saveFile(path, "left from the last drawing");

    {
        // The stream lives in its own block, so it is flushed and closed before the file is read
        // back.
        std::ofstream log = openOleLog(QStringLiteral("ole.log"));
        ASSERT_TRUE(log.is_open());
        EXPECT_TRUE(findClsidByProgId(L"Drawing.Missing", &log).isNull());
        writeSizedString(log, L"Слой \"Разрез\" создан");
    }
    EXPECT_EQ(readOleLog(path),
              (std::vector<std::wstring>{kClsidInvalidText + L"Drawing.Missing", L"Слой \"Разрез\" создан"}));

    std::string cut = readFile(path);
    // Without its last byte the final entry is shorter than its stored size. Reading must throw
    // and not return just the entries before it.
    cut.pop_back();
    saveFile(path, cut);
    EXPECT_THROW(readOleLog(path), MException);
}

TEST(OleLog, StaysClosedWhenTheFileCannotBeCreated)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The data home's place is taken by a file, so no folder can be made there.
    saveFile(home.filePath(QStringLiteral("kelvora")), "");
    setenv("XDG_DATA_HOME", QFile::encodeName(home.path()).constData(), 1);
    EXPECT_FALSE(openOleLog(QStringLiteral("ole.log")).is_open());
}

} // namespace
} // namespace kv
