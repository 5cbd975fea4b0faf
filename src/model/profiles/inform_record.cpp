/*
 * Builds a profile record from its parts and resolves a role to a row in two steps: the role picks
 * a link, then that link's row id picks the row.
 */
#include "model/profiles/inform_record.h"

#include <algorithm>

namespace kv {

InformRecord::InformRecord(KV_Modes kind, const Id& id, const Id& sectionId, const InformLink& header,
                           PropertyGridItemList rows, std::vector<InformRecordLink> links, std::wstring name,
                           const Id& ownerId)
    : header_(header), kind_(kind), name_(std::move(name)), id_(id), ownerId_(ownerId), sectionId_(sectionId),
      rows_(std::move(rows)), links_(std::move(links))
{}

const InformRecordLink* InformRecord::findLink(ProfileRole kind) const
{
    const auto found = std::find_if(links_.begin(), links_.end(),
                                    [&](const InformRecordLink& link) { return link.kind == kind; });
    // This points into links_ itself, so a later setLinks invalidates it and a caller must not
    // keep it past that call.
    return found == links_.end() ? nullptr : &*found;
}

PropertyGridItem* InformRecord::findLinkedRow(ProfileRole kind) const
{
    const InformRecordLink* link = findLink(kind);
    return link ? findRowById(rows_, link->rowId) : nullptr;
}

} // namespace kv
