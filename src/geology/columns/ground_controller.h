#pragma once

#include <string>

namespace kv {

struct IDBProject;
class ISettings;

/// The ground name of an IGE as the section modes show it: the name of its soil type (sandy loam,
/// loam, clay, sand, or undetermined) in the report language, worked out from the laboratory records
/// of its samples. A project without laboratory data names every IGE undetermined.
///
/// The project and the settings must outlive the controller.
class GroundController
{
public:
    GroundController(const IDBProject& project, const ISettings& settings)
        : project_(project), settings_(settings)
    {}

    /// The name of an undetermined ground in the report language.
    std::wstring getDefaultText() const;
    /// The ground name of the IGE; undetermined without laboratory data.
    std::wstring getGroundName(const std::wstring& ige) const;

private:
    const IDBProject& project_;
    const ISettings& settings_;
};

} // namespace kv
