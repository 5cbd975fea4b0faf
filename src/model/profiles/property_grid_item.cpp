/*
 * Rows form a tree through their child lists, and a profile row adds toggled lists of texts and
 * points to the plain row's behaviour. Callers reach linked texts through virtual methods, so a
 * plain row answers with an empty list and drops what it is given. Lookup by id walks the tree to
 * a fixed depth and returns a borrowed pointer, valid only while the tree still holds the row.
 */
#include "model/profiles/property_grid_item.h"

#include "constants/choices.h"

#include <algorithm>

namespace kv {

const std::wstring kAllBoreholesSelectedText = L"Скважины все выбраны";

PropertyGridItem::PropertyGridItem(const Id& id, const PropertyText& texts, PropertyEditorKind kind,
                                   PropertyGridItemList children, const Id& ownerId)
    : texts_(texts), kind_(kind), id_(id), ownerId_(ownerId), children_(std::move(children))
{}

const std::vector<std::wstring>& PropertyGridItem::getLinkedRecords() const
{
    return kEmptyRecordList;
}

void PropertyGridItem::setLinkedRecords(const std::vector<std::wstring>&) {}

bool PropertyGridItem::isAllSelected() const
{
    return texts_.second == kAllBoreholesSelectedText;
}

// The child list is copied but its references are shared, so both rows hold the same child
// objects.
ProfilePropertyGridItem::ProfilePropertyGridItem(const PropertyGridItem& item, std::int32_t actionCode)
    : PropertyGridItem(item.getId(), item.getText(), item.getKind(), item.getChildren(), item.getOwnerId()),
      actionCode_(actionCode)
{}

void ProfilePropertyGridItem::setLinkedRecords(const std::vector<std::wstring>& records)
{
    linkedRecords_ = records;
}

void ProfilePropertyGridItem::addLinkedRecord(const std::wstring& text)
{
    // Only the first equal text goes: toggling "A" on {A, B, A} leaves {B, A}.
    const auto found = std::find(linkedRecords_.begin(), linkedRecords_.end(), text);
    if (found != linkedRecords_.end())
        linkedRecords_.erase(found);
    else
        linkedRecords_.push_back(text);
}

void ProfilePropertyGridItem::setNamedPoint(const std::wstring& text, const SpacePoint& point)
{
    // The point plays no part in the match, so moving an entry takes two calls: one removes it,
    // the next appends the new point.
    const auto found = std::find_if(namedPoints_.begin(), namedPoints_.end(),
                                    [&](const NamedPoint& entry) { return entry.text == text; });
    if (found != namedPoints_.end())
        namedPoints_.erase(found);
    else
        namedPoints_.push_back({text, point});
}

namespace {

// Rows, children, grandchildren and great-grandchildren.
constexpr int kRowSearchLevels = 4;

void findRowIn(const PropertyGridItemList& rows, const Id& id, int level, PropertyGridItem*& found)
{
    for (const auto& row : rows) {
        if (row->getId() == id)
            found = row.get();
        // Visiting continues after a match, so a matching descendant replaces its ancestor; level
        // 4 rows are compared but not descended into.
        if (level < kRowSearchLevels)
            findRowIn(row->getChildren(), id, level + 1, found);
    }
}

} // namespace

PropertyGridItem* findRowById(const PropertyGridItemList& rows, const Id& id)
{
    PropertyGridItem* found = nullptr;
    findRowIn(rows, id, 1, found);
    return found;
}

} // namespace kv
