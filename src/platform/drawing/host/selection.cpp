/*
 * Lets an automation client keep named groups of model space entities and act on them together.
 * The collection creates the sets, holds the references to them and finds them by name or
 * position. A set fills its list through "Select", and its other members count, fetch, move or
 * erase what the list holds. Both kinds of object work on the same shared drawing state. Each set
 * also points back to its collection so that "Delete" can take it out, and that link must be cut
 * when either side goes away.
 */
#include "platform/drawing/host/entity_geometry.h"
#include "platform/drawing/host/objects.h"
#include "platform/drawing/host/wildcard.h"

#include <QString>

#include <algorithm>

namespace kv::cadhost {

using drawing::Entity;

namespace {

class SelectionSetsObject;

/// The ways "Select" chooses; the numbers are the CAD programs'.
enum class SelectMode : std::int32_t {
    Window = 0,
    Crossing = 1,
    All = 5
};

/// One condition of a selection filter: a group code and the pattern its value must match.
struct FilterTerm
{
    std::int32_t code;
    std::wstring pattern;
};

std::wstring numberText(double value)
{
    // Up to 15 significant digits without trailing zeros, so index 7 becomes "7" and matches a
    // pattern written that way.
    return QString::number(value, 'g', 15).toStdWString();
}

bool matchesTerm(const Entity& entity, const FilterTerm& term, const std::wstring& objectName)
{
    switch (term.code) {
    case 0:
        return matchesWildcard(term.pattern, entity.dxfType());
    case 8:
        return matchesWildcard(term.pattern, entity.common.layer);
    case 2: {
        // An entity that is not an Insert has no block name, so it fails this term whatever the
        // pattern is.
        const auto* insert = entity.as<drawing::Insert>();
        return insert && matchesWildcard(term.pattern, insert->block);
    }
    case 62:
        return matchesWildcard(term.pattern, numberText(entity.common.color.index));
    case 100:
        // The class marker: the entity's class name, or its type as some programs name it.
        return matchesWildcard(term.pattern, objectName) || matchesWildcard(term.pattern, entity.dxfType());
    default:
        // An unsupported code is reported as an error, since treating it as a mismatch would look
        // like an empty selection.
        fail(status::kInvalidArgument);
    }
}

class SelectionSetObject : public TableObject<SelectionSetObject>
{
public:
    SelectionSetObject(Ref<DocumentState> state, std::wstring name, SelectionSetsObject* owner)
        : state_(std::move(state)), name_(std::move(name)), owner_(owner)
    {}

    const MemberTable<SelectionSetObject>& members() const;
    const std::wstring& name() const { return name_; }
    void orphan() { owner_ = nullptr; }

private:
    ComVariant select(const CallArguments& arguments);
    ComVariant item(const CallArguments& arguments);
    ComVariant move(const CallArguments& arguments);
    ComVariant remove(const CallArguments& arguments);

    /// The chosen entities that are still in the drawing.
    const std::vector<drawing::EntityRef>& chosen()
    {
        // Entities can be deleted elsewhere while a set still lists them. Pruning at each access
        // keeps "Count" and "Item" in agreement, but positions after a deleted entity move down.
        std::erase_if(chosen_, [](const drawing::EntityRef& entity) { return entity->isDeleted(); });
        return chosen_;
    }

    Ref<DocumentState> state_;
    std::wstring name_;
    // A plain pointer, because the collection already holds a counted reference to the set and one
    // back would form a cycle that is not released. It is null once the set is deleted or the
    // collection is gone.
    SelectionSetsObject* owner_;
    std::vector<drawing::EntityRef> chosen_;
};

class SelectionSetsObject : public TableObject<SelectionSetsObject>
{
public:
    explicit SelectionSetsObject(Ref<DocumentState> state) : state_(std::move(state)) {}
    ~SelectionSetsObject() override
    {
        // A client may hold a set longer than the collection; without this its "Delete" would call
        // into a destroyed object.
        for (const auto& set : sets_)
            set->orphan();
    }

    const MemberTable<SelectionSetsObject>& members() const
    {
        // One table serves all collections, so the handlers get the object as a parameter and must
        // not capture one.
        static const MemberTable<SelectionSetsObject> table{
            {L"Count",
             [](SelectionSetsObject& self, const CallArguments&) {
                 return ComVariant::fromLong(std::int32_t(self.sets_.size()));
             },
             {},
             {}},
            {L"Item",
             {},
             {},
             [](SelectionSetsObject& self, const CallArguments& arguments) {
                 arguments.expectCount(1);
                 // A text is taken as a set name, anything else as a position from 0.
                 if (arguments.at(0).type() == VariantType::String) {
                     if (auto* found = self.find(arguments.text(0)))
                         return objectResult(*found);
                     fail(status::kBadIndex);
                 }
                 const std::int32_t index = arguments.integer(0);
                 if (index < 0 || std::size_t(index) >= self.sets_.size())
                     fail(status::kBadIndex);
                 return objectResult(self.sets_[std::size_t(index)]);
             }},
            // A name that is taken gives a failure, as in CAD programs: the set must be deleted first.
            {L"Add",
             {},
             {},
             [](SelectionSetsObject& self, const CallArguments& arguments) {
                 arguments.expectCount(1);
                 const std::wstring name = arguments.text(0);
                 if (name.empty())
                     fail(status::kInvalidArgument);
                 // The comparison ignores case, so "Walls" is refused while "WALLS" exists.
                 if (self.find(name))
                     fail(status::kException, L"A selection set of that name exists");
                 self.sets_.push_back(makeRef<SelectionSetObject>(self.state_, name, &self));
                 return objectResult(self.sets_.back());
             }},
        };
        return table;
    }

    void remove(const SelectionSetObject* set)
    {
        std::erase_if(sets_, [set](const Ref<SelectionSetObject>& held) { return held.get() == set; });
    }

private:
    // The pointer leads into sets_ and is good only until a set is added or removed.
    Ref<SelectionSetObject>* find(const std::wstring& name)
    {
        const QString wanted = QString::fromStdWString(name).toUpper();
        for (auto& set : sets_)
            if (QString::fromStdWString(set->name()).toUpper() == wanted)
                return &set;
        return nullptr;
    }

    Ref<DocumentState> state_;
    std::vector<Ref<SelectionSetObject>> sets_;
};

bool inside(const drawing::Extents& box, double left, double bottom, double right, double top)
{
    // Edges count as inside: a box from 0 to 5 fits a window from 0 to 5.
    return box.min.x >= left && box.max.x <= right && box.min.y >= bottom && box.max.y <= top;
}

bool crosses(const drawing::Extents& box, double left, double bottom, double right, double top)
{
    // True when the ranges overlap or touch on both axes. With a window from 0 to 5, a box from 4
    // to 6 crosses, as 6 >= 0 and 4 <= 5, but is not inside, as 6 > 5.
    return box.max.x >= left && box.min.x <= right && box.max.y >= bottom && box.min.y <= top;
}

/// "Select" (mode, corner, corner[, filter codes, filter values]) adds the model space's
/// entities that the mode and the filter choose. Mode 5 ignores the corners; mode 0 takes the
/// entities wholly inside the window, mode 1 those inside or crossing it.
ComVariant SelectionSetObject::select(const CallArguments& arguments)
{
    arguments.expectCount(1, 5);
    const auto mode = SelectMode(arguments.integer(0));
    // The cast accepts any integer, so a mode such as 3 has to be refused here.
    if (mode != SelectMode::Window && mode != SelectMode::Crossing && mode != SelectMode::All)
        fail(status::kInvalidArgument);
    std::vector<FilterTerm> filter;
    if (arguments.count() > 3) {
        // Codes and values only make sense together, so four arguments are an error.
        arguments.expectCount(5);
        const auto codes = arguments.integers(3);
        const auto patterns = arguments.texts(4);
        if (codes.size() != patterns.size())
            fail(status::kInvalidArgument);
        // Code and pattern are paired by position; an entity must match all the pairs to be
        // chosen.
        for (std::size_t i = 0; i < codes.size(); ++i)
            filter.push_back({codes[i], patterns[i]});
    }
    double left = 0, bottom = 0, right = 0, top = 0;
    if (mode != SelectMode::All) {
        // The first check let a single argument through for mode 5; the window modes need both
        // corners as well.
        arguments.expectCount(3, 5);
        const auto first = arguments.point(1);
        const auto second = arguments.point(2);
        // The corners may come in any order: (10, 2) and (0, 8) give left 0, right 10, bottom 2
        // and top 8.
        left = std::min(first.x, second.x);
        right = std::max(first.x, second.x);
        bottom = std::min(first.y, second.y);
        top = std::max(first.y, second.y);
    }
    for (const drawing::EntityRef& entity : state_->drawing.modelSpace().entities.entities()) {
        if (!filter.empty()) {
            const std::wstring className = objectName(*entity);
            if (!std::all_of(filter.begin(), filter.end(),
                             [&](const FilterTerm& term) { return matchesTerm(*entity, term, className); }))
                continue;
        }
        if (mode != SelectMode::All) {
            const auto box = entityBox(*entity, state_->drawing);
            // An entity without an extent cannot be placed against a window, so only mode 5 can
            // choose it.
            if (!box || box->empty)
                continue;
            // The test uses the bounding box, not the exact shape, so a diagonal line can count as
            // crossing a window that it merely passes near.
            if (mode == SelectMode::Window ? !inside(*box, left, bottom, right, top)
                                           : !crosses(*box, left, bottom, right, top))
                continue;
        }
        // The list is not cleared beforehand, so several "Select" calls add up; "Clear" starts
        // afresh.
        chosen_.push_back(entity);
    }
    return noResult();
}

ComVariant SelectionSetObject::item(const CallArguments& arguments)
{
    arguments.expectCount(1);
    // Pruning comes before the range check, so the index is measured against the entities still
    // present.
    const auto& entities = chosen();
    const std::int32_t index = arguments.integer(0);
    if (index < 0 || std::size_t(index) >= entities.size())
        fail(status::kBadIndex);
    return objectResult(makeEntityObject(state_, entities[std::size_t(index)]));
}

ComVariant SelectionSetObject::move(const CallArguments& arguments)
{
    arguments.expectCount(2);
    const auto from = arguments.point(0), to = arguments.point(1);
    // Only the difference between the two points matters: from (1, 1) to (4, 1) shifts each entity
    // by 3 along x.
    const Placement shift = Placement::moving(from, to);
    for (const auto& entity : chosen())
        placeEntity(*entity, shift);
    return noResult();
}

/// "Delete" removes the set itself; "Erase" deletes its entities from the drawing.
ComVariant SelectionSetObject::remove(const CallArguments& arguments)
{
    arguments.expectCount(0);
    chosen_.clear();
    // The collection may hold the last reference; the set lives until this call returns.
    const Ref<SelectionSetObject> keep = Ref<SelectionSetObject>::share(this);
    // The link is cleared before the collection is called, so a second "Delete" on a set the
    // client still holds finds no owner and just empties the list.
    if (owner_)
        std::exchange(owner_, nullptr)->remove(this);
    return noResult();
}

const MemberTable<SelectionSetObject>& SelectionSetObject::members() const
{
    using Self = SelectionSetObject;
    static const MemberTable<Self> table{
        {L"Name",
         [](Self& self, const CallArguments&) { return ComVariant::fromString(self.name_); },
         {},
         {}},
        {L"Count",
         [](Self& self, const CallArguments&) {
             return ComVariant::fromLong(std::int32_t(self.chosen().size()));
         },
         {},
         {}},
        {L"Item", {}, {}, &Self::item},
        {L"Select", {}, {}, &Self::select},
        {L"Move", {}, {}, &Self::move},
        {L"Delete", {}, {}, &Self::remove},
        {L"Clear",
         {},
         {},
         [](Self& self, const CallArguments&) {
             // This empties the list only; the entities stay in the drawing.
             self.chosen_.clear();
             return noResult();
         }},
        {L"Erase",
         {},
         {},
         [](Self& self, const CallArguments&) {
             // Going through chosen leaves out entities already deleted, so they are not removed a
             // second time. The list is emptied after the loop because the loop walks it.
             for (const auto& entity : self.chosen())
                 entity->space()->remove(*entity);
             self.chosen_.clear();
             return noResult();
         }},
    };
    return table;
}

} // namespace

// Each call makes a new collection without sets, so a caller that wants its sets to last must keep
// the object it gets.
Ref<AutomationObject> makeSelectionSetsObject(const Ref<DocumentState>& state)
{
    return makeRef<SelectionSetsObject>(state);
}

} // namespace kv::cadhost
