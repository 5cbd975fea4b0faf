#include "platform/drawing/dxf.h"
#include "platform/drawing/host/entity_geometry.h"
#include "platform/drawing/host/hatch_loops.h"
#include "platform/drawing/host/objects.h"
#include "platform/text.h"

#include <QFileInfo>
#include <QString>

namespace kv::cadhost {

using drawing::Drawing;

namespace {

/// The model space or one block definition. A block is found again by its name at every call,
/// so a deleted block fails its calls and a new block of the same name takes its place.
class SpaceObject : public TableObject<SpaceObject>
{
public:
    SpaceObject(Ref<DocumentState> state, const drawing::Block& block)
        : state_(std::move(state)), modelSpace_(block.isModelSpace()), name_(block.name)
    {}

    const MemberTable<SpaceObject>& members() const;

    drawing::Block& block() const
    {
        if (modelSpace_)
            return state_->drawing.modelSpace();
        drawing::Block* block = state_->drawing.findBlock(name_);
        if (!block)
            fail(status::kException, L"The block was deleted");
        return *block;
    }
    DocumentState& state() const { return *state_; }

    /// Adds the shape on the current layer and answers its object.
    ComVariant add(drawing::Shape shape) const
    {
        drawing::EntityCommon common;
        common.layer = state_->currentLayer();
        drawing::Entity& added =
            state_->drawing.addEntity(block(), drawing::makeEntity(std::move(shape), common));
        return objectResult(makeEntityObject(state_, drawing::EntityRef::share(&added)));
    }

private:
    Ref<DocumentState> state_;
    bool modelSpace_;
    std::wstring name_;
};

using Self = SpaceObject;

Vec3 pointAt(const CallArguments& arguments, std::size_t index)
{
    return arguments.point(index);
}

ComVariant addLine(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(2);
    return self.add(drawing::Line{pointAt(arguments, 0), pointAt(arguments, 1)});
}

ComVariant addCircle(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(2);
    const double radius = arguments.number(1);
    if (!(radius > 0))
        fail(status::kInvalidArgument);
    return self.add(drawing::Circle{pointAt(arguments, 0), radius});
}

ComVariant addArc(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(4);
    return self.add(
        drawing::Arc{pointAt(arguments, 0), arguments.number(1), arguments.number(2), arguments.number(3)});
}

ComVariant addPoint(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(1);
    return self.add(drawing::Point{pointAt(arguments, 0)});
}

/// A flat polyline from x, y pairs.
ComVariant addLightweightPolyline(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(1);
    const auto numbers = arguments.doubles(0);
    if (numbers.size() < 4 || numbers.size() % 2 != 0)
        fail(status::kInvalidArgument);
    drawing::LwPolyline polyline;
    for (std::size_t i = 0; i < numbers.size(); i += 2)
        polyline.vertices.push_back({numbers[i], numbers[i + 1], 0, 0, 0});
    return self.add(std::move(polyline));
}

/// A flat polyline with widths (a 2-D "POLYLINE") from x, y, z triples; the first z is its
/// elevation.
ComVariant addPolyline(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(1);
    const auto numbers = arguments.doubles(0);
    if (numbers.size() < 6 || numbers.size() % 3 != 0)
        fail(status::kInvalidArgument);
    drawing::Polyline polyline;
    polyline.elevation = numbers[2];
    for (std::size_t i = 0; i < numbers.size(); i += 3) {
        drawing::Vertex vertex;
        vertex.position = {numbers[i], numbers[i + 1], numbers[2]};
        polyline.vertices.push_back(vertex);
    }
    return self.add(std::move(polyline));
}

ComVariant addText(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(3);
    drawing::Text text;
    text.text = arguments.text(0);
    text.position = pointAt(arguments, 1);
    text.alignPoint = text.position;
    text.height = arguments.number(2);
    if (!(text.height > 0))
        fail(status::kInvalidArgument);
    return self.add(std::move(text));
}

/// The text is taken literally: its content is escaped so that it shows and reads back as given.
ComVariant addMText(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(3);
    drawing::MText text;
    text.position = pointAt(arguments, 0);
    text.width = arguments.number(1);
    text.text = drawing::escapeMText(arguments.text(2));
    return self.add(std::move(text));
}

/// Corners in the file's order: the outline runs 1, 2, 4, 3.
ComVariant addSolid(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(3, 4);
    drawing::Solid solid;
    for (std::size_t i = 0; i < 4; ++i)
        solid.corners[i] = pointAt(arguments, std::min<std::size_t>(i, arguments.count() - 1));
    return self.add(solid);
}

ComVariant add3dFace(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(3, 4);
    drawing::Face face;
    for (std::size_t i = 0; i < 4; ++i)
        face.corners[i] = pointAt(arguments, std::min<std::size_t>(i, arguments.count() - 1));
    return self.add(face);
}

bool isSolidPattern(const std::wstring& name)
{
    return QString::fromStdWString(name).compare("SOLID", Qt::CaseInsensitive) == 0;
}

/// "AddHatch" (pattern type, pattern name, associative[, object type]). A hatch without a
/// pattern name, or with a pattern the host does not know, is not made. The hatch never keeps
/// its boundary objects: its loops are copies, so it survives their deletion.
ComVariant addHatch(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(3, 4);
    drawing::Hatch hatch;
    hatch.patternType = arguments.integer(0);
    hatch.pattern = arguments.text(1);
    arguments.boolean(2);
    if (hatch.pattern.empty())
        fail(status::kInvalidArgument);
    hatch.solid = isSolidPattern(hatch.pattern);
    if (hatch.solid)
        hatch.pattern = L"SOLID";
    hatch.associative = false;
    applyPattern(hatch, self.state().patterns());
    return self.add(std::move(hatch));
}

QString foldedName(const std::wstring& name)
{
    return QString::fromStdWString(name).toUpper();
}

/// Copies what the file's entities name and the drawing lacks: layers, line types and styles.
void bringTables(Drawing& target, const Drawing& source)
{
    for (const drawing::LineType& type : source.lineTypes)
        if (!target.findLineType(type.name)) {
            drawing::LineType copy = type;
            copy.handle = 0;
            copy.extra.clear();
            target.addLineType(std::move(copy));
        }
    for (const drawing::Layer& layer : source.layers)
        if (!target.findLayer(layer.name)) {
            drawing::Layer& added = target.addLayer(layer.name);
            added.color = layer.color;
            added.rgb = layer.rgb;
            added.on = layer.on;
            added.flags = layer.flags;
            added.plot = layer.plot;
            added.lineWeight = layer.lineWeight;
            if (target.findLineType(layer.lineType))
                added.lineType = layer.lineType;
        }
    for (const drawing::TextStyle& style : source.textStyles)
        if (!target.findTextStyle(style.name)) {
            const drawing::Tags extended = [&] {
                drawing::Tags kept;
                for (const auto& tag : style.extra)
                    if (tag.code >= 1000)
                        kept.push_back(tag);
                return kept;
            }();
            drawing::TextStyle& added = target.addTextStyle(style.name);
            const drawing::Handle handle = added.handle;
            added = style;
            added.handle = handle;
            added.extra = extended;
        }
}

void copyInto(Drawing& target, drawing::Block& block, const drawing::EntitySpace& entities)
{
    for (const auto& entity : entities.entities())
        if (entity->kind() != drawing::EntityKind::Unknown)
            target.addEntity(block, copyEntity(*entity));
}

/// The block that a drawing file becomes: named by the file's base name, made once per drawing
/// (later insertions of the same file use it), with the file's own blocks and tables.
drawing::Block& blockFromFile(Drawing& target, const QString& path)
{
    const std::wstring name = getBaseName(QFileInfo(path).fileName().toStdWString());
    if (drawing::Block* known = target.findBlock(name))
        return *known;
    const Drawing source = drawing::readDxf(path);
    bringTables(target, source);
    for (const auto& inner : source.blocks)
        if (!inner->isModelSpace() && !inner->isPaperSpace() && !target.findBlock(inner->name) &&
            foldedName(inner->name) != foldedName(name)) {
            drawing::Block& copy = target.addBlock(inner->name);
            copy.base = inner->base;
            copyInto(target, copy, inner->entities);
        }
    drawing::Block& block = target.addBlock(name);
    block.base = source.headerPoint("$INSBASE").value_or(Vec3{});
    copyInto(target, block, source.modelSpace().entities);
    return block;
}

/// "InsertBlock" (point, block or file, x, y and z scale, rotation): a reference to a block made
/// with "Blocks"."Add" or to a drawing file, whose layers and styles come along.
ComVariant insertBlock(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(6);
    const std::wstring name = arguments.text(1);
    if (name.empty())
        fail(status::kInvalidArgument);
    Drawing& drawing = self.state().drawing;
    const QString path = QString::fromStdWString(name);
    drawing::Block* block =
        QFileInfo(path).isFile() ? &blockFromFile(drawing, path) : drawing.findBlock(name);
    if (!block)
        fail(status::kException, L"The block is neither defined nor a drawing file");
    drawing::Insert insert;
    insert.block = block->name;
    insert.position = pointAt(arguments, 0);
    insert.scale = {arguments.number(2), arguments.number(3), arguments.number(4)};
    insert.rotation = arguments.number(5);
    return self.add(std::move(insert));
}

ComVariant count(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(0);
    return ComVariant::fromLong(std::int32_t(self.block().entities.size()));
}

} // namespace

const MemberTable<SpaceObject>& SpaceObject::members() const
{
    static const MemberTable<Self> table{
        {L"Count", count, {}, {}},
        {L"Item",
         {},
         {},
         [](Self& self, const CallArguments& arguments) {
             arguments.expectCount(1);
             const auto& entities = self.block().entities;
             const std::int32_t index = arguments.integer(0);
             if (index < 0 || std::size_t(index) >= entities.size())
                 fail(status::kBadIndex);
             return objectResult(
                 makeEntityObject(self.state_, drawing::EntityRef::share(&entities.at(std::size_t(index)))));
         }},
        {L"Name",
         [](Self& self, const CallArguments&) { return ComVariant::fromString(self.block().name); },
         {},
         {}},
        {L"Origin",
         [](Self& self, const CallArguments&) {
             const Vec3& base = self.block().base;
             return ComVariant::fromPointCoords(base.x, base.y, base.z);
         },
         {},
         {}},
        // A block definition is deleted with its entities; its name can then be used again.
        {L"Delete",
         {},
         {},
         [](Self& self, const CallArguments& arguments) {
             arguments.expectCount(0);
             if (self.modelSpace_)
                 fail(status::kException, L"The model space cannot be deleted");
             self.state_->drawing.removeBlock(self.block());
             return noResult();
         }},
        {L"AddLine", {}, {}, addLine},
        {L"AddCircle", {}, {}, addCircle},
        {L"AddArc", {}, {}, addArc},
        {L"AddPoint", {}, {}, addPoint},
        {L"AddLightWeightPolyline", {}, {}, addLightweightPolyline},
        {L"AddPolyline", {}, {}, addPolyline},
        {L"AddText", {}, {}, addText},
        {L"AddMText", {}, {}, addMText},
        {L"AddSolid", {}, {}, addSolid},
        {L"Add3DFace", {}, {}, add3dFace},
        {L"AddHatch", {}, {}, addHatch},
        {L"InsertBlock", {}, {}, insertBlock},
    };
    return table;
}

Ref<AutomationObject> makeSpaceObject(const Ref<DocumentState>& state, drawing::Block& block)
{
    return makeRef<SpaceObject>(state, block);
}

} // namespace kv::cadhost
