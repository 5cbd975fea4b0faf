#include "platform/drawing/host/objects.h"

namespace kv::cadhost {

namespace {

std::uint32_t packed(const std::array<std::uint8_t, 3>& rgb)
{
    return (std::uint32_t(rgb[0]) << 16) | (std::uint32_t(rgb[1]) << 8) | rgb[2];
}

std::array<std::uint8_t, 3> unpacked(std::uint32_t rgb)
{
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
}

/// The red, green and blue a layer shows.
std::array<std::uint8_t, 3> layerRgb(const drawing::Drawing& drawing, const std::wstring& name)
{
    const drawing::Layer* layer = drawing.findLayer(name);
    if (!layer)
        return drawing::paletteRgb(7);
    return layer->rgb ? unpacked(*layer->rgb) : drawing::paletteRgb(layer->color);
}

Member<ColorObject> channel(const wchar_t* name, std::size_t index)
{
    return {
        name,
        [index](ColorObject& self, const CallArguments&) { return ComVariant::fromLong(self.rgb[index]); },
        {},
        {}};
}

/// "CreateTypedArray" fills its first, by-reference argument with an array of the given values.
class UtilityObject : public TableObject<UtilityObject>
{
public:
    const MemberTable<UtilityObject>& members() const
    {
        static const MemberTable<UtilityObject> table{
            {L"CreateTypedArray", {}, {}, [](UtilityObject&, const CallArguments& arguments) {
                 if (arguments.count() < 2)
                     fail(status::kBadArgumentCount);
                 const std::int32_t type = arguments.integer(1);
                 std::vector<ComVariant> values;
                 for (std::size_t i = 2; i < arguments.count(); ++i) {
                     if (type == std::int32_t(VariantType::String))
                         values.push_back(ComVariant::fromString(arguments.text(i)));
                     else if (type == std::int32_t(VariantType::Double) ||
                              type == std::int32_t(VariantType::Float))
                         values.push_back(ComVariant::fromDouble(arguments.number(i)));
                     else
                         values.push_back(ComVariant::fromInt(arguments.integer(i)));
                 }
                 arguments.writeValue(0, ComVariant::fromValueList(std::move(values)));
                 return noResult();
             }}};
        return table;
    }
};

} // namespace

const MemberTable<ColorObject>& ColorObject::members() const
{
    static const MemberTable<ColorObject> table{
        {L"ColorMethod",
         [](ColorObject& self, const CallArguments&) { return ComVariant::fromLong(self.method); },
         [](ColorObject& self, const CallArguments& arguments) {
             arguments.expectCount(1);
             self.method = arguments.integer(0);
             return noResult();
         },
         {}},
        channel(L"Red", 0),
        channel(L"Green", 1),
        channel(L"Blue", 2),
        {L"ColorIndex",
         [](ColorObject& self, const CallArguments&) { return ComVariant::fromLong(self.index); },
         {},
         {}},
        {L"SetRGB",
         {},
         {},
         [](ColorObject& self, const CallArguments& arguments) {
             arguments.expectCount(3);
             for (std::size_t i = 0; i < 3; ++i) {
                 const std::int32_t value = arguments.integer(i);
                 if (value < 0 || value > 255)
                     fail(status::kInvalidArgument);
                 self.rgb[i] = std::uint8_t(value);
             }
             self.method = kByRgb;
             return noResult();
         }},
    };
    return table;
}

Ref<AutomationObject> makeColorObject(const drawing::Color& color, const drawing::Drawing& drawing,
                                      const std::wstring& layer)
{
    if (color.rgb)
        return makeRef<ColorObject>(ColorObject::kByRgb, unpacked(*color.rgb), color.index);
    if (color.index == drawing::kColorByLayer)
        return makeRef<ColorObject>(ColorObject::kByLayer, layerRgb(drawing, layer), color.index);
    if (color.index == drawing::kColorByBlock)
        return makeRef<ColorObject>(ColorObject::kByBlock, drawing::paletteRgb(7), color.index);
    return makeRef<ColorObject>(ColorObject::kByIndex, drawing::paletteRgb(color.index), color.index);
}

drawing::Color colorFromObject(AutomationObject* object)
{
    const auto* color = dynamic_cast<ColorObject*>(object);
    if (!color)
        fail(status::kTypeMismatch);
    switch (color->method) {
    case ColorObject::kByLayer:
        return {drawing::kColorByLayer, std::nullopt};
    case ColorObject::kByBlock:
        return {drawing::kColorByBlock, std::nullopt};
    case ColorObject::kByIndex:
        return {color->index, std::nullopt};
    default:
        return {drawing::kColorByLayer, packed(color->rgb)};
    }
}

Ref<AutomationObject> makeUtilityObject()
{
    return makeRef<UtilityObject>();
}

} // namespace kv::cadhost
