#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// Our own walk of a compound document's directory, within the file's bounds. The library that
// reads the streams leaves entries it finds invalid out of its lists, so that damage would pass
// for a missing element; the walk tells which storages list only sound elements.

/// The storages of a compound document as its directory lists them.
class CompoundDirectory
{
public:
    /// The entry of the root storage.
    static constexpr std::uint32_t kRoot = 0;

    /// One element a storage lists.
    struct Element
    {
        QString name;
        std::uint32_t entry = 0;
        bool isStorage = false;
        std::uint64_t size = 0;
    };

    /// Walks the directory of a document's bytes. Never throws: what is wrong is recorded per storage.
    static CompoundDirectory walk(const std::string& bytes);

    /// The elements of the storage at `entry`, or none when the storage lists an element that is
    /// invalid: a bad type, colour or name, a name out of its place in the order of the sibling
    /// tree (a changed name reads as another sound one, but seldom sorts where it stands), a link
    /// that leaves the directory or comes back, or a stream whose sectors leave the file, are too
    /// few for its size or belong to another stream.
    const std::vector<Element>* soundElements(std::uint32_t entry) const;
    /// True when the header and the table of sectors could be read: the bytes are a compound
    /// document, damaged or not, and not one cut short before its table.
    bool readable() const { return readable_; }
    /// True when every storage of the document lists only sound elements.
    bool sound() const;

private:
    struct Storage
    {
        bool sound = false;
        std::vector<Element> elements;
    };
    std::vector<std::optional<Storage>> storages_; // by entry; none for entries that are no storage
    bool readable_ = false;
    friend class DirectoryWalk;
};

} // namespace kv
