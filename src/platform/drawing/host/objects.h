#pragma once

#include "platform/drawing/host/document.h"

namespace kv::cadhost {

// The objects of one drawing, each made over the drawing's shared state.

/// The model space or a block definition: the "Add..." members, "Count" and "Item" from 0.
Ref<AutomationObject> makeSpaceObject(const Ref<DocumentState>& state, drawing::Block& block);
Ref<AutomationObject> makeLayersObject(const Ref<DocumentState>& state);
Ref<AutomationObject> makeLineTypesObject(const Ref<DocumentState>& state);
Ref<AutomationObject> makeTextStylesObject(const Ref<DocumentState>& state);
Ref<AutomationObject> makeBlocksObject(const Ref<DocumentState>& state);
Ref<AutomationObject> makeSelectionSetsObject(const Ref<DocumentState>& state);
Ref<AutomationObject> makeUtilityObject();

/// The object of one entity of the drawing.
Ref<AutomationObject> makeEntityObject(const Ref<DocumentState>& state, const drawing::EntityRef& entity);
/// The class name that "ObjectName" answers for the entity; it always begins with "AcDb".
std::wstring objectName(const drawing::Entity& entity);
/// The entity behind an object of this host, or null for any other object.
drawing::Entity* entityOf(AutomationObject* object);

/// A colour as "TrueColor" answers it: a value the client changes and puts back.
class ColorObject : public TableObject<ColorObject>
{
public:
    /// 192 follows the layer, 194 is a true colour, 195 a palette index.
    static constexpr std::int32_t kByLayer = 192;
    static constexpr std::int32_t kByBlock = 193;
    static constexpr std::int32_t kByRgb = 194;
    static constexpr std::int32_t kByIndex = 195;

    ColorObject(std::int32_t method, std::array<std::uint8_t, 3> rgb, int index)
        : method(method), rgb(rgb), index(index)
    {}
    const MemberTable<ColorObject>& members() const;

    std::int32_t method;
    std::array<std::uint8_t, 3> rgb;
    int index;
};

/// The colour object of an entity's or layer's colour.
Ref<AutomationObject> makeColorObject(const drawing::Color& color, const drawing::Drawing& drawing,
                                      const std::wstring& layer);
/// The colour that a colour object stands for.
drawing::Color colorFromObject(AutomationObject* object);

} // namespace kv::cadhost
