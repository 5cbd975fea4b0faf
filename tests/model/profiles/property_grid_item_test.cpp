/*
 * Checks grid rows, the search through nested rows, and the records that hold rows and link to
 * them by id. Rows are shared by reference count, so tests compare pointers to prove that the very
 * same row comes back. Links carry only a role and an id, which the record resolves against its
 * own rows, nested ones included. The last test follows the counts to show when a record and its
 * rows are released.
 */
#include "model/profiles/inform_record.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Gives each row a fresh id unless the caller passes one, which is how a test gets two rows with
// the same id.
Ref<ProfilePropertyGridItem> makeRow(const Id& id = newId())
{
    return makeRef<ProfilePropertyGridItem>(
        PropertyGridItem(id, {L"имя", L""}, PropertyEditorKind::Chooser, {}, Id{}),
        static_cast<std::int32_t>(ProfileRole::FaultBoreholes));
}

TEST(ProfilePropertyGridItem, TakesTheItemAndStartsEmpty)
{
    auto child = makeRow();
    const Id id = newId();
    const Id ownerId = newId();
    const ProfilePropertyGridItem row(
        PropertyGridItem(id, {L"Пикет", L"12+00"}, PropertyEditorKind::Picket, {child}, ownerId), 7);
    EXPECT_EQ(row.getId(), id);
    EXPECT_EQ(row.getOwnerId(), ownerId);
    EXPECT_EQ(row.getText(), (PropertyText{L"Пикет", L"12+00"}));
    EXPECT_EQ(row.getKind(), PropertyEditorKind::Picket);
    EXPECT_EQ(row.getActionCode(), 7);
    ASSERT_EQ(row.getChildren().size(), 1u);
    // The row shares the child it was given; a copy would have another address.
    EXPECT_EQ(row.getChildren()[0].get(), child.get());
    EXPECT_TRUE(row.getValueId().isNull());
    EXPECT_TRUE(row.getNamedPoints().empty());
    EXPECT_TRUE(row.getLinkedRecords().empty());
}

TEST(ProfilePropertyGridItem, AddingAgainRemoves)
{
    auto row = makeRow();
    row->addLinkedRecord(L"С-2");
    row->addLinkedRecord(L"C-2"); // Latin "C": another text
    row->addLinkedRecord(L"3");
    // The second add of the same text takes the first one out instead of storing a duplicate, and
    // the other entries keep their order.
    row->addLinkedRecord(L"С-2");
    EXPECT_EQ(row->getLinkedRecords(), (std::vector<std::wstring>{L"C-2", L"3"}));

    row->setNamedPoint(L"a", {1, 2, 3});
    row->setNamedPoint(L"b", {4, 5, 6});
    // A known name removes the point even with new coordinates, so a point can't be moved by one
    // call: "a" is gone afterwards, not at 7, 8, 9.
    row->setNamedPoint(L"a", {7, 8, 9}); // the text alone decides
    EXPECT_EQ(row->getNamedPoints(), (std::vector<NamedPoint>{{L"b", {4, 5, 6}}}));
    row->setNamedPoint(L"b", {});
    EXPECT_TRUE(row->getNamedPoints().empty());
}

TEST(PropertyGridItem, PlainRowHasNoLinkedTexts)
{
    PropertyGridItem plain(newId(), {}, PropertyEditorKind::Text, {}, Id{});
    // A plain row accepts the call but keeps nothing, so code holding a base reference may call it
    // on either type.
    plain.setLinkedRecords({L"С-2"});
    EXPECT_TRUE(plain.getLinkedRecords().empty());

    auto row = makeRow();
    PropertyGridItem& asBase = *row;
    // Called through the base, yet it reaches the derived row's storage. Setting stores the list
    // as given, duplicates included, while adding one by one would cancel the pair out.
    asBase.setLinkedRecords({L"С-2", L"С-2"});
    EXPECT_EQ(asBase.getLinkedRecords(), (std::vector<std::wstring>{L"С-2", L"С-2"}));
}

// The match is on the whole value, so a trailing space or a small first letter already counts as
// not selected.
TEST(PropertyGridItem, AllSelectedOnlyForTheExactText)
{
    const std::vector<std::pair<std::wstring, bool>> cases{
        {L"", false},
        {L"Скважины все выбраны", true},
        {L"Скважины все выбраны ", false},
        {L"скважины все выбраны", false},
    };
    for (const auto& [value, selected] : cases) {
        const PropertyGridItem row(newId(), {L"Скважины", value}, PropertyEditorKind::Checkable, {}, Id{});
        EXPECT_EQ(row.isAllSelected(), selected) << value.size();
    }
}

TEST(FindRowById, SearchesFourLevelsAndTheLastMatchWins)
{
    // A chain five rows deep; the fifth is out of reach.
    std::vector<Ref<ProfilePropertyGridItem>> chain{makeRow()};
    for (int level = 2; level <= 5; ++level) {
        chain.push_back(makeRow());
        // Hangs the new row under the one before it: at level 2, chain[0] receives chain[1].
        chain[level - 2]->addChild(chain.back());
    }
    const Id repeated = chain[2]->getId();
    // Shares its id with the third-level row but stands at the top level, after the whole chain.
    auto twin = makeRow(repeated);
    const PropertyGridItemList rows{chain[0], twin};

    EXPECT_EQ(findRowById(rows, chain[3]->getId()), chain[3].get());
    EXPECT_EQ(findRowById(rows, chain[4]->getId()), nullptr);
    // The search doesn't stop at chain[2]; it goes on to the second top row, and that later match
    // replaces the earlier one.
    EXPECT_EQ(findRowById(rows, repeated), twin.get());
    EXPECT_EQ(findRowById(rows, newId()), nullptr);
}

TEST(InformRecord, FirstLinkOfAKindNamesTheRow)
{
    auto start = makeRow();
    auto other = makeRow();
    auto nested = makeRow();
    start->addChild(nested);
    // Two links share the StartPicket role, one points to a nested row and one to an id that no
    // row has, so each lookup below meets a different case.
    const InformRecord record(KV_Modes::CrossProfile, newId(), newId(), {}, {start, other},
                              {{ProfileRole::StartPicket, start->getId()},
                               {ProfileRole::StartPicket, other->getId()},
                               {ProfileRole::ReliefBlock, nested->getId()},
                               {ProfileRole::VerticalScale, newId()}},
                              L"", Id{});
    EXPECT_EQ(record.findLinkedRow(ProfileRole::StartPicket), start.get());
    EXPECT_EQ(record.findLinkedRow(ProfileRole::ReliefBlock), nested.get());
    EXPECT_EQ(record.findLinkedRow(ProfileRole::VerticalScale), nullptr); // a link to no row
    EXPECT_EQ(record.findLinkedRow(ProfileRole::HorizontalScale), nullptr);
    // Without a link of that role both lookups return null, so callers must check before use.
    EXPECT_EQ(record.findLink(ProfileRole::HorizontalScale), nullptr);
    EXPECT_FALSE(record.isFlagSet());
    EXPECT_TRUE(record.getObjects().empty());
}

// Shows the ownership chain: the window holds the fault, and the fault holds its row.
TEST(InformRecord, BreaksLiveAsLongAsTheirWindow)
{
    auto window = makeRef<InformRecord>(KV_Modes::LongitudinalProfile, newId(), newId(), InformLink{},
                                        PropertyGridItemList{}, std::vector<InformRecordLink>{}, L"", Id{});
    auto fault = makeRef<InformRecord>(
        KV_Modes::LongitudinalProfile, newId(), newId(), InformLink{InformRecordKind::Fault, {}, {}},
        PropertyGridItemList{makeRow()}, std::vector<InformRecordLink>{}, L"", window->getId());
    // This extra reference keeps the row alive after its record is gone, so its count can reveal
    // when the fault dies.
    Ref<PropertyGridItem> row = fault->getRows()[0];
    window->addObject(fault);
    // One reference is the local pointer, the other the window's; the owner id passed above adds
    // none.
    EXPECT_EQ(fault->refCount(), 2);
    fault.reset();
    // Still two, the fault's list and the local pointer, because the window keeps the fault alive.
    EXPECT_EQ(row->refCount(), 2);
    window.reset();
    // Dropping the window destroys the fault and its list, which leaves just the local reference.
    // A fault that held its window by reference would form a cycle and keep this at two.
    EXPECT_EQ(row->refCount(), 1);
}

} // namespace
} // namespace kv
