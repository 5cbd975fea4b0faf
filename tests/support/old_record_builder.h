#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kv::test {

/// Writes the fields of the older records, in either encoding, for the tests that read them.
class OldRecordBuilder
{
public:
    OldRecordBuilder& int32(std::int32_t value) { return put(value); }
    OldRecordBuilder& uint16(std::uint16_t value) { return put(value); }
    OldRecordBuilder& uint32(std::uint32_t value) { return put(value); }
    OldRecordBuilder& real(float value) { return put(value); }
    OldRecordBuilder& real64(double value) { return put(value); }
    OldRecordBuilder& byte(std::uint8_t value) { return put(value); }
    OldRecordBuilder& bytes(std::string_view value)
    {
        bytes_.append(value);
        return *this;
    }
    /// Raw encoding: int32 byte count, then the bytes.
    OldRecordBuilder& rawText(std::string_view text)
    {
        int32(static_cast<std::int32_t>(text.size()));
        return bytes(text);
    }
    /// Archive encoding: the text, then "\n".
    OldRecordBuilder& line(std::string_view text)
    {
        bytes(text);
        return bytes("\n");
    }
    /// Archive encoding: the counted length (one byte; 0xFF then a uint16; 0xFFFF then a uint32).
    OldRecordBuilder& countedLength(std::uint32_t length)
    {
        if (length < 0xFF)
            return byte(static_cast<std::uint8_t>(length));
        byte(0xFF);
        if (length < 0xFFFE)
            return uint16(static_cast<std::uint16_t>(length));
        uint16(0xFFFF);
        return uint32(length);
    }
    /// Archive encoding: a counted 8-bit text.
    OldRecordBuilder& countedText(std::string_view text)
    {
        countedLength(static_cast<std::uint32_t>(text.size()));
        return bytes(text);
    }
    /// Archive encoding: a counted UTF-16 text, each unit as given.
    OldRecordBuilder& countedWideText(std::u16string_view units)
    {
        byte(0xFF).uint16(0xFFFE).countedLength(static_cast<std::uint32_t>(units.size()));
        for (char16_t unit : units)
            uint16(unit);
        return *this;
    }

    const std::string& data() const { return bytes_; }

private:
    template <typename T>
    OldRecordBuilder& put(T value)
    {
        char raw[sizeof value];
        std::memcpy(raw, &value, sizeof value);
        bytes_.append(raw, sizeof value);
        return *this;
    }

    std::string bytes_;
};

} // namespace kv::test
