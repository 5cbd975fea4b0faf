/*
 * Builds the tagged values passed to and from automation calls and takes them apart again. Each
 * factory pairs a VariantType with the matching C++ value. Points travel as flat arrays of doubles
 * with no stride stored, so the caller picks it by choosing toPointList2D or toPointList. The
 * readers for points, floats and objects answer a value of another kind with an empty result or
 * null, not with an exception.
 */
#include "platform/automation/variant.h"

#include "base/mexception.h"
#include "platform/automation/messages.h"

namespace kv {

ComVariant ComVariant::fromLong(std::int32_t value)
{
    return {VariantType::Long, value};
}

ComVariant ComVariant::fromInt(std::int32_t value)
{
    // Long and Int hold the same C++ type, so only the tag tells them apart.
    return {VariantType::Int, value};
}

ComVariant ComVariant::fromFloat(float value)
{
    return {VariantType::Float, value};
}

ComVariant ComVariant::fromDouble(double value)
{
    return {VariantType::Double, value};
}

ComVariant ComVariant::fromBool(bool value)
{
    return {VariantType::Bool, value ? VariantBool::True : VariantBool::False};
}

ComVariant ComVariant::fromString(std::wstring text)
{
    return {VariantType::String, std::move(text)};
}

ComVariant ComVariant::fromDoubleRef(double* target)
{
    // Only the address is kept: the target must outlive this value and its copies.
    return {VariantType::DoubleRef, target};
}

ComVariant ComVariant::fromVariantRef(ComVariant* target)
{
    return {VariantType::ValueRef, target};
}

ComVariant ComVariant::fromDispatch(AutomationObject* object, bool plain)
{
    // Without plain even a single object is wrapped, as an ObjectArray of one element, and has to
    // be read with objects() instead of object().
    if (!plain)
        return fromDispatchAsArray(object);
    return {VariantType::Object, Ref<AutomationObject>::share(object)};
}

ComVariant ComVariant::fromDispatchAsArray(AutomationObject* object)
{
    return fromDispatchList({object});
}

ComVariant ComVariant::fromDispatchList(const std::vector<AutomationObject*>& objects)
{
    std::vector<Ref<AutomationObject>> held;
    held.reserve(objects.size());
    for (AutomationObject* object : objects)
        held.push_back(Ref<AutomationObject>::share(object));
    return {VariantType::ObjectArray, std::move(held)};
}

ComVariant ComVariant::fromPointCoords(double x, double y, double z)
{
    return {VariantType::DoubleArray, std::vector<double>{x, y, z}};
}

ComVariant ComVariant::fromPoint(const SpacePoint& point)
{
    return fromPointCoords(point.x, point.y, point.z);
}

ComVariant ComVariant::fromPointList(const std::vector<SpacePoint>& points, int coordinates)
{
    if (coordinates != 2 && coordinates != 3)
        throw MException(kPointArrayCreateError);
    std::vector<double> values;
    values.reserve(points.size() * static_cast<std::size_t>(coordinates));
    for (const SpacePoint& point : points) {
        values.push_back(point.x);
        values.push_back(point.y);
        // The third coordinate is written as 0 whatever point.z is, unlike in fromPoint: (1, 2, 5)
        // gives 1, 2, 0 here, or 1, 2 with two coordinates.
        if (coordinates == 3)
            values.push_back(0.0);
    }
    return {VariantType::DoubleArray, std::move(values)};
}

ComVariant ComVariant::fromDoubleArray(std::vector<double> values)
{
    return {VariantType::DoubleArray, std::move(values)};
}

ComVariant ComVariant::fromStringList(const std::vector<std::wstring>& texts)
{
    std::vector<ComVariant> elements;
    elements.reserve(texts.size());
    // Each text becomes a String value of its own, as a ValueArray holds variants and not bare
    // strings.
    for (const std::wstring& text : texts)
        elements.push_back(fromString(text));
    return {VariantType::ValueArray, std::move(elements)};
}

ComVariant ComVariant::fromValueList(std::vector<ComVariant> values)
{
    return {VariantType::ValueArray, std::move(values)};
}

const std::vector<double>* ComVariant::doubleArray() const
{
    if (type_ != VariantType::DoubleArray)
        return nullptr;
    // The pointer leads into this value, so it is good only until the value changes or goes away.
    return std::get_if<std::vector<double>>(&value_);
}

SpacePoint ComVariant::toPoint() const
{
    const std::vector<double>* values = doubleArray();
    if (!values || values->empty())
        return {};
    // A single number is taken as x: {3} gives (3, 0, 0). A third number is ignored.
    const double y = values->size() > 1 ? (*values)[1] : 0.0;
    return {static_cast<float>(values->front()), static_cast<float>(y), 0.0f};
}

std::vector<SpacePoint> ComVariant::toPointList2D() const
{
    std::vector<SpacePoint> points;
    if (const std::vector<double>* values = doubleArray()) {
        // Comparing i + 1 with the size drops an unpaired last number and needs no subtraction
        // that would wrap for an empty array: five numbers give two points.
        for (std::size_t i = 0; i + 1 < values->size(); i += 2)
            points.push_back({static_cast<float>((*values)[i]), static_cast<float>((*values)[i + 1]), 0.0f});
    }
    return points;
}

std::vector<SpacePoint> ComVariant::toPointList() const
{
    std::vector<SpacePoint> points;
    if (const std::vector<double>* values = doubleArray()) {
        // Seven numbers give two points; the incomplete third is dropped.
        for (std::size_t i = 0; i + 2 < values->size(); i += 3)
            points.push_back({static_cast<float>((*values)[i]), static_cast<float>((*values)[i + 1]),
                              static_cast<float>((*values)[i + 2])});
    }
    return points;
}

std::vector<float> ComVariant::toFloats() const
{
    std::vector<float> floats;
    if (const std::vector<double>* values = doubleArray()) {
        for (const double value : *values)
            floats.push_back(static_cast<float>(value));
    }
    return floats;
}

std::int32_t ComVariant::intValue() const
{
    return valueOr<std::int32_t>(0);
}

float ComVariant::floatValue() const
{
    return valueOr<float>(0.0f);
}

double ComVariant::doubleValue() const
{
    return valueOr<double>(0.0);
}

VariantBool ComVariant::variantBool() const
{
    return valueOr<VariantBool>(VariantBool::False);
}

bool ComVariant::boolValue() const
{
    // The test is against False and not True, so any other stored value counts as true.
    return variantBool() != VariantBool::False;
}

std::wstring ComVariant::stringValue() const
{
    return valueOr<std::wstring>({});
}

AutomationObject* ComVariant::object() const
{
    // The caller gets a borrowed pointer, kept alive by the reference in this value. An
    // ObjectArray gives null here, even with one element.
    const auto* held = std::get_if<Ref<AutomationObject>>(&value_);
    return held ? held->get() : nullptr;
}

std::vector<double> ComVariant::doubles() const
{
    return valueOr<std::vector<double>>({});
}

std::vector<AutomationObject*> ComVariant::objects() const
{
    std::vector<AutomationObject*> result;
    if (const auto* held = std::get_if<std::vector<Ref<AutomationObject>>>(&value_)) {
        for (const auto& object : *held)
            result.push_back(object.get());
    }
    return result;
}

std::vector<ComVariant> ComVariant::elements() const
{
    return valueOr<std::vector<ComVariant>>({});
}

double* ComVariant::doubleRef() const
{
    return valueOr<double*>(nullptr);
}

ComVariant* ComVariant::variantRef() const
{
    return valueOr<ComVariant*>(nullptr);
}

void ComVariant::clear()
{
    std::visit(
        [](auto& held) {
            using Held = std::decay_t<decltype(held)>;
            // Strings and the three kinds of list are emptied; type_ and all other held values
            // stay, so a String becomes an empty String. The decay above is needed because
            // decltype(held) is a reference type and would match none of these.
            if constexpr (std::is_same_v<Held, std::wstring> || std::is_same_v<Held, std::vector<double>> ||
                          std::is_same_v<Held, std::vector<Ref<AutomationObject>>> ||
                          std::is_same_v<Held, std::vector<ComVariant>>)
                held = Held{};
        },
        value_);
}

} // namespace kv
