/*
 * Exercises the drawing model in memory: entity ownership, handles, names, formatted text and
 * palette colours. Entities are added through the drawing, which places them in a block's space
 * and gives them handles and an owner. References held outside keep an entity usable after it
 * leaves that space.
 */
#include "base/mexception.h"
#include "platform/drawing/drawing.h"

#include <gtest/gtest.h>

#include <set>

namespace kv::drawing {
namespace {

TEST(DrawingTest, DeletedEntitiesLeaveTheSpaceButStayAliveForTheirHolders)
{
    Drawing drawing;
    Block& model = drawing.modelSpace();
    std::vector<EntityRef> held;
    for (int i = 0; i < 5; ++i) {
        drawing.addEntity(model, makeEntity(Point{{double(i), 0, 0}}));
        // A new entity goes to the end of the space, so back() is the one just added.
        held.push_back(model.entities.entities().back());
    }
    model.entities.remove(*held[1]);
    model.entities.remove(*held[3]);
    model.entities.remove(*held[3]); // a second delete does nothing
    ASSERT_EQ(model.entities.size(), 3u);
    // Points 0, 2 and 4 remain and close up without changing their order, so index 1 now holds x =
    // 2.
    EXPECT_EQ(model.entities.at(1).as<Point>()->position.x, 2);
    EXPECT_EQ(model.entities.at(2).as<Point>()->position.x, 4);
    EXPECT_TRUE(held[1]->isDeleted());
    EXPECT_FALSE(held[2]->isDeleted());
    EXPECT_EQ(held[1]->as<Point>()->position.x, 1);

    // Moving an entity into a block takes it out of the model space.
    Block& block = drawing.addBlock(L"Блок");
    // An entity belongs to one space at a time, and its owner handle must follow the move.
    drawing.addEntity(block, held[0]);
    EXPECT_EQ(model.entities.size(), 2u);
    EXPECT_EQ(held[0]->space(), &block.entities);
    EXPECT_EQ(held[0]->common.owner, block.recordHandle);
}

TEST(DrawingTest, EveryObjectGetsItsOwnHandle)
{
    Drawing drawing;
    Polyline polyline;
    polyline.vertices.resize(3);
    Entity& added = drawing.addEntity(drawing.modelSpace(), makeEntity(polyline));
    // The set drops duplicates, so its final size equals the number of inserted handles only if no
    // two objects share one.
    std::set<Handle> handles{added.common.handle, added.as<Polyline>()->seqendHandle};
    for (const auto& vertex : added.as<Polyline>()->vertices)
        handles.insert(vertex.handle);
    for (const auto& layer : drawing.layers)
        handles.insert(layer.handle);
    for (const auto& block : drawing.blocks)
        handles.insert({block->recordHandle, block->beginHandle, block->endHandle});
    EXPECT_FALSE(handles.contains(0));
    // The 5 are the entity, its closing SEQEND and three vertices; each layer adds one handle and
    // each block three.
    EXPECT_EQ(handles.size(), 5 + drawing.layers.size() + 3 * drawing.blocks.size());
    // The seed is the next handle to give out and must lie above all those in use.
    EXPECT_GT(drawing.handleSeed(), *handles.rbegin());
}

TEST(DrawingTest, NamesAreFoundWhateverTheirCase)
{
    Drawing drawing;
    Layer& layer = drawing.addLayer(L"Геология");
    EXPECT_EQ(drawing.findLayer(L"ГЕОЛОГИЯ"), &layer);
    // Adding a layer under a known name returns the existing one, whereas adding a block under a
    // known name throws. The count of 2 includes the layer a new drawing starts with.
    EXPECT_EQ(&drawing.addLayer(L"геология"), &layer);
    EXPECT_EQ(drawing.layers.size(), 2u);
    EXPECT_NE(drawing.findBlock(L"*MODEL_SPACE"), nullptr);
    EXPECT_NE(drawing.findLineType(L"CONTINUOUS"), nullptr);

    drawing.addBlock(L"Знак");
    EXPECT_THROW(drawing.addBlock(L"ЗНАК"), MException);
    // Removal frees the name for a new block; the model space itself cannot be removed.
    drawing.removeBlock(*drawing.findBlock(L"знак"));
    EXPECT_NO_THROW(drawing.addBlock(L"Знак"));
    EXPECT_THROW(drawing.removeBlock(drawing.modelSpace()), MException);
}

TEST(DrawingTest, MTextContentShowsTheLiteralText)
{
    const std::vector<std::pair<std::wstring, std::wstring>> cases{
        {L"Глина", L"Глина"},
        {L"a\\b", L"a\\\\b"},
        {L"{x}", L"\\{x\\}"},
        {L"Q^IV", L"Q^ IV"},
        {L"две\nстроки", L"две\\Pстроки"},
    };
    for (const auto& [literal, content] : cases) {
        EXPECT_EQ(escapeMText(literal), content);
        EXPECT_EQ(plainMText(content), literal);
    }
    // Font and height codes and grouping braces disappear, and the stacked fraction 1^2 becomes
    // 1/2.
    EXPECT_EQ(plainMText(L"{\\fArial|b1;Жирный} \\H2.5;текст \\S1^2;"), L"Жирный текст 1/2");
}

TEST(DrawingTest, PaletteIndicesHaveTheirColours)
{
    // Indices 0 and 256 stand for the colour of the block and of the layer, have no colour of
    // their own and give white.
    const std::vector<std::pair<int, std::array<std::uint8_t, 3>>> cases{
        {1, {255, 0, 0}},    {3, {0, 255, 0}},      {7, {255, 255, 255}},  {8, {128, 128, 128}},
        {10, {255, 0, 0}},   {11, {255, 127, 127}}, {30, {255, 127, 0}},   {12, {165, 0, 0}},
        {250, {51, 51, 51}}, {0, {255, 255, 255}},  {256, {255, 255, 255}}};
    for (const auto& [index, rgb] : cases)
        EXPECT_EQ(paletteRgb(index), rgb) << index;
}

} // namespace
} // namespace kv::drawing
