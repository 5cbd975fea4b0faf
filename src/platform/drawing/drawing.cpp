/*
 * Keeps a drawing in memory: named tables of layers, line types and text styles, blocks that each
 * hold a space of entities, and header variables. Entities enter through Drawing::addEntity, which
 * gives them handles and passes them to the block's EntitySpace, where removal only marks an
 * entity and a later access sweeps it out. Names match without regard to case throughout, except
 * those of header variables. Extents come from the header when it holds usable ones, otherwise
 * from a walk over the model space that follows block references. The rest converts palette
 * indices, hatch patterns and MText content.
 */
#include "platform/drawing/drawing.h"

#include "base/mexception.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <unordered_map>

namespace kv::drawing {

namespace {

// Folds one character at a time without building new strings, so texts of different length never
// match. Names used as map keys go through foldName instead.
bool sameName(std::wstring_view a, std::wstring_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return x == y || QChar(x).toCaseFolded() == QChar(y).toCaseFolded();
           });
}

// The first match in the table's order wins. The pointer leads into the vector, so adding an item
// may invalidate it.
template <class Item>
Item* findNamed(std::vector<Item>& items, std::wstring_view name)
{
    for (auto& item : items)
        if (sameName(item.name, name))
            return &item;
    return nullptr;
}

constexpr std::wstring_view kModelSpace = L"*Model_Space";
constexpr std::wstring_view kPaperSpace = L"*Paper_Space";

} // namespace

std::wstring foldName(std::wstring_view name)
{
    return QString::fromWCharArray(name.data(), static_cast<int>(name.size())).toCaseFolded().toStdWString();
}

std::array<std::uint8_t, 3> paletteRgb(int index)
{
    // The first nine are named colours and 250..255 greys; the rest run through the hues in rows
    // of ten.
    static constexpr std::array<std::array<std::uint8_t, 3>, 10> kNamed{{{0, 0, 0},
                                                                         {255, 0, 0},
                                                                         {255, 255, 0},
                                                                         {0, 255, 0},
                                                                         {0, 255, 255},
                                                                         {0, 0, 255},
                                                                         {255, 0, 255},
                                                                         {255, 255, 255},
                                                                         {128, 128, 128},
                                                                         {192, 192, 192}}};
    if (index < 1 || index > 255)
        return {255, 255, 255};
    // The table's entry 0 is never returned, since index 0 has already left as white above; it
    // only lines the colours up with their indices.
    if (index < 10)
        return kNamed[index];
    if (index >= 250) {
        static constexpr std::array<std::uint8_t, 6> kGreys{51, 91, 132, 173, 214, 255};
        const auto grey = kGreys[index - 250];
        return {grey, grey, grey};
    }
    // Hues every 15 degrees; in each row the brightness falls through five steps, and every
    // second colour is the pale tone, whose weakest component is half the strongest.
    static constexpr std::array<double, 5> kBrightness{1.0, 0.65, 0.5, 0.3, 0.15};
    // The last digit picks the brightness in pairs: 0 and 1 give 1.0, 2 and 3 give 0.65, up to 8
    // and 9 with 0.15.
    const double strongest = 255 * kBrightness[static_cast<std::size_t>((index % 10) / 2)];
    const double weakest = index % 2 == 1 ? strongest / 2 : 0;
    const int hueStep = (index - 10) / 10; // ten indices a hue of 15 degrees
    // A sector is 60 degrees, or four hue steps. Index 30 has hue step 2 and sector 0.5, so rising
    // is 127.5 and the colour comes out as 255, 127, 0. The last row, 240 to 249, reaches 5.75, so
    // whole stays within the six entries of kSectors.
    const double sector = hueStep * 15.0 / 60.0;
    const int whole = static_cast<int>(sector);
    const double rising = weakest + (strongest - weakest) * (sector - whole);
    const double falling = weakest + (strongest - weakest) * (1 - (sector - whole));
    const std::array<std::array<double, 3>, 6> kSectors{{{strongest, rising, weakest},
                                                         {falling, strongest, weakest},
                                                         {weakest, strongest, rising},
                                                         {weakest, falling, strongest},
                                                         {rising, weakest, strongest},
                                                         {strongest, weakest, falling}}};
    const auto& rgb = kSectors[static_cast<std::size_t>(whole)];
    auto byte = [](double part) { return static_cast<std::uint8_t>(std::floor(part)); };
    return {byte(rgb[0]), byte(rgb[1]), byte(rgb[2])};
}

std::wstring Entity::dxfType() const
{
    // The name is looked up by the position of the held alternative, so this list must keep the
    // order of the alternatives in Shape. An unknown entity has no entry here and answers with its
    // own stored type.
    static const std::array<const wchar_t*, 14> kNames{
        L"LINE",   L"POINT", L"CIRCLE", L"ARC",   L"ELLIPSE", L"LWPOLYLINE", L"POLYLINE",
        L"SPLINE", L"TEXT",  L"MTEXT",  L"HATCH", L"INSERT",  L"3DFACE",     L"SOLID"};
    if (const auto* unknown = as<UnknownEntity>())
        return unknown->type;
    return kNames[shape.index()];
}

EntityRef makeEntity(Shape shape, EntityCommon common)
{
    return EntityRef::adopt(new Entity(std::move(shape), std::move(common)));
}

// Entities may outlive the space through references held elsewhere; clearing resets their space_,
// which would otherwise point to a destroyed object.
EntitySpace::~EntitySpace()
{
    clear();
}

Entity& EntitySpace::add(EntityRef entity)
{
    // The former space has to be told while space_ still names it, because remove ignores an
    // entity that belongs to another space.
    if (entity->space_)
        entity->space_->remove(*entity);
    entity->space_ = this;
    // The entity takes the owner handle as it stands now, so the space's owner has to be set
    // before entities are added.
    entity->common.owner = owner_;
    entities_.push_back(std::move(entity));
    return *entities_.back();
}

// Only unlinks and counts; the vector keeps its slot and its reference until the next compact or
// clear. That makes a removal cheap and leaves a loop over entities() undisturbed, as long as the
// loop body calls neither at() nor entities() on this space.
void EntitySpace::remove(Entity& entity)
{
    if (entity.space_ != this)
        return;
    entity.space_ = nullptr;
    ++removed_;
}

void EntitySpace::clear()
{
    for (auto& entity : entities_)
        if (entity->space_ == this)
            entity->space_ = nullptr;
    entities_.clear();
    removed_ = 0;
}

// Sweeps all pending removals in one pass. An entry stays only if its entity still names this
// space, which also drops those that have moved elsewhere. Iterators and indices taken before the
// sweep no longer hold.
void EntitySpace::compact() const
{
    if (removed_ == 0)
        return;
    std::erase_if(entities_, [this](const EntityRef& entity) { return entity->space_ != this; });
    removed_ = 0;
}

std::size_t EntitySpace::size() const
{
    // Entries waiting for the sweep are subtracted, so the size is right without compacting: 10
    // entries with 3 removed give 7.
    return entities_.size() - removed_;
}

Entity& EntitySpace::at(std::size_t index) const
{
    // The sweep must come first, or the index would count removed entities too. An index past the
    // end then throws std::out_of_range.
    compact();
    return *entities_.at(index);
}

const std::vector<EntityRef>& EntitySpace::entities() const
{
    compact();
    return entities_;
}

double LineType::patternLength() const
{
    double length = 0;
    // Dashes and gaps may differ in sign, so absolute values are summed: 0.5 and -0.25 make a
    // pattern of 0.75, not 0.25.
    for (const auto& dash : dashes)
        length += std::fabs(dash.length);
    return length;
}

bool Block::isModelSpace() const
{
    return sameName(name, kModelSpace);
}

bool Block::isPaperSpace() const
{
    // Only the start of the name has to match, so further sheets such as *Paper_Space0 count as
    // paper space too, whereas Drawing::paperSpace looks for the exact name.
    return name.size() >= kPaperSpace.size() &&
           sameName(std::wstring_view(name).substr(0, kPaperSpace.size()), kPaperSpace);
}

void Extents::add(const Vec3& point)
{
    // A single NaN or infinity would spoil the box for every later point, so such a point is
    // dropped whole.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        return;
    // The first point sets both corners; until then min and max mean nothing, and callers have to
    // look at empty first.
    if (empty) {
        min = max = point;
        empty = false;
        return;
    }
    min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
}

std::string versionName(DxfVersion version)
{
    static const std::array<const char*, 9> kNames{"AC1009", "AC1012", "AC1014", "AC1015", "AC1018",
                                                   "AC1021", "AC1024", "AC1027", "AC1032"};
    // The enum value serves as the index, so the names must stay in the order of DxfVersion.
    return kNames[static_cast<std::size_t>(version)];
}

// Gives a new drawing the entries that other code relies on, such as the two spaces that
// modelSpace and paperSpace look up. Handles are dealt out in the order of these steps, the tables
// first.
Drawing::Drawing()
{
    for (auto* table : {&layerTable, &lineTypeTable, &styleTable, &blockRecordTable})
        table->handle = newHandle();
    addLayer(L"0");
    for (const wchar_t* name : {L"ByBlock", L"ByLayer", L"Continuous"}) {
        LineType lineType;
        lineType.name = name;
        addLineType(std::move(lineType));
    }
    // addTextStyle gives a new style the font times.ttf; only Standard is switched to txt here.
    addTextStyle(L"Standard").font = L"txt";
    for (auto name : {kModelSpace, kPaperSpace})
        addBlock(std::wstring(name));
}

// Blocks live behind unique_ptr, so moving a drawing leaves them at their addresses and the space_
// links of their entities stay valid.
Drawing::Drawing(Drawing&&) noexcept = default;
Drawing& Drawing::operator=(Drawing&&) noexcept = default;
Drawing::~Drawing() = default;

Block& Drawing::modelSpace() const
{
    if (auto* block = findBlock(kModelSpace))
        return *block;
    throw MException(L"В чертеже нет пространства модели.");
}

Block& Drawing::paperSpace() const
{
    if (auto* block = findBlock(kPaperSpace))
        return *block;
    throw MException(L"В чертеже нет пространства листа.");
}

Layer* Drawing::findLayer(std::wstring_view name)
{
    return findNamed(layers, name);
}

const Layer* Drawing::findLayer(std::wstring_view name) const
{
    // The cast only lets both overloads share findNamed, which changes nothing; the result is
    // const again.
    return findNamed(const_cast<std::vector<Layer>&>(layers), name);
}

// Returns the layer already there if the name matches in any case, so asking twice is harmless.
// The reference leads into a vector and may dangle once another layer is added.
Layer& Drawing::addLayer(const std::wstring& name)
{
    if (auto* layer = findLayer(name))
        return *layer;
    Layer layer;
    layer.name = name;
    layer.handle = newHandle();
    layers.push_back(std::move(layer));
    return layers.back();
}

LineType* Drawing::findLineType(std::wstring_view name)
{
    return findNamed(lineTypes, name);
}

LineType& Drawing::addLineType(LineType lineType)
{
    // An existing line type wins unchanged, and the one passed in is dropped along with its dashes
    // and handle.
    if (auto* existing = findLineType(lineType.name))
        return *existing;
    if (lineType.handle == 0)
        lineType.handle = newHandle();
    lineTypes.push_back(std::move(lineType));
    return lineTypes.back();
}

TextStyle* Drawing::findTextStyle(std::wstring_view name)
{
    return findNamed(textStyles, name);
}

TextStyle& Drawing::addTextStyle(const std::wstring& name)
{
    if (auto* style = findTextStyle(name))
        return *style;
    TextStyle style;
    style.name = name;
    style.font = L"times.ttf";
    style.handle = newHandle();
    textStyles.push_back(std::move(style));
    return textStyles.back();
}

Block* Drawing::findBlock(std::wstring_view name) const
{
    for (const auto& block : blocks)
        if (sameName(block->name, name))
            return block.get();
    return nullptr;
}

// Unlike the other add methods this one throws on a name already taken. The returned reference
// survives later additions, because the vector holds pointers to the blocks.
Block& Drawing::addBlock(const std::wstring& name)
{
    if (findBlock(name))
        throw MException(L"Блок " + name + L" уже есть в чертеже.");
    auto block = std::make_unique<Block>(name);
    block->recordHandle = newHandle();
    block->beginHandle = newHandle();
    block->endHandle = newHandle();
    // Entities of the block are owned by its record, not by the begin or end handle; this has to
    // be set before the first entity arrives.
    block->entities.setOwner(block->recordHandle);
    blocks.push_back(std::move(block));
    return *blocks.back();
}

// Destroys the block with its entity space, so the reference passed in is dead afterwards. Insert
// entities that name the block are left in place; the extents walk skips them.
void Drawing::removeBlock(Block& block)
{
    if (block.isModelSpace() || block.isPaperSpace())
        throw MException(L"Пространство модели и листа удалить нельзя.");
    std::erase_if(blocks, [&block](const std::unique_ptr<Block>& item) { return item.get() == &block; });
}

// Fills in only handles that are still 0, so entities that bring their own keep them. The numbers
// run in order: the entity, its vertices or attributes, then the closing seqend.
Entity& Drawing::addEntity(Block& space, EntityRef entity)
{
    if (entity->common.handle == 0)
        entity->common.handle = newHandle();
    if (auto* polyline = entity->as<Polyline>()) {
        for (auto& vertex : polyline->vertices)
            if (vertex.handle == 0)
                vertex.handle = newHandle();
        if (polyline->seqendHandle == 0)
            polyline->seqendHandle = newHandle();
    }
    // An insert without attributes has no sequence to close and so gets no seqend handle; a
    // polyline gets one even without vertices.
    if (auto* insert = entity->as<Insert>(); insert && !insert->attributes.empty()) {
        for (auto& attribute : insert->attributes)
            if (attribute->common.handle == 0)
                attribute->common.handle = newHandle();
        if (insert->seqendHandle == 0)
            insert->seqendHandle = newHandle();
    }
    return space.entities.add(std::move(entity));
}

Handle Drawing::newHandle()
{
    return nextHandle_++;
}

// Has to be told of each handle that did not come from newHandle, or newHandle could deal it out
// again. With 10 as the next handle, noting 25 makes the next one 26, while noting 7 changes
// nothing.
void Drawing::noteHandle(Handle handle)
{
    if (handle >= nextHandle_)
        nextHandle_ = handle + 1;
}

HeaderVariable* Drawing::findHeader(std::string_view name)
{
    for (auto& variable : header)
        if (variable.name == name)
            return &variable;
    return nullptr;
}

// Casting const away lets both overloads share one search, which modifies nothing. The name must
// match exactly, case included.
const HeaderVariable* Drawing::findHeader(std::string_view name) const
{
    return const_cast<Drawing*>(this)->findHeader(name);
}

std::optional<Vec3> Drawing::headerPoint(std::string_view name) const
{
    const auto* variable = findHeader(name);
    if (!variable)
        return std::nullopt;
    Vec3 point;
    bool any = false;
    for (const auto& tag : variable->tags) {
        // Group codes 10, 20 and 30 carry x, y and z; tags with other codes are passed over, and
        // an axis without a tag keeps its initial value.
        double* axis = tag.code == 10   ? &point.x
                       : tag.code == 20 ? &point.y
                       : tag.code == 30 ? &point.z
                                        : nullptr;
        if (!axis)
            continue;
        std::string_view text = tag.value;
        // std::from_chars accepts no leading blanks, and the test below wants the text used up to
        // its end, so padding and a carriage return are cut off first.
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\r'))
            text.remove_suffix(1);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *axis);
        // One malformed number voids the whole point: "2.5" is read, "2.5x" gives no point at all.
        if (error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        any = true;
    }
    return any ? std::optional(point) : std::nullopt;
}

void Drawing::setHeaderPoint(const std::string& name, const Vec3& point)
{
    auto text = [](double value) {
        char buffer[32];
        // Without a precision std::to_chars writes the shortest text that reads back as the same
        // double, independent of the locale; that takes at most 24 characters, so the buffer
        // suffices.
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, end);
    };
    Tags tags{{10, text(point.x)}, {20, text(point.y)}, {30, text(point.z)}};
    // All tags of an existing variable are replaced, not just its coordinates.
    if (auto* variable = findHeader(name))
        variable->tags = std::move(tags);
    else
        header.push_back({name, std::move(tags)});
}

namespace {

// The extents of a block are worked out once, in its own coordinates, and each reference turns the
// corners of that box into place, so nested and repeated references cost no more than their count.
class ExtentsWalker
{
public:
    // Use one walker for a single pass over an unchanged drawing: its caches of names and block
    // boxes are not refreshed when blocks or entities change.
    explicit ExtentsWalker(const Drawing& drawing) : drawing_(drawing) {}

    // Works with simple bounds, not exact outlines: an arc counts as its full circle, an ellipse
    // as a circle with its major axis as radius, a text as its position alone. A spline is bounded
    // by its control and fit points. Kinds without a branch here add nothing.
    void addEntity(const Entity& entity, Extents& extents)
    {
        auto add = [&](const Vec3& p) { extents.add(p); };
        auto addBox = [&](const Vec3& c, double r) { addCircleBox(c, r, extents); };
        std::visit(
            [&](const auto& shape) {
                using T = std::decay_t<decltype(shape)>;
                if constexpr (std::is_same_v<T, Line>) {
                    add(shape.start);
                    add(shape.end);
                } else if constexpr (std::is_same_v<T, Point> || std::is_same_v<T, Text> ||
                                     std::is_same_v<T, MText>) {
                    add(shape.position);
                } else if constexpr (std::is_same_v<T, Circle> || std::is_same_v<T, Arc>) {
                    addBox(shape.center, shape.radius);
                } else if constexpr (std::is_same_v<T, Ellipse>) {
                    addBox(shape.center, std::hypot(shape.majorAxis.x, shape.majorAxis.y));
                } else if constexpr (std::is_same_v<T, LwPolyline>) {
                    for (const auto& v : shape.vertices)
                        add({v.x, v.y, shape.elevation});
                } else if constexpr (std::is_same_v<T, Polyline>) {
                    for (const auto& v : shape.vertices)
                        add(v.position);
                } else if constexpr (std::is_same_v<T, Spline>) {
                    for (const auto& p : shape.controlPoints)
                        add(p);
                    for (const auto& p : shape.fitPoints)
                        add(p);
                } else if constexpr (std::is_same_v<T, Hatch>) {
                    addHatch(shape, extents);
                } else if constexpr (std::is_same_v<T, Face> || std::is_same_v<T, Solid>) {
                    for (const auto& p : shape.corners)
                        add(p);
                } else if constexpr (std::is_same_v<T, Insert>) {
                    addInsert(shape, extents);
                }
            },
            entity.shape);
    }

private:
    static void addCircleBox(const Vec3& c, double r, Extents& extents)
    {
        extents.add({c.x - r, c.y - r, c.z});
        extents.add({c.x + r, c.y + r, c.z});
    }

    /// The loops' polylines, line edges and the boxes of arc edges; other edges add nothing.
    static void addHatch(const Hatch& hatch, Extents& extents)
    {
        for (const auto& loop : hatch.loops) {
            for (const auto& v : loop.polyline)
                extents.add({v.x, v.y, hatch.elevation});
            for (const auto& edge : loop.edges)
                if (const auto* line = std::get_if<HatchEdgeLine>(&edge)) {
                    extents.add(line->start);
                    extents.add(line->end);
                } else if (const auto* arc = std::get_if<HatchEdgeArc>(&edge)) {
                    addCircleBox(arc->center, arc->radius, extents);
                }
        }
    }

    void addInsert(const Insert& insert, Extents& extents)
    {
        // The index is built at the first insert, so drawings without references never pay for it.
        // emplace keeps the first block of a name, as findBlock does.
        if (byName_.empty())
            for (const auto& block : drawing_.blocks)
                byName_.emplace(foldName(block->name), block.get());
        const auto found = byName_.find(foldName(insert.block));
        if (found == byName_.end())
            return;
        const Block* block = found->second;
        const Extents own = blockExtents(*block);
        // An empty box has no corners to place; going on would add points made of meaningless min
        // and max values.
        if (own.empty)
            return;
        const double cosine = std::cos(insert.rotation), sine = std::sin(insert.rotation);
        // The three bits of corner choose max or min for x, y and z: 5 takes max x, min y and max
        // z. All eight are needed, since rotation or a negative scale can make any of them the
        // outermost.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 p{(corner & 1 ? own.max.x : own.min.x) - block->base.x,
                         (corner & 2 ? own.max.y : own.min.y) - block->base.y,
                         (corner & 4 ? own.max.z : own.min.z) - block->base.z};
            // The base point has been taken off already; now scale, rotation and shift follow, in
            // that order. An offset of (2, 1) at scale 2, turned by a quarter and placed at (10,
            // 10), becomes (4, 2) and lands at (8, 14).
            const double x = p.x * insert.scale.x, y = p.y * insert.scale.y;
            extents.add({insert.position.x + x * cosine - y * sine, insert.position.y + x * sine + y * cosine,
                         insert.position.z + p.z * insert.scale.z});
        }
    }

    Extents blockExtents(const Block& block)
    {
        if (auto found = done_.find(&block); found != done_.end())
            return found->second;
        // A block that contains itself adds nothing the second time round.
        done_[&block] = Extents{};
        Extents extents;
        for (const auto& part : block.entities.entities())
            addEntity(*part, extents);
        // Replaces the empty placeholder, so later references to this block reuse the box instead
        // of walking its entities again.
        done_[&block] = extents;
        return extents;
    }

    const Drawing& drawing_;
    std::map<const Block*, Extents> done_;
    std::unordered_map<std::wstring, const Block*> byName_;
};

bool isRealExtent(const std::optional<Vec3>& point)
{
    // Coordinates of 1e19 or more in size are not taken as real, and NaN fails the comparisons as
    // well. Only x and y are tested; z may be anything.
    return point && std::fabs(point->x) < 1e19 && std::fabs(point->y) < 1e19;
}

} // namespace

// Measures the model space only; other blocks count just where an insert places them, directly or
// through nesting.
Extents Drawing::entityExtents() const
{
    Extents extents;
    ExtentsWalker walker(*this);
    for (const auto& entity : modelSpace().entities.entities())
        walker.addEntity(*entity, extents);
    return extents;
}

Extents Drawing::extents() const
{
    const auto min = headerPoint("$EXTMIN");
    const auto max = headerPoint("$EXTMAX");
    // A usable header pair is returned without a look at the entities, so it shows their changes
    // only after the header is updated; entityExtents always measures. Reversed corners, as with
    // min x 5 and max x 3, fall through to the measurement.
    if (isRealExtent(min) && isRealExtent(max) && min->x <= max->x && min->y <= max->y)
        return {*min, *max, false};
    return entityExtents();
}

std::vector<HatchPatternLine> hatchPatternLines(const std::vector<kv::PatternLine>& lines, double scale,
                                                double angle)
{
    std::vector<HatchPatternLine> hatchLines;
    for (const auto& placed : placePatternLines(lines, scale, angle)) {
        const auto [offsetX, offsetY] = lineOffset(placed);
        // Pattern lines carry degrees, hatch lines radians: 45 becomes about 0.785. Scale and
        // angle went into placePatternLines and must not be applied again here.
        hatchLines.push_back({placed.angle * std::numbers::pi / 180,
                              {placed.originX, placed.originY, 0},
                              {offsetX, offsetY, 0},
                              placed.dashes});
    }
    return hatchLines;
}

std::wstring escapeMText(std::wstring_view literal)
{
    std::wstring content;
    content.reserve(literal.size());
    for (wchar_t c : literal) {
        if (c == L'\\' || c == L'{' || c == L'}')
            content += L'\\';
        content += c;
        // A caret starts a control code in MText, so a literal one is followed by a blank, which
        // plainMText takes away again.
        if (c == L'^')
            content += L' ';
        if (c == L'\n')
            content.back() = L'\\', content += L'P';
    }
    return content;
}

std::wstring plainMText(std::wstring_view content)
{
    std::wstring text;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const wchar_t c = content[i];
        // Bare braces only group formatting and do not show; escaped ones are handled with the
        // backslash codes below.
        if (c == L'{' || c == L'}')
            continue;
        if (c == L'^' && i + 1 < content.size()) {
            const wchar_t next = content[++i];
            text += next == L' ' ? L'^' : next == L'I' ? L'\t' : next == L'J' ? L'\n' : next;
            continue;
        }
        // A backslash at the very end has no code after it and is kept as text, which also keeps
        // the next read inside the string.
        if (c != L'\\' || i + 1 == content.size()) {
            text += c;
            continue;
        }
        const wchar_t code = content[++i];
        switch (code) {
        case L'\\':
        case L'{':
        case L'}':
            text += code;
            break;
        case L'P':
        case L'X':
            text += L'\n';
            break;
        case L'~':
            text += L'\u00a0';
            break;
        // These switches for underline, overline and strike-through take no value and no
        // semicolon, so only the letter is skipped.
        case L'L':
        case L'l':
        case L'O':
        case L'o':
        case L'K':
        case L'k':
            break;
        case L'S': {
            // A stacked fraction "\Sa^b;" shows as "a/b".
            for (++i; i < content.size() && content[i] != L';'; ++i)
                text += (content[i] == L'^' || content[i] == L'#') ? L'/' : content[i];
            break;
        }
        default:
            // The codes with a value ("\H2.5;", "\fArial|b0;", "\C1;") run to their semicolon.
            while (i < content.size() && content[i] != L';')
                ++i;
            break;
        }
    }
    return text;
}

} // namespace kv::drawing
