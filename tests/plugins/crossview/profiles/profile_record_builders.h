#pragma once

#include "base/id.h"
#include "model/profiles/inform_record.h"
#include "model/profiles/property_grid_item.h"

#include <string>
#include <vector>

namespace kv::test::records {

/// A profile row of `role` with its value, bound to `valueId`, listing `names`.
inline Ref<ProfilePropertyGridItem> row(ProfileRole role, const std::wstring& value = L"",
                                        const std::vector<std::wstring>& names = {}, const Id& valueId = {},
                                        PropertyEditorKind kind = PropertyEditorKind::Chooser)
{
    const PropertyGridItem plain(newId(), {L"", value}, kind, {}, Id{});
    auto item = makeRef<ProfilePropertyGridItem>(plain, std::int32_t(role));
    item->setLinkedRecords(names);
    item->setValueId(valueId);
    return item;
}

/// A record whose rows stand under one caption row, each linked by its role.
inline Ref<InformRecord> record(KV_Modes mode, const std::vector<Ref<ProfilePropertyGridItem>>& rows,
                                const Id& ownerId = {}, const std::wstring& name = L"")
{
    const PropertyGridItem caption(newId(), {L"Характеристики", L""}, PropertyEditorKind::Text, {}, Id{});
    auto root = makeRef<ProfilePropertyGridItem>(caption, 0);
    std::vector<InformRecordLink> links;
    for (const Ref<ProfilePropertyGridItem>& child : rows) {
        child->setOwnerId(root->getId());
        root->addChild(child);
        links.push_back({ProfileRole(child->getActionCode()), child->getId()});
    }
    const InformLink header{ownerId.isNull() ? InformRecordKind::Note : InformRecordKind::Fault, {}, {}};
    return makeRef<InformRecord>(mode, newId(), newId(), header, PropertyGridItemList{root}, links, name,
                                 ownerId);
}

/// A window of a longitudinal profile (no rows but its start picket).
inline Ref<InformRecord> window(const std::wstring& picket = L"0+00.00")
{
    return record(KV_Modes::LongitudinalProfile, {row(ProfileRole::StartPicket, picket)});
}

/// A break of `owner`, appended to its breaks, with its excavations and the curve bound to `curve`.
inline Ref<InformRecord> fault(InformRecord& owner, const std::vector<std::wstring>& boreholes,
                               const Id& curve = {})
{
    auto result = record(
        KV_Modes::LongitudinalProfile,
        {row(ProfileRole::FaultCurve, L"", {}, curve), row(ProfileRole::FaultBoreholes, L"", boreholes)},
        owner.getId(), L"Сброс: " + std::to_wstring(owner.getObjects().size()));
    owner.addObject(result);
    return result;
}

/// A cross profile at `picket` with its excavations, ticked or not.
inline Ref<InformRecord> crossProfile(const std::wstring& picket, const std::vector<std::wstring>& boreholes,
                                      bool ticked = true)
{
    auto result = record(KV_Modes::CrossProfile, {row(ProfileRole::StartPicket, picket),
                                                  row(ProfileRole::FaultBoreholes, L"", boreholes)});
    result->setFlag(ticked);
    return result;
}

} // namespace kv::test::records
