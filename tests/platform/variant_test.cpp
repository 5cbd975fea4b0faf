/*
 * Checks the variant that carries arguments and results of automation calls: its type codes, its
 * builders and readers, writing through references, copying, clearing and the counting of object
 * references. Most tests build a value with a from... function and read it back, and a reader
 * asked for a kind the value does not hold gives an empty or zero result. Object lifetime is
 * followed through a counter that the test object raises when it is destroyed.
 */
#include "base/mexception.h"
#include "platform/automation/messages.h"
#include "platform/automation/variant.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

struct Entity : AutomationObject
{
    explicit Entity(int* destroyed) : destroyed_(destroyed) {}
    ~Entity() override { ++*destroyed_; }
    AutomationStatus invoke(CallKind, const std::wstring&, std::vector<ComVariant>&, ComVariant&,
                            std::wstring*) override
    {
        return status::kUnknownName;
    }
    // Points to a counter owned by the test, which must outlive the object because the destructor
    // writes to it.
    int* destroyed_;
};

std::uint16_t code(const ComVariant& value)
{
    return static_cast<std::uint16_t>(value.type());
}

TEST(ComVariantTest, BuildersSetTheProtocolTypeCodes)
{
    // The counter, the number and the target are declared before the cases that point to them, so
    // they are destroyed after them.
    int destroyed = 0;
    Ref<Entity> entity = makeRef<Entity>(&destroyed);
    double number = 0;
    ComVariant target;
    struct Case
    {
        ComVariant value;
        std::uint16_t expected;
    };
    // Arrays add 8192 to the code of their element and references add 16384: an array of doubles
    // is 8192 + 5 = 8197, and a reference to a double is 16384 + 5 = 16389. The flag of
    // fromDispatch chooses between a plain object, 9, and an array holding that object, 8192 + 9 =
    // 8201.
    const Case cases[] = {
        {ComVariant::fromLong(7), 3},
        {ComVariant::fromFloat(1.5f), 4},
        {ComVariant::fromDouble(2.5), 5},
        {ComVariant::fromString(L"Слой"), 8},
        {ComVariant::fromDispatch(entity.get(), true), 9},
        {ComVariant::fromBool(true), 11},
        {ComVariant::fromInt(7), 22},
        {ComVariant::fromPointCoords(1, 2, 3), 8197},
        {ComVariant::fromDispatch(entity.get(), false), 8201},
        {ComVariant::fromDispatchList({entity.get()}), 8201},
        {ComVariant::fromStringList({L"a"}), 8204},
        {ComVariant::fromDoubleRef(&number), 16389},
        {ComVariant::fromVariantRef(&target), 16396},
        {ComVariant(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(code(c.value), c.expected);
}

TEST(ComVariantTest, ScalarsReadBack)
{
    EXPECT_EQ(ComVariant::fromLong(-7).intValue(), -7);
    EXPECT_EQ(ComVariant::fromInt(42).intValue(), 42);
    EXPECT_EQ(ComVariant::fromFloat(1.5f).floatValue(), 1.5f);
    EXPECT_EQ(ComVariant::fromDouble(430000.125).doubleValue(), 430000.125);
    EXPECT_EQ(ComVariant::fromString(L"Скв. 1").stringValue(), L"Скв. 1");
    // True is the 16-bit value with all bits set, which reads as -1 when signed, not as 1.
    EXPECT_EQ(static_cast<std::int16_t>(ComVariant::fromBool(true).variantBool()), -1);
    EXPECT_EQ(static_cast<std::int16_t>(ComVariant::fromBool(false).variantBool()), 0);
    EXPECT_TRUE(ComVariant::fromBool(true).boolValue());
    // A reader of another kind finds nothing.
    EXPECT_EQ(ComVariant::fromDouble(2.5).intValue(), 0);
    EXPECT_EQ(ComVariant::fromLong(3).stringValue(), L"");
}

TEST(ComVariantTest, PointListsCarryTwoOrThreeCoordinatesAPoint)
{
    // The third coordinate 9 never reaches the array: with three coordinates a point is written
    // with 0 in its place, with two it is left out. fromPoint, by contrast, keeps its third value.
    const std::vector<SpacePoint> points{{1, 2, 9}, {3, 4, 9}};
    EXPECT_EQ(ComVariant::fromPointList(points, 3).doubles(), (std::vector<double>{1, 2, 0, 3, 4, 0}));
    EXPECT_EQ(ComVariant::fromPointList(points, 2).doubles(), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(ComVariant::fromPoint({430000.5f, 5600000, 12.25f}).doubles(),
              (std::vector<double>{430000.5, 5600000, 12.25}));
    // The counts next to the permitted 2 and 3 must be refused with an exception that carries the
    // message for a failed point array.
    for (const int coordinates : {0, 1, 4}) {
        try {
            (void)ComVariant::fromPointList(points, coordinates);
            ADD_FAILURE() << coordinates << " coordinates accepted";
        } catch (const MException& e) {
            EXPECT_EQ(e.getMessage(), kPointArrayCreateError);
        }
    }
}

TEST(ComVariantTest, ReadersTakeOnlyCompletePairsAndTriples)
{
    // Five numbers make two pairs with the 5 left over, or one triple with 4 and 5 left over; the
    // remainder is dropped and not filled up with zeros.
    const ComVariant five = ComVariant::fromDoubleArray({1, 2, 3, 4, 5});
    EXPECT_EQ(five.toPointList2D(), (std::vector<SpacePoint>{{1, 2, 0}, {3, 4, 0}}));
    EXPECT_EQ(five.toPointList(), (std::vector<SpacePoint>{{1, 2, 3}}));
    EXPECT_EQ(five.toFloats(), (std::vector<float>{1, 2, 3, 4, 5}));

    const ComVariant notAnArray = ComVariant::fromDouble(5);
    EXPECT_TRUE(notAnArray.toPointList2D().empty());
    EXPECT_TRUE(notAnArray.toPointList().empty());
    EXPECT_TRUE(notAnArray.toFloats().empty());
    // Strings are not parsed as numbers, even when they look like them.
    EXPECT_TRUE(ComVariant::fromStringList({L"1", L"2"}).toFloats().empty());
}

TEST(ComVariantTest, APointReadsItsFirstTwoDoubles)
{
    struct Case
    {
        ComVariant value;
        SpacePoint expected;
    };
    // The third double is ignored, so 7 becomes 0. The expected values are float literals and so
    // carry float rounding: near 5600000 floats lie 0.5 apart, and the .25 cannot be kept. A value
    // that is not an array gives the default point.
    const Case cases[] = {
        {ComVariant::fromPointCoords(430000.5, 5600000.25, 7), {430000.5f, 5600000.25f, 0}},
        {ComVariant::fromDoubleArray({2.5, -1}), {2.5f, -1, 0}},
        {ComVariant::fromDoubleArray({2.5}), {2.5f, 0, 0}}, // a missing y is 0
        {ComVariant::fromDoubleArray({}), {}},
        {ComVariant::fromDouble(3), {}},
        {ComVariant(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.toPoint(), c.expected) << "case #" << (&c - cases);
}

TEST(ComVariantTest, ACalleeWritesThroughTheReferenceKinds)
{
    // As a bounding box comes back: two values handed over by reference, each filled with a point.
    ComVariant minimum = ComVariant::fromDouble(0);
    ComVariant maximum = ComVariant::fromDouble(0);
    // The variants in the array are constant, but what they point to is not. An assignment through
    // variantRef() replaces the caller's whole value, so a double becomes an array of coordinates.
    const ComVariant arguments[] = {ComVariant::fromVariantRef(&minimum),
                                    ComVariant::fromVariantRef(&maximum)};
    *arguments[0].variantRef() = ComVariant::fromPointCoords(1, 2, 0);
    *arguments[1].variantRef() = ComVariant::fromPointCoords(5, 6, 0);
    EXPECT_EQ(minimum.toPoint(), (SpacePoint{1, 2, 0}));
    EXPECT_EQ(maximum.toPoint(), (SpacePoint{5, 6, 0}));

    double width = 0;
    const ComVariant byRef = ComVariant::fromDoubleRef(&width);
    *byRef.doubleRef() = 12.5;
    EXPECT_EQ(width, 12.5);
    // A value that is no reference yields a null pointer, so a callee has to test the result
    // before writing.
    EXPECT_EQ(ComVariant::fromDouble(1).doubleRef(), nullptr);
}

TEST(ComVariantTest, CopiesAreIndependent)
{
    ComVariant original = ComVariant::fromStringList({L"Скв. 1", L"Скв. 2"});
    ComVariant copy;
    copy.assign(original);
    original.clear();
    // Clearing empties the content but keeps the type code, so a cleared list is still a list,
    // with no elements.
    EXPECT_EQ(code(original), 8204);
    EXPECT_TRUE(original.elements().empty());
    ASSERT_EQ(copy.elements().size(), 2u);
    EXPECT_EQ(copy.elements()[1].stringValue(), L"Скв. 2");
    EXPECT_EQ(code(copy.elements()[1]), 8);

    ComVariant text = ComVariant::fromString(L"Глина");
    // Made by the copy constructor, where the other two copies in this test go through assign;
    // neither may share content with its source.
    ComVariant textCopy = text;
    text.clear();
    EXPECT_EQ(code(text), 8);
    EXPECT_EQ(text.stringValue(), L"");
    EXPECT_EQ(textCopy.stringValue(), L"Глина");

    ComVariant points = ComVariant::fromPointCoords(1, 2, 3);
    ComVariant pointsCopy;
    pointsCopy.assign(points);
    points.clear();
    EXPECT_EQ(points.toPoint(), SpacePoint{});
    EXPECT_EQ(pointsCopy.toPoint(), (SpacePoint{1, 2, 0}));
}

TEST(ComVariantTest, ClearLeavesScalarsAlone)
{
    ComVariant number = ComVariant::fromDouble(2.5);
    number.clear();
    // Unlike a string or an array, a number keeps its value as well as its type.
    EXPECT_EQ(code(number), 5);
    EXPECT_EQ(number.doubleValue(), 2.5);
}

TEST(ComVariantTest, EveryHolderOfAnObjectHoldsItsOwnReference)
{
    int destroyed = 0;
    // A new object starts with one reference, which belongs to its creator and is given back by
    // release() further down.
    auto* first = new Entity(&destroyed);
    auto* second = new Entity(&destroyed);
    {
        ComVariant list = ComVariant::fromDispatchList({first, second});
        EXPECT_EQ(list.objects(), (std::vector<AutomationObject*>{first, second}));
        // One reference is the creator's and one the list's; the copy below adds a third, and
        // clearing the list takes its own away again.
        EXPECT_EQ(first->refCount(), 2);
        ComVariant copy = list;
        EXPECT_EQ(first->refCount(), 3);
        list.clear();
        EXPECT_EQ(first->refCount(), 2);
        EXPECT_TRUE(list.objects().empty());

        const ComVariant single = ComVariant::fromDispatch(second, false);
        EXPECT_EQ(single.objects(), std::vector<AutomationObject*>{second});
        const ComVariant plain = ComVariant::fromDispatch(second, true);
        EXPECT_EQ(plain.object(), second);
        // The four are the creator, the copied list, the array with one object and the plain
        // value.
        EXPECT_EQ(second->refCount(), 4);

        // The creator lets go; the holders keep the objects alive.
        first->release();
        // After both releases the first object is held by the copy alone, and the second by the
        // copy, the array and the plain value.
        second->release();
        EXPECT_EQ(destroyed, 0);
    }
    // The holders went out of scope with the block and gave up the last references, so each object
    // was destroyed exactly once.
    EXPECT_EQ(destroyed, 2);
}

} // namespace
} // namespace kv
