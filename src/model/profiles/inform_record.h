#pragma once

#include "base/id.h"
#include "base/mobject.h"
#include "constants/codes.h"
#include "model/profiles/property_grid_item.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

/// What a record is: a profile's informational record (also a window of a longitudinal profile) or
/// a break of a window.
enum class InformRecordKind : std::int32_t {
    Note = 0,
    Fault = 1,
};

/// The role a row plays in its record: the kind of a link and the pick a row's chooser starts. The
/// gaps are roles without a pick.
enum class ProfileRole : std::int32_t {
    Clear = 1,
    WindowName = 2,
    /// Value id: the block of the profile's relief.
    ReliefBlock = 3,
    /// Value: the start picket (the picket of a cross profile).
    StartPicket = 4,
    /// Value: the model x of the start picket (of the axis, for a cross profile).
    StartPicketX = 5,
    /// Value: the end picket of a longitudinal window.
    EndPicket = 6,
    EndPicketX = 7,
    /// Value: the start elevation.
    StartElevation = 8,
    /// Value: the model y of the start elevation.
    StartElevationY = 9,
    /// Value: the vertical scale text, such as "1:100".
    VerticalScale = 11,
    /// Value: the horizontal scale text.
    HorizontalScale = 12,
    /// Value: the scale of the geology drawn (chosen from a list, not picked).
    GeologyScale = 13,
    /// Value: the name of a break.
    FaultName = 14,
    /// Value id, in a break's own rows: the polyline of the break.
    FaultCurve = 15,
    /// The row above the boreholes of a break or a cross profile.
    BoreholeBinding = 17,
    /// Linked texts: the boreholes assigned to a break.
    FaultBoreholes = 18,
};

/// The header of a record: its kind and two ids that the profile modules set (null at creation).
struct InformLink
{
    InformRecordKind type = InformRecordKind::Note;
    Id first;
    Id second;

    void assign(const InformLink& other) { *this = other; }
    friend bool operator==(const InformLink&, const InformLink&) = default;
};

/// Names the row of a record that plays a role.
struct InformRecordLink
{
    ProfileRole kind = ProfileRole::Clear;
    Id rowId;

    friend bool operator==(const InformRecordLink&, const InformRecordLink&) = default;
};

class InformRecord;
/// Records in order; the list holds one reference to each.
using InformRecordList = std::vector<Ref<InformRecord>>;

/// An informational record of a longitudinal or cross profile: its property rows, the links that
/// say which row plays which role, and, for a window, its breaks.
class InformRecord : public MObject
{
public:
    /// `kind` is the profile's module; `sectionId` names the section controller that made the record.
    InformRecord(KV_Modes kind, const Id& id, const Id& sectionId, const InformLink& header,
                 PropertyGridItemList rows, std::vector<InformRecordLink> links, std::wstring name,
                 const Id& ownerId);

    const InformLink& getHeader() const { return header_; }
    InformLink& getHeader() { return header_; }
    /// The longitudinal or the cross profile.
    const KV_Modes& getKind() const { return kind_; }
    const std::wstring& getName() const { return name_; }
    void setName(const std::wstring& name) { name_ = name; }
    const Id& getId() const { return id_; }
    /// For a break, the id of its window; the null id otherwise.
    const Id& getOwnerId() const { return ownerId_; }
    /// A link or value id equal to it counts as unset, like the null id.
    const Id& getSectionId() const { return sectionId_; }

    const PropertyGridItemList& getRows() const { return rows_; }
    void setRows(PropertyGridItemList rows) { rows_ = std::move(rows); }
    const std::vector<InformRecordLink>& getLinks() const { return links_; }
    void setLinks(std::vector<InformRecordLink> links) { links_ = std::move(links); }

    /// The breaks of a window.
    const InformRecordList& getObjects() const { return objects_; }
    void setObjects(InformRecordList objects) { objects_ = std::move(objects); }
    void addObject(Ref<InformRecord> object) { objects_.push_back(std::move(object)); }

    bool isFlagSet() const { return flag_; }
    void setFlag(bool flag) { flag_ = flag; }

    /// The first link of the role; null when the role has none.
    const InformRecordLink* findLink(ProfileRole kind) const;
    /// The row named by the first link of the role; null when the role has no link or the link
    /// names no row.
    PropertyGridItem* findLinkedRow(ProfileRole kind) const;

private:
    InformLink header_;
    KV_Modes kind_ = KV_Modes::LongitudinalProfile;
    std::wstring name_;
    Id id_;
    Id ownerId_;
    Id sectionId_;
    PropertyGridItemList rows_;
    InformRecordList objects_;
    std::vector<InformRecordLink> links_;
    bool flag_ = false;
};

} // namespace kv
