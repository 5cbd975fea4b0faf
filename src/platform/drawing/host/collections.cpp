#include "platform/drawing/host/entity_geometry.h"
#include "platform/drawing/host/objects.h"
#include "platform/drawing/host/wildcard.h"
#include "platform/drawing/patterns.h"

#include <QString>

namespace kv::cadhost {

using drawing::Drawing;

namespace {

/// A collection of a drawing's table (layers, line types, styles, blocks, selection sets): what
/// differs between them is how they count, reach, find and add an item, and their own members.
class CollectionObject : public TableObject<CollectionObject>
{
public:
    struct Kind
    {
        std::function<std::size_t(DocumentState&)> count;
        std::function<Ref<AutomationObject>(const Ref<DocumentState>&, std::size_t)> item;
        std::function<Ref<AutomationObject>(const Ref<DocumentState>&, const std::wstring&)> find;
        std::function<Ref<AutomationObject>(const Ref<DocumentState>&, const CallArguments&)> add;
        MemberTable<CollectionObject> ownMembers;
    };

    CollectionObject(Ref<DocumentState> state, const Kind& kind) : state_(std::move(state)), kind_(kind) {}

    const MemberTable<CollectionObject>& members() const { return kind_.ownMembers; }

    DocumentState& state() const { return *state_; }
    const Ref<DocumentState>& stateRef() const { return state_; }
    const Kind& kind() const { return kind_; }

private:
    Ref<DocumentState> state_;
    const Kind& kind_;
};

using Collection = CollectionObject;

/// "Count", "Item" (an index from 0 or a name) and "Add", shared by every collection.
MemberTable<Collection> collectionMembers()
{
    return {
        {L"Count",
         [](Collection& self, const CallArguments&) {
             return ComVariant::fromLong(std::int32_t(self.kind().count(self.state())));
         },
         {},
         {}},
        {L"Item",
         {},
         {},
         [](Collection& self, const CallArguments& arguments) {
             arguments.expectCount(1);
             if (arguments.at(0).type() == VariantType::String) {
                 auto found = self.kind().find(self.stateRef(), arguments.text(0));
                 if (!found)
                     fail(status::kBadIndex);
                 return objectResult(found);
             }
             const std::int32_t index = arguments.integer(0);
             if (index < 0 || std::size_t(index) >= self.kind().count(self.state()))
                 fail(status::kBadIndex);
             return objectResult(self.kind().item(self.stateRef(), std::size_t(index)));
         }},
        {L"Add",
         {},
         {},
         [](Collection& self, const CallArguments& arguments) {
             return objectResult(self.kind().add(self.stateRef(), arguments));
         }},
    };
}

template <class Item>
std::size_t indexIn(const std::vector<Item>& items, const Item* item)
{
    return std::size_t(item - items.data());
}

/// A named record of a table, reached through its index, which stays valid as the table only
/// grows.
template <class Record>
class RecordObject : public TableObject<RecordObject<Record>>
{
public:
    using Table = std::vector<Record> Drawing::*;
    RecordObject(Ref<DocumentState> state, Table table, std::size_t index,
                 const MemberTable<RecordObject>& members)
        : state_(std::move(state)), table_(table), index_(index), members_(members)
    {}
    const MemberTable<RecordObject>& members() const { return members_; }
    Record& record() const { return (state_->drawing.*table_)[index_]; }
    DocumentState& state() const { return *state_; }

private:
    Ref<DocumentState> state_;
    Table table_;
    std::size_t index_;
    const MemberTable<RecordObject>& members_;
};

template <class Record>
Member<RecordObject<Record>> recordName()
{
    return {L"Name",
            [](RecordObject<Record>& self, const CallArguments&) {
                return ComVariant::fromString(self.record().name);
            },
            {},
            {}};
}

using LayerObject = RecordObject<drawing::Layer>;

const MemberTable<LayerObject>& layerMembers()
{
    static const MemberTable<LayerObject> table{
        recordName<drawing::Layer>(),
        {L"LayerOn",
         [](LayerObject& self, const CallArguments&) { return ComVariant::fromBool(self.record().on); },
         [](LayerObject& self, const CallArguments& arguments) {
             arguments.expectCount(1);
             self.record().on = arguments.boolean(0);
             return noResult();
         },
         {}},
        {L"Freeze",
         [](LayerObject& self, const CallArguments&) { return ComVariant::fromBool(self.record().frozen()); },
         [](LayerObject& self, const CallArguments& arguments) {
             arguments.expectCount(1);
             auto& flags = self.record().flags;
             flags = arguments.boolean(0) ? flags | drawing::Layer::Frozen : flags & ~drawing::Layer::Frozen;
             return noResult();
         },
         {}},
        {L"TrueColor",
         [](LayerObject& self, const CallArguments&) {
             const auto& layer = self.record();
             return objectResult(makeColorObject({layer.color, layer.rgb}, self.state().drawing, layer.name));
         },
         [](LayerObject& self, const CallArguments& arguments) {
             arguments.expectCount(1);
             const drawing::Color color = colorFromObject(arguments.object(0));
             auto& layer = self.record();
             if (color.index >= 1 && color.index <= 255)
                 layer.color = color.index;
             layer.rgb = color.rgb;
             return noResult();
         },
         {}},
    };
    return table;
}

using LineTypeObject = RecordObject<drawing::LineType>;

const MemberTable<LineTypeObject>& lineTypeMembers()
{
    static const MemberTable<LineTypeObject> table{
        recordName<drawing::LineType>(),
        {L"Description",
         [](LineTypeObject& self, const CallArguments&) {
             return ComVariant::fromString(self.record().description);
         },
         {},
         {}},
    };
    return table;
}

using StyleObject = RecordObject<drawing::TextStyle>;

/// The TrueType family of a style lives in its extended data, as CAD programs keep it.
void setTypeface(drawing::TextStyle& style, const std::wstring& typeface, bool bold, bool italic)
{
    style.font = typeface + L".ttf";
    const std::string family = QString::fromStdWString(typeface).toStdString();
    const int flags = (italic ? 0x1000000 : 0) | (bold ? 0x2000000 : 0);
    std::erase_if(style.extra, [](const drawing::Tag& tag) { return tag.code >= 1000; });
    style.extra.insert(style.extra.end(), {{1001, "ACAD"}, {1000, family}, {1071, std::to_string(flags)}});
}

const MemberTable<StyleObject>& styleMembers()
{
    static const MemberTable<StyleObject> table{
        recordName<drawing::TextStyle>(),
        {L"SetFont",
         {},
         {},
         [](StyleObject& self, const CallArguments& arguments) {
             arguments.expectCount(5);
             setTypeface(self.record(), arguments.text(0), arguments.boolean(1), arguments.boolean(2));
             return noResult();
         }},
        {L"FontFile",
         [](StyleObject& self, const CallArguments&) { return ComVariant::fromString(self.record().font); },
         {},
         {}},
    };
    return table;
}

template <class Record>
Collection::Kind
recordCollection(std::vector<Record> Drawing::*table, const MemberTable<RecordObject<Record>>& (*members)(),
                 Record* (Drawing::*find)(std::wstring_view),
                 std::function<Ref<AutomationObject>(const Ref<DocumentState>&, const CallArguments&)> add)
{
    auto object = [table, members](const Ref<DocumentState>& state,
                                   std::size_t index) -> Ref<AutomationObject> {
        return makeRef<RecordObject<Record>>(state, table, index, members());
    };
    return {
        [table](DocumentState& state) { return (state.drawing.*table).size(); },
        object,
        [table, find, object](const Ref<DocumentState>& state,
                              const std::wstring& name) -> Ref<AutomationObject> {
            Record* found = (state->drawing.*find)(name);
            return found ? object(state, indexIn(state->drawing.*table, found)) : nullptr;
        },
        std::move(add),
        collectionMembers(),
    };
}

Ref<AutomationObject> layerObject(const Ref<DocumentState>& state, drawing::Layer& layer)
{
    return makeRef<LayerObject>(state, &Drawing::layers, indexIn(state->drawing.layers, &layer),
                                layerMembers());
}

const Collection::Kind& layersKind()
{
    static const Collection::Kind kind =
        recordCollection<drawing::Layer>(&Drawing::layers, layerMembers, &Drawing::findLayer,
                                         [](const Ref<DocumentState>& state, const CallArguments& arguments) {
                                             arguments.expectCount(1);
                                             const std::wstring name = arguments.text(0);
                                             if (name.empty())
                                                 fail(status::kInvalidArgument);
                                             return layerObject(state, state->drawing.addLayer(name));
                                         });
    return kind;
}

/// "Load" reads a line type from a `.lin` file into the drawing; one already there is not
/// replaced, and loading it again fails, as in CAD programs.
ComVariant loadLineType(Collection& self, const CallArguments& arguments)
{
    arguments.expectCount(2);
    const std::wstring name = arguments.text(0);
    Drawing& drawing = self.state().drawing;
    if (drawing.findLineType(name))
        fail(status::kException, L"The line type is already loaded");
    for (const LinetypeDefinition& definition :
         readLinetypeFile(QString::fromStdWString(arguments.text(1)))) {
        if (QString::fromStdWString(definition.name)
                .compare(QString::fromStdWString(name), Qt::CaseInsensitive) != 0)
            continue;
        drawing::LineType type;
        type.name = definition.name;
        type.description = definition.description;
        for (double dash : definition.dashes)
            type.dashes.push_back({dash, {}});
        drawing.addLineType(std::move(type));
        return noResult();
    }
    fail(status::kException, L"The line type is not in the file");
}

const Collection::Kind& lineTypesKind()
{
    static const Collection::Kind kind = [] {
        auto made = recordCollection<drawing::LineType>(
            &Drawing::lineTypes, lineTypeMembers, &Drawing::findLineType,
            [](const Ref<DocumentState>& state, const CallArguments& arguments) -> Ref<AutomationObject> {
                arguments.expectCount(1);
                const std::wstring name = arguments.text(0);
                Drawing& drawing = state->drawing;
                drawing::LineType* type = drawing.findLineType(name);
                if (!type) {
                    drawing::LineType made;
                    made.name = name;
                    type = &drawing.addLineType(std::move(made));
                }
                return makeRef<LineTypeObject>(state, &Drawing::lineTypes, indexIn(drawing.lineTypes, type),
                                               lineTypeMembers());
            });
        made.ownMembers.add({{L"Load", {}, {}, loadLineType}});
        return made;
    }();
    return kind;
}

const Collection::Kind& textStylesKind()
{
    static const Collection::Kind kind = recordCollection<drawing::TextStyle>(
        &Drawing::textStyles, styleMembers, &Drawing::findTextStyle,
        [](const Ref<DocumentState>& state, const CallArguments& arguments) -> Ref<AutomationObject> {
            arguments.expectCount(1);
            const std::wstring name = arguments.text(0);
            if (name.empty())
                fail(status::kInvalidArgument);
            drawing::TextStyle& style = state->drawing.addTextStyle(name);
            return makeRef<StyleObject>(state, &Drawing::textStyles,
                                        indexIn(state->drawing.textStyles, &style), styleMembers());
        });
    return kind;
}

/// Block definitions, without the model and paper spaces.
std::vector<drawing::Block*> definitions(Drawing& drawing)
{
    std::vector<drawing::Block*> found;
    for (const auto& block : drawing.blocks)
        if (!block->isModelSpace() && !block->isPaperSpace())
            found.push_back(block.get());
    return found;
}

const Collection::Kind& blocksKind()
{
    static const Collection::Kind kind{
        [](DocumentState& state) { return definitions(state.drawing).size(); },
        [](const Ref<DocumentState>& state, std::size_t index) {
            return makeSpaceObject(state, *definitions(state->drawing)[index]);
        },
        [](const Ref<DocumentState>& state, const std::wstring& name) -> Ref<AutomationObject> {
            drawing::Block* block = state->drawing.findBlock(name);
            return block ? makeSpaceObject(state, *block) : nullptr;
        },
        [](const Ref<DocumentState>& state, const CallArguments& arguments) {
            arguments.expectCount(2);
            const auto base = arguments.point(0);
            const std::wstring name = arguments.text(1);
            if (name.empty())
                fail(status::kInvalidArgument);
            drawing::Block* block = state->drawing.findBlock(name);
            if (!block) {
                block = &state->drawing.addBlock(name);
                block->base = {base.x, base.y, base.z};
            }
            return makeSpaceObject(state, *block);
        },
        collectionMembers(),
    };
    return kind;
}

} // namespace

Ref<AutomationObject> makeLayersObject(const Ref<DocumentState>& state)
{
    return makeRef<CollectionObject>(state, layersKind());
}

Ref<AutomationObject> makeLineTypesObject(const Ref<DocumentState>& state)
{
    return makeRef<CollectionObject>(state, lineTypesKind());
}

Ref<AutomationObject> makeTextStylesObject(const Ref<DocumentState>& state)
{
    return makeRef<CollectionObject>(state, textStylesKind());
}

Ref<AutomationObject> makeBlocksObject(const Ref<DocumentState>& state)
{
    return makeRef<CollectionObject>(state, blocksKind());
}

} // namespace kv::cadhost
