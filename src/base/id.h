#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kv {

/// A 16-byte identifier in the layout of a GUID; the all-zero id is the null id ("no owner").
struct Id
{
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    bool isNull() const { return *this == Id{}; }
    friend bool operator==(const Id&, const Id&) = default;
    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is in the compiler's own comparison
    friend auto operator<=>(const Id&, const Id&) = default;
};

/// Fills `id` from the system's UUID generator and returns it; throws MException "Can't create UUID".
Id& createUuid(Id& id);
/// A fresh id.
Id newId();

/// The text form that files store: 36 lower-case characters without braces, such as
/// "0f8fad5b-d9cb-469f-a165-70867728950e"; the null id is all zeros.
std::wstring idToText(const Id& id);
/// Reads the text form back (braces allowed); the null id for an empty text or one that is no id.
Id idFromText(const std::wstring& text);

} // namespace kv
