#pragma once

#include <map>
#include <string>

namespace kv {

/// A sample's grain-size values by field number, re-keyed to the sixteen fraction positions of one
/// of the two grain-size scales. The project's granulometry standard chooses the scale: 1 (the older
/// standard) scale A, 0 scale B.
class OwnerMapRecord
{
public:
    explicit OwnerMapRecord(int granulometryStandard) : standard_(granulometryStandard) {}

    void assignMap(const std::map<int, std::wstring>& values) { values_ = values; }

    /// The values keyed by their fraction of scale A; fields of scale B only are left out.
    std::map<int, std::wstring> collectEntries() const;
    /// The values keyed by their fraction of scale B; fields of scale A only are left out.
    std::map<int, std::wstring> collectEntriesAlt() const;
    /// The values re-keyed by the scale of the project's standard: A for 1, B for any other value.
    std::map<int, std::wstring> collectForStandard() const;

private:
    int standard_;
    std::map<int, std::wstring> values_;
};

} // namespace kv
