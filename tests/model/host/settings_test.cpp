/*
 * Checks the settings store through real ini files in a temporary home. The tests set values or
 * write raw text, then open a second Settings object, which stands for a restart and sees only
 * what reached the disk. Walking kSettingsTable brings each key in the table under the default and
 * round-trip checks without naming it. Other tests cover conversion of odd text, damaged files,
 * and saves that fail and must leave the old file as it was.
 */
#include "model/host/settings.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "support/file_size_limit.h"
#include "support/temporary_home.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace kv {
namespace {

const QStringList kStyles{QStringLiteral("Fusion"), QStringLiteral("Windows")};

/// An empty home: the data folder and the documents folder lie in a temporary folder.
class SettingsStore : public testing::Test
{
protected:
    // Only the path of the data folder is set, the folder itself is not made, so a test starts
    // without a settings file. The environment belongs to the whole process, so it is pointed at
    // the new folder before each test.
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        test::pointHomeAt(home_);
        setenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data"))).constData(), 1);
    }

    // Puts raw text where open() will look. The file is closed, and so flushed, when the function
    // returns, before a test reads it.
    void writeFile(const QByteArray& content) const
    {
        QDir().mkpath(dataHome());
        QFile file(settingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static Settings opened()
    {
        Settings settings(kStyles);
        settings.open();
        return settings;
    }

    QTemporaryDir home_;
};

/// A value of the key's type that differs from its default, told apart by `n`.
bool changed(const Setting<bool>& key, int)
{
    // A bool has just one value other than its default, so the number cannot tell keys apart here.
    return !key.defaultValue;
}
int changed(const Setting<int>& key, int n)
{
    return key.defaultValue + 100 + n;
}
double changed(const Setting<double>& key, int n)
{
    // Differs from the default only for a nonzero number, which is why the counting starts at 1.
    return key.defaultValue + 0.25 * n;
}
std::wstring changed(const Setting<std::wstring>& key, int n)
{
    // open() accepts only a style on offer, so a numbered text would come back as Fusion and fail
    // the round trip.
    if (key.path() == kVisualStyleName.path())
        return L"Windows";
    return L"/home/геолог/Проекты " + std::to_wstring(n);
}
QColor changed(const Setting<QColor>&, int n)
{
    // For 3 this gives (3, 6, 252), so swapped channels would show. The number must not pass 127,
    // or the doubled channel would leave the range up to 255.
    return QColor(n, 2 * n, 255 - n);
}

// Colours are set as three channels, not as one value; this plain overload wins over the template
// below for colour keys.
void setChanged(ISettings& settings, const Setting<QColor>& key, int n)
{
    const QColor colour = changed(key, n);
    settings.set(key, colour.red(), colour.green(), colour.blue());
}
template <class T>
void setChanged(ISettings& settings, const Setting<T>& key, int n)
{
    settings.set(key, changed(key, n));
}

TEST_F(SettingsStore, AnEmptyHomeGivesTheDefaults)
{
    const Settings settings = opened();
    EXPECT_EQ(settings.filePath(), dataHome() + QStringLiteral("/kelvora19.ini"));
    for (const AnySetting& setting : kSettingsTable) {
        std::visit(
            [&](const auto* key) {
                SCOPED_TRACE(key->path().toStdString());
                // The project path is computed at run time rather than taken from the key, so it
                // is checked separately below.
                if (key->path() != kProjectPath.path()) {
                    EXPECT_EQ(settings.get(*key), key->defaultValue);
                }
            },
            setting);
    }
    EXPECT_EQ(settings.get(kProjectPath), defaultProjectPath().toStdWString());
    // Opening and reading must not create the file; only a save does.
    EXPECT_FALSE(QFile::exists(settings.filePath()));
}

TEST_F(SettingsStore, EverySettingSurvivesARestart)
{
    Settings settings = opened();
    // Both loops walk the table in the same order from 1, so a key gets the same number when it is
    // written and when it is checked. The second loop must count keys that are not stored in the
    // file too.
    int n = 1;
    for (const AnySetting& setting : kSettingsTable)
        std::visit([&](const auto* key) { setChanged(settings, *key, n++); }, setting);
    ASSERT_TRUE(settings.save());

    const Settings reloaded = opened();
    n = 1;
    for (const AnySetting& setting : kSettingsTable) {
        std::visit(
            [&](const auto* key) {
                SCOPED_TRACE(key->path().toStdString());
                // Keys with another storage kind were changed and saved like the rest, yet must
                // read as their default after the restart.
                const auto expected =
                    key->storage == SettingStorage::File ? changed(*key, n) : key->defaultValue;
                EXPECT_EQ(reloaded.get(*key), expected);
                ++n;
            },
            setting);
    }
    // The keys of the run only never reach the file; the one written but never read does.
    const QSettings file(settings.filePath(), QSettings::IniFormat);
    EXPECT_FALSE(file.contains(QStringLiteral("showUkrainianReport")));
    EXPECT_FALSE(file.contains(QStringLiteral("Laboratory/compressionInputUnit")));
    EXPECT_EQ(file.value(QStringLiteral("isShowTypeObject")).toString(), QStringLiteral("false"));
    EXPECT_EQ(file.value(QStringLiteral("Section/isSceletonSection")).toString(), QStringLiteral("true"));
}

TEST_F(SettingsStore, FileValuesConvertAsTheKeyTypeDemands)
{
    writeFile("projectPath=/srv/work/\n"
              "timer=abc\n"
              "reportLanguage=1\n"
              "isLog=FALSE\n"
              "isSetTimer=yes\n"
              "visualStyleName=windows\n"
              "[Section]\n"
              "isSceletonSection=0\n"
              "isLensesSection=\n"
              "powerSectionEditor=0.35\n"
              "distanceSectionEditor=far\n"
              "staticGraphColorSideColor=nonsense\n"
              "chooseBackgroundSectionColor=#102030\n"
              "[Ige]\n"
              "isGranCurveSplainIge=false\n"
              "isGenManualValuesCheckIge=false\n");
    const Settings settings = opened();
    EXPECT_EQ(settings.get(kProjectPath), L"/srv/work/");
    // Text that is not a number reads as 0.
    EXPECT_EQ(settings.get(kTimer), 0);
    EXPECT_EQ(settings.get(kReportLanguage), 1);
    EXPECT_FALSE(settings.get(kIsLog));
    // For a bool, an empty text, 0 and false in any case mean false; other text, such as this yes,
    // means true.
    EXPECT_TRUE(settings.get(kIsSetTimer));
    EXPECT_EQ(settings.get(kVisualStyleName), L"Fusion"); // only an offered style in its own case
    EXPECT_FALSE(settings.get(kIsSceletonSection));
    EXPECT_FALSE(settings.get(kIsLensesSection));
    EXPECT_DOUBLE_EQ(settings.get(kPowerSectionEditor), 0.35);
    EXPECT_DOUBLE_EQ(settings.get(kDistanceSectionEditor), 0.0);
    const QColor unreadable = settings.get(kStaticGraphColorSideColor);
    // The channels are compared because an invalid QColor also reports 0, 0, 0 but is not equal to
    // a valid black.
    EXPECT_EQ(std::tuple(unreadable.red(), unreadable.green(), unreadable.blue()), std::tuple(0, 0, 0));
    EXPECT_EQ(settings.get(kChooseBackgroundSectionColor), QColor(0x10, 0x20, 0x30));
    EXPECT_FALSE(settings.get(kIsGranCurveSplainIge));
    EXPECT_FALSE(settings.get(kIsGenManualValuesCheckIge));
    // This key is missing from the section written above, so it keeps its default.
    EXPECT_TRUE(settings.get(kIsValuesSwellIge) == kIsValuesSwellIge.defaultValue);
}

TEST_F(SettingsStore, AStyleOnOfferIsTaken)
{
    writeFile("visualStyleName=Windows\n");
    EXPECT_EQ(opened().get(kVisualStyleName), L"Windows");
}

TEST_F(SettingsStore, TheObjectTypeCanBeChangedAtEveryStart)
{
    writeFile("isShowTypeObject=false\n");
    // The file says false, but the value is not read back, so the start gives true.
    EXPECT_TRUE(opened().get(kIsShowTypeObject));
}

TEST_F(SettingsStore, ADamagedFileLeavesTheDefaults)
{
    QByteArray noise;
    // Repeatable noise: the factor is odd, so each run of 256 steps gives every byte value once,
    // zero and line breaks included. It begins 13, 252, 235.
    for (int i = 0; i < 4096; ++i)
        noise.append(char((i * 7919 + 13) % 256));
    const QByteArray damaged[] = {
        noise,
        QByteArray("[Section\nisArrow\n=\n[]]\ntimer=@Variant(\\0\\0\\0\\x43\\x1)\n") + noise,
        QByteArray("[Section]\nstaticGraphColorSideColor=@Variant(\\0\\0\\0\\x43\\x1\\xff)\n"),
    };
    for (const QByteArray& content : damaged) {
        writeFile(content);
        Settings settings = opened();
        // Opening must neither throw nor lose the defaults, and the save that follows must turn
        // the damaged file into a readable one.
        EXPECT_EQ(settings.get(kCountPolylinePoints), 50);
        settings.set(kTimer, 25);
        EXPECT_TRUE(settings.save());
        EXPECT_EQ(opened().get(kTimer), 25);
    }
}

TEST_F(SettingsStore, ChoosingABlackBackgroundMakesItsColourBlack)
{
    for (const BackgroundSettings* background : kBackgroundSettings) {
        SCOPED_TRACE(background->mode.path().toStdString());
        Settings settings(kStyles);
        // Set before the mode, because switching to Black overwrites the stored colour, while
        // Chosen leaves it alone.
        settings.set(background->colour, 10, 20, 30);
        settings.set(background->mode, int(BackgroundMode::Chosen));
        EXPECT_EQ(settings.get(background->colour), QColor(10, 20, 30));
        settings.set(background->mode, int(BackgroundMode::Black));
        EXPECT_EQ(settings.get(background->colour), QColor(0, 0, 0));
    }
}

TEST_F(SettingsStore, TheStyleAloneIsWrittenWhenItChanges)
{
    Settings settings = opened();
    settings.set(kTimer, 3);
    ASSERT_TRUE(settings.saveVisualStyleName(L"Windows"));
    const Settings reloaded = opened();
    EXPECT_EQ(reloaded.get(kVisualStyleName), L"Windows");
    // The timer was changed in memory only; saving the style must not carry other unsaved values
    // into the file.
    EXPECT_EQ(reloaded.get(kTimer), kTimer.defaultValue);
}

TEST_F(SettingsStore, AFailedSaveIsReported)
{
    // Makes the parent only, so that the data folder's own path is free for the blocking file.
    QDir().mkpath(home_.filePath(QStringLiteral("data")));
    QFile blocker(dataHome()); // a file where the data folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Settings settings = opened();
    settings.set(kTimer, 3);
    EXPECT_FALSE(settings.save());
    EXPECT_FALSE(settings.saveVisualStyleName(L"Windows"));
}

TEST_F(SettingsStore, ADiskThatFillsUpLeavesTheOldFileWholeAndIsReported)
{
    // The copy that is checked before it replaces the file is made in the temporary folder.
    const QString temporary = home_.filePath(QStringLiteral("tmp"));
    QDir().mkpath(temporary);
    // Qt takes its temporary folder from this variable, so leftovers of a failed save can be
    // looked for in a folder of our own.
    setenv("TMPDIR", QFile::encodeName(temporary).constData(), 1);
    Settings settings = opened();
    settings.set(kTimer, 7);
    ASSERT_TRUE(settings.save());
    const std::string old = readFile(settingsFilePath());
    settings.set(kTimer, 9);
    settings.set(kProjectPath, L"/home/геолог/Другие проекты");
    // The limit cuts the file short half-way and then at its first byte.
    for (const rlim_t limit : {rlim_t(old.size() / 2), rlim_t(0)}) {
        SCOPED_TRACE(limit);
        {
            // The limit lasts for the inner block only, so the checks and the final save run
            // without it.
            const test::FileSizeLimit fullDisk(limit);
            EXPECT_FALSE(settings.save());
            EXPECT_FALSE(settings.saveVisualStyleName(L"Windows"));
        }
        EXPECT_EQ(readFile(settingsFilePath()), old);
        // Nothing may lie beside the settings file, not even a hidden partial copy.
        EXPECT_EQ(QDir(dataHome()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{settingsFileName()});
        EXPECT_TRUE(QDir(temporary).isEmpty());
    }
    // The failed saves did not lose the values in memory: once there is room again, the same
    // object writes the 9.
    EXPECT_TRUE(settings.save());
    EXPECT_EQ(opened().get(kTimer), 9);
    // The folder disappears with the fixture, so later tests in this process must not be sent
    // there.
    unsetenv("TMPDIR");
}

} // namespace
} // namespace kv
