#pragma once

#include "platform/drawing/host/member_table.h"

#include <memory>
#include <vector>

namespace kv::cadhost {

class DocumentObject;

/// What every object of one running host shares: the open drawings and the installed folders.
class RunningHost : public MObject
{
public:
    explicit RunningHost(std::wstring supportPath);

    const std::wstring& supportPath() const { return supportPath_; }
    ~RunningHost() override;

    std::vector<Ref<DocumentObject>>& documents() { return documents_; }
    /// Forgets a drawing that was closed.
    void forget(DocumentObject* document);
    /// Closes, without saving, every drawing whose document no client holds any more. The host has
    /// no window: such a drawing can no longer be shown, saved or closed by anyone, and left open it
    /// would keep the next client from making a drawing under its name.
    void closeUnheld();
    /// Forgets every drawing, as quitting does; nothing is saved.
    void closeAll();

private:
    std::wstring supportPath_;
    std::vector<Ref<DocumentObject>> documents_;
};

/// The application object that a client starts or attaches to.
class ApplicationObject : public TableObject<ApplicationObject>
{
public:
    ApplicationObject(Ref<RunningHost> host, std::function<void()> quit);
    ~ApplicationObject() override;

    const MemberTable<ApplicationObject>& members() const;

private:
    Ref<RunningHost> host_;
    Ref<AutomationObject> documents_;
    Ref<AutomationObject> preferences_;
    std::function<void()> quit_;
};

} // namespace kv::cadhost
