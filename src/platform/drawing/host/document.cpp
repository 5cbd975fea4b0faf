#include "platform/drawing/host/document.h"

#include "platform/drawing/dxf.h"
#include "platform/drawing/host/objects.h"

namespace kv::cadhost {

namespace {

drawing::Drawing startingDrawing(const std::wstring& path, bool fromFile)
{
    return fromFile ? drawing::readDxf(QString::fromStdWString(path)) : drawing::Drawing();
}

ComVariant pointResult(const drawing::Vec3& point)
{
    return ComVariant::fromPointCoords(point.x, point.y, point.z);
}

} // namespace

DocumentState::DocumentState(drawing::Drawing drawing, std::wstring fullName, std::wstring supportPath)
    : drawing(std::move(drawing)), fullName(std::move(fullName)), patterns_(std::move(supportPath))
{}

std::wstring DocumentState::currentLayer() const
{
    const auto* variable = drawing.findHeader("$CLAYER");
    if (variable && !variable->tags.empty()) {
        std::wstring name = QString::fromStdString(variable->tags.front().value).toStdWString();
        if (drawing.findLayer(name))
            return name;
    }
    return L"0";
}

DocumentObject::DocumentObject(const Ref<RunningHost>& host, const std::wstring& path, bool fromFile)
    : host_(host.get()),
      state_(makeRef<DocumentState>(startingDrawing(path, fromFile), path, host->supportPath())),
      modelSpace_(makeSpaceObject(state_, state_->drawing.modelSpace())), layers_(makeLayersObject(state_)),
      lineTypes_(makeLineTypesObject(state_)), textStyles_(makeTextStylesObject(state_)),
      blocks_(makeBlocksObject(state_)), selectionSets_(makeSelectionSetsObject(state_)),
      utility_(makeUtilityObject())
{}

DocumentObject::~DocumentObject() = default;

ComVariant DocumentObject::save(const std::wstring& path)
{
    if (path.empty())
        fail(status::kException, L"The drawing has no file name");
    drawing::writeDxf(state_->drawing, QString::fromStdWString(path));
    state_->fullName = path;
    return noResult();
}

ComVariant DocumentObject::close(const CallArguments& arguments)
{
    arguments.expectCount(0, 2);
    if (arguments.has(0) && arguments.boolean(0))
        save(arguments.has(1) && !arguments.text(1).empty() ? arguments.text(1) : state_->fullName);
    // The host may hold the last reference; the drawing lives until this call returns.
    const Ref<DocumentObject> keep = Ref<DocumentObject>::share(this);
    if (host_)
        host_->forget(this);
    return noResult();
}

const MemberTable<DocumentObject>& DocumentObject::members() const
{
    using Self = DocumentObject;
    auto property = [](Ref<AutomationObject> Self::*field) {
        return [field](Self& self, const CallArguments&) { return objectResult(self.*field); };
    };
    auto nothing = [](Self&, const CallArguments&) { return noResult(); };
    static const MemberTable<Self> table{
        {L"ModelSpace", property(&Self::modelSpace_), {}, {}},
        {L"Layers", property(&Self::layers_), {}, {}},
        {L"Linetypes", property(&Self::lineTypes_), {}, {}},
        {L"TextStyles", property(&Self::textStyles_), {}, {}},
        {L"Blocks", property(&Self::blocks_), {}, {}},
        {L"SelectionSets", property(&Self::selectionSets_), {}, {}},
        {L"Utility", property(&Self::utility_), {}, {}},
        {L"FullName",
         [](Self& self, const CallArguments&) { return ComVariant::fromString(self.state_->fullName); },
         {},
         {}},
        {L"GetVariable",
         {},
         {},
         [](Self& self, const CallArguments& arguments) {
             arguments.expectCount(1);
             const std::wstring name = QString::fromStdWString(arguments.text(0)).toUpper().toStdWString();
             const drawing::Extents extents = self.state_->drawing.extents();
             if (name == L"EXTMIN")
                 return pointResult(extents.min);
             if (name == L"EXTMAX")
                 return pointResult(extents.max);
             if (const auto point =
                     self.state_->drawing.headerPoint("$" + QString::fromStdWString(name).toStdString()))
                 return pointResult(*point);
             fail(status::kInvalidArgument);
         }},
        // The host draws nothing on screen and keeps no undo history of its own.
        {L"Regen", {}, {}, nothing},
        {L"StartUndoMark", {}, {}, nothing},
        {L"EndUndoMark", {}, {}, nothing},
        // Only these three write a file.
        {L"Save",
         {},
         {},
         [](Self& self, const CallArguments& arguments) {
             arguments.expectCount(0);
             return self.save(self.state_->fullName);
         }},
        {L"SaveAs",
         {},
         {},
         [](Self& self, const CallArguments& arguments) {
             arguments.expectCount(1, 3);
             return self.save(arguments.text(0));
         }},
        {L"Close", {}, {}, &Self::close},
    };
    return table;
}

} // namespace kv::cadhost
