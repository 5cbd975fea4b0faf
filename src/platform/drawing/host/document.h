#pragma once

#include "platform/drawing/drawing.h"
#include "platform/drawing/host/application.h"
#include "platform/drawing/host/hatch_patterns.h"

namespace kv::cadhost {

/// One open drawing and what its objects share. Entity objects hold it, so a drawing lives as
/// long as a client holds one of its objects, also after it is closed.
class DocumentState : public MObject
{
public:
    DocumentState(drawing::Drawing drawing, std::wstring fullName, std::wstring supportPath);

    drawing::Drawing drawing;
    std::wstring fullName;
    const PatternLibrary& patterns() const { return patterns_; }

    /// The layer new entities are put on: the drawing's current layer when it exists, else "0".
    std::wstring currentLayer() const;

private:
    PatternLibrary patterns_;
};

/// A drawing as the client sees it: its tables, model space, selection sets, saving and closing.
class DocumentObject : public TableObject<DocumentObject>
{
public:
    /// Starts from the file at `path` when `fromFile`, else from an empty drawing; throws
    /// MException when the file cannot be read.
    DocumentObject(const Ref<RunningHost>& host, const std::wstring& path, bool fromFile);
    ~DocumentObject() override;

    const MemberTable<DocumentObject>& members() const;
    /// Ends the link to the host that listed it (the host is going away).
    void detach() { host_ = nullptr; }

private:
    ComVariant save(const std::wstring& path);
    ComVariant close(const CallArguments& arguments);

    RunningHost* host_;
    Ref<DocumentState> state_;
    Ref<AutomationObject> modelSpace_;
    Ref<AutomationObject> layers_;
    Ref<AutomationObject> lineTypes_;
    Ref<AutomationObject> textStyles_;
    Ref<AutomationObject> blocks_;
    Ref<AutomationObject> selectionSets_;
    Ref<AutomationObject> utility_;
};

} // namespace kv::cadhost
