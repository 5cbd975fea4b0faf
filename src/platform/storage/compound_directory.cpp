#include "platform/storage/compound_directory.h"

#include <algorithm>
#include <array>

namespace kv {

namespace {

constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::size_t kEntrySize = 128;
constexpr std::size_t kHeaderFatSlots = 109;
constexpr std::size_t kMaxNameBytes = 64;
constexpr unsigned kMiniSectorShift = 6;
constexpr std::uint32_t kMiniStreamCutoff = 4096;

enum EntryType : std::uint8_t {
    StorageEntry = 1,
    StreamEntry = 2,
    RootEntry = 5
};

std::uint32_t readU16(const char* at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return static_cast<std::uint32_t>(b[0] | b[1] << 8);
}

std::uint32_t readU32(const char* at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

std::uint64_t unitsFor(std::uint64_t bytes, unsigned shift)
{
    return (bytes + (std::uint64_t{1} << shift) - 1) >> shift;
}

/// One entry of the directory, as its 128 bytes give it.
struct DirectoryEntry
{
    QString name;
    bool nameSound = false;
    std::uint8_t type = 0;
    std::uint8_t colour = 0;
    std::uint32_t left = kNoEntry;
    std::uint32_t right = kNoEntry;
    std::uint32_t child = kNoEntry;
    std::uint32_t start = kEndOfChain;
    std::uint64_t size = 0;
};

/// The name field: a length in bytes that counts the closing zero, no zero before it, and none of
/// the characters the format reserves.
bool readName(const char* at, QString& name)
{
    const std::uint32_t length = readU16(at + kMaxNameBytes);
    if (length < 2 || length > kMaxNameBytes || length % 2 != 0)
        return false;
    const std::size_t characters = length / 2 - 1;
    std::u16string text;
    for (std::size_t i = 0; i < characters; ++i) {
        const auto c = static_cast<char16_t>(readU16(at + 2 * i));
        if (c == 0 || c == u'/' || c == u'\\' || c == u':' || c == u'!')
            return false;
        text.push_back(c);
    }
    if (readU16(at + 2 * characters) != 0)
        return false;
    name = QString::fromStdU16String(text);
    return true;
}

/// The order of the siblings in a storage's tree: the shorter name first, then the first
/// character that differs in upper case.
int compareNames(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (int i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].toUpper().unicode();
        const char16_t y = b[i].toUpper().unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace

/// The walk itself: the header, the sector tables, the directory, and then each storage's tree of
/// elements, every sector claimed by at most one chain.
class DirectoryWalk
{
public:
    DirectoryWalk(const std::string& bytes, CompoundDirectory& directory) : bytes_(bytes), out_(directory) {}

    void run()
    {
        if (!readHeader() || !readFatTable())
            return;
        out_.readable_ = true;
        if (!readDirectory())
            return;
        out_.storages_.resize(entries_.size());
        if (readMiniStream())
            walkStorages();
    }

private:
    /// A chain of units in `table` from `start` to its end, claiming each in `owned`; none when it
    /// leaves the first `limit` units, meets a unit already claimed, or holds a mark in place of a link.
    static std::optional<std::vector<std::uint32_t>> follow(std::uint32_t start,
                                                            const std::vector<std::uint32_t>& table,
                                                            std::uint64_t limit, std::vector<bool>& owned)
    {
        std::vector<std::uint32_t> chain;
        for (std::uint32_t unit = start; unit != kEndOfChain; unit = table[unit]) {
            if (unit >= limit || unit >= table.size() || owned[unit])
                return std::nullopt;
            owned[unit] = true;
            chain.push_back(unit);
        }
        return chain;
    }

    std::uint64_t area() const { return bytes_.size() - sectorSize(); }
    std::uint64_t sectorSize() const { return std::uint64_t{1} << shift_; }
    /// The sectors that lie whole in the file.
    std::uint64_t wholeSectors() const { return area() >> shift_; }
    const char* sector(std::uint32_t number) const
    {
        return bytes_.data() + sectorSize() + (std::uint64_t{number} << shift_);
    }

    void appendTableSector(std::uint32_t number, std::vector<std::uint32_t>& table) const
    {
        const char* at = sector(number);
        for (std::uint64_t i = 0; i < sectorSize() / 4; ++i)
            table.push_back(readU32(at + 4 * i));
    }

    bool readHeader()
    {
        if (bytes_.size() < 512)
            return false;
        const char* header = bytes_.data();
        const std::uint32_t major = readU16(header + 26);
        shift_ = readU16(header + 30);
        if (readU16(header + 28) != 0xFFFE ||
            !((major == 3 && shift_ == 9) || (major == 4 && shift_ == 12)) ||
            readU16(header + 32) != kMiniSectorShift || readU32(header + 56) != kMiniStreamCutoff ||
            bytes_.size() < sectorSize())
            return false;
        wideSizes_ = major == 4;
        fatSectors_ = readU32(header + 44);
        firstDirectory_ = readU32(header + 48);
        firstMiniFat_ = readU32(header + 60);
        firstDifat_ = readU32(header + 68);
        difatSectors_ = readU32(header + 72);
        owned_.assign(wholeSectors() + 1, false);
        return fatSectors_ <= wholeSectors() && difatSectors_ <= wholeSectors();
    }

    /// Takes one sector of the table of sectors, which must lie whole in the file and be claimed once.
    bool takeFatSector(std::uint32_t number)
    {
        if (number >= wholeSectors() || owned_[number])
            return false;
        owned_[number] = true;
        appendTableSector(number, fat_);
        return true;
    }

    bool readFatTable()
    {
        const std::size_t inHeader = std::min<std::size_t>(fatSectors_, kHeaderFatSlots);
        for (std::size_t i = 0; i < inHeader; ++i)
            if (!takeFatSector(readU32(bytes_.data() + 76 + 4 * i)))
                return false;
        std::uint32_t listed = static_cast<std::uint32_t>(inHeader);
        std::uint32_t next = firstDifat_;
        const std::uint64_t perSector = sectorSize() / 4 - 1;
        for (std::uint32_t i = 0; i < difatSectors_ && listed < fatSectors_; ++i) {
            if (next >= wholeSectors() || owned_[next])
                return false;
            owned_[next] = true;
            const char* at = sector(next);
            for (std::uint64_t slot = 0; slot < perSector && listed < fatSectors_; ++slot, ++listed)
                if (!takeFatSector(readU32(at + 4 * slot)))
                    return false;
            next = readU32(at + 4 * perSector);
        }
        return listed == fatSectors_;
    }

    DirectoryEntry readEntry(const char* at) const
    {
        DirectoryEntry entry;
        entry.nameSound = readName(at, entry.name);
        entry.type = static_cast<std::uint8_t>(at[66]);
        entry.colour = static_cast<std::uint8_t>(at[67]);
        entry.left = readU32(at + 68);
        entry.right = readU32(at + 72);
        entry.child = readU32(at + 76);
        entry.start = readU32(at + 116);
        // The upper half of a size is not used by documents of 512-byte sectors.
        entry.size = readU32(at + 120);
        if (wideSizes_)
            entry.size |= std::uint64_t{readU32(at + 124)} << 32;
        return entry;
    }

    bool readDirectory()
    {
        const auto chain = follow(firstDirectory_, fat_, wholeSectors(), owned_);
        if (!chain || chain->empty())
            return false;
        for (const std::uint32_t number : *chain)
            for (std::uint64_t offset = 0; offset < sectorSize(); offset += kEntrySize)
                entries_.push_back(readEntry(sector(number) + offset));
        const DirectoryEntry& root = entries_[CompoundDirectory::kRoot];
        return root.type == RootEntry && root.colour <= 1;
    }

    /// The small streams' area, which the root's chain holds, and its table.
    bool readMiniStream()
    {
        const DirectoryEntry& root = entries_[CompoundDirectory::kRoot];
        miniArea_ = root.size;
        if (miniArea_ > 0 && !coversSize(root.start, root.size, fat_, shift_, area(), owned_))
            return false;
        const auto chain = follow(firstMiniFat_, fat_, wholeSectors(), owned_);
        if (!chain)
            return false;
        for (const std::uint32_t number : *chain)
            appendTableSector(number, miniFat_);
        ownedMini_.assign(unitsFor(miniArea_, kMiniSectorShift) + 1, false);
        return true;
    }

    /// True when the chain from `start` holds `size` bytes within the first `areaSize` bytes.
    static bool coversSize(std::uint32_t start, std::uint64_t size, const std::vector<std::uint32_t>& table,
                           unsigned shift, std::uint64_t areaSize, std::vector<bool>& owned)
    {
        const auto chain = follow(start, table, unitsFor(areaSize, shift), owned);
        const std::uint64_t needed = unitsFor(size, shift);
        if (!chain || chain->size() < needed)
            return false;
        const std::uint64_t last = (*chain)[needed - 1];
        return (last << shift) + (size - ((needed - 1) << shift)) <= areaSize;
    }

    bool streamInFile(const DirectoryEntry& entry)
    {
        if (entry.size == 0)
            return true;
        if (entry.size > bytes_.size())
            return false;
        if (entry.size < kMiniStreamCutoff)
            return coversSize(entry.start, entry.size, miniFat_, kMiniSectorShift, miniArea_, ownedMini_);
        return coversSize(entry.start, entry.size, fat_, shift_, area(), owned_);
    }

    bool soundElement(const DirectoryEntry& entry)
    {
        if (!entry.nameSound || entry.colour > 1)
            return false;
        if (entry.type == StorageEntry)
            return true;
        return entry.type == StreamEntry && streamInFile(entry);
    }

    /// True when `entry` lies strictly between the siblings `low` and `high` (kNoEntry: no bound)
    /// in the order of the sibling tree.
    bool inItsPlace(const DirectoryEntry& entry, std::uint32_t low, std::uint32_t high) const
    {
        return (low == kNoEntry || compareNames(entries_[low].name, entry.name) < 0) &&
               (high == kNoEntry || compareNames(entry.name, entries_[high].name) < 0);
    }

    /// The elements of one storage: its tree of siblings, each entry reached once and in its place.
    CompoundDirectory::Storage listStorage(std::uint32_t storage, std::vector<std::uint32_t>& storages)
    {
        CompoundDirectory::Storage listed;
        // Each entry to visit with the siblings it must lie between.
        struct Pending
        {
            std::uint32_t index;
            std::uint32_t low;
            std::uint32_t high;
        };
        std::vector<Pending> pending{{entries_[storage].child, kNoEntry, kNoEntry}};
        while (!pending.empty()) {
            const auto [index, low, high] = pending.back();
            pending.pop_back();
            if (index == kNoEntry)
                continue;
            if (index >= entries_.size() || !soundElement(entries_[index]) ||
                !inItsPlace(entries_[index], low, high))
                return listed;
            if (reacher_[index] != kNoEntry) {
                // Two links reach one entry and either may be the wrong one, so neither storage is
                // trusted: the first may have taken in the other's element in place of its own.
                if (out_.storages_[reacher_[index]])
                    out_.storages_[reacher_[index]]->sound = false;
                return listed;
            }
            reacher_[index] = storage;
            const DirectoryEntry& entry = entries_[index];
            pending.push_back({entry.left, low, index});
            pending.push_back({entry.right, index, high});
            const bool isStorage = entry.type == StorageEntry;
            if (isStorage)
                storages.push_back(index);
            listed.elements.push_back({entry.name, index, isStorage, entry.size});
        }
        listed.sound = true;
        return listed;
    }

    void walkStorages()
    {
        reacher_.assign(entries_.size(), kNoEntry);
        reacher_[CompoundDirectory::kRoot] = CompoundDirectory::kRoot;
        std::vector<std::uint32_t> storages{CompoundDirectory::kRoot};
        while (!storages.empty()) {
            const std::uint32_t storage = storages.back();
            storages.pop_back();
            out_.storages_[storage] = listStorage(storage, storages);
        }
        const bool allSound = std::all_of(out_.storages_.begin(), out_.storages_.end(),
                                          [](const auto& storage) { return !storage || storage->sound; });
        // Where every storage reads soundly, an element that none reaches was cut off by a wrong
        // link from a storage that cannot be told: then no storage is trusted.
        for (std::size_t i = 0; allSound && i < entries_.size(); ++i)
            if (reacher_[i] == kNoEntry && entries_[i].type != 0) {
                out_.storages_.assign(entries_.size(), std::nullopt);
                return;
            }
    }

    const std::string& bytes_;
    CompoundDirectory& out_;
    unsigned shift_ = 9;
    bool wideSizes_ = false;
    std::uint32_t fatSectors_ = 0;
    std::uint32_t firstDirectory_ = kEndOfChain;
    std::uint32_t firstMiniFat_ = kEndOfChain;
    std::uint32_t firstDifat_ = kEndOfChain;
    std::uint32_t difatSectors_ = 0;
    std::vector<bool> owned_;
    std::vector<std::uint32_t> fat_;
    std::vector<DirectoryEntry> entries_;
    std::uint64_t miniArea_ = 0;
    std::vector<std::uint32_t> miniFat_;
    std::vector<bool> ownedMini_;
    std::vector<std::uint32_t> reacher_; // the storage that lists each entry, kNoEntry for none yet
};

CompoundDirectory CompoundDirectory::walk(const std::string& bytes)
{
    CompoundDirectory directory;
    DirectoryWalk(bytes, directory).run();
    return directory;
}

bool CompoundDirectory::sound() const
{
    return !storages_.empty() && storages_[kRoot] &&
           std::all_of(storages_.begin(), storages_.end(),
                       [](const auto& storage) { return !storage || storage->sound; });
}

const std::vector<CompoundDirectory::Element>* CompoundDirectory::soundElements(std::uint32_t entry) const
{
    if (entry >= storages_.size() || !storages_[entry] || !storages_[entry]->sound)
        return nullptr;
    return &storages_[entry]->elements;
}

} // namespace kv
