/*
 * Loads the hatch library and the preset file that the build produced and compares them with what
 * they must hold. The hatch patterns are parsed a second time from the readable masks.txt,
 * independently of the loader, and compared pixel by pixel. The presets are compared with a value
 * built in the test.
 */
#include "model/stores/db_hatch.h"
#include "model/stores/igk_preset_file.h"
#include "platform/paths.h"

#include <QDir>

#include <gtest/gtest.h>

#include <fstream>

namespace kv {
namespace {

// The build makes the installed files into bin/ beside the tests' own folder.
QString builtDataFile(const QString& relativePath)
{
    return QDir::cleanPath(installedDataFolder() + QStringLiteral("/../bin/") + relativePath);
}

/// The patterns of the readable source, read here on their own: rows as seen, top first.
std::map<int, std::vector<std::string>> sourcePatterns()
{
    // Without KV_TEST_SOURCE_DIR the path starts at "/data", the stream yields no lines, and the
    // size check in the test reports the empty map.
    std::ifstream in(qEnvironmentVariable("KV_TEST_SOURCE_DIR").toStdString() + "/data/hatch/masks.txt");
    std::map<int, std::vector<std::string>> patterns;
    // Points into the map; std::map keeps its elements in place, so later insertions do not
    // invalidate it. While null, lines before the first "code " are skipped.
    std::vector<std::string>* current = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("code "))
            current = &patterns[std::stoi(line.substr(5))];
        else if (current && !line.empty() && !line.starts_with("//"))
            current->push_back(line);
    }
    return patterns;
}

bool pixelIsSet(const HatchMask& mask, int x, int rowFromTop)
{
    // Four bytes make a row, bottom row first, with the leftmost pixel in the top bit. Pixel x 10
    // of the top row is byte 31 * 4 + 1 = 125, bit 0x20.
    const int rowFromBottom = 31 - rowFromTop;
    return (mask[static_cast<std::size_t>(rowFromBottom) * 4 + static_cast<std::size_t>(x / 8)] &
            (0x80 >> (x % 8))) != 0;
}

TEST(InstalledStoreFiles, TheHatchLibraryHoldsThePatternsOfItsSourceBottomRowFirst)
{
    const Ref<DBHatch> hatch = loadHatchLibrary(builtDataFile(QStringLiteral("hatch/gl/hatch.dat")));
    ASSERT_TRUE(hatch);
    const auto patterns = sourcePatterns();
    ASSERT_EQ(patterns.size(), 4u);
    for (const int code : {8, 27, 31, 33}) {
        SCOPED_TRACE(code);
        const HatchMask* mask = hatch->findMask(code);
        ASSERT_NE(mask, nullptr);
        const std::vector<std::string>& rows = patterns.at(code);
        ASSERT_EQ(rows.size(), 32u);
        int drawn = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                EXPECT_EQ(pixelIsSet(*mask, x, y), rows[y][x] == '#') << "pixel " << x << ", " << y;
                drawn += rows[y][x] == '#';
            }
        }
        // Between 1 and 511 of the 1024 pixels must be drawn, so a blank or inverted pattern fails
        // even if both sides agree.
        EXPECT_GT(drawn, 0);
        EXPECT_LT(drawn, 32 * 32 / 2);
    }
    EXPECT_EQ(hatch->getMasks().size(), 4u);
}

TEST(InstalledStoreFiles, ThePresetFileHoldsTheStandardPreset)
{
    const Ref<DBIgkPreset> store = loadIgkPresets(builtDataFile(QStringLiteral("igkPreset/igkPreset.dat")));
    ASSERT_TRUE(store);
    IgkPreset standard{.active = true, .kind = IgkPresetKind::Standard, .columns = {}};
    for (int type = 1; type <= 10; ++type)
        standard.columns.push_back({static_cast<IgkColumnType>(type), true, false});
    EXPECT_EQ(store->getPresets(), (IgkPresets{{L"Стандартная", standard}}));
    EXPECT_EQ(store->getActivePresetName(), L"Стандартная");
}

} // namespace
} // namespace kv
