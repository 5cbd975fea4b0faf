#pragma once

#include "constants/codes.h"
#include "constants/scales.h"
#include "model/profiles/inform_record.h"
#include "model/profiles/property_grid_item.h"

#include <string>
#include <vector>

namespace kv {

// The rows of the profile records: a window of a longitudinal profile, a break of a window and a
// cross profile. Every row is a `ProfilePropertyGridItem` whose action code is its role; every row
// of a new tree gets a new id, and each child names its parent as owner.

/// The rows of a new record and its links, one a role in the order of the rows.
struct ProfileItemTree
{
    PropertyGridItemList rows;
    std::vector<InformRecordLink> links;
};

/// A window of a longitudinal profile: its relief block, start and end pickets, minimum mark and
/// the three scales (vertical, horizontal, of the geology).
ProfileItemTree makeWindowItems();
/// A break of a window named `name`: its curve and the boreholes bound to it.
ProfileItemTree makeFaultItems(const std::wstring& name);
/// A cross profile: its relief block, picket, minimum mark, two scales and boreholes.
ProfileItemTree makeCrossItems();

/// The row as a profile row; null for a plain row or none.
ProfilePropertyGridItem* profileRow(PropertyGridItem* row);
/// The role of a row (its action code); 0 for a plain row or none.
int profileRoleOf(const PropertyGridItem* row);
/// The first row of `role` among `rows` and four levels below, depth first; null when none.
ProfilePropertyGridItem* findProfileRow(const PropertyGridItemList& rows, ProfileRole role);

/// The hint shown while a row of that role waits for a pick, also the tooltip of its chooser;
/// key 1 is the tooltip of the clear button. Empty for a key without a hint.
std::wstring profileHintText(int key);

/// The scales a scale row offers in its combo box, in order; null for a row without a list. The
/// cross profile offers the same two for both of its scales.
const ScaleChoices<float>* profileScaleChoices(KV_Modes mode, int role);
/// "1:" followed by each scale of the row's list; empty without a list.
std::vector<std::wstring> profileScaleChoiceTexts(KV_Modes mode, int role);
/// "1:" followed by the scale at `position` of the row's list; "1:" alone outside the list.
std::wstring profileScaleChoiceText(KV_Modes mode, int role, int position);

} // namespace kv
