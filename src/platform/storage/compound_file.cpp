#include "platform/storage/compound_file.h"

#include "platform/storage/compound_directory.h"

#include <QHash>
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

/// The document's bytes, which the memory input reads in place, and our own walk of its directory.
struct CompoundSource
{
    std::string bytes;
    CompoundDirectory directory;
};

/// An open element of a document: the libgsf object, the element it was opened from, the
/// document, and the element's entry in the directory.
struct CompoundNode
{
    CompoundNode(GsfInput* input, std::shared_ptr<CompoundNode> parent,
                 std::shared_ptr<const CompoundSource> source, std::uint32_t entry)
        : input(input), parent(std::move(parent)), source(std::move(source)), entry(entry)
    {}
    ~CompoundNode()
    {
        if (input)
            g_object_unref(input);
    }
    CompoundNode(const CompoundNode&) = delete;
    CompoundNode& operator=(const CompoundNode&) = delete;

    GsfInfile* directory() const { return GSF_INFILE(input); }

    /// The element of this storage that the library lists as `name`. Throws CompoundFileDamage
    /// unless our walk found every element of the storage sound and the library lists the same names.
    const CompoundDirectory::Element& element(const QString& name);
    /// Throws CompoundFileDamage as `element` does for a damaged storage.
    void compareListing();

    GsfInput* input;
    std::shared_ptr<CompoundNode> parent;
    std::shared_ptr<const CompoundSource> source;
    std::uint32_t entry;
    /// The elements by name, once the library's list matched the directory.
    std::optional<QHash<QString, const CompoundDirectory::Element*>> byName;
};

namespace {

constexpr std::array<unsigned char, 8> kSignature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::uint32_t kNoDirectoryEntry = 0xFFFFFFFF;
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

/// The names of the storage as the library lists them, in its order.
std::vector<QString> listedNames(GsfInfile* directory)
{
    std::vector<QString> names;
    const int count = gsf_infile_num_children(directory);
    names.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        names.push_back(nameAt(directory, i));
    return names;
}

/// The listed element at `index`, opened; a listed element that cannot be opened, or that the
/// directory gives as another kind, is damage.
std::shared_ptr<CompoundNode> openElement(const std::shared_ptr<CompoundNode>& parent, int index,
                                          bool asStorage)
{
    const CompoundDirectory::Element& element = parent->element(nameAt(parent->directory(), index));
    if (element.isStorage != asStorage)
        return nullptr;
    // Through the class's own function, which reports the failure instead of logging it.
    GsfInfile* directory = parent->directory();
    GError* error = nullptr;
    GsfInput* child =
        GSF_INFILE_CLASS(G_OBJECT_GET_CLASS(directory))->child_by_index(directory, index, &error);
    if (error)
        g_error_free(error);
    if (!child)
        throw CompoundFileDamage(L"a listed element cannot be opened");
    auto node = std::make_shared<CompoundNode>(child, parent, parent->source, element.entry);
    const bool opensAsStorage = isStorage(child);
    if (opensAsStorage != asStorage ||
        (!asStorage && gsf_input_size(child) != static_cast<gsf_off_t>(element.size)))
        throw CompoundFileDamage(L"a listed element differs from its directory entry");
    return node;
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
    if (size < 0 || static_cast<std::uint64_t>(size) > node.source->bytes.size())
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

void CompoundNode::compareListing()
{
    if (!byName) {
        const auto* walked = source->directory.soundElements(entry);
        if (!walked)
            throw CompoundFileDamage(L"a storage lists an invalid element");
        std::vector<QString> listed = listedNames(directory());
        std::vector<QString> found;
        found.reserve(walked->size());
        for (const CompoundDirectory::Element& element : *walked)
            found.push_back(element.name);
        std::sort(listed.begin(), listed.end());
        std::sort(found.begin(), found.end());
        if (listed != found)
            throw CompoundFileDamage(L"a storage lists other elements than its directory");
        byName.emplace();
        for (const CompoundDirectory::Element& element : *walked)
            byName->insert(element.name, &element);
    }
}

const CompoundDirectory::Element& CompoundNode::element(const QString& name)
{
    compareListing();
    const auto found = byName->constFind(name);
    if (found == byName->constEnd())
        throw CompoundFileDamage(L"a listed element is not in the directory");
    return **found;
}

std::vector<std::wstring> CompoundStorage::elementNames() const
{
    node_->compareListing();
    std::vector<std::wstring> names;
    for (const QString& name : listedNames(node_->directory()))
        names.push_back(name.toStdWString());
    return names;
}

std::optional<CompoundStorage> CompoundStorage::storage(const std::wstring& name) const
{
    node_->compareListing(); // a name the library left out may be an invalid entry
    const int index = findElement(node_->directory(), name);
    if (index < 0)
        return std::nullopt;
    auto element = openElement(node_, index, true);
    if (!element)
        return std::nullopt;
    return CompoundStorage(std::move(element));
}

std::optional<std::string> CompoundStorage::stream(const std::wstring& name) const
{
    node_->compareListing(); // a name the library left out may be an invalid entry
    const int index = findElement(node_->directory(), name);
    if (index < 0)
        return std::nullopt;
    const auto element = openElement(node_, index, false);
    if (!element)
        return std::nullopt;
    return readAll(*element);
}

bool CompoundStorage::isRoot() const
{
    // The root's parent is the node of the document's bytes, which has none.
    return !node_->parent || !node_->parent->parent;
}

bool CompoundFile::sound() const
{
    return root_.node_->source->directory.sound() && root_.node_->input;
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
    auto source = std::make_shared<CompoundSource>();
    source->directory = CompoundDirectory::walk(bytes);
    source->bytes = std::move(bytes);
    GsfInput* memory = gsf_input_memory_new(reinterpret_cast<const guint8*>(source->bytes.data()),
                                            static_cast<gsf_off_t>(source->bytes.size()), FALSE);
    if (!memory)
        throw CompoundFileDamage(L"the document cannot be read");
    auto input = std::make_shared<CompoundNode>(memory, nullptr, source, CompoundDirectory::kRoot);
    GError* error = nullptr;
    GsfInfile* root = gsf_infile_msole_new(memory, &error);
    if (error)
        g_error_free(error);
    if (root)
        return CompoundFile(CompoundStorage(
            std::make_shared<CompoundNode>(GSF_INPUT(root), input, source, CompoundDirectory::kRoot)));
    if (!source->directory.readable())
        throw CompoundFileDamage(L"the document's structure cannot be read");
    // A document whose directory we could read but that the library refuses is damaged inside:
    // its root stands for it without a library object and without an entry, so every use is damage.
    return CompoundFile(
        CompoundStorage(std::make_shared<CompoundNode>(nullptr, input, source, kNoDirectoryEntry)));
}

} // namespace kv
