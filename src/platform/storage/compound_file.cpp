#include "platform/storage/compound_file.h"

#include <QString>
#include <gsf/gsf-infile-impl.h>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace kv {

/// An open element of a document: the libgsf object, the element it was opened from, and the
/// document's bytes, which the memory input reads in place.
struct CompoundNode
{
    CompoundNode(GsfInput* input, std::shared_ptr<CompoundNode> parent,
                 std::shared_ptr<const std::string> bytes)
        : input(input), parent(std::move(parent)), bytes(std::move(bytes))
    {}
    ~CompoundNode() { g_object_unref(input); }
    CompoundNode(const CompoundNode&) = delete;
    CompoundNode& operator=(const CompoundNode&) = delete;

    GsfInfile* directory() const { return GSF_INFILE(input); }

    GsfInput* input;
    std::shared_ptr<CompoundNode> parent;
    std::shared_ptr<const std::string> bytes;
};

namespace {

constexpr std::array<unsigned char, 8> kSignature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::size_t kReadChunk = std::size_t{64} * 1024;

QString nameAt(GsfInfile* directory, int index)
{
    const char* name = gsf_infile_name_by_index(directory, index);
    return name ? QString::fromUtf8(name) : QString();
}

/// The index of the listed element called `name`: an exact match first, otherwise the first that
/// differs only in letter case; -1 when none.
int findElement(GsfInfile* directory, const std::wstring& name)
{
    const QString wanted = QString::fromStdWString(name);
    const int count = gsf_infile_num_children(directory);
    int caseless = -1;
    for (int i = 0; i < count; ++i) {
        const QString listed = nameAt(directory, i);
        if (listed == wanted)
            return i;
        if (caseless < 0 && listed.compare(wanted, Qt::CaseInsensitive) == 0)
            caseless = i;
    }
    return caseless;
}

bool isStorage(GsfInput* input)
{
    return GSF_IS_INFILE(input) && gsf_infile_num_children(GSF_INFILE(input)) >= 0;
}

/// The listed element at `index`, opened; a listed element that cannot be opened is damage.
std::shared_ptr<CompoundNode> openElement(const std::shared_ptr<CompoundNode>& parent, int index)
{
    // Through the class's own function, which reports the failure instead of logging it.
    GsfInfile* directory = parent->directory();
    GError* error = nullptr;
    GsfInput* child =
        GSF_INFILE_CLASS(G_OBJECT_GET_CLASS(directory))->child_by_index(directory, index, &error);
    if (error)
        g_error_free(error);
    if (!child)
        throw CompoundFileDamage(L"a listed element cannot be opened");
    return std::make_shared<CompoundNode>(child, parent, parent->bytes);
}

/// The library logs what it finds wrong in a document on standard error, which the converters keep
/// for their own messages; the damage reaches the caller as CompoundFileDamage instead.
void silenceLibraryLog()
{
    static const bool silenced = [] {
        const auto levels =
            static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_MESSAGE);
        for (const char* domain : {"libgsf:msole", "libgsf"})
            g_log_set_handler(
                domain, levels, [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
        return true;
    }();
    (void)silenced;
}

std::string readAll(const CompoundNode& node)
{
    const gsf_off_t size = gsf_input_size(node.input);
    if (size < 0 || static_cast<std::uint64_t>(size) > node.bytes->size())
        throw CompoundFileDamage(L"a stream is larger than its document");
    std::string content;
    content.reserve(static_cast<std::size_t>(size));
    while (content.size() < static_cast<std::size_t>(size)) {
        const std::size_t chunk = std::min(kReadChunk, static_cast<std::size_t>(size) - content.size());
        const guint8* data = gsf_input_read(node.input, chunk, nullptr);
        if (!data)
            throw CompoundFileDamage(L"a stream ends before its size");
        content.append(reinterpret_cast<const char*>(data), chunk);
    }
    return content;
}

} // namespace

std::vector<std::wstring> CompoundStorage::elementNames() const
{
    std::vector<std::wstring> names;
    const int count = gsf_infile_num_children(node_->directory());
    names.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        names.push_back(nameAt(node_->directory(), i).toStdWString());
    return names;
}

std::optional<CompoundStorage> CompoundStorage::storage(const std::wstring& name) const
{
    const int index = findElement(node_->directory(), name);
    if (index < 0)
        return std::nullopt;
    auto element = openElement(node_, index);
    if (!isStorage(element->input))
        return std::nullopt;
    return CompoundStorage(std::move(element));
}

std::optional<std::string> CompoundStorage::stream(const std::wstring& name) const
{
    const int index = findElement(node_->directory(), name);
    if (index < 0)
        return std::nullopt;
    const auto element = openElement(node_, index);
    if (isStorage(element->input))
        return std::nullopt;
    return readAll(*element);
}

bool CompoundFile::hasSignature(const std::string& bytes)
{
    return bytes.size() >= kSignature.size() &&
           std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) == 0;
}

std::optional<CompoundFile> CompoundFile::open(std::string bytes)
{
    if (!hasSignature(bytes))
        return std::nullopt;
    silenceLibraryLog();
    auto shared = std::make_shared<const std::string>(std::move(bytes));
    GsfInput* memory = gsf_input_memory_new(reinterpret_cast<const guint8*>(shared->data()),
                                            static_cast<gsf_off_t>(shared->size()), FALSE);
    if (!memory)
        throw CompoundFileDamage(L"the document cannot be read");
    auto source = std::make_shared<CompoundNode>(memory, nullptr, shared);
    GError* error = nullptr;
    GsfInfile* root = gsf_infile_msole_new(memory, &error);
    if (error)
        g_error_free(error);
    if (!root)
        throw CompoundFileDamage(L"the document's structure cannot be read");
    return CompoundFile(CompoundStorage(std::make_shared<CompoundNode>(GSF_INPUT(root), source, shared)));
}

} // namespace kv
