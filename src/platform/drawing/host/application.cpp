/*
 * Implements the application object that automation clients talk to, and the host behind it that
 * owns the open documents. Each object answers through a static table whose entries hold a name, a
 * getter, a setter and a method, with unused places left empty. ApplicationObject creates its
 * documents and preferences objects once and hands out the same ones on each read. RunningHost
 * keeps a reference to each open document and detaches it before letting go, since a client may
 * hold the document for longer.
 */
#include "platform/drawing/host/application.h"

#include "platform/drawing/host/document.h"
#include "platform/drawing/host/documents.h"

#include <algorithm>

namespace kv::cadhost {

namespace {

/// A holder of values that a client reads and writes as properties, such as the folders.
class SettingsObject : public TableObject<SettingsObject>
{
public:
    // The table is held by reference and has to outlive the object, so callers pass a static one.
    explicit SettingsObject(const MemberTable<SettingsObject>& members) : members_(members) {}
    const MemberTable<SettingsObject>& members() const { return members_; }

    // One value per object: all entries of a table that use readStored and writeStored would share
    // it, so a second property needs its own object or accessors.
    ComVariant value;

private:
    const MemberTable<SettingsObject>& members_;
};

ComVariant readStored(SettingsObject& self, const CallArguments&)
{
    return self.value;
}

ComVariant writeStored(SettingsObject& self, const CallArguments& arguments)
{
    // The count is checked before the argument is read, so a put with no value or with several
    // does not reach at(0).
    arguments.expectCount(1);
    self.value = arguments.at(0);
    return noResult();
}

/// The drawing window's background colour, kept as the client puts it.
Ref<AutomationObject> makeDisplay()
{
    static const MemberTable<SettingsObject> members{
        {L"GraphicsWinModelBackgrndColor", readStored, writeStored, {}}};
    auto display = makeRef<SettingsObject>(members);
    display->value = ComVariant::fromLong(0);
    return display;
}

/// The folders of the host: its support path is the installed pattern folder, so nothing needs
/// to be copied there and no stale copy can arise. The host plots nothing.
class FilesObject : public TableObject<FilesObject>
{
public:
    explicit FilesObject(std::wstring supportPath) : supportPath_(std::move(supportPath)) {}

    const MemberTable<FilesObject>& members() const
    {
        static const MemberTable<FilesObject> table{
            {L"SupportPath",
             [](FilesObject& self, const CallArguments&) {
                 return ComVariant::fromString(self.supportPath_);
             },
             {},
             {}},
            {L"PrinterConfigPath",
             [](FilesObject&, const CallArguments&) { return ComVariant::fromString(L""); },
             {},
             {}},
        };
        return table;
    }

private:
    std::wstring supportPath_;
};

// Both parts are created with the object and kept, so a colour that a client puts is still there
// when it asks for the display again.
class PreferencesObject : public TableObject<PreferencesObject>
{
public:
    explicit PreferencesObject(const std::wstring& supportPath)
        : files_(makeRef<FilesObject>(supportPath)), display_(makeDisplay())
    {}

    const MemberTable<PreferencesObject>& members() const
    {
        static const MemberTable<PreferencesObject> table{
            {L"Files",
             [](PreferencesObject& self, const CallArguments&) { return objectResult(self.files_); },
             {},
             {}},
            {L"Display",
             [](PreferencesObject& self, const CallArguments&) { return objectResult(self.display_); },
             {},
             {}},
        };
        return table;
    }

private:
    Ref<AutomationObject> files_;
    Ref<AutomationObject> display_;
};

/// The host never runs commands of its own, so it is always idle.
class StateObject : public TableObject<StateObject>
{
public:
    const MemberTable<StateObject>& members() const
    {
        static const MemberTable<StateObject> table{
            {L"IsQuiescent",
             [](StateObject&, const CallArguments&) { return ComVariant::fromBool(true); },
             {},
             {}}};
        return table;
    }
};

ComVariant answerNothing(ApplicationObject&, const CallArguments& arguments)
{
    arguments.expectCount(0);
    return noResult();
}

ComVariant stateObject(ApplicationObject&, const CallArguments& arguments)
{
    // A new object for each call is enough, because StateObject holds no data.
    arguments.expectCount(0);
    return objectResult(makeRef<StateObject>());
}

} // namespace

RunningHost::RunningHost(std::wstring supportPath) : supportPath_(std::move(supportPath)) {}

// Clients may still hold documents when the host goes, so each one is detached before the list
// drops its references.
RunningHost::~RunningHost()
{
    for (const auto& document : documents_)
        document->detach();
}

// Detaching comes first, because erasing the entry may release the last reference and destroy the
// document. After that the pointer is only compared, not followed. A document that is not in the
// list is merely detached.
void RunningHost::forget(DocumentObject* document)
{
    document->detach();
    std::erase_if(documents_, [document](const Ref<DocumentObject>& open) { return open.get() == document; });
}

// Closes the documents that nobody but this list refers to. A count of 1 is the list's own
// reference; 2 means that someone else holds the document too, and it stays open.
void RunningHost::closeUnheld()
{
    std::erase_if(documents_, [](const Ref<DocumentObject>& document) {
        if (document->refCount() > 1)
            return false;
        // Doing this inside the predicate works because erase_if asks it exactly once for each
        // element.
        document->detach();
        return true;
    });
}

// All documents are detached before the first is released. The list is empty afterwards, and the
// host itself lives on.
void RunningHost::closeAll()
{
    for (const auto& document : documents_)
        document->detach();
    documents_.clear();
}

// The initialisers read host_, because the parameter `host` has been moved from by then. This
// needs host_ to be declared ahead of documents_ and preferences_ in the class.
ApplicationObject::ApplicationObject(Ref<RunningHost> host, std::function<void()> quit)
    : host_(std::move(host)), documents_(makeDocumentsObject(host_)),
      preferences_(makeRef<PreferencesObject>(host_->supportPath())), quit_(std::move(quit))
{}

ApplicationObject::~ApplicationObject() = default;

const MemberTable<ApplicationObject>& ApplicationObject::members() const
{
    // Built on the first call and shared by all instances; the functions capture nothing and get
    // their object as `self`.
    static const MemberTable<ApplicationObject> table{
        {L"Documents",
         [](ApplicationObject& self, const CallArguments&) { return objectResult(self.documents_); },
         {},
         {}},
        {L"Preferences",
         [](ApplicationObject& self, const CallArguments&) { return objectResult(self.preferences_); },
         {},
         {}},
        // The host has no window of its own.
        {L"HWND", [](ApplicationObject&, const CallArguments&) { return ComVariant::fromLong(0); }, {}, {}},
        {L"Version",
         [](ApplicationObject&, const CallArguments&) { return ComVariant::fromString(L"1.0"); },
         {},
         {}},
        {L"GetAcadState", {}, {}, stateObject},
        {L"GetZcadState", {}, {}, stateObject},
        {L"Update", {}, {}, answerNothing},
        {L"ZoomAll", {}, {}, answerNothing},
        {L"Quit",
         {},
         {},
         [](ApplicationObject& self, const CallArguments& arguments) {
             arguments.expectCount(0);
             // The documents are closed before the callback runs, so it finds none open. The
             // callback may be empty, and calling an empty std::function would throw.
             self.host_->closeAll();
             if (self.quit_)
                 self.quit_();
             return noResult();
         }},
    };
    return table;
}

} // namespace kv::cadhost
