#pragma once

#include "base/geometry.h"
#include "base/id.h"
#include "base/mobject.h"
#include "model/records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

/// A row's name (shown in the first column) and value (the second).
using PropertyText = TextPair;

/// The editor a row of the property grid opens, and how its cells show.
enum class PropertyEditorKind : std::int32_t {
    Text = 0,
    ReadOnly = 1,
    Integer = 2,
    Chooser = 3,
    DecimalChooser = 4,
    Checkable = 5,
    Choice = 6,
    ChooserWithChoice = 7,
    Picket = 8,
    ChoiceAlt = 9,
    Real = 10,
    RowChoice = 11,
    ComboBox = 12,
    Caption = 13,
    Date = 14,
    Plain = 15,
    ValueCaption = 16,
    Slider = 17,
};

/// The value of a kind-5 row whose boreholes are all chosen.
extern const std::wstring kAllBoreholesSelectedText;

class PropertyGridItem;
/// Rows in order; the list holds one reference to each.
using PropertyGridItemList = std::vector<Ref<PropertyGridItem>>;

/// One row of the property grid and the rows below it.
class PropertyGridItem : public MObject
{
public:
    PropertyGridItem(const Id& id, const PropertyText& texts, PropertyEditorKind kind,
                     PropertyGridItemList children, const Id& ownerId);

    const PropertyText& getText() const { return texts_; }
    void setText(const PropertyText& texts) { texts_ = texts; }
    PropertyEditorKind getKind() const { return kind_; }
    /// Unique within one tree.
    const Id& getId() const { return id_; }
    /// The parent row; the null id for a root.
    const Id& getOwnerId() const { return ownerId_; }
    void setOwnerId(const Id& ownerId) { ownerId_ = ownerId; }

    const PropertyGridItemList& getChildren() const { return children_; }
    void addChild(Ref<PropertyGridItem> child) { children_.push_back(std::move(child)); }
    void setChildren(PropertyGridItemList children) { children_ = std::move(children); }

    /// The texts linked to the row; always empty for a plain row.
    virtual const std::vector<std::wstring>& getLinkedRecords() const;
    /// A plain row keeps no linked texts and ignores the list.
    virtual void setLinkedRecords(const std::vector<std::wstring>& records);

    /// True exactly when the value is `kAllBoreholesSelectedText`.
    bool isAllSelected() const;

private:
    PropertyText texts_;
    PropertyEditorKind kind_ = PropertyEditorKind::Text;
    Id id_;
    Id ownerId_;
    PropertyGridItemList children_;
};

/// A text and the drawing point that goes with it.
struct NamedPoint
{
    std::wstring text;
    SpacePoint point;

    friend bool operator==(const NamedPoint&, const NamedPoint&) = default;
};

/// A row of a profile's grid: besides its texts it remembers the drawing object chosen for it, the
/// pick its chooser starts, the points and the texts (borehole names) picked so far.
class ProfilePropertyGridItem : public PropertyGridItem
{
public:
    /// Takes the texts, kind, ids and children of `item`; no value id, no points, no linked texts.
    ProfilePropertyGridItem(const PropertyGridItem& item, std::int32_t actionCode);

    const std::vector<std::wstring>& getLinkedRecords() const override { return linkedRecords_; }
    void setLinkedRecords(const std::vector<std::wstring>& records) override;
    /// Removes an equal text when there is one and appends the text otherwise.
    void addLinkedRecord(const std::wstring& text);

    const std::vector<NamedPoint>& getNamedPoints() const { return namedPoints_; }
    /// Removes the entry of an equal text when there is one and appends (text, point) otherwise.
    void setNamedPoint(const std::wstring& text, const SpacePoint& point);
    void clearNamedPoints() { namedPoints_.clear(); }
    /// Replaces the list as it is, repeated texts included.
    void setNamedPoints(std::vector<NamedPoint> points) { namedPoints_ = std::move(points); }

    /// The drawing object chosen for the row; the null id when none.
    const Id& getValueId() const { return valueId_; }
    void setValueId(const Id& valueId) { valueId_ = valueId; }
    /// The pick the chooser button starts (one of the values of `ProfileRole` in practice).
    std::int32_t getActionCode() const { return actionCode_; }

private:
    Id valueId_;
    std::int32_t actionCode_ = 0;
    std::vector<NamedPoint> namedPoints_;
    std::vector<std::wstring> linkedRecords_;
};

/// The row of that id among `rows` and three levels below them; the last one found when ids repeat,
/// null when none.
PropertyGridItem* findRowById(const PropertyGridItemList& rows, const Id& id);

} // namespace kv
