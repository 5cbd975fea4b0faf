#pragma once

#include "platform/drawing/drawing.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The group code and value pairs of a text DXF file, and the records that they make up.

namespace kv::drawing::dxf {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

/// Ends the reading of a damaged file with a message that names its line.
[[noreturn]] void fail(const std::wstring& what, std::size_t line);

std::string_view trim(std::string_view text);

struct RawTag
{
    int code = 0;
    std::string_view value;
    std::size_t line = 0;
};

// Splits the content into group code and value pairs. Each pair is looked at once, so reading
// is linear in the file's size.
class Tokenizer
{
public:
    explicit Tokenizer(std::string_view bytes) : bytes_(bytes) { advance(); }

    bool atEnd() const { return !hasCurrent_; }
    const RawTag& current() const
    {
        if (!hasCurrent_)
            fail(L"файл обрывается", line_);
        return current_;
    }
    /// The current pair, moving on to the next one; "0 EOF" ends the file, and whatever an exporter
    /// left after it is not read.
    RawTag take()
    {
        RawTag tag = current();
        if (tag.code == 0 && trim(tag.value) == "EOF")
            hasCurrent_ = false;
        else
            advance();
        return tag;
    }
    std::size_t remainingBytes() const { return bytes_.size() - position_; }
    std::size_t line() const { return line_; }

private:
    bool nextLine(std::string_view& line);
    void advance();

    std::string_view bytes_;
    std::size_t position_ = 0;
    std::size_t line_ = 0;
    RawTag current_;
    bool hasCurrent_ = false;
};

inline double toDouble(const RawTag& tag)
{
    const std::string_view text = trim(tag.value);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        fail(L"неверное число", tag.line);
    return value;
}

inline long long toInteger(const RawTag& tag)
{
    const std::string_view text = trim(tag.value);
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size())
        return value;
    // Some writers put integers as "1.0".
    const double real = toDouble(tag);
    if (std::fabs(real) > 9e18)
        fail(L"неверное целое число", tag.line);
    return static_cast<long long>(real);
}

inline int toInt(const RawTag& tag)
{
    const long long value = toInteger(tag);
    if (value < INT32_MIN || value > INT32_MAX)
        fail(L"неверное целое число", tag.line);
    return static_cast<int>(value);
}

inline Handle toHandle(const RawTag& tag)
{
    const std::string_view text = trim(tag.value);
    Handle value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size())
        fail(L"неверная ссылка", tag.line);
    return value;
}

inline bool isPointCode(int code, int base)
{
    return code == base || code == base + 10 || code == base + 20;
}

inline void setAxis(Vec3& point, int code, int base, double value)
{
    (code == base ? point.x : code == base + 10 ? point.y : point.z) = value;
}

/// The tags of one entity, table record or object, after its "0" tag.
struct Record
{
    std::wstring type;
    std::vector<RawTag> tags;
    std::size_t line = 0;
};

/// Reads the record's tags one after the other.
class Cursor
{
public:
    explicit Cursor(const Record& record) : tags_(record.tags), line_(record.line) {}
    bool atEnd() const { return index_ >= tags_.size(); }
    const RawTag& peek() const { return tags_[index_]; }
    const RawTag& take()
    {
        if (atEnd())
            fail(L"запись обрывается", line_);
        return tags_[index_++];
    }
    const RawTag& expect(int code)
    {
        const RawTag& tag = take();
        if (tag.code != code)
            fail(L"ожидался код " + std::to_wstring(code), tag.line);
        return tag;
    }
    double number(int code) { return toDouble(expect(code)); }
    int integer(int code) { return toInt(expect(code)); }
    std::size_t count(int code, std::size_t tagsPerItem)
    {
        const RawTag& tag = expect(code);
        const long long value = toInteger(tag);
        if (value < 0 || static_cast<std::size_t>(value) * tagsPerItem > tags_.size() - index_)
            fail(L"неверное число элементов", tag.line);
        return static_cast<std::size_t>(value);
    }
    bool next(int code) const { return !atEnd() && peek().code == code; }
    Vec3 point2(int base) { return {number(base), number(base + 10), 0}; }

private:
    const std::vector<RawTag>& tags_;
    std::size_t index_ = 0;
    std::size_t line_ = 0;
};

/// A field of a record: the group code and the member it sets. A point member takes the code and
/// the two after it in tens (10, 20, 30); an angle in degrees is marked and turned into radians.
template <class T>
struct Field
{
    int code = 0;
    std::variant<double T::*, int T::*, bool T::*, std::wstring T::*, Vec3 T::*, Handle T::*> member;
    bool degrees = false;
};

} // namespace kv::drawing::dxf
