#pragma once

#include "base/geometry.h"
#include "platform/automation/object.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kv {

/// The type codes of automation values. The numbers are fixed: logs and callers know them.
enum class VariantType : std::uint16_t {
    Empty = 0,
    Long = 3,
    Float = 4,
    Double = 5,
    String = 8,
    Object = 9,
    Bool = 11,
    Int = 22,
    DoubleArray = 8197,
    ObjectArray = 8201,
    ValueArray = 8204,
    DoubleRef = 16389,
    ValueRef = 16396,
};

/// The truth values of automation: true is all bits set.
enum class VariantBool : std::int16_t {
    False = 0,
    True = -1,
};

/// One argument or result of an automation call. A value type: a copy owns its own string or
/// array, and holds its own reference to every object it names. The two reference kinds point to
/// the caller's double or value, which the callee writes, and own nothing.
class ComVariant
{
public:
    ComVariant() = default;

    [[nodiscard]] static ComVariant fromLong(std::int32_t value);
    [[nodiscard]] static ComVariant fromInt(std::int32_t value);
    [[nodiscard]] static ComVariant fromFloat(float value);
    [[nodiscard]] static ComVariant fromDouble(double value);
    [[nodiscard]] static ComVariant fromBool(bool value);
    [[nodiscard]] static ComVariant fromString(std::wstring text);
    [[nodiscard]] static ComVariant fromDoubleRef(double* target);
    [[nodiscard]] static ComVariant fromVariantRef(ComVariant* target);
    /// With `plain`, the object itself; otherwise an array of that one object.
    [[nodiscard]] static ComVariant fromDispatch(AutomationObject* object, bool plain);
    [[nodiscard]] static ComVariant fromDispatchAsArray(AutomationObject* object);
    [[nodiscard]] static ComVariant fromDispatchList(const std::vector<AutomationObject*>& objects);
    /// An array of the three doubles x, y, z.
    [[nodiscard]] static ComVariant fromPointCoords(double x, double y, double z);
    [[nodiscard]] static ComVariant fromPoint(const SpacePoint& point);
    /// An array of `coordinates` doubles a point: x, y for 2; x, y, 0 for 3 (the points' z is
    /// not passed). Any other count throws MException `kPointArrayCreateError`.
    [[nodiscard]] static ComVariant fromPointList(const std::vector<SpacePoint>& points, int coordinates);
    /// An array of doubles as a callee hands coordinates back.
    [[nodiscard]] static ComVariant fromDoubleArray(std::vector<double> values);
    /// An array of values, each a string.
    [[nodiscard]] static ComVariant fromStringList(const std::vector<std::wstring>& texts);
    /// An array of values, as a callee answers a list of mixed or boxed values.
    [[nodiscard]] static ComVariant fromValueList(std::vector<ComVariant> values);

    VariantType type() const { return type_; }

    /// The point of a double array: its first two doubles and z = 0, a missing one read as 0. The
    /// zero point for an empty array or any other value.
    SpacePoint toPoint() const;
    /// One point (x, y, 0) per complete pair of doubles; empty for any other value.
    std::vector<SpacePoint> toPointList2D() const;
    /// One point per complete triple of doubles; empty for any other value.
    std::vector<SpacePoint> toPointList() const;
    /// Every double as a float; empty for any other value.
    std::vector<float> toFloats() const;

    // What the value holds; zero, false, empty or null when it holds something else.
    std::int32_t intValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;
    VariantBool variantBool() const;
    std::wstring stringValue() const;
    AutomationObject* object() const;
    std::vector<double> doubles() const;
    std::vector<AutomationObject*> objects() const;
    std::vector<ComVariant> elements() const;
    double* doubleRef() const;
    ComVariant* variantRef() const;

    /// Becomes a copy of `other`; the two are independent afterwards.
    void assign(const ComVariant& other) { *this = other; }
    /// Frees a string or an array (its strings and object references with it) and keeps the type;
    /// other values are left as they are.
    void clear();

private:
    using Value =
        std::variant<std::monostate, std::int32_t, float, double, std::wstring, Ref<AutomationObject>,
                     VariantBool, std::vector<double>, std::vector<Ref<AutomationObject>>,
                     std::vector<ComVariant>, double*, ComVariant*>;

    ComVariant(VariantType type, Value value) : type_(type), value_(std::move(value)) {}

    template <class T>
    T valueOr(T fallback) const
    {
        const T* held = std::get_if<T>(&value_);
        return held ? *held : fallback;
    }

    /// The doubles of a double array, or none for any other value.
    const std::vector<double>* doubleArray() const;

    VariantType type_ = VariantType::Empty;
    Value value_;
};

} // namespace kv
