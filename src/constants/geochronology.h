#pragma once

#include <map>
#include <string>

namespace kv {

// Background codes: the age or genesis of a stratigraphic unit's deposits, written as the group digit
// followed by the item's number within the group (19 is followed by 110). Files store them; 777 is a
// unit without background.

extern const std::wstring kQuaternaryGeneticTypesHeading;
extern const std::wstring kIntrusiveFormationsHeading;
extern const std::wstring kMetamorphicFormationsHeading;
extern const std::wstring kErathemsHeading;
extern const std::wstring kSystemsHeading;
extern const std::wstring kSeriesHeading;

/// The name of every background code, "Не определен" for 777.
extern const std::map<int, std::wstring> kBackgroundCodeNames;
/// The heading of the group of every background code, "Не определен" for 777.
extern const std::map<int, std::wstring> kBackgroundCodeGroups;

} // namespace kv
