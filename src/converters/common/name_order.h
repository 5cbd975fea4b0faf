#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace kv {

/// The leading decimal integer of a name as the C library's `atoi` reads it: blanks, a sign, then
/// digits; 0 when there are none. Values beyond 32 bits are clamped.
std::int32_t leadingInteger(std::string_view name);

/// The leading number of a text as a 32-bit float, the way `stof` reads it in the "C" locale
/// (blanks, a sign, digits with a "." and an exponent): none when the text does not begin with a
/// number or the number is out of a float's range.
std::optional<float> leadingFloat(std::string_view text);

/// The order of point and element names in the older files: when both names read as non-zero
/// integers, the smaller value comes first; otherwise the bytes decide, a shorter name first when
/// it begins the longer one. Two names of the same value tie, and the order is not transitive for
/// names that begin with a blank or a sign, so no container may be keyed by it.
bool nameOrderLess(std::string_view a, std::string_view b);

/// A sort key that agrees with `nameOrderLess` for every name whose value, when it has one, begins
/// with a digit 1 to 9, and that orders every name consistently: names of value 0 that sort before
/// the digits, then names by value, then the names of value 0 that sort after the digits.
struct NameSortKey
{
    int group = 0;
    std::int32_t value = 0;
    std::string bytes; // for names of value 0 only

    explicit NameSortKey(std::string_view name);
    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is in the compiler's own comparison
    friend auto operator<=>(const NameSortKey&, const NameSortKey&) = default;
    friend bool operator==(const NameSortKey&, const NameSortKey&) = default;
};

/// Values by name in the order of `nameOrderLess`. A name is a repeat only when its text is
/// identical to one already held; names that tie keep the order in which they were added.
template <typename Value>
class NameOrderedMap
{
public:
    /// Adds the value under `name` unless the name is held already; the held value, and whether it
    /// was added.
    std::pair<Value&, bool> insert(const std::string& name, Value value)
    {
        if (const auto found = byName_.find(name); found != byName_.end())
            return {found->second->second.second, false};
        const auto placed = ordered_.emplace(NameSortKey(name), std::make_pair(name, std::move(value)));
        byName_.emplace(name, placed);
        return {placed->second.second, true};
    }

    Value* find(const std::string& name)
    {
        const auto found = byName_.find(name);
        return found == byName_.end() ? nullptr : &found->second->second.second;
    }

    std::size_t size() const { return ordered_.size(); }
    bool empty() const { return ordered_.empty(); }

    /// Calls `visit(name, value)` for each entry in order.
    template <typename Visit>
    void forEach(Visit&& visit) const
    {
        for (const auto& [key, entry] : ordered_)
            visit(entry.first, entry.second);
    }

private:
    using Ordered = std::multimap<NameSortKey, std::pair<std::string, Value>>;
    Ordered ordered_; // equal keys keep the order of adding
    std::unordered_map<std::string, typename Ordered::iterator> byName_;
};

} // namespace kv
