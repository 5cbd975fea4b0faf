#pragma once

#include "platform/automation/object.h"
#include "platform/automation/variant.h"
#include "platform/drawing/drawing.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kv::cadhost {

using drawing::Vec3;

/// A member call that cannot be answered: the status the caller receives, and for
/// `status::kException` the description of the error.
struct CallFailure
{
    AutomationStatus status = status::kFail;
    std::wstring text;
};

/// Throws the failure; the object's `invoke` turns it into its status.
[[noreturn]] void fail(AutomationStatus status, std::wstring text = {});

/// The arguments of one member call, read by position with the checks the caller's mistakes need:
/// a missing argument is `status::kBadArgumentCount`, one of the wrong kind `status::kTypeMismatch`.
class CallArguments
{
public:
    explicit CallArguments(std::vector<ComVariant>& values) : values_(values) {}

    std::size_t count() const { return values_.size(); }
    /// Fails unless between `least` and `most` arguments were passed.
    void expectCount(std::size_t least, std::size_t most) const;
    void expectCount(std::size_t exactly) const { expectCount(exactly, exactly); }

    bool has(std::size_t index) const { return index < values_.size(); }
    const ComVariant& at(std::size_t index) const;

    /// Any number, also a by-reference double.
    double number(std::size_t index) const;
    std::int32_t integer(std::size_t index) const;
    bool boolean(std::size_t index) const;
    std::wstring text(std::size_t index) const;
    /// A point: an array of two or three doubles (z = 0 when two).
    Vec3 point(std::size_t index) const;
    /// The doubles of an array.
    std::vector<double> doubles(std::size_t index) const;
    AutomationObject* object(std::size_t index) const;
    /// The objects of an object array or of an array of values that hold objects.
    std::vector<AutomationObject*> objects(std::size_t index) const;
    /// The texts of an array of values, or the one text of a string.
    std::vector<std::wstring> texts(std::size_t index) const;
    /// The integers of an array of values, or the one integer of a number.
    std::vector<std::int32_t> integers(std::size_t index) const;

    /// Writes a number through a by-reference argument (a double or a value).
    void writeNumber(std::size_t index, double value) const;
    /// Writes a value through a by-reference value argument.
    void writeValue(std::size_t index, const ComVariant& value) const;

private:
    std::vector<ComVariant>& values_;
};

/// One member of an object kind: what a property get, a property put and a method call do. An
/// empty handler means the member does not answer that kind of call.
template <class Object>
struct Member
{
    using Handler = std::function<ComVariant(Object&, const CallArguments&)>;
    std::wstring name;
    Handler get;
    Handler put;
    Handler method;
};

/// Member names hashed and compared without regard to ASCII case, so that a call looks its member
/// up without making a folded copy of the name.
struct MemberNameHash
{
    using is_transparent = void;
    std::size_t operator()(std::wstring_view name) const;
};
struct MemberNameEqual
{
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const;
};

/// The members of one object kind by name. Built once per kind; a later entry of the same name
/// replaces an earlier one, so a kind's table may start from a shared one and override.
template <class Object>
class MemberTable
{
public:
    MemberTable() = default;
    MemberTable(std::initializer_list<Member<Object>> members) { add(members); }

    MemberTable& add(std::initializer_list<Member<Object>> members)
    {
        for (const auto& member : members)
            members_[member.name] = member;
        return *this;
    }
    MemberTable& add(const MemberTable& other)
    {
        for (const auto& [name, member] : other.members_)
            members_[name] = member;
        return *this;
    }

    const Member<Object>* find(const std::wstring& name) const
    {
        const auto found = members_.find(std::wstring_view(name));
        return found == members_.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<std::wstring, Member<Object>, MemberNameHash, MemberNameEqual> members_;
};

/// The answer of a member call on `object` through `table`. A name the table lacks, or a kind of
/// call the member does not answer, is `status::kUnknownName`; the handler's `CallFailure` gives
/// its status, an `MException` `status::kException` with its text.
template <class Object>
AutomationStatus dispatchCall(Object& object, const MemberTable<Object>& table, CallKind kind,
                              const std::wstring& name, std::vector<ComVariant>& arguments,
                              ComVariant& result, std::wstring* errorText);

/// Runs `call`, turning its failures into statuses; used by `dispatchCall`.
AutomationStatus guardCall(const std::function<ComVariant()>& call, ComVariant& result,
                           std::wstring* errorText);

template <class Object>
AutomationStatus dispatchCall(Object& object, const MemberTable<Object>& table, CallKind kind,
                              const std::wstring& name, std::vector<ComVariant>& arguments,
                              ComVariant& result, std::wstring* errorText)
{
    const Member<Object>* member = table.find(name);
    if (!member)
        return status::kUnknownName;
    const auto& handler = kind == CallKind::PropertyGet   ? member->get
                          : kind == CallKind::PropertyPut ? member->put
                                                          : member->method;
    // Gets and method calls stand in for each other, as automation clients expect; puts do not.
    const auto& chosen = handler || kind == CallKind::PropertyPut ? handler
                         : kind == CallKind::Method               ? member->get
                                                                  : member->method;
    if (!chosen)
        return status::kUnknownName;
    CallArguments reader(arguments);
    return guardCall([&] { return chosen(object, reader); }, result, errorText);
}

/// An automation object whose members come from the static table of its kind.
template <class Derived>
class TableObject : public AutomationObject
{
public:
    AutomationStatus invoke(CallKind kind, const std::wstring& name, std::vector<ComVariant>& arguments,
                            ComVariant& result, std::wstring* errorText) override
    {
        auto& self = static_cast<Derived&>(*this);
        return dispatchCall(self, self.members(), kind, name, arguments, result, errorText);
    }
};

// Results of members.
ComVariant noResult();
ComVariant objectResult(const Ref<AutomationObject>& object);
/// An array of values, each holding one object, as "Explode" answers.
ComVariant objectValuesResult(const std::vector<Ref<AutomationObject>>& objects);

} // namespace kv::cadhost
