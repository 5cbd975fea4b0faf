#include "cad/cad_write_column_controller.h"
#include "constants/cad_vocabulary.h"
#include "platform/drawing/ezdxf_reader.h"
#include "platform/drawing/host/cad_host.h"
#include "platform/paths.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace kv {
namespace {

// The turned geological index: its texts are gathered into a temporary block, which is turned a
// quarter turn about the index's first anchor and taken apart again, through the program's own
// CAD host. Nothing of the block and no measuring text may stay in the drawing.

QString installation()
{
    return QDir::cleanPath(installedDataFolder() + QStringLiteral("/../bin"));
}

const SpacePoint kPivot{40, 20, 0};

struct TurnedIndex : testing::Test
{
    QTemporaryDir folder;
    std::wstring path = folder.filePath(QStringLiteral("индекс.dxf")).toStdWString();

    void SetUp() override { registerCadHost((installation() + "/hatch/CAD").toStdWString()); }
    void TearDown() override { unregisterCadHost(); }

    /// Two level parts: one at the pivot and one 6 to its right and 2 above.
    static void writeParts(CADWriteColumnController& writer)
    {
        writer.addMText(L"aQIV", kPivot, 8, 2, false, {0, 0, 0}, kCadStyleKVIndexName, L"");
        writer.addMText(L"t", {kPivot.x + 6, kPivot.y + 2, 0}, 4, 2, false, {0, 0, 0}, kCadStyleKVIndexName,
                        L"");
    }

    QJsonObject saveAndRead(CADWriteColumnController& writer)
    {
        writer.saveAs(path);
        writer.quit();
        return test::readWithEzdxf(QString::fromStdWString(path));
    }
};

bool hasIndexBlock(const QJsonObject& drawing)
{
    return drawing["blocks"].toArray().contains(QStringLiteral("KVIndex"));
}

TEST_F(TurnedIndex, MeasuringGivesTheTurnedBoxAndLeavesNothingBehind)
{
    CADWriteColumnController writer(nullptr, true, nullptr, installation());
    writer.connect();
    writer.newEmptyDocument(path);
    writer.addLine({0, 0, 0}, {10, 0, 0}, L"");

    writer.beginIndexCollection();
    const TextExtent level = writer.addMeasuredMText(L"aQIV", kPivot, 8, 2, kCadStyleKVIndexName);
    const TextExtent turned = writer.measureRotatedIndexBlock(kPivot, kCadStyleKVIndexName);
    writer.endIndexCollection();

    // Turned counter-clockwise about its own middle: the level width becomes the height.
    const float width = level.lowerRight.x - level.upperLeft.x;
    const float height = level.upperLeft.y - level.lowerRight.y;
    EXPECT_GT(width, height);
    EXPECT_NEAR(turned.upperLeft.y - turned.lowerRight.y, width, 1e-3);
    EXPECT_NEAR(turned.lowerRight.x - turned.upperLeft.x, height, 1e-3);
    EXPECT_NEAR((turned.upperLeft.x + turned.lowerRight.x) / 2, kPivot.x, 1e-3);
    EXPECT_NEAR((turned.upperLeft.y + turned.lowerRight.y) / 2, kPivot.y, 1e-3);
    EXPECT_EQ(writer.countEntities(), 1) << "the measuring text, the block and its reference are gone";
    EXPECT_TRUE(writer.rememberedTexts().empty());

    const QJsonObject drawing = saveAndRead(writer);
    EXPECT_FALSE(hasIndexBlock(drawing));
    EXPECT_EQ(drawing["entities"].toArray().size(), 1);
}

TEST_F(TurnedIndex, InsertingTurnsEveryPartAboutTheOriginAndKeepsOnlyTheTurnedTexts)
{
    for (const bool remember : {true, false}) {
        SCOPED_TRACE(remember ? "remembering" : "not remembering");
        CADWriteColumnController writer(nullptr, remember, nullptr, installation());
        writer.connect();
        writer.newEmptyDocument(path);
        writer.beginIndexCollection();
        writeParts(writer);
        writer.insertRotatedIndexBlock(kPivot, kCadStyleKVIndexName);
        writer.endIndexCollection();
        EXPECT_EQ(writer.countEntities(), 2);
        // Only the turned parts are remembered: the level ones were deleted and are forgotten, so
        // the move that ends a sheet reaches every part and nothing else.
        EXPECT_EQ(writer.rememberedObjects().size(), remember ? 2u : 0u);
        writer.moveObjects({0, 0, 0}, {100, 0, 0});
        const float shift = remember ? 100 : 0;

        const QJsonObject drawing = saveAndRead(writer);
        EXPECT_TRUE(drawing["errors"].toArray().isEmpty());
        EXPECT_FALSE(hasIndexBlock(drawing));
        std::vector<QJsonObject> texts;
        for (const QJsonValue value : drawing["entities"].toArray())
            texts.push_back(value.toObject());
        ASSERT_EQ(texts.size(), 2u);
        for (const QJsonObject& text : texts) {
            EXPECT_EQ(text["type"].toString(), QStringLiteral("MTEXT"));
            EXPECT_NEAR(text["rotation"].toDouble(), 90, 1e-2);
            EXPECT_EQ(text["attachment"].toInt(), 5);
            EXPECT_DOUBLE_EQ(text["height"].toDouble(), 2);
        }
        EXPECT_EQ(texts[0]["text"].toString(), QStringLiteral("aQIV"));
        EXPECT_NEAR(texts[0]["insert"].toArray().at(0).toDouble(), kPivot.x + shift, 1e-3);
        EXPECT_NEAR(texts[0]["insert"].toArray().at(1).toDouble(), kPivot.y, 1e-3);
        // (6, 2) from the pivot turns to (-2, 6).
        EXPECT_EQ(texts[1]["text"].toString(), QStringLiteral("t"));
        EXPECT_NEAR(texts[1]["insert"].toArray().at(0).toDouble(), kPivot.x - 2 + shift, 1e-3);
        EXPECT_NEAR(texts[1]["insert"].toArray().at(1).toDouble(), kPivot.y + 6, 1e-3);
    }
}

TEST_F(TurnedIndex, ABlockDefinitionTakesItsNameAndBase)
{
    CADWriteColumnController writer(nullptr, false, nullptr, installation());
    writer.connect();
    writer.newEmptyDocument(path);
    Ref<AutomationObject> block = writer.addBlockDefinition({3, 4, 0}, L"Знак");
    ASSERT_TRUE(block);
    EXPECT_EQ(writer.getStringProperty(block.get(), kCadName), L"Знак");
    EXPECT_EQ(writer.getPointProperty(block.get(), L"Origin"), (SpacePoint{3, 4, 0}));
    writer.quit();
}

} // namespace
} // namespace kv
