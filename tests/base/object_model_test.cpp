#include "base/command.h"
#include "base/id.h"
#include "base/mexception.h"

#include <gtest/gtest.h>

#include <set>

namespace kv {
namespace {

struct Tracked : MObject
{
    explicit Tracked(int* destroyed) : destroyed_(destroyed) {}
    ~Tracked() override { ++*destroyed_; }
    int* destroyed_;
};

TEST(ObjectModel, ReleaseReturnsCountsAndDestroysOnLast)
{
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    EXPECT_EQ(object->addRef(), 2);
    EXPECT_EQ(object->release(), 1);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(object->release(), 0);
    EXPECT_EQ(destroyed, 1);
}

TEST(ObjectModel, RefSharesAndReleasesExactlyOnce)
{
    int destroyed = 0;
    {
        Ref<Tracked> first = makeRef<Tracked>(&destroyed);
        Ref<MObject> second = first;
        EXPECT_EQ(first->refCount(), 2);
        Ref<MObject> moved = std::move(second);
        EXPECT_FALSE(second); // NOLINT(bugprone-use-after-move): the moved-from handle must be empty
        EXPECT_EQ(first->refCount(), 2);
        first.reset();
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(ObjectModel, CopiedObjectStartsWithItsOwnReference)
{
    int destroyed = 0;
    Ref<Tracked> original = makeRef<Tracked>(&destroyed);
    original->addRef();
    Ref<Tracked> copy = makeRef<Tracked>(*original);
    EXPECT_EQ(copy->refCount(), 1);
    original->release();
}

struct Counter : MUndoRedoCommand
{
    int& value;
    explicit Counter(int& v) : value(v) {}
    void redo() override { ++value; }
    void undo() override { --value; }
};

TEST(ObjectModel, CommandRedoAfterUndoRestoresState)
{
    int value = 0;
    Ref<IMCommand> command = makeRef<Counter>(value);
    command->redo();
    command->undo();
    command->redo();
    EXPECT_EQ(value, 1);
}

TEST(ObjectModel, ExceptionCopiesMessageAndCode)
{
    const MException original(L"Can't create UUID", 2);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what is tested
    const MException copy = original;
    EXPECT_EQ(copy.getMessage(), L"Can't create UUID");
    EXPECT_EQ(copy.code(), 2);
}

TEST(Ids, FreshIdsDifferAndSurviveTheirTextForm)
{
    std::set<Id> ids;
    for (int i = 0; i < 100; ++i)
        ids.insert(newId());
    EXPECT_EQ(ids.size(), 100u);
    const Id id = *ids.begin();
    EXPECT_FALSE(id.isNull());
    EXPECT_EQ(idFromText(idToText(id)), id);
    const std::wstring text = idToText(id);
    EXPECT_EQ(text.size(), 36u);
    EXPECT_EQ(text.find_first_of(L"{}ABCDEF"), std::wstring::npos);
    EXPECT_EQ(idToText(Id{}), L"00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(idFromText(L"not an id").isNull());
    EXPECT_TRUE(idFromText(L"").isNull());
}

TEST(Ids, EqualOnlyWhenAllBytesAreEqual)
{
    Id a = newId();
    Id b = a;
    EXPECT_EQ(a, b);
    b.data4[7] ^= 1;
    EXPECT_NE(a, b);
    EXPECT_TRUE(Id{}.isNull());
}

} // namespace
} // namespace kv
