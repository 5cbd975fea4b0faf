#pragma once

#include "cad/ole_controller.h"
#include "platform/automation/variant.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kv::test {

/// One call that a fake object received.
struct Call
{
    std::wstring target;
    CallKind kind;
    std::wstring name;
    Arguments arguments;
};

using Journal = std::vector<Call>;

/// An automation object of a test: it answers the members given to it and fails every other with
/// "unknown name". A put stores the value, which a later get answers; every call is journalled
/// while its journal, which the test holds, lives (the journal keeps the calls' arguments, which
/// may hold the object itself).
class FakeObject : public AutomationObject
{
public:
    using Handler = std::function<AutomationStatus(Arguments&, ComVariant&)>;

    FakeObject(std::wstring label, std::shared_ptr<Journal> journal)
        : label_(std::move(label)), journal_(std::move(journal))
    {}

    /// Answers `name` with `handler`.
    FakeObject& on(const std::wstring& name, Handler handler)
    {
        handlers_[name] = std::move(handler);
        return *this;
    }
    /// Answers `name` with `value` (and stores puts to it).
    FakeObject& set(const std::wstring& name, ComVariant value)
    {
        values_[name] = std::move(value);
        return *this;
    }
    /// Answers `name` with a copy of `object`.
    FakeObject& set(const std::wstring& name, AutomationObject* object)
    {
        return set(name, ComVariant::fromDispatch(object, true));
    }
    /// Answers `name` with a status and nothing else.
    FakeObject& fail(const std::wstring& name, AutomationStatus status, std::wstring description = {})
    {
        failures_[name] = {status, std::move(description)};
        return *this;
    }

    /// From now on a method that the object does not know succeeds with no answer.
    FakeObject& acceptAnyMethod()
    {
        acceptsAnyMethod_ = true;
        return *this;
    }

    const ComVariant* value(const std::wstring& name) const
    {
        const auto found = values_.find(name);
        return found == values_.end() ? nullptr : &found->second;
    }
    const std::wstring& label() const { return label_; }

    AutomationStatus invoke(CallKind kind, const std::wstring& name, Arguments& arguments, ComVariant& result,
                            std::wstring* errorText) override
    {
        if (const std::shared_ptr<Journal> journal = journal_.lock())
            journal->push_back({label_, kind, name, arguments});
        if (const auto failure = failures_.find(name); failure != failures_.end()) {
            if (errorText)
                *errorText = failure->second.second;
            return failure->second.first;
        }
        if (const auto handler = handlers_.find(name); handler != handlers_.end())
            return handler->second(arguments, result);
        if (kind == CallKind::PropertyPut && !arguments.empty()) {
            values_[name] = arguments.front();
            return status::kOk;
        }
        if (const auto stored = values_.find(name); stored != values_.end()) {
            result = stored->second;
            return status::kOk;
        }
        return acceptsAnyMethod_ && kind == CallKind::Method ? status::kOk : status::kUnknownName;
    }

private:
    std::wstring label_;
    std::weak_ptr<Journal> journal_;
    std::map<std::wstring, Handler> handlers_;
    std::map<std::wstring, ComVariant> values_;
    std::map<std::wstring, std::pair<AutomationStatus, std::wstring>> failures_;
    bool acceptsAnyMethod_ = false;
};

inline Ref<FakeObject> makeFake(const std::wstring& label, const std::shared_ptr<Journal>& journal)
{
    return makeRef<FakeObject>(label, journal);
}

/// The names of the calls made on `target`, in order.
inline std::vector<std::wstring> callsOn(const Journal& journal, const std::wstring& target)
{
    std::vector<std::wstring> names;
    for (const Call& call : journal) {
        if (call.target == target)
            names.push_back(call.name);
    }
    return names;
}

/// The calls named `name`, in order.
inline std::vector<const Call*> callsNamed(const Journal& journal, const std::wstring& name)
{
    std::vector<const Call*> calls;
    for (const Call& call : journal) {
        if (call.name == name)
            calls.push_back(&call);
    }
    return calls;
}

inline void writeEmptyFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}

} // namespace kv::test
