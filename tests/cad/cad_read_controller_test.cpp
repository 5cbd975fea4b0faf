/*
 * Runs the drawing reader against fake automation objects and checks what it makes of entities,
 * layers and block references. The fixture answers every collection from a vector that it owns, so
 * a test fills the vectors first and then calls a read method. The fakes look into the vectors at
 * each call, which lets a test change the drawing between two reads. Results are checked in three
 * places: the records a read returns, the planes that the reader keeps for itself, and the journal
 * of calls the fakes received.
 */
#include "cad/cad_read_controller.h"
#include "fake_cad.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_text.h"

#include <gtest/gtest.h>

#include <numbers>

namespace kv {
namespace {

using test::FakeObject;

/// A drawing of the fake CAD program whose model space, layers and selection sets the test fills.
struct CadReader : test::FakeNanoCadTest
{
    std::unique_ptr<CADLoadModelController> reader;
    Ref<FakeObject> space;
    std::vector<Ref<FakeObject>> entities;
    std::vector<Ref<FakeObject>> layers;
    // The contents of every selection set, whatever filter its select call carried. A test of the
    // filter has to look at the arguments in the journal.
    std::vector<Ref<FakeObject>> references;
    // Runs just before the model space hands out an item, with that item's index, so a test can
    // act in the middle of a read. Empty means nothing runs.
    std::function<void(int)> onItem;

    // The drawing is taken from the back of the fake's list after openDocument, because the
    // handlers must sit on the drawing the reader will use. Members that no handler or value
    // answers fail with "unknown name", so each one that a read depends on is given here.
    void SetUp() override
    {
        reader = std::make_unique<CADLoadModelController>(nullptr, installation);
        reader->connect();
        reader->openDocument(L"/tmp/profile.dxf");
        Ref<FakeObject> drawing = cad->drawings.back();
        space = Ref<FakeObject>::share(modelSpace());
        // The size is taken at call time, so entities pushed by the test after this setup are
        // counted.
        space->on(kCadCount, [this](Arguments&, ComVariant& result) {
            result = ComVariant::fromLong(std::int32_t(entities.size()));
            return status::kOk;
        });
        // Indices run from 0 to Count - 1. A reader that counted from 1 would make at() throw on
        // the last entity instead of getting a null object.
        space->on(kCadItem, [this](Arguments& arguments, ComVariant& result) {
            const int index = arguments.at(0).intValue();
            if (onItem)
                onItem(index);
            result = ComVariant::fromDispatch(entities.at(std::size_t(index)).get(), true);
            return status::kOk;
        });
        drawing->set(kCadLayers, collection(L"layers", layers).get());
        drawing->set(kCadUtility, makeFake(L"utility").get());
        Ref<FakeObject> sets = makeFake(L"sets");
        // Each "Add" makes a new set over the same `references` vector, so a later selection sees
        // what the test has added since the earlier one.
        sets->on(kCadAdd, [this](Arguments&, ComVariant& result) {
            Ref<FakeObject> set = collection(L"set", references);
            set->on(kCadSelect, [](Arguments&, ComVariant&) { return status::kOk; });
            set->on(kCadDelete, [](Arguments&, ComVariant&) { return status::kOk; });
            result = ComVariant::fromDispatch(set.get(), true);
            return status::kOk;
        });
        drawing->set(kCadSelectionSets, sets.get());
        for (const std::wstring* mark : {&kCadStartUndoMark, &kCadEndUndoMark})
            drawing->on(*mark, [](Arguments&, ComVariant&) { return status::kOk; });
        // Layer "0" is visible and red, and entity() uses it by default. A colour taken "by layer"
        // therefore shows up as red.
        addLayer(L"0", true, false, {255, 0, 0});
    }

    Ref<FakeObject> makeFake(const std::wstring& label) { return test::makeFake(label, cad->journal); }

    /// A collection counted from 0 over `items`.
    Ref<FakeObject> collection(const std::wstring& label, std::vector<Ref<FakeObject>>& items)
    {
        // The handlers hold `items` by reference: the vector must outlive the object, and later
        // changes to it are seen. The fixture passes its own members, never a local vector.
        Ref<FakeObject> object = makeFake(label);
        object->on(kCadCount, [&items](Arguments&, ComVariant& result) {
            result = ComVariant::fromLong(std::int32_t(items.size()));
            return status::kOk;
        });
        object->on(kCadItem, [&items](Arguments& arguments, ComVariant& result) {
            result = ComVariant::fromDispatch(items.at(std::size_t(arguments.at(0).intValue())).get(), true);
            return status::kOk;
        });
        return object;
    }

    // Components are whole numbers from 0 to 255. The method tells whether they count: line()
    // passes kCadColorByLayer with zeros, and the reader then answers the layer's red, not black.
    Ref<FakeObject> colour(int method, int red, int green, int blue)
    {
        Ref<FakeObject> object = makeFake(L"colour");
        object->set(kCadColorMethod, ComVariant::fromLong(method)).set(kCadRed, ComVariant::fromLong(red));
        object->set(kCadGreen, ComVariant::fromLong(green)).set(kCadBlue, ComVariant::fromLong(blue));
        return object;
    }

    void addLayer(const std::wstring& name, bool on, bool frozen, std::array<int, 3> rgb)
    {
        Ref<FakeObject> layer = makeFake(L"layer " + name);
        layer->set(kCadName, ComVariant::fromString(name)).set(kCadLayerOn, ComVariant::fromBool(on));
        layer->set(kCadFreeze, ComVariant::fromBool(frozen));
        layer->set(kCadTrueColor, colour(195, rgb[0], rgb[1], rgb[2]).get());
        layers.push_back(layer);
    }

    // Sets the class name and the layer and nothing else. A colour is left out on purpose for
    // callers that need the case of an entity without one.
    Ref<FakeObject> entity(const std::wstring& className, const std::wstring& layer = L"0")
    {
        Ref<FakeObject> object = makeFake(className);
        object->set(kCadObjectName, ComVariant::fromString(className))
            .set(kCadLayer, ComVariant::fromString(layer));
        return object;
    }

    // Gives the line a dashed line type name and a colour by layer, the two properties that the
    // first test follows into the record.
    Ref<FakeObject> line(SpacePoint a, SpacePoint b)
    {
        Ref<FakeObject> object = entity(kCadClassLine);
        object->set(kCadStartPoint, ComVariant::fromPoint(a)).set(kCadEndPoint, ComVariant::fromPoint(b));
        object->set(kCadLinetype, ComVariant::fromString(L"AHIDDEN3"));
        object->set(kCadTrueColor, colour(kCadColorByLayer, 0, 0, 0).get());
        return object;
    }

    // Takes the corners as one flat list, three numbers a corner: nine numbers make a triangle,
    // and six make the entity that cannot be read.
    Ref<FakeObject> face(std::vector<double> coordinates, const std::wstring& layer)
    {
        Ref<FakeObject> object = entity(kCadClassFace, layer);
        object->set(kCadCoordinates, ComVariant::fromDoubleArray(std::move(coordinates)));
        return object;
    }

    /// A block reference whose "Explode" answers `parts`.
    Ref<FakeObject> reference(const std::wstring& name, const std::vector<Ref<FakeObject>>& parts)
    {
        Ref<FakeObject> object = entity(kCadClassBlockReference);
        object->set(kCadName, ComVariant::fromString(name));
        // The parts are captured by value, so the block keeps them alive. The plain pointers live
        // just long enough to build the answer.
        object->on(kCadExplode, [parts](Arguments&, ComVariant& result) {
            std::vector<AutomationObject*> plain;
            for (const Ref<FakeObject>& part : parts)
                plain.push_back(part.get());
            result = ComVariant::fromDispatchList(plain);
            return status::kOk;
        });
        object->on(kCadUpdate, [](Arguments&, ComVariant&) { return status::kOk; });
        return object;
    }
};

// Eight entities go in and five come out: four records and one plane. The face with two corners,
// the line on the frozen layer and the face on a layer that was not asked for drop out, and none
// of them stops the entities behind it.
TEST_F(CadReader, EveryVisibleEntityIsReadAndOneThatFailsIsSkippedAlone)
{
    addLayer(L"Рельеф", true, false, {0, 0, 0});
    addLayer(L"Заморожен", true, true, {0, 0, 0});
    entities.push_back(line({1, 2, 5}, {3, 4, 0}));
    entities.push_back(face({0, 0, 0, 1, 0, 0}, L"Рельеф")); // two corners: this entity fails
    Ref<FakeObject> heavy = entity(kCadClass2dPolyline);
    heavy->set(kCadCoordinates, ComVariant::fromDoubleArray({1, 2, 0, 3, 4, 0, 5, 6, 0}));
    entities.push_back(heavy);
    Ref<FakeObject> light = entity(kCadClassLWPolyline);
    light->set(kCadCoordinates, ComVariant::fromDoubleArray({1, 2, 3, 4}));
    // The width comes back through the second argument, not through the result, so the reader has
    // to pass a reference there.
    light->on(kCadGetWidth, [](Arguments& arguments, ComVariant&) {
        *arguments.at(1).doubleRef() = 0.75;
        return status::kOk;
    });
    entities.push_back(light);
    Ref<FakeObject> text = entity(kCadClassText);
    text->set(kCadRotation, ComVariant::fromDouble(std::numbers::pi / 2));
    // The text holds sequences that look like formatting codes; they must arrive in the record
    // unchanged.
    text->set(kCadTextString, ComVariant::fromString(L"ИГЭ-1 \\P %%c"));
    entities.push_back(text);
    entities.push_back(line({9, 9, 0}, {8, 8, 0}));
    entities.back()->set(kCadLayer, ComVariant::fromString(L"Заморожен"));
    // Both faces have the same corners, so the count of planes tells that the layer decided
    // between them.
    entities.push_back(face({0, 0, 1, 1, 0, 2, 0, 1, 3}, L"Рельеф"));
    entities.push_back(face({0, 0, 1, 1, 0, 2, 0, 1, 3}, L"0"));

    // The layer named here chooses the faces that become planes. Lines, polylines and texts are
    // read from layer "0" as well, although it is not in the list.
    const GLObjectList records = reader->readEntities({{1, {L"Рельеф"}}}, nullptr);
    ASSERT_EQ(records.size(), 4u);
    const auto* first = dynamic_cast<const GLLineDB*>(records[0].get());
    ASSERT_TRUE(first);
    // The height is dropped: {1, 2, 5} becomes {1, 2, 0}.
    EXPECT_EQ(first->getStart(), (SpacePoint{1, 2, 0}));
    EXPECT_EQ(first->getLineType(), LineType::Dashed);
    EXPECT_EQ(first->getColor(), (SpacePoint{1, 0, 0})); // by layer
    // A 2-D polyline gives three numbers a point, a lightweight one two.
    EXPECT_EQ(static_cast<const GLPolyLineDB*>(records[1].get())->getPoints(),
              (std::vector<SpacePoint>{{1, 2, 0}, {3, 4, 0}, {5, 6, 0}}));
    const auto* second = static_cast<const GLPolyLineDB*>(records[2].get());
    EXPECT_EQ(second->getPoints(), (std::vector<SpacePoint>{{1, 2, 0}, {3, 4, 0}}));
    EXPECT_FLOAT_EQ(second->getWidth(), 0.75f);
    const auto* label = dynamic_cast<const GLTextDB*>(records[3].get());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getText(), L"ИГЭ-1 \\P %%c");
    // The drawing gives radians and the record keeps degrees: pi / 2 becomes 90. The tolerance
    // allows for the rounding to float.
    EXPECT_NEAR(label->getRotation(), 90.0f, 1e-3f);
    EXPECT_EQ(label->getColor(), (SpacePoint{1, 1, 1})); // no colour object
    // Planes are not among the returned records; the reader keeps them from its last read. Unlike
    // the line, a plane keeps its heights, here the 3 of its third corner.
    const auto planes = reader->getEntities();
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_EQ(planes[0]->getP3(), (SpacePoint{0, 1, 3}));
}

TEST_F(CadReader, AStopEmptiesTheReadItEndsAndOnlyThatOne)
{
    for (int i = 0; i < 5; ++i)
        entities.push_back(line({float(i), 0, 0}, {float(i), 1, 0}));
    entities.push_back(face({0, 0, 1, 1, 0, 2, 0, 1, 3}, L"0"));
    // The stop arrives while the third item is fetched, when two lines have already been handed
    // out. Those two must be thrown away too, so a caller never takes half a drawing for a whole
    // one.
    onItem = [this](int index) {
        if (index == 2)
            reader->setLoadFlags(true);
    };
    EXPECT_TRUE(reader->readEntities({{1, {L"0"}}}, nullptr).empty());
    EXPECT_TRUE(reader->getEntities().empty());
    // Without this the second read would be stopped at index 2 again. The test does not take the
    // stop back itself, so a new read has to start with it cleared.
    onItem = nullptr;
    EXPECT_EQ(reader->readEntities({{1, {L"0"}}}, nullptr).size(), 5u);
    EXPECT_EQ(reader->getEntities().size(), 1u);
}

// Follows block references from the selection to finished blocks. "Петля" contains a reference of
// its own name, which would explode without end, and it yields no block at all, while "Профиль"
// next to it is still read.
TEST_F(CadReader, ProfileBlocksAreExplodedJoinedAndABlockInsideItselfIsSkipped)
{
    Ref<FakeObject> endless =
        reference(L"Петля", {line({0, 0, 0}, {1, 0, 0}), reference(L"Петля", {line({5, 5, 0}, {6, 6, 0})})});
    references.push_back(endless);
    // Three of the lines form a ground line but come shuffled, and the second is turned. The line
    // from {4, 4} to {4, 9} is vertical and touches none of them.
    references.push_back(reference(L"Профиль", {
                                                   line({2, 1, 0}, {3, 0, 0}),
                                                   line({1, 0, 0}, {0, 0, 0}),
                                                   line({4, 4, 0}, {4, 9, 0}),
                                                   line({1, 0, 0}, {2, 1, 0}),
                                               }));
    const GLObjectList blocks = reader->readModelSpace(nullptr, nullptr);
    ASSERT_EQ(blocks.size(), 1u);
    const auto* block = dynamic_cast<const GLBlockDB*>(blocks[0].get());
    ASSERT_TRUE(block);
    EXPECT_EQ(block->getTypeTag(), L"Профиль");
    ASSERT_EQ(block->getEntities().size(), 2u);
    // The vertical line stays alone at index 0 and the joined line follows it. Three pieces with
    // two points each give six points, so each inner point stands twice.
    const auto* ground = dynamic_cast<const GLPolyLineDB*>(block->getEntities()[1].get());
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->getPoints(),
              (std::vector<SpacePoint>{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, 1, 0}, {3, 0, 0}}));
    EXPECT_EQ(ground->getOwnerId(), block->getId());

    // The selection asks for block references by their DXF type, as nanoCAD names them.
    const auto selects = test::callsNamed(*cad->journal, kCadSelect);
    // One selection serves both references.
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(selects[0]->arguments.at(4).elements().at(0).stringValue(), L"INSERT");
}

// The answer tells whether the selection found anything: false for the empty set, true once the
// set holds an entity.
TEST_F(CadReader, AnAddOnsEntitiesAreFoundByTheirClassPattern)
{
    EXPECT_FALSE(reader->selectEntities(0));
    references.push_back(entity(L"GcDbProfile"));
    EXPECT_TRUE(reader->selectEntities(0));
    const auto selects = test::callsNamed(*cad->journal, kCadSelect);
    ASSERT_EQ(selects.size(), 2u);
    EXPECT_EQ(selects[1]->arguments.at(0).intValue(), 5);
    EXPECT_EQ(selects[1]->arguments.at(4).elements().at(0).stringValue(), L"GcDb*");
    // Each selection set is deleted after use, also the one that found nothing.
    EXPECT_EQ(test::callsNamed(*cad->journal, kCadDelete).size(), 2u);
}

// A layer that is switched off is listed too. A drawing without layers gives an empty map, not a
// group 0 with no names in it.
TEST_F(CadReader, TheLayersAreListedInTheDrawingsOrder)
{
    addLayer(L"Рельеф", false, false, {0, 0, 0});
    EXPECT_EQ(reader->readLayers(), (LayerGroups{{0, {L"0", L"Рельеф"}}}));
    layers.clear();
    EXPECT_TRUE(reader->readLayers().empty());
}

} // namespace
} // namespace kv
