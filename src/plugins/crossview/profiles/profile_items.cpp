/*
 * Builds the grid rows of a new record from flat lists of row plans and answers questions about
 * rows that already exist. Small helpers return the plans for blocks of rows, a `make...Items`
 * function joins them in order, and `buildTree` turns the joined list into nested rows, finding
 * each parent from the depths and the order alone. The row lookups go by action code, which holds
 * the role, and the scale functions choose their table by mode and role.
 */
#include "plugins/crossview/profiles/profile_items.h"

#include "base/id.h"
#include "constants/profile_grid.h"
#include "constants/profile_texts.h"
#include "ui/property_grid/property_grid_texts.h"

#include <functional>

namespace kv {
namespace {

using Kind = PropertyEditorKind;
using Role = ProfileRole;

/// One row of a tree: its depth (0 a root), texts, editor, role (0 for a caption row) and whether
/// the record links its role to it.
struct RowPlan
{
    // At most one more than the depth of the row before it, and 0 for the first row, because
    // `buildTree` takes the parent from the rows just built.
    int depth;
    std::wstring caption;
    std::wstring value;
    Kind kind;
    int role;
    // A row can have a role and no link, as the root of a break does: `findProfileRow` still finds
    // it, but the tree's links leave it out.
    bool linked;
};

constexpr int role(Role value)
{
    return static_cast<int>(value);
}

std::wstring scaleValue(const std::wstring& number)
{
    return kScalePrefix + number;
}

/// A row that a picket or a mark caption heads: the value and its point in the drawing.
std::vector<RowPlan> picketRows(int depth, const std::wstring& caption, const std::wstring& value,
                                Kind valueKind, Role valueRole, Role pointRole)
{
    // The caption row only groups the two rows below it. With depth 2 it lies at 2, and the value
    // and its point both lie at 3 as siblings.
    return {
        {depth, caption, L"", Kind::Text, 0, false},
        {depth + 1, L"", value, valueKind, role(valueRole), true},
        {depth + 1, kInCadCoordinatesCaption, kZeroCoordinateText, Kind::Chooser, role(pointRole), true},
    };
}

std::vector<RowPlan> windowHead()
{
    // The relief block ends this list at depth 1, so the depth 2 rows that a caller joins next
    // become its children. Another depth 1 row in between would take them over.
    return {
        {0, kProfileCharacteristicsCaption, kNoProfileWindowValue, Kind::Text, role(Role::WindowName), true},
        {1, kProfileReliefBlockCaption, kCurveNotChosenValue, Kind::Chooser, role(Role::ReliefBlock), true},
    };
}

std::vector<RowPlan> boreholeRows(int depth, const std::wstring& bindingCaption,
                                  const std::wstring& choiceCaption)
{
    // Called with depth 1, the rows lie at 1, 2 and 3, and the deepest is the one that waits for
    // boreholes. A cross profile gets the same `FaultBoreholes` role as a break, so a search for
    // that role works on both.
    return {
        {depth, bindingCaption, L"", Kind::ReadOnly, role(Role::BoreholeBinding), true},
        {depth + 1, choiceCaption, L"", Kind::Text, 0, false},
        {depth + 2, kOneByOneCaption, kBoreholesNotChosenValue, Kind::Chooser, role(Role::FaultBoreholes),
         true},
    };
}

/// The scales of a record under their caption: the vertical one starts at 1:100.
std::vector<RowPlan> scaleRows(const std::wstring& horizontal)
{
    // These depths are fixed: the caption at 2 fits under the relief block of `windowHead`, and
    // the scales at 3 fit under the caption.
    return {
        {2, kProfileScalesCaption, L"", Kind::Text, 0, false},
        {3, kVerticalScaleRowCaption, scaleValue(L"100"), Kind::ChooserWithChoice, role(Role::VerticalScale),
         true},
        {3, kHorizontalScaleRowCaption, scaleValue(horizontal), Kind::ChooserWithChoice,
         role(Role::HorizontalScale), true},
    };
}

std::vector<RowPlan> joined(std::initializer_list<std::vector<RowPlan>> parts)
{
    std::vector<RowPlan> rows;
    for (const auto& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

/// Builds the rows in order: a row of depth d is a child of the last row of depth d - 1.
ProfileItemTree buildTree(const std::vector<RowPlan>& plans)
{
    ProfileItemTree tree;
    std::vector<PropertyGridItem*> parents;
    for (const RowPlan& plan : plans) {
        // Cuts the path back to the ancestors of this row. After rows of depth 0, 1, 2 and 3, a
        // row of depth 1 leaves only the root, which becomes its owner. A depth that skipped a
        // level would pad the path with null pointers, and the next line would dereference one.
        parents.resize(plan.depth);
        const Id ownerId = parents.empty() ? Id{} : parents.back()->getId();
        auto row = makeRef<ProfilePropertyGridItem>(
            PropertyGridItem(newId(), {plan.caption, plan.value}, plan.kind, {}, ownerId), plan.role);
        if (plan.linked)
            tree.links.push_back({static_cast<ProfileRole>(plan.role), row->getId()});
        // The row lands at index `depth`, so `parents[plan.depth - 1]` is still its owner below.
        // The path holds plain pointers and relies on the tree to keep the rows alive.
        parents.push_back(row.get());
        if (plan.depth == 0)
            tree.rows.push_back(row);
        else
            parents[plan.depth - 1]->addChild(row);
    }
    return tree;
}

} // namespace

ProfileItemTree makeWindowItems()
{
    // The geology scale follows the two rows of `scaleRows` at the same depth 3, so it joins them
    // under the scales caption. Moved ahead of `scaleRows`, it would fall under the minimum mark.
    return buildTree(joined({
        windowHead(),
        picketRows(2, kStartPicketCaption, kZeroPicketText, Kind::Picket, Role::StartPicket,
                   Role::StartPicketX),
        picketRows(2, kEndPicketCaption, kZeroPicketText, Kind::Picket, Role::EndPicket, Role::EndPicketX),
        picketRows(2, kMinimumMarkCaption, kZeroCoordinateText, Kind::DecimalChooser, Role::StartElevation,
                   Role::StartElevationY),
        scaleRows(L"10000"),
        {{3, kGeologyScaleRowCaption, scaleValue(L"100"), Kind::Choice, role(Role::GeologyScale), true}},
    }));
}

ProfileItemTree makeFaultItems(const std::wstring& name)
{
    // The curve and the borehole binding both have depth 1, so they are siblings under the root
    // that shows the name.
    return buildTree(joined({
        {
            {0, kProfileCharacteristicsCaption, name, Kind::Text, role(Role::FaultName), false},
            {1, kBoreholeChoiceCaption, kCurveNotChosenValue, Kind::Chooser, role(Role::FaultCurve), true},
        },
        boreholeRows(1, kBoreholeBindingCaption + kToFaultSuffix, kBoreholeChoiceCaption),
    }));
}

ProfileItemTree makeCrossItems()
{
    // The borehole rows start at depth 1, which closes the relief block and puts the binding
    // beside it under the root. Joined earlier, they would take the depth 2 rows that follow.
    return buildTree(joined({
        windowHead(),
        picketRows(2, kStartPicketCaption, kZeroPicketText, Kind::Picket, Role::StartPicket,
                   Role::StartPicketX),
        picketRows(2, kMinimumMarkCaption, kZeroCoordinateText, Kind::DecimalChooser, Role::StartElevation,
                   Role::StartElevationY),
        scaleRows(L"100"),
        boreholeRows(1, kBoreholeBindingCaption, kBoreholeBindingCaption),
    }));
}

ProfilePropertyGridItem* profileRow(PropertyGridItem* row)
{
    return dynamic_cast<ProfilePropertyGridItem*>(row);
}

int profileRoleOf(const PropertyGridItem* row)
{
    // A pointer `dynamic_cast` gives null for a null row as well as for a plain one, so both end
    // as 0. Caption rows give 0 too, through their action code.
    const auto* profile = dynamic_cast<const ProfilePropertyGridItem*>(row);
    return profile ? profile->getActionCode() : 0;
}

ProfilePropertyGridItem* findProfileRow(const PropertyGridItemList& rows, ProfileRole wanted)
{
    // The roots and four levels below them, as deep as a record's rows go.
    constexpr int kLevels = 5;
    // The lambda calls itself through this variable, so the type is spelled out: `auto` could not
    // be used inside its own initializer.
    const std::function<ProfilePropertyGridItem*(const PropertyGridItemList&, int)> search =
        [&](const PropertyGridItemList& level, int depth) -> ProfilePropertyGridItem* {
        for (const auto& row : level) {
            if (profileRoleOf(row.get()) == role(wanted))
                return profileRow(row.get());
            // The children are searched before the next sibling. Roots have depth 0, so rows at
            // depth 4 are still tested but their children are not, as 4 + 1 is no longer below 5.
            if (depth + 1 < kLevels)
                if (ProfilePropertyGridItem* found = search(row->getChildren(), depth + 1))
                    return found;
        }
        return nullptr;
    };
    return search(rows, 0);
}

std::wstring profileHintText(int key)
{
    // The grid's editors read the same table for the tool tips of their buttons.
    return lookupConstantText(key);
}

const ScaleChoices<float>* profileScaleChoices(KV_Modes mode, int rowRole)
{
    // The cross profile is settled here, so the switch serves only the other modes. A geology
    // scale role gets no list in this mode.
    if (mode == KV_Modes::CrossProfile)
        return rowRole == role(Role::VerticalScale) || rowRole == role(Role::HorizontalScale)
                   ? &kScaleChoices100To200
                   : nullptr;
    switch (static_cast<Role>(rowRole)) {
    case Role::VerticalScale:
        return &kScaleChoices10To2000;
    case Role::HorizontalScale:
        return &kScaleChoices100To20000;
    case Role::GeologyScale:
        return &kScaleChoices10To500;
    default:
        return nullptr;
    }
}

std::vector<std::wstring> profileScaleChoiceTexts(KV_Modes mode, int rowRole)
{
    std::vector<std::wstring> texts;
    if (const ScaleChoices<float>* choices = profileScaleChoices(mode, rowRole))
        for (const auto& [index, choice] : *choices)
            texts.push_back(scaleValue(choice.first));
    return texts;
}

std::wstring profileScaleChoiceText(KV_Modes mode, int rowRole, int position)
{
    const ScaleChoices<float>* choices = profileScaleChoices(mode, rowRole);
    if (!choices)
        return kScalePrefix;
    // `position` is looked up as a key of the table, not counted from its start. An entry with the
    // text 100 gives "1:100", and an unknown key gives the prefix alone.
    const auto found = choices->find(position);
    return found == choices->end() ? kScalePrefix : scaleValue(found->second.first);
}

} // namespace kv
