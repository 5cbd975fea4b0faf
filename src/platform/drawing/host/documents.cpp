#include "platform/drawing/host/documents.h"

#include "platform/drawing/host/document.h"

#include <QFileInfo>

namespace kv::cadhost {

namespace {

class DocumentsObject : public TableObject<DocumentsObject>
{
public:
    explicit DocumentsObject(Ref<RunningHost> host) : host_(std::move(host)) {}

    const MemberTable<DocumentsObject>& members() const
    {
        static const MemberTable<DocumentsObject> table{
            // The list a client counts, walks by "Item" and adds to holds only the drawings that
            // some client still holds.
            {L"Count",
             [](DocumentsObject& self, const CallArguments& arguments) {
                 arguments.expectCount(0);
                 self.host_->closeUnheld();
                 return ComVariant::fromLong(std::int32_t(self.host_->documents().size()));
             },
             {},
             {}},
            {L"Item", {}, {}, &DocumentsObject::item},
            // A new drawing starts from the whole content of the file at the path when there is
            // one, and empty otherwise; either way it is saved under that path.
            {L"Add",
             {},
             {},
             [](DocumentsObject& self, const CallArguments& arguments) {
                 arguments.expectCount(0, 1);
                 const std::wstring path = arguments.has(0) ? arguments.text(0) : std::wstring();
                 const bool fromFile = !path.empty() && QFileInfo(QString::fromStdWString(path)).isFile();
                 return self.open(path, fromFile);
             }},
            {L"Open",
             {},
             {},
             [](DocumentsObject& self, const CallArguments& arguments) {
                 arguments.expectCount(1, 2);
                 return self.open(arguments.text(0), true);
             }},
        };
        return table;
    }

private:
    ComVariant open(const std::wstring& path, bool fromFile)
    {
        host_->closeUnheld();
        auto document = makeRef<DocumentObject>(host_, path, fromFile);
        host_->documents().push_back(document);
        return objectResult(document);
    }

    /// As the CAD program of kind 2 counts them: the first drawing is 1.
    ComVariant item(const CallArguments& arguments)
    {
        arguments.expectCount(1);
        const auto& open = host_->documents();
        const std::int32_t index = arguments.integer(0);
        if (index < 1 || index > std::int32_t(open.size()))
            fail(status::kBadIndex);
        return objectResult(open[std::size_t(index - 1)]);
    }

    Ref<RunningHost> host_;
};

} // namespace

Ref<AutomationObject> makeDocumentsObject(const Ref<RunningHost>& host)
{
    return makeRef<DocumentsObject>(host);
}

} // namespace kv::cadhost
