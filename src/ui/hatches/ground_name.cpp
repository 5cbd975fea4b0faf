/*
 * Composes the text description of a ground and its feature from section prefixes and names looked
 * up by language and code.
 */
#include "ui/hatches/ground_name.h"

#include "constants/rocks.h"
#include "ui/hatches/ground_hatch.h"

#include <stdexcept>

namespace kv {

std::wstring groundGroupPrefix(int code)
{
    struct Section
    {
        int first;
        int last;
        const wchar_t* prefix;
    };
    // Both ends are included and codes in the gaps, such as 39 or 107, match nothing. The feature
    // prefix carries its own separator, so the parts can simply be joined.
    static constexpr Section kSections[] = {
        {1, 38, L"4.1. "},    {101, 106, L"4.2. "}, {201, 208, L"4.3. "},
        {301, 312, L"4.4. "}, {401, 408, L"4.5. "}, {501, 522, L" ; 5.1. "},
    };
    for (const Section& section : kSections) {
        if (code >= section.first && code <= section.last) {
            return section.prefix;
        }
    }
    return {};
}

std::wstring composeGroundName(Language language, int groundCode, int featureCode)
{
    const std::wstring groundPrefix = groundGroupPrefix(groundCode);
    if (groundPrefix.empty()) {
        return {};
    }
    try {
        // A missing name throws, which drops the whole description, even when just the feature
        // lacks one.
        std::wstring name = groundPrefix + kRockNames.at({language, groundCode});
        if (featureCode != kNoFeatureCode) {
            name += groundGroupPrefix(featureCode) + kRockNames.at({language, featureCode});
        }
        return name;
    } catch (const std::out_of_range&) {
        return {}; // a code without a name describes nothing
    }
}

} // namespace kv
