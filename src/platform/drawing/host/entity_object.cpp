/*
 * Answers automation calls on a single drawing entity by looking members up in a table for the
 * entity's kind. `kindTables` builds the tables once, each starting from `commonMembers`, mostly
 * through small builders that turn a field of the shape into a read and a write handler. A handler
 * reaches the entity through `entity()` or `shape()`, which refuse a deleted one, and checks the
 * argument count before it changes anything. Moving, measuring and exploding are done with the
 * functions of the entity geometry; exploding adds new entities to the drawing and returns objects
 * for them.
 */
#include "platform/drawing/host/entity_geometry.h"
#include "platform/drawing/host/hatch_loops.h"
#include "platform/drawing/host/objects.h"
#include "platform/drawing/plane_axes.h"

#include <QString>

#include <array>
#include <cmath>
#include <numbers>
#include <set>

namespace kv::cadhost {

using drawing::Entity;
using drawing::EntityKind;

namespace {

// Several of these objects may stand for the same entity. They hold no copy of its values, so a
// change made through one is seen through the others.
class EntityObject : public TableObject<EntityObject>
{
public:
    EntityObject(Ref<DocumentState> state, drawing::EntityRef entity)
        : state_(std::move(state)), entity_(std::move(entity))
    {}

    // Chosen by the entity's kind at the moment of the call; defined at the end, after the tables
    // it looks in.
    const MemberTable<EntityObject>& members() const;

    /// The entity, which must still be in the drawing: a call on a deleted one fails.
    Entity& entity() const
    {
        // Client code can keep an object after its entity was removed, so the check is made on
        // each access and not once when the object is made.
        if (entity_->isDeleted())
            fail(status::kException, L"The object was deleted");
        return *entity_;
    }
    template <class Shape>
    Shape& shape() const
    {
        // There is no check that the entity has this shape. What guarantees it is that a handler
        // for a shape stands only in the table of that kind; a member added to the wrong table
        // would dereference null here.
        return *entity().as<Shape>();
    }
    DocumentState& state() const { return *state_; }
    const Ref<DocumentState>& stateRef() const { return state_; }
    // Gives the entity without the check for deletion that `entity()` makes.
    Entity* held() const { return entity_.get(); }

private:
    Ref<DocumentState> state_;
    drawing::EntityRef entity_;
};

using Self = EntityObject;
using Handler = Member<Self>::Handler;

ComVariant pointValue(const Vec3& p)
{
    return ComVariant::fromPointCoords(p.x, p.y, p.z);
}

Vec3 argumentPoint(const CallArguments& arguments, std::size_t index)
{
    return arguments.point(index);
}

drawing::PlaneAxes planeOf(const Self& self)
{
    // Plane figures keep their points in axes derived from the extrusion, so the axes are taken
    // afresh for each access and follow the entity as it is now.
    return drawing::PlaneAxes::of(self.entity().common.extrusion);
}

// Builders of members from the field they read and write, so each kind's table is a list of its
// fields rather than of functions.

template <class Shape>
Member<Self> pointField(const wchar_t* name, Vec3 Shape::*field)
{
    // The handlers stand in the order read, write, call, and an empty one means the member lacks
    // that use. The field is captured as a pointer to member, so the handler serves any entity of
    // the kind.
    return {name,
            [field](Self& self, const CallArguments&) { return pointValue(self.shape<Shape>().*field); },
            [field](Self& self, const CallArguments& arguments) {
                arguments.expectCount(1);
                // The argument is evaluated before the assignment, so one that is not a point
                // leaves the field as it was.
                self.shape<Shape>().*field = argumentPoint(arguments, 0);
                return noResult();
            },
            {}};
}

/// A point of a plane figure as the drawing holds it, in the figure's own plane, given and taken
/// in the drawing's coordinates, as the CAD program's objects do.
template <class Shape>
Member<Self> planePointField(const wchar_t* name, Vec3 Shape::*field)
{
    return {name,
            [field](Self& self, const CallArguments&) {
                return pointValue(planeOf(self).toWorld(self.shape<Shape>().*field));
            },
            [field](Self& self, const CallArguments& arguments) {
                arguments.expectCount(1);
                // The inverse of the reading above. Storing the given point directly would be
                // right only for a figure whose plane axes are those of the drawing.
                self.shape<Shape>().*field = planeOf(self).toPlane(argumentPoint(arguments, 0));
                return noResult();
            },
            {}};
}

template <class Shape>
Member<Self> numberField(const wchar_t* name, double Shape::*field, double factor = 1)
{
    return {name,
            [field, factor](Self& self, const CallArguments&) {
                // The factor lets two members share one field. "Diameter" is the radius with a
                // factor of 2: a radius of 5 reads as 10, and setting 30 stores 15. It must not be
                // zero, as the write divides by it.
                return ComVariant::fromDouble(self.shape<Shape>().*field * factor);
            },
            [field, factor](Self& self, const CallArguments& arguments) {
                arguments.expectCount(1);
                self.shape<Shape>().*field = arguments.number(0) / factor;
                return noResult();
            },
            {}};
}

template <class Shape>
Member<Self> textField(const wchar_t* name, std::wstring Shape::*field)
{
    return {name,
            [field](Self& self, const CallArguments&) {
                return ComVariant::fromString(self.shape<Shape>().*field);
            },
            [field](Self& self, const CallArguments& arguments) {
                arguments.expectCount(1);
                self.shape<Shape>().*field = arguments.text(0);
                return noResult();
            },
            {}};
}

template <class Value>
Member<Self> readOnly(const wchar_t* name, Value (*read)(const Self&))
{
    // Callers write `readOnly<ComVariant>` in full, because a lambda converts to this function
    // pointer only when its type is known and not still to be deduced.
    return {name, [read](Self& self, const CallArguments&) { return read(self); }, {}, {}};
}

Member<Self> method(const wchar_t* name, Handler handler)
{
    return {name, {}, {}, std::move(handler)};
}

/// The names client code compares "ObjectName" with; every one begins with "AcDb".
std::wstring objectNameOf(const Entity& entity)
{
    // Indexed by `EntityKind`, so the order must follow that enumeration and a new kind needs its
    // name at the same place. The last slot belongs to the unknown kind, which is answered before
    // the lookup and never reads the null.
    static const std::array<const wchar_t*, 15> names{
        L"AcDbLine",     L"AcDbPoint",          L"AcDbCircle", L"AcDbArc",   L"AcDbEllipse",
        L"AcDbPolyline", L"AcDb2dPolyline",     L"AcDbSpline", L"AcDbText",  L"AcDbMText",
        L"AcDbHatch",    L"AcDbBlockReference", L"AcDbFace",   L"AcDbSolid", nullptr};
    const auto kind = entity.kind();
    // Polylines of this kind have more than one class name, so the entity is asked. Widening
    // character by character suits plain ASCII names.
    if (kind == EntityKind::Polyline) {
        const std::string_view name = entity.as<drawing::Polyline>()->className();
        return std::wstring(name.begin(), name.end());
    }
    if (kind == EntityKind::Unknown) {
        // Built from the type name in the drawing file: "LEADER" gives "AcDbLeader". An empty type
        // has no first letter to raise, hence the check, and gives just "AcDb".
        QString type = QString::fromStdWString(entity.dxfType()).toLower();
        if (!type.isEmpty())
            type[0] = type[0].toUpper();
        return L"AcDb" + type.toStdWString();
    }
    return names[std::size_t(kind)];
}

ComVariant moveEntity(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(2);
    // Only the difference of the two points counts: from (1, 1) to (4, 5) moves by 3 and 4. A pure
    // move keeps circles round, so the entity's kind does not change here.
    if (!placeEntity(self.entity(),
                     Placement::moving(argumentPoint(arguments, 0), argumentPoint(arguments, 1))))
        fail(status::kNotImplemented);
    return noResult();
}

ComVariant deleteEntity(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(0);
    Entity& entity = self.entity();
    // The entity is taken out of the space that holds it, while this object still keeps its
    // reference. Later calls meet the check in `entity()` instead of a dangling pointer.
    entity.space()->remove(entity);
    return noResult();
}

/// "GetBoundingBox" writes the lower-left and the upper-right corner through its two arguments.
ComVariant boundingBox(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(2);
    // The box is complete before either argument is written, so a failure leaves the caller's
    // variables untouched.
    const auto box = entityBox(self.entity(), self.state().drawing);
    if (!box)
        fail(status::kNotImplemented);
    // An entity that is modelled but has no extent, such as a reference to an undefined block,
    // reports the origin for both corners.
    const Vec3 low = box->empty ? Vec3{} : box->min;
    const Vec3 high = box->empty ? Vec3{} : box->max;
    arguments.writeValue(0, pointValue(low));
    arguments.writeValue(1, pointValue(high));
    return noResult();
}

/// Copies of the parts of `block`, placed. A nested reference comes as a reference, unless the
/// placement shears its axes (a reference scaled more along one axis turns one inside it that is
/// turned): its own parts, placed through it, come in its stead.
void appendPlacedParts(const drawing::Drawing& drawing, const drawing::Block& block,
                       const Placement& placement, std::vector<drawing::EntityRef>& copies,
                       std::set<const drawing::Block*>& open)
{
    // `open` holds the blocks being taken apart at this moment. As each is taken out at the end, a
    // block used twice side by side passes, while one that leads back to itself fails.
    if (!open.insert(&block).second)
        fail(status::kException, L"The block contains itself");
    for (const auto& part : block.entities.entities()) {
        const auto* nested = part->as<drawing::Insert>();
        // Rotation and two scales cannot express sheared axes. The combined placement goes down to
        // the inner parts instead, where points can take any affine map. With x doubled, a
        // reference turned by 45 degrees is taken apart, and one turned by 90 is kept.
        if (nested && !placement.keepsInsert(*nested)) {
            // A sheared reference to a block that is not defined has no parts and leaves nothing
            // behind.
            if (const drawing::Block* inner = drawing.findBlock(nested->block))
                appendPlacedParts(drawing, *inner, placement.after(Placement::ofInsert(*nested, inner->base)),
                                  copies, open);
            continue;
        }
        // The copy is placed and the block's own part stays as it is, since other references still
        // show it. A part of a kind that cannot be placed is left out. A circle may come out as an
        // ellipse.
        auto copy = copyEntity(*part);
        if (placeEntity(*copy, placement))
            copies.push_back(std::move(copy));
    }
    open.erase(&block);
}

/// The parts of a block reference, placed as the reference places them, join the space that
/// holds the reference; the reference stays.
ComVariant explode(Self& self, const CallArguments& arguments)
{
    arguments.expectCount(0);
    Entity& entity = self.entity();
    auto* insert = entity.as<drawing::Insert>();
    if (!insert)
        fail(status::kNotImplemented);
    drawing::Drawing& drawing = self.state().drawing;
    const drawing::Block* block = drawing.findBlock(insert->block);
    if (!block)
        fail(status::kException, L"The block is not defined");
    // The entity knows only the list it stands in, while `addEntity` wants the block that owns the
    // list, so the blocks are searched for it.
    drawing::Block* space = nullptr;
    for (const auto& candidate : drawing.blocks)
        if (&candidate->entities == entity.space())
            space = candidate.get();
    if (!space)
        fail(status::kFail);
    std::vector<Ref<AutomationObject>> parts;
    // Copied first: the space may be the block itself when a block refers to itself.
    std::vector<drawing::EntityRef> copies;
    // Starts empty and not with the space, because the space that holds the reference is not
    // itself being taken apart.
    std::set<const drawing::Block*> open;
    // Everything that can fail for a self-containing block happens here, before the first entity
    // is added, so such a failure leaves the drawing unchanged.
    appendPlacedParts(drawing, *block, Placement::ofInsert(*insert, block->base), copies, open);
    for (auto& copy : copies) {
        // The object must refer to the entity as it now stands in the drawing, so it is made from
        // the result of the addition; `copy` has been moved from.
        Entity& added = drawing.addEntity(*space, std::move(copy));
        parts.push_back(makeEntityObject(self.stateRef(), drawing::EntityRef::share(&added)));
    }
    return objectValuesResult(parts);
}

ComVariant nothing(Self& self, const CallArguments&)
{
    // There is nothing to do, but the access still makes the call fail on a deleted entity, as the
    // other members do.
    self.entity();
    return noResult();
}

const MemberTable<Self>& commonMembers()
{
    // Built on the first call and copied into the table of each kind, so an addition here reaches
    // all kinds, the unknown one included.
    static const MemberTable<Self> table{
        {L"ObjectName",
         [](Self& self, const CallArguments&) { return ComVariant::fromString(objectNameOf(self.entity())); },
         {},
         {}},
        {L"Handle",
         [](Self& self, const CallArguments&) {
             // Handles are written in hexadecimal with capital letters and no prefix, so 255 reads
             // as "FF".
             return ComVariant::fromString(
                 QString::number(qulonglong(self.entity().common.handle), 16).toUpper().toStdWString());
         },
         {},
         {}},
        {L"Layer",
         [](Self& self, const CallArguments&) { return ComVariant::fromString(self.entity().common.layer); },
         [](Self& self, const CallArguments& arguments) {
             arguments.expectCount(1);
             const std::wstring name = arguments.text(0);
             const drawing::Layer* layer = self.state().drawing.findLayer(name);
             if (!layer)
                 fail(status::kException, L"The layer is not in the drawing");
             // The name is stored as the layer itself has it and not as the caller wrote it, so
             // the entity and the layer table agree to the letter. An unknown name fails before
             // the entity is touched.
             self.entity().common.layer = layer->name;
             return noResult();
         },
         {}},
        {L"Linetype",
         [](Self& self, const CallArguments&) {
             const std::wstring& name = self.entity().common.lineType;
             // An entity without a line type of its own takes its layer's, and the empty name is
             // shown to clients as "ByLayer".
             return ComVariant::fromString(name.empty() ? L"ByLayer" : name);
         },
         [](Self& self, const CallArguments& arguments) {
             arguments.expectCount(1);
             const drawing::LineType* type = self.state().drawing.findLineType(arguments.text(0));
             if (!type)
                 fail(status::kException, L"The line type is not loaded");
             self.entity().common.lineType = type->name;
             return noResult();
         },
         {}},
        {L"Normal",
         [](Self& self, const CallArguments&) { return pointValue(self.entity().common.extrusion); },
         {},
         {}},
        {L"LinetypeScale",
         [](Self& self, const CallArguments&) {
             return ComVariant::fromDouble(self.entity().common.lineTypeScale);
         },
         [](Self& self, const CallArguments& arguments) {
             arguments.expectCount(1);
             self.entity().common.lineTypeScale = arguments.number(0);
             return noResult();
         },
         {}},
        {L"Lineweight",
         [](Self& self, const CallArguments&) {
             return ComVariant::fromLong(self.entity().common.lineWeight);
         },
         [](Self& self, const CallArguments& arguments) {
             arguments.expectCount(1);
             self.entity().common.lineWeight = arguments.integer(0);
             return noResult();
         },
         {}},
        {L"Thickness",
         [](Self& self, const CallArguments&) {
             return ComVariant::fromDouble(self.entity().common.thickness);
         },
         [](Self& self, const CallArguments& arguments) {
             arguments.expectCount(1);
             self.entity().common.thickness = arguments.number(0);
             return noResult();
         },
         {}},
        {L"TrueColor",
         [](Self& self, const CallArguments&) {
             const Entity& entity = self.entity();
             return objectResult(
                 makeColorObject(entity.common.color, self.state().drawing, entity.common.layer));
         },
         [](Self& self, const CallArguments& arguments) {
             arguments.expectCount(1);
             self.entity().common.color = colorFromObject(arguments.object(0));
             return noResult();
         },
         {}},
        method(L"Update", nothing),
        method(L"Delete", deleteEntity),
        method(L"Move", moveEntity),
        method(L"GetBoundingBox", boundingBox),
    };
    return table;
}

// Polylines: "Coordinates" has two numbers a point for a lightweight polyline, three for the
// others, as "AddPolyline" takes them; widths go by segment.

std::vector<double> lwCoordinates(const drawing::LwPolyline& polyline)
{
    std::vector<double> numbers;
    numbers.reserve(polyline.vertices.size() * 2);
    // The points (0, 0) and (10, 5) give 0, 0, 10, 5. The elevation is left out, as it has a
    // member of its own.
    for (const auto& vertex : polyline.vertices) {
        numbers.push_back(vertex.x);
        numbers.push_back(vertex.y);
    }
    return numbers;
}

std::vector<double> polylineCoordinates(const drawing::Polyline& polyline)
{
    std::vector<double> numbers;
    numbers.reserve(polyline.vertices.size() * 3);
    for (const auto& vertex : polyline.vertices) {
        numbers.push_back(vertex.position.x);
        numbers.push_back(vertex.position.y);
        numbers.push_back(vertex.position.z);
    }
    return numbers;
}

/// The vertex that starts segment `index`; an index outside the polyline fails.
template <class Shape>
auto& segmentVertex(Shape& shape, std::int32_t index)
{
    // The sign is tested before the cast, which would turn -1 into a huge index. With n vertices,
    // 0 to n - 1 are accepted; the last one starts the segment that closes the polyline.
    if (index < 0 || std::size_t(index) >= shape.vertices.size())
        fail(status::kInvalidArgument);
    return shape.vertices[std::size_t(index)];
}

/// The start and end width of a segment, by the polyline kind.
template <class Shape>
std::pair<double*, double*> segmentWidths(Shape& shape, std::int32_t index)
{
    auto& vertex = segmentVertex(shape, index);
    // The pointers lead into the vertex list and hold only until the list is resized, so they are
    // for use within the call that asked for them.
    return {&vertex.startWidth, &vertex.endWidth};
}

template <class Shape>
MemberTable<Self> polylineMembers(std::vector<double> (*coordinates)(const Shape&),
                                  void (*setCoordinates)(Shape&, const std::vector<double>&))
{
    // Both kinds of polyline share these members. What differs is passed in: the two functions set
    // how many numbers make a point, and the closed state is told apart by the shape's type.
    return {
        {L"Coordinates",
         [coordinates](Self& self, const CallArguments&) {
             return ComVariant::fromDoubleArray(coordinates(self.shape<Shape>()));
         },
         [setCoordinates](Self& self, const CallArguments& arguments) {
             arguments.expectCount(1);
             setCoordinates(self.shape<Shape>(), arguments.doubles(0));
             return noResult();
         },
         {}},
        {L"Closed",
         [](Self& self, const CallArguments&) {
             auto& shape = self.shape<Shape>();
             if constexpr (std::is_same_v<Shape, drawing::LwPolyline>)
                 return ComVariant::fromBool(shape.closed);
             else
                 return ComVariant::fromBool(shape.closed());
         },
         [](Self& self, const CallArguments& arguments) {
             arguments.expectCount(1);
             auto& shape = self.shape<Shape>();
             // One kind keeps a plain boolean and the other a bit among its flags. The bit alone
             // is set or cleared, so the other flags of the polyline survive.
             if constexpr (std::is_same_v<Shape, drawing::LwPolyline>)
                 shape.closed = arguments.boolean(0);
             else
                 shape.flags = arguments.boolean(0) ? shape.flags | drawing::Polyline::Closed
                                                    : shape.flags & ~drawing::Polyline::Closed;
             return noResult();
         },
         {}},
        method(L"SetWidth",
               [](Self& self, const CallArguments& arguments) {
                   arguments.expectCount(3);
                   const auto [start, end] = segmentWidths(self.shape<Shape>(), arguments.integer(0));
                   *start = arguments.number(1);
                   *end = arguments.number(2);
                   return noResult();
               }),
        method(L"GetWidth",
               [](Self& self, const CallArguments& arguments) {
                   arguments.expectCount(3);
                   // The first argument is the segment and the other two receive its widths, so
                   // all three must be given even though two are results.
                   const auto [start, end] = segmentWidths(self.shape<Shape>(), arguments.integer(0));
                   arguments.writeNumber(1, *start);
                   arguments.writeNumber(2, *end);
                   return noResult();
               }),
        method(L"GetBulge",
               [](Self& self, const CallArguments& arguments) {
                   arguments.expectCount(1);
                   return ComVariant::fromDouble(
                       segmentVertex(self.shape<Shape>(), arguments.integer(0)).bulge);
               }),
    };
}

void setLwCoordinates(drawing::LwPolyline& polyline, const std::vector<double>& numbers)
{
    // Tested before the resize, so a wrong count leaves the polyline as it was. Six numbers make
    // three vertices, and five fail.
    if (numbers.size() % 2 != 0)
        fail(status::kInvalidArgument);
    // Resizing keeps the widths and bulges of the vertices that remain; added vertices begin with
    // default values, and surplus ones are dropped from the end. An empty array leaves no
    // vertices.
    polyline.vertices.resize(numbers.size() / 2);
    for (std::size_t i = 0; i < polyline.vertices.size(); ++i) {
        polyline.vertices[i].x = numbers[2 * i];
        polyline.vertices[i].y = numbers[2 * i + 1];
    }
}

void setPolylineCoordinates(drawing::Polyline& polyline, const std::vector<double>& numbers)
{
    // Here a point takes three numbers: nine make three vertices, while eight, which would do for
    // a lightweight polyline, fail before anything changes.
    if (numbers.size() % 3 != 0)
        fail(status::kInvalidArgument);
    polyline.vertices.resize(numbers.size() / 3);
    for (std::size_t i = 0; i < polyline.vertices.size(); ++i)
        polyline.vertices[i].position = {numbers[3 * i], numbers[3 * i + 1], numbers[3 * i + 2]};
}

template <class Shape>
Member<Self> cornersField()
{
    return {L"Coordinates",
            [](Self& self, const CallArguments&) {
                std::vector<double> numbers;
                // The corners go out in the order in which the shape stores them, three numbers
                // each.
                for (const Vec3& corner : self.shape<Shape>().corners)
                    numbers.insert(numbers.end(), {corner.x, corner.y, corner.z});
                return ComVariant::fromDoubleArray(std::move(numbers));
            },
            {},
            {}};
}

/// Multi-line texts keep their content escaped, so that a literal text reads back unchanged.
Member<Self> mtextString()
{
    return {L"TextString",
            [](Self& self, const CallArguments&) {
                return ComVariant::fromString(self.shape<drawing::MText>().text);
            },
            [](Self& self, const CallArguments& arguments) {
                arguments.expectCount(1);
                self.shape<drawing::MText>().text = drawing::escapeMText(arguments.text(0));
                return noResult();
            },
            {}};
}

template <class Shape>
Member<Self> styleName()
{
    return {
        L"StyleName",
        [](Self& self, const CallArguments&) { return ComVariant::fromString(self.shape<Shape>().style); },
        [](Self& self, const CallArguments& arguments) {
            arguments.expectCount(1);
            // The style must exist, and its own spelling of the name is stored, as with "Layer".
            // Measuring the text later looks the style up by this name to find its font.
            const drawing::TextStyle* style = self.state().drawing.findTextStyle(arguments.text(0));
            if (!style)
                fail(status::kException, L"The text style is not in the drawing");
            self.shape<Shape>().style = style->name;
            return noResult();
        },
        {}};
}

/// A one-line text keeps its insertion point; an aligned one moves its alignment point along.
/// Both are given and taken in the drawing's coordinates.
Member<Self> textInsertionPoint()
{
    return {L"InsertionPoint",
            [](Self& self, const CallArguments&) {
                return pointValue(planeOf(self).toWorld(self.shape<drawing::Text>().position));
            },
            [](Self& self, const CallArguments& arguments) {
                arguments.expectCount(1);
                auto& text = self.shape<drawing::Text>();
                // The new point is brought into the text's plane first, since the stored points it
                // is compared with lie there.
                const Vec3 to = planeOf(self).toPlane(argumentPoint(arguments, 0));
                // This has to come before the position is overwritten, as it needs the old one.
                // With the position at (0, 0) and the alignment point at (5, 0), a move to (10, 2)
                // puts the alignment point at (15, 2), so the distance between them stays.
                text.alignPoint = {text.alignPoint.x + to.x - text.position.x,
                                   text.alignPoint.y + to.y - text.position.y,
                                   text.alignPoint.z + to.z - text.position.z};
                text.position = to;
                return noResult();
            },
            {}};
}

Member<Self> hatchLoop(const wchar_t* name, bool outer)
{
    return method(name, [outer](Self& self, const CallArguments& arguments) {
        arguments.expectCount(1);
        // The whole boundary is gathered before the hatch is touched, so one unsuitable object in
        // the array leaves the hatch without a partial loop.
        std::vector<const Entity*> boundary;
        for (AutomationObject* object : arguments.objects(0)) {
            const Entity* entity = entityOf(object);
            // An automation object that is no entity, such as a colour, gives null here; a deleted
            // entity already fails inside `entityOf`.
            if (!entity)
                fail(status::kTypeMismatch);
            boundary.push_back(entity);
        }
        appendLoops(self.shape<drawing::Hatch>(), boundary, outer);
        return noResult();
    });
}

Member<Self> hatchNumber(const wchar_t* name, double drawing::Hatch::*field)
{
    return {name,
            [field](Self& self, const CallArguments&) {
                return ComVariant::fromDouble(self.shape<drawing::Hatch>().*field);
            },
            [field](Self& self, const CallArguments& arguments) {
                arguments.expectCount(1);
                auto& hatch = self.shape<drawing::Hatch>();
                hatch.*field = arguments.number(0);
                // Must follow the assignment, because the pattern is applied from the hatch's
                // fields and would otherwise still go by the old scale or angle.
                applyPattern(hatch, self.state().patterns());
                return noResult();
            },
            {}};
}

/// Every kind's own members after the common ones, in the order of `EntityKind`.
const std::vector<MemberTable<Self>>& kindTables()
{
    using namespace drawing;
    static const std::vector<MemberTable<Self>> tables = [] {
        // Every slot starts as a copy of the common members. The unknown kind is the last value,
        // so adding one makes room for it, and its slot is left with the common members alone.
        std::vector<MemberTable<Self>> all(std::size_t(EntityKind::Unknown) + 1, commonMembers());
        // The return type is spelled out because a plain lambda would return a copy, and the
        // members added to it would be lost.
        auto kind = [&all](EntityKind k) -> MemberTable<Self>& { return all[std::size_t(k)]; };
        // Lines keep their ends in the drawing's coordinates, so the plain point builder is right
        // here; circles, arcs and one-line texts keep theirs in their own plane and need
        // `planePointField`.
        kind(EntityKind::Line)
            .add({pointField(L"StartPoint", &Line::start), pointField(L"EndPoint", &Line::end)});
        kind(EntityKind::Point).add({pointField(L"Coordinates", &Point::position)});
        // "Radius" and "Diameter" write the same field, so setting either changes both.
        kind(EntityKind::Circle)
            .add({planePointField(L"Center", &Circle::center), numberField(L"Radius", &Circle::radius),
                  numberField(L"Diameter", &Circle::radius, 2.0)});
        kind(EntityKind::Arc)
            .add({planePointField(L"Center", &Arc::center), numberField(L"Radius", &Arc::radius),
                  numberField(L"StartAngle", &Arc::startAngle), numberField(L"EndAngle", &Arc::endAngle)});
        // The centre and the major axis of an ellipse are in the drawing's coordinates, unlike a
        // circle's centre. Both radii are derived from the axis and the ratio and cannot be
        // written: an axis of (3, 4, 0) with a ratio of 0.5 gives 5 and 2.5.
        kind(EntityKind::Ellipse)
            .add({
                pointField(L"Center", &Ellipse::center),
                readOnly<ComVariant>(L"MajorRadius",
                                     [](const Self& self) {
                                         const auto& axis = self.shape<Ellipse>().majorAxis;
                                         return ComVariant::fromDouble(std::hypot(axis.x, axis.y, axis.z));
                                     }),
                readOnly<ComVariant>(L"MinorRadius",
                                     [](const Self& self) {
                                         const auto& ellipse = self.shape<Ellipse>();
                                         return ComVariant::fromDouble(std::hypot(ellipse.majorAxis.x,
                                                                                  ellipse.majorAxis.y,
                                                                                  ellipse.majorAxis.z) *
                                                                       ellipse.ratio);
                                     }),
                pointField(L"MajorAxis", &Ellipse::majorAxis),
                numberField(L"RadiusRatio", &Ellipse::ratio),
                numberField(L"StartParameter", &Ellipse::startParameter),
                numberField(L"EndParameter", &Ellipse::endParameter),
            });
        kind(EntityKind::LwPolyline)
            .add(polylineMembers<LwPolyline>(lwCoordinates, setLwCoordinates))
            .add({numberField(L"Elevation", &LwPolyline::elevation)});
        kind(EntityKind::Polyline)
            .add(polylineMembers<Polyline>(polylineCoordinates, setPolylineCoordinates))
            .add({numberField(L"Elevation", &Polyline::elevation)});
        kind(EntityKind::Spline)
            .add({
                readOnly<ComVariant>(L"ControlPoints",
                                     [](const Self& self) {
                                         std::vector<double> numbers;
                                         for (const Vec3& point : self.shape<Spline>().controlPoints)
                                             numbers.insert(numbers.end(), {point.x, point.y, point.z});
                                         return ComVariant::fromDoubleArray(std::move(numbers));
                                     }),
                readOnly<ComVariant>(
                    L"Knots",
                    [](const Self& self) { return ComVariant::fromDoubleArray(self.shape<Spline>().knots); }),
            });
        // Height, rotation and style are plain fields, but the insertion point has a builder of
        // its own, because writing it must carry the alignment point along.
        kind(EntityKind::Text)
            .add({textField(L"TextString", &Text::text), textInsertionPoint(),
                  numberField(L"Height", &Text::height), numberField(L"Rotation", &Text::rotation),
                  planePointField(L"TextAlignmentPoint", &Text::alignPoint),
                  readOnly<ComVariant>(L"HorizontalAlignment",
                                       [](const Self& self) {
                                           return ComVariant::fromLong(
                                               self.shape<Text>().horizontalAlignment);
                                       }),
                  readOnly<ComVariant>(L"VerticalAlignment",
                                       [](const Self& self) {
                                           return ComVariant::fromLong(self.shape<Text>().verticalAlignment);
                                       }),
                  styleName<Text>()});
        // The insertion point of a multi-line text is in the drawing's coordinates and has no
        // second point to carry along, so the plain builder does, unlike for a one-line text.
        kind(EntityKind::MText)
            .add({mtextString(),
                  pointField(L"InsertionPoint", &MText::position),
                  numberField(L"Height", &MText::height),
                  numberField(L"Rotation", &MText::rotation),
                  numberField(L"Width", &MText::width),
                  styleName<MText>(),
                  {L"AttachmentPoint",
                   [](Self& self, const CallArguments&) {
                       return ComVariant::fromLong(self.shape<MText>().attachment);
                   },
                   [](Self& self, const CallArguments& arguments) {
                       arguments.expectCount(1);
                       const std::int32_t attachment = arguments.integer(0);
                       // Measuring the text later casts the stored number to `TextAttachment`
                       // without a test, so the range is enforced here, where it enters.
                       if (attachment < 1 || attachment > 9)
                           fail(status::kInvalidArgument);
                       self.shape<MText>().attachment = attachment;
                       return noResult();
                   },
                   {}}});
        kind(EntityKind::Hatch)
            .add({hatchLoop(L"AppendOuterLoop", true), hatchLoop(L"AppendInnerLoop", false),
                  hatchNumber(L"PatternScale", &Hatch::patternScale),
                  hatchNumber(L"PatternAngle", &Hatch::patternAngle),
                  readOnly<ComVariant>(
                      L"PatternName",
                      [](const Self& self) { return ComVariant::fromString(self.shape<Hatch>().pattern); }),
                  method(L"Evaluate", [](Self& self, const CallArguments& arguments) {
                      arguments.expectCount(0);
                      // Applies the pattern again with the scale and angle the hatch has now, just
                      // as a write to either of them does.
                      applyPattern(self.shape<Hatch>(), self.state().patterns());
                      return noResult();
                  })});
        kind(EntityKind::Insert)
            .add({textField(L"Name", &Insert::block), pointField(L"InsertionPoint", &Insert::position),
                  numberField(L"Rotation", &Insert::rotation), method(L"Explode", explode)});
        kind(EntityKind::Face).add({cornersField<Face>()});
        kind(EntityKind::Solid).add({cornersField<Solid>()});
        return all;
    }();
    return tables;
}

const MemberTable<Self>& EntityObject::members() const
{
    // Asks the held entity directly, without the check for deletion, so a member of a deleted
    // entity is still found and the call then fails in its handler with the message about
    // deletion. Looking the kind up each time also follows an entity whose shape has been replaced
    // by another kind.
    return kindTables()[std::size_t(entity_->kind())];
}

} // namespace

Ref<AutomationObject> makeEntityObject(const Ref<DocumentState>& state, const drawing::EntityRef& entity)
{
    return makeRef<EntityObject>(state, entity);
}

std::wstring objectName(const drawing::Entity& entity)
{
    return objectNameOf(entity);
}

drawing::Entity* entityOf(AutomationObject* object)
{
    // A null pointer or an object of another class gives null, which the caller must test. A
    // deleted entity is not reported as null: `entity()` fails for it.
    auto* entity = dynamic_cast<EntityObject*>(object);
    return entity ? &entity->entity() : nullptr;
}

} // namespace kv::cadhost
